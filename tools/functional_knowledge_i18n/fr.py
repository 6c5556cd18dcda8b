"""French: appât, bouillette, mix de base, liant, attraction, diffusion (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Levure autolysée : levure entière dégradée par ses propres enzymes ; la fraction soluble et "
            "savoureuse avec les parois cellulaires, environ 50 pour cent de protéines.",
        "primaryFunctions[0]": "Apporte une attraction de levure riche et savoureuse, efficace toute l'année.",
        "primaryFunctions[1]": "Augmente les protéines et les vitamines B.",
        "mechanisms[0].summary":
            "Les cellules de levure séchées apportent protéines, vitamines B et parois cellulaires ; la partie "
            "soluble et savoureuse diffuse peu à peu tandis que les parois cellulaires restent dans l'appât.",
        "practicalUses.summary":
            "1 à 10 pour cent du mélange sec ; telle que livrée, environ 50 pour cent de protéines et 1 pour cent "
            "de matières grasses.",
        "doughEffects.summary":
            "La partie soluble se dissout dans les œufs tandis que les parois cellulaires absorbent le liquide : "
            "la pâte se raffermit un peu au repos.",
        "cookingEffects.summary": "Peu de changement à la cuisson.",
        "finishedBaitEffects.summary": "Appâts savoureux, riches en vitamines B, à diffusion régulière.",
        "limitations[0]": "Goût prononcé : au-delà d'environ 10 pour cent, elle domine l'appât.",
        "limitations[1]": "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
        "comparisons[0].summary":
            "L'extrait de levure est débarrassé des parois cellulaires et entièrement soluble ; "
            "{{ingredient:autolysed_yeast}} les conserve et diffuse plus lentement.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Levure dégradée par ses propres enzymes.",
        "whyUseIt": "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n"
                    "• 1–10 % du mélange sec",
        "inTheDough": "Se raffermit un peu au repos.",
        "duringCooking": "Change peu à la cuisson.",
        "finishedBait": "Appâts savoureux à diffusion régulière.",
        "watchOut": "• Ne pas en abuser\n• Tout son azote n'est pas de la protéine",
        "comparedWith[0].text": "L'extrait de levure est entièrement soluble.",
    },
}

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Bétaïne anhydre (triméthylglycine) de betterave sucrière : un stimulant alimentaire très soluble, au goût sucré-salé.",
    'primaryFunctions[0]': "Stimule l'alimentation : l'un des additifs d'appât les plus connus.",
    "primaryFunctions[1]": "Apporte un goût sucré-salé qui diffuse vite, aussi en eau froide.",
    'mechanisms[0].summary': "La bétaïne (triméthylglycine) est très soluble et un stimulant alimentaire bien documenté pour de nombreux poissons ; elle diffuse vite hors de l'appât et reste active en eau froide.",
    "practicalUses.summary": "0,5 à 2 pour cent du mélange sec, mélangée aux poudres ou dissoute dans les œufs.",
    'doughEffects.summary': "Se dissout et attire l'humidité ; la pâte peut légèrement ramollir.",
    'cookingEffects.summary': "Résiste à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Diffusion rapide du goût sur le coup ; l'effet est le plus fort dans les premières heures.",
    "limitations[0]": "Hygroscopique : à garder bien fermée.",
    'limitations[1]': "Vite lessivée : elle ne reste pas longtemps dans l'appât.",
    "comparisons[0].summary": "La bétaïne HCl est le sel acide et abaisse le pH ; {{ingredient:betaine}} est neutre.",
    'comparisons[1].summary': "La bétaïne liquide est le même actif dans l'eau, pour les dips et les pâtes.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Sel marin évaporé : surtout du chlorure de sodium avec un peu de sels de magnésium, de calcium et de potassium.",
    'primaryFunctions[0]': "Assaisonne l'appât et arrondit les saveurs sucrées et salées.",
    'primaryFunctions[1]': "Apporte des minéraux et abaisse légèrement l'activité de l'eau.",
    'mechanisms[0].summary': "Le chlorure de sodium dissous abaisse l'activité de l'eau et renforce le goût salé ; à 0,5 à 2 pour cent du mélange sec, son effet sur les microbes est faible face aux humectants et aux conservateurs.",
    "practicalUses.summary": "0,5 à 2 pour cent du mélange sec ; rester sous 2 pour cent.",
    "doughEffects.summary": "Se dissout dans les œufs ; à ces doses, il change peu la tenue de la pâte.",
    'cookingEffects.summary': "Reste dans l'appât ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Un goût assaisonné qui diffuse vite dans l'eau.",
    'limitations[0]': "Au-delà d'environ 2 pour cent, l'appât devient âpre et le sel tire l'eau de la peau.",
    'limitations[1]': "Pas un conservateur aux doses d'un appât.",
    "comparisons[0].summary": "Le sel gemme est du chlorure de sodium presque pur ; {{ingredient:sea_salt}} apporte un peu plus des autres minéraux marins.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Extrait de levure en poudre : la fraction soluble de la levure séchée par atomisation, environ 60 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte une attraction de levure forte et savoureuse, efficace toute l'année.",
    "primaryFunctions[1]": "Augmente les protéines et les vitamines B.",
    'mechanisms[0].summary': "L'extrait de levure est l'intérieur soluble des cellules de levure : peptides, acides aminés libres (surtout le glutamate) et nucléotides, qui se dissolvent presque entièrement et donnent une diffusion savoureuse et forte.",
    "practicalUses.summary": "1 à 5 pour cent du mélange sec ; tel que livré, environ 60 pour cent de protéines et 0,5 pour cent de matières grasses.",
    "doughEffects.summary": "La poudre se dissout dans les œufs et rend la pâte brune et un peu collante ; elle apporte du goût, pas de structure.",
    'cookingEffects.summary': "Une partie passe dans l'eau de cuisson.",
    "finishedBaitEffects.summary": "Forte diffusion savoureuse, surtout juste après le lancer.",
    "limitations[0]": "Hygroscopique : à garder bien fermé, sinon il forme un bloc dur.",
    'limitations[1]': "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
    "comparisons[0].summary": "La levure de bière libère lentement ; {{ingredient:yeast_extract_powder}} se dissout presque entièrement.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Farine de noix tigrée : tubercules de Cyperus esculentus finement moulus ; sucrée, au goût de noisette et riche en fibres. Environ 24 pour cent de matières grasses et 7 pour cent de fibres tels que livrés ; naturellement sucrée.",
    "primaryFunctions[0]": "Apporte un goût sucré de noisette que les carpes prennent volontiers.",
    "primaryFunctions[1]": "Absorbe les liquides et les arômes.",
    "primaryFunctions[2]": "Apporte texture et énergie.",
    'mechanisms[0].summary': "Les noix tigrées sont des tubercules riches en sucres, amidon, fibres et une huile proche de l'huile d'olive ; les sucres se dissolvent et diffusent à mesure que les particules absorbent l'eau.",
    'practicalUses.summary': "5 à 20 pour cent du mélange sec dans les appâts aux noix, aux pâtées d'oiseaux et aux graines, pour son goût sucré de noisette ; ses fibres et sa matière grasse gardent l'appât ouvert et tendre.",
    "doughEffects.summary": "Fine et absorbante ; prend le liquide et lie peu.",
    "cookingEffects.summary": "Les particules ramollissent à la cuisson ; le goût sucré ressort.",
    "finishedBaitEffects.summary": "Appâts sucrés, un peu croquants, à la diffusion sucrée.",
    'limitations[0]': "Les particules continuent d'absorber du liquide après le mélange : juger la pâte une fois reposée.",
    'limitations[1]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[2]': "L'huile rancit avec le temps.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} est grossière et croquante ; la farine se mélange sans grumeaux et diffuse plus vite.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Un stimulant alimentaire naturel tiré de la betterave sucrière.",
    "whyUseIt": "• Un stimulant alimentaire éprouvé\n• Efficace en eau froide\n• 0,5–2 % du mélange sec",
    "inTheDough": "Se dissout et peut ramollir un peu la pâte.",
    'duringCooking': "Résiste à la cuisson ; une partie part à l'eau.",
    "finishedBait": "Le goût diffuse vite, surtout dans les premières heures.",
    'watchOut': "• Bien fermer : elle prend l'humidité\n• Vite lessivée",
    "comparedWith[0].text": "La bétaïne HCl est la forme acide.",
    'comparedWith[1].text': "La bétaïne liquide est la même dans l'eau.",
}

PLAIN["sea_salt"] = {
    'whatIsIt': "Sel d'eau de mer évaporée, avec quelques minéraux naturels.",
    'whyUseIt': "• Assaisonne l'appât\n• Arrondit les saveurs sucrées et salées\n• 0,5–2 % du mélange sec",
    "inTheDough": "Se dissout dans les œufs ; la pâte se travaille pareil.",
    'duringCooking': "Reste surtout dans l'appât.",
    "finishedBait": "Un goût assaisonné qui diffuse vite.",
    "watchOut": "• Rester sous 2 %\n• À ces doses, il ne conserve pas les appâts",
    "comparedWith[0].text": "Le sel gemme est presque pur ; le sel marin a quelques minéraux de plus.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "La partie soluble et savoureuse de la levure, en poudre.",
    "whyUseIt": "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n• 1–5 % du mélange sec",
    "inTheDough": "Rend la pâte brune et un peu collante ; ne lie pas.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    "finishedBait": "Forte diffusion savoureuse.",
    'watchOut': "• Bien fermer : il motte\n• Tout son azote n'est pas de la protéine",
    "comparedWith[0].text": "La levure de bière libère lentement.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Noix tigrées finement moulues ; sucrées et riches en fibres.",
    'whyUseIt': "• Goût sucré de noisette qu'aiment les carpes\n• Absorbe liquides et arômes\n• Texture et énergie",
    "inTheDough": "Fine et assoiffée ; lie peu.",
    "duringCooking": "Ramollit à la cuisson ; le sucré ressort.",
    "finishedBait": "Appâts sucrés à la diffusion sucrée.",
    'watchOut': "• Laisser reposer la pâte avant d'ajouter du liquide\n• Il faut de l'œuf ou des liants\n• À garder fraîche",
    "comparedWith[0].text": "Les noix tigrées moulues sont plus grossières.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Concentré de protéines de lactosérum à environ 80 pour cent de protéines ; soluble, sucré et très digeste. Environ 80 pour cent de protéines et 6 pour cent de matières grasses tel que livré.',
    'primaryFunctions[0]': 'Apporte une protéine de lait soluble et très digeste, à la note lactée sucrée.',
    'primaryFunctions[1]': "Coagule à la chaleur et aide à lier et raffermir l'appât.",
    'primaryFunctions[2]': 'Diffuse un signal lacté doux.',
    'mechanisms[0].summary': "Les protéines du lactosérum, surtout la bêta-lactoglobuline, se dissolvent dans la pâte et se déplient au-delà d'environ 70 degrés Celsius pour former un gel coagulé par la chaleur qui raffermit l'appât.",
    'mechanisms[1].summary': "Les protéines solubles et le lactose restant se dissolvent et diffusent hors de l'appât.",
    'practicalUses.summary': "3 à 20 pour cent du mélange sec comme protéine de lait soluble et crémeuse qui lie un peu et diffuse bien ; elle compense la dureté de la caséine ou d'une forte part de farine.",
    'doughEffects.summary': "La protéine de lactosérum se dissout dans les œufs et rend d'abord la pâte collante ; elle se raffermit à mesure que les farines prennent le liquide, donc laisser reposer la pâte avant d'ajouter du mélange sec.",
    'cookingEffects.summary': "Coagule avec l'œuf à la cuisson ; l'appât se raffermit mais reste moins caoutchouteux qu'avec la caséine.",
    'finishedBaitEffects.summary': 'Appâts digestes à la diffusion lactée douce et régulière.',
    'limitations[0]': "L'attraction est douce : c'est une protéine de qualité plutôt qu'un attractant fort.",
    'limitations[1]': "Prend l'humidité : à garder bien fermée.",
    'comparisons[0].summary': '{{ingredient:acid_casein}} reste insoluble et donne de la dureté ; la protéine de lactosérum se dissout, diffuse et coagule plus tendre.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dextrose (glucose monohydraté) : un sucre simple, environ trois quarts aussi sucré que le saccharose, qui se dissout vite.',
    'primaryFunctions[0]': "Sucre l'appât et ajoute une diffusion qui se dissout vite.",
    'primaryFunctions[1]': 'Attendrit la texture et aide à colorer la peau.',
    'mechanisms[0].summary': "Le sucre se dissout dans le liquide de la pâte, fixe l'eau et assouplit le réseau protéines-amidon, ce qui attendrit l'appât, et il sort facilement dans l'eau.",
    'mechanisms[1].summary': 'Sucre réducteur, il réagit avec les protéines à la cuisson (réaction de Maillard) et brunit la peau.',
    'practicalUses.summary': "1 à 8 pour cent du mélange sec comme édulcorant net et rapide à dissoudre, qui nourrit aussi la note de levure d'un appât.",
    'doughEffects.summary': "Le dextrose se dissout dans les œufs et rend la pâte un peu collante ; en petite part, il change peu d'autre chose.",
    'cookingEffects.summary': "Passe en partie dans l'eau ; brunit légèrement la peau.",
    'finishedBaitEffects.summary': 'Une diffusion sucrée et soluble ; les appâts sont un peu plus tendres.',
    'limitations[0]': "Prend l'humidité : les appâts qui en contiennent beaucoup peuvent coller au stockage.",
    'limitations[1]': 'Nourrit levures et moisissures dans les appâts humides non conservés.',
    'comparisons[0].summary': "Le saccharose est plus sucré et ne participe au brunissement qu'une fois dégradé ; {{ingredient:dextrose}} brunit plus facilement.",
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Foie en poudre : foie de bœuf et de porc séché et broyé, à environ 65 pour cent de protéines et 12 pour cent de matières grasses.',
    'primaryFunctions[0]': 'Apporte une attraction riche, savoureuse, rouge sang.',
    'primaryFunctions[1]': 'Augmente les protéines.',
    'mechanisms[0].summary': 'Le foie est riche en acides aminés libres, nucléotides et fer, qui donnent sa diffusion savoureuse, rouge sang.',
    'practicalUses.summary': '2 à 10 pour cent du mélange sec dans les appâts à la farine de poisson et à la viande, pour un goût savoureux et riche en fer qui diffuse régulièrement.',
    'doughEffects.summary': 'Assombrit la pâte ; sa matière grasse la rend un peu grasse.',
    'cookingEffects.summary': 'Se raffermit un peu quand ses protéines solubles coagulent.',
    'finishedBaitEffects.summary': "Appâts sombres et savoureux à l'odeur de viande.",
    'limitations[0]': "Sa matière grasse s'oxyde : à garder au frais et bien fermé.",
    'limitations[1]': "Puissant : trop domine l'appât.",
    'comparisons[0].summary': 'La forme hydrolysée se dissout et diffuse bien plus vite ; {{ingredient:liver_powder}} libère lentement.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': "Farine d'arachide grillée partiellement dégraissée ; environ 45 pour cent de protéines et 15 pour cent de matières grasses.",
    'primaryFunctions[0]': 'Apporte des protéines et un goût sucré-salé de noix grillée.',
    'primaryFunctions[1]': "Apporte un peu d'huile d'arachide.",
    'mechanisms[0].summary': "Le dégraissage partiel concentre les protéines ; la torréfaction apporte l'arôme de noix grillée des réactions de brunissement.",
    'practicalUses.summary': '5 à 20 pour cent du mélange sec dans les bases aux noix.',
    'doughEffects.summary': 'Prend le liquide et donne une pâte lisse ; lie modérément.',
    'cookingEffects.summary': "Se raffermit avec l'œuf ; l'arôme grillé tient.",
    'finishedBaitEffects.summary': 'Appâts moyennement fermes à la diffusion de noix grillée.',
    'limitations[0]': "Les arachides peuvent porter des moisissures à aflatoxines : l'acheter de qualité alimentaire.",
    'limitations[1]': "L'huile rancit : la garder au frais.",
    'comparisons[0].summary': "{{ingredient:peanut_hydrolysate}} libère aussitôt le goût de noix ; la farine construit l'appât et diffuse lentement.",
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Concentré de protéines de lactosérum ; soluble, sucré et très digeste. Environ 80 pour cent de protéines.',
    'whyUseIt': "• Protéine de lait soluble et facile à digérer\n• Aide à lier et raffermir l'appât\n• Douce diffusion lactée",
    'inTheDough': 'Collante au début, plus ferme après repos.',
    'duringCooking': "Coagule avec l'œuf ; ferme sans être caoutchouteuse.",
    'finishedBait': 'Appâts digestes à la diffusion lactée douce.',
    'watchOut': "• Goût doux : ajouter d'autres attractants\n• À garder bien fermée",
    'comparedWith[0].text': 'La caséine acide durcit les appâts ; le lactosérum se dissout et diffuse.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Sucre de glucose en poudre.',
    'whyUseIt': "• Sucre et diffuse vite\n• Attendrit l'appât\n• 1–8 % du mélange sec",
    'inTheDough': 'Se dissout dans les œufs ; la pâte devient un peu collante.',
    'duringCooking': "Une partie part à l'eau ; la peau brunit un peu.",
    'finishedBait': 'Appâts sucrés et plus tendres.',
    'watchOut': '• Peut rendre collants les appâts stockés\n• Nourrit la moisissure dans les appâts humides',
    'comparedWith[0].text': 'Le sucre (saccharose) est plus sucré et brunit moins.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Foie séché et broyé.',
    'whyUseIt': '• Attraction riche et savoureuse\n• Apporte des protéines\n• 2–10 % du mélange sec',
    'inTheDough': 'La pâte devient sombre et un peu grasse.',
    'duringCooking': 'Se raffermit un peu à la cuisson.',
    'finishedBait': "Appâts sombres à l'odeur de viande.",
    'watchOut': '• Au frais et bien fermé\n• Puissant : ne pas en abuser',
    'comparedWith[0].text': 'Le foie hydrolysé diffuse bien plus vite.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': "Farine d'arachide grillée partiellement dégraissée, environ 45 pour cent de protéines.",
    'whyUseIt': "• Protéines et goût de noix grillée\n• Un peu d'huile d'arachide",
    'inTheDough': 'Prend le liquide ; la pâte est lisse.',
    'duringCooking': "Se raffermit avec l'œuf ; l'odeur grillée tient.",
    'finishedBait': 'Appâts assez fermes à la diffusion de noix grillée.',
    'watchOut': '• Qualité alimentaire : risque de moisissure\n• Au frais',
    'comparedWith[0].text': "L'hydrolysat d'arachide libère aussitôt ; la farine construit l'appât.",
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': "Semoule grossière de blé dur : surtout de l'amidon avec environ 12 pour cent de protéines, dont des protéines formant du gluten.",
    'primaryFunctions[0]': 'Donne du corps à un mix de base et une texture grossière et ouverte.',
    'primaryFunctions[1]': "Apporte de l'amidon qui prend à la cuisson et aide l'appât à tenir.",
    'mechanisms[0].summary': "Son amidon gonfle et se gélatinise quand l'appât cuit, ce qui fixe la peau et raffermit l'intérieur.",
    'mechanisms[1].summary': 'Les protéines du blé forment un peu de gluten quand la pâte est travaillée, ce qui ajoute élasticité et cohésion.',
    'practicalUses.summary': "Courante à 10 à 30 pour cent des mix de base aux pâtées d'oiseaux et de type pain ; le grain grossier empêche la pâte de devenir trop dense.",
    'doughEffects.summary': 'Les particules grossières prennent le liquide lentement : une pâte fraîche peut sembler humide puis se raffermir au repos.',
    'cookingEffects.summary': "La gélatinisation de l'amidon à la cuisson raffermit l'appât ; une cuisson trop courte laisse le cœur mou.",
    'finishedBaitEffects.summary': "Les appâts cuits sont fermes, avec une mie ouverte qui laisse entrer l'eau et sortir les attractants régulièrement.",
    'limitations.summary': 'Contient du gluten et sa qualité protéique est modeste : une charge de structure, pas un attractant.',
    'comparisons[0].summary': 'La semoule précuite a déjà son amidon gélatinisé : elle lie plus tôt dans la pâte et prend moins à la cuisson.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Extrait de levure (Brocacel) : un extrait de levure fait pour les appâts, environ 58 pour cent de protéines.',
    'primaryFunctions[0]': "Apporte une attraction de levure forte et savoureuse, efficace toute l'année.",
    'primaryFunctions[1]': 'Augmente les protéines et les vitamines B.',
    'mechanisms[0].summary': "L'extrait de levure est l'intérieur soluble des cellules de levure : peptides, acides aminés libres (surtout le glutamate) et nucléotides, qui se dissolvent presque entièrement et donnent une diffusion savoureuse et forte.",
    'practicalUses.summary': '1 à 5 pour cent du mélange sec ; tel que livré, environ 58 pour cent de protéines et 1 pour cent de matières grasses.',
    'doughEffects.summary': 'Une poudre de levure légère et fluide qui se répartit sans grumeaux ; elle fonce un peu la pâte et prend un peu de liquide.',
    'cookingEffects.summary': "Une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': 'Forte diffusion savoureuse, surtout juste après le lancer.',
    'limitations[0]': 'Hygroscopique : à garder bien fermé, sinon il forme un bloc dur.',
    'limitations[1]': "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
    'comparisons[0].summary': "L'extrait ordinaire est le même type de produit ; {{ingredient:yeast_extract_brocacel}} est une qualité de marque.",
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Lait entier en poudre séché par atomisation ; crémeux, sucré et riche en matière grasse laitière. Environ 26 pour cent de protéines et 26 pour cent de matières grasses tel que livré.',
    'primaryFunctions[0]': 'Apporte un goût crémeux, sucré par le lactose, qui diffuse bien.',
    'primaryFunctions[1]': "Apporte une matière grasse laitière qui attendrit l'appât et porte les arômes de crème.",
    'primaryFunctions[2]': 'Brunit et caramélise un peu à la cuisson, avec une note de lait cuit.',
    'mechanisms[0].summary': 'Surtout du lactose avec 26 pour cent de protéines de lait et 26 pour cent de matière grasse laitière ; le lactose et les protéines du lactosérum se dissolvent et diffusent.',
    'mechanisms[1].summary': 'Le lactose réagit avec les protéines du lait à la chaleur et donne la couleur brune et des notes de caramel.',
    'practicalUses.summary': "5 à 20 pour cent du mélange sec dans les appâts sucrés, crémeux et fruités, où lactose et matière grasse laitière donnent un goût crémeux ; il se dissout et diffuse plutôt qu'il ne construit la structure.",
    'doughEffects.summary': 'Le lait entier en poudre se dissout dans les œufs et laisse la pâte un peu collante et sucrée ; sa matière grasse la garde lisse.',
    'cookingEffects.summary': "Brunit un peu et attendrit la prise ; les cuissons longues foncent l'appât.",
    'finishedBaitEffects.summary': 'Appâts plus tendres à la diffusion sucrée et crémeuse. La matière grasse donne une texture lisse et riche.',
    'limitations[0]': "Le lactose prend l'humidité et la matière grasse vieillit : à garder bien fermé et à utiliser frais.",
    'limitations[1]': "De fortes parts attendrissent l'appât et réduisent sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:skimmed_milk_powder}} n'a presque pas de matière grasse et plus de protéines ; le lait entier en poudre est plus crémeux et rend l'appât plus tendre.",
}

PLAIN["semolina"] = {
    'whatIsIt': "Semoule grossière de blé dur, surtout de l'amidon.",
    'whyUseIt': "• Donne du corps au mélange\n• Aide l'appât à prendre à la cuisson",
    'inTheDough': 'Prend le liquide lentement : la pâte se raffermit au repos.',
    'duringCooking': "Son amidon prend à la cuisson et raffermit l'appât. Cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': "Appâts fermes à l'intérieur ouvert qui libèrent le goût régulièrement.",
    'watchOut': '• Contient du gluten\n• Une charge, pas un attractant',
    'comparedWith[0].text': 'La semoule précuite lie plus tôt dans la pâte et raffermit moins à la cuisson.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Un extrait de levure de marque pour les appâts.',
    'whyUseIt': '• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n• 1–5 % du mélange sec',
    'inTheDough': 'Se mélange sans grumeaux et fonce un peu la pâte.',
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': 'Forte diffusion savoureuse.',
    'watchOut': "• Bien fermer : il motte\n• Tout son azote n'est pas de la protéine",
    'comparedWith[0].text': "L'extrait de levure ordinaire est du même type.",
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Lait entier séché par atomisation ; crémeux et sucré. Environ 26 pour cent de protéines et 26 pour cent de matières grasses.',
    'whyUseIt': '• Goût crémeux et sucré qui diffuse bien\n• Matière grasse laitière pour une texture riche\n• Une note de lait cuit',
    'inTheDough': 'Rend la pâte un peu collante, lisse et sucrée.',
    'duringCooking': 'Brunit un peu et attendrit la prise.',
    'finishedBait': 'Appâts plus tendres à la diffusion sucrée et crémeuse.',
    'watchOut': '• Bien fermé et frais\n• Trop donne des appâts mous',
    'comparedWith[0].text': 'Le lait écrémé en poudre est plus maigre ; le lait entier est plus crémeux.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO : une pâtée aux œufs jaune belge de marque, au miel ; sucrée et très fine. Environ 17 pour cent de protéines et 12 pour cent de matières grasses tel que livré.',
    'primaryFunctions[0]': 'Apporte douceur, couleur et une base tendre et digeste.',
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': 'Porte bien les arômes et les huiles.',
    'practicalUses.summary': "5 à 25 pour cent du mélange sec dans les appâts aux pâtées d'oiseaux et mixtes, comme biscotte tendre et huileuse à la note d'huile de foie de morue, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "La biscotte fine d'une pâtée à l'huile de foie de morue prend l'œuf vite et donne une pâte tendre et lisse qui se roule bien mais lie peu : il lui faut de la semoule ou un liant à côté.",
    'finishedBaitEffects.summary': 'Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.',
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_fine}} est une pâtée aux œufs ordinaire du même type ; CLO est la recette fine et sucrée au miel d'un fabricant.",
    'mechanisms[0].summary': 'Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.',
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': 'De fortes parts donnent des appâts tendres qui se délitent vite.',
    'limitations[2]': 'Sucres et graisses vieillissent ; à garder bien fermée.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': "Pâtée de coloration pour canaris à facteur rouge ; riche en capsicum, épicée et d'un rouge profond. Environ 15 pour cent de protéines et 9 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': 'Colore les appâts en rouge et ajoute une note épicée et sucrée.',
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': 'Porte bien les arômes et les huiles.',
    'practicalUses.summary': "5 à 25 pour cent du mélange sec dans les appâts aux pâtées d'oiseaux et à la farine de poisson, pour la couleur et une note épicée et sucrée, à côté de semoule ou de farine qui portent la structure.",
    'doughEffects.summary': "La pâtée tendre à facteur rouge prend l'œuf vite et teint la pâte d'un rouge orangé profond ; elle se roule bien mais s'effrite une fois sèche, donc la semoule et l'œuf portent la structure.",
    'finishedBaitEffects.summary': 'Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée, panée et épicée.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} est une pâtée de biscotte moins riche en capsicum.',
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': 'De fortes parts donnent des appâts tendres qui se délitent vite.',
    'limitations[2]': 'Sucres et graisses vieillissent ; à garder bien fermée.',
    'mechanisms[0].summary': 'Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent. Le paprika ou le capsicum donnent la couleur rouge et le piquant.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Une pâtée aux œufs jaune belge de marque, au miel. Environ 17 pour cent de protéines.',
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Prend l'œuf vite et se roule bien, mais lie peu.",
    'finishedBait': 'Appâts plus tendres qui se délitent facilement.',
    'comparedWith[0].text': 'La pâtée aux œufs fine est le type ordinaire.',
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Pâtée de coloration pour canaris à facteur rouge. Environ 15 pour cent de protéines.',
    'whyUseIt': "• Couleur rouge et douceur épicée\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Prend l'œuf et teint la pâte en rouge orangé ; lie peu.",
    'finishedBait': 'Appâts plus tendres qui se délitent facilement, à la diffusion rouge et épicée.',
    'comparedWith[0].text': 'La pâtée rouge pour oiseaux contient moins de capsicum.',
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Farine de poisson norvégienne séchée à basse température, classée à une digestibilité protéique de 94 pour cent ; la qualité premium des farines de poisson pour appâts. Environ 70 pour cent de protéines et 11 pour cent de matières grasses telle que livrée.',
    'primaryFunctions[0]': 'Apporte à un mix de base une protéine animale concentrée (70 pour cent) de haute valeur nutritive.',
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Apporte de l'huile de poisson (11 pour cent) qui ajoute de l'énergie et une traînée huileuse qui s'étend lentement.",
    'mechanisms[0].summary': "Environ 70 pour cent de protéines et 11 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée à la fabrication : elle est donc en grande partie insoluble et apporte volume et nutrition plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'mechanisms[2].summary': "Le séchage à basse température limite les dégâts de la chaleur et l'oxydation de la protéine : elle est donc plus digeste que dans les qualités standard séchées à la vapeur.",
    'practicalUses.summary': "5 à 40 pour cent du mélange sec comme cœur marin d'un appât d'amorçage premium ; séchée à basse température, elle garde plus d'acides aminés libres qu'une farine standard et convient donc aux longues campagnes où les poissons doivent continuer à trouver de la valeur nutritive.",
    'doughEffects.summary': "La farine fine séchée à basse température prend l'œuf régulièrement et donne une pâte ferme, un peu huileuse, qui se roule proprement ; à partir d'un quart du mélange, il lui faut de la semoule et de l'œuf pour tenir.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui augmente à mesure que l'appât séjourne dans l'eau. L'huile donne un film en eau chaude mais ralentit la libération en eau froide.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'limitations[3]': 'Les farines huileuses libèrent plus lentement en eau froide ; en mettre moins en hiver.',
    'comparisons[0].summary': 'La {{ingredient:fishmeal}} standard est séchée à la vapeur à plus haute température, moins digeste et plus variable ; la LT94 coûte plus cher mais donne une base marine plus nette et plus digeste.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': "Farine de krill entier, une protéine marine riche en acides aminés libres et d'une couleur rose naturelle. Environ 58 pour cent de protéines et 12 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': 'Apporte une forte attraction naturelle de crustacé, riche en acides aminés libres.',
    'primaryFunctions[1]': 'Apporte une protéine marine (58 pour cent) et une huile riche en acides gras oméga-3.',
    'primaryFunctions[2]': "Colore les appâts du rose à l'orange grâce à son astaxanthine naturelle.",
    'mechanisms[0].summary': "Le krill contient des taux inhabituellement élevés d'acides aminés libres comme la glycine, l'alanine et la proline, avec de la bétaïne et des nucléotides, qui diffusent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 58 pour cent de protéines et 12 pour cent d'huile, en bonne partie sous forme de phospholipides, plus la chitine de la carapace et le caroténoïde rouge astaxanthine.",
    'mechanisms[2].summary': "Son huile polyinsaturée s'oxyde facilement une fois le paquet ouvert ; l'astaxanthine ne freine cela qu'en partie.",
    'practicalUses.summary': "2 à 20 pour cent du mélange sec ; quelques pour cent donnent déjà un signal de krill, et des parts plus fortes ajoutent la couleur de l'astaxanthine et de la valeur nutritive au prix d'une farine de krill.",
    'doughEffects.summary': 'La farine rose grossière prend le liquide lentement : la pâte semble sèche au début et se raffermit au repos, et les fines de carapace donnent une texture un peu granuleuse et ouverte.',
    'cookingEffects.summary': "La couleur et l'essentiel de l'odeur résistent à la cuisson ; quelques acides aminés solubles passent dans l'eau.",
    'finishedBaitEffects.summary': 'Appâts rose à orange qui dégagent un fort signal de crustacé en eau chaude comme en eau froide.',
    'limitations[0]': "L'huile rancit vite une fois ouverte : acheter de petites quantités et les garder fermées et au frais.",
    'limitations[1]': "La carapace riche en fluor et la chitine limitent la dose raisonnable ; c'est une protéine riche en attractants, pas une base de volume.",
    'limitations[2]': 'Chère par rapport à la farine de poisson.',
    'comparisons[0].summary': "La {{ingredient:fishmeal}} donne plus de protéine de volume pour le prix ; la farine de krill donne bien plus d'acides aminés libres et de couleur à plus faible dose.",
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Farine de poisson norvégienne premium séchée à basse température. Environ 70 pour cent de protéines et 11 pour cent de matières grasses.',
    'whyUseIt': "• Beaucoup de protéines de qualité\n• Odeur et goût de poisson savoureux\n• Huile de poisson pour l'énergie et une traînée huileuse",
    'inTheDough': "Prend l'œuf régulièrement et se roule proprement ; il lui faut farine et œuf pour tenir.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': 'Appâts fermes qui diffusent un goût de poisson longtemps. Film huileux en eau chaude.',
    'watchOut': "• Au frais et bien fermée : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour tenir\n• En mettre moins en eau froide",
    'comparedWith[0].text': 'La farine de poisson ordinaire est moins chère et plus variable ; la LT94 est séchée plus doucement et plus digeste.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Farine de krill entier, avec des acides aminés libres et une couleur rose naturelle. Environ 58 pour cent de protéines et 12 pour cent de matières grasses.',
    'whyUseIt': '• Forte attraction naturelle de crustacé\n• Protéine marine et huile oméga-3\n• Couleur rose naturelle',
    'inTheDough': 'Semble sèche au début et se raffermit au repos ; un peu granuleuse.',
    'duringCooking': "La couleur et l'odeur résistent à la cuisson ; un peu de goût passe dans l'eau.",
    'finishedBait': 'Appâts roses au fort attrait de crustacé, en eau chaude et froide.',
    'watchOut': '• Rancit vite une fois ouverte\n• Une protéine attractive, pas une base de volume\n• Plus chère que la farine de poisson',
    'comparedWith[0].text': "La farine de poisson est la protéine de volume la moins chère ; le krill apporte plus d'attrait et de couleur à faible dose.",
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': "Sorbate de potassium (E202) : le sel de potassium hydrosoluble de l'acide sorbique, un inhibiteur des moisissures et des levures.",
    'primaryFunctions[0]': 'Freine les moisissures et les levures dans les appâts de longue conservation.',
    'primaryFunctions[1]': 'Agit avec des humectants et un pH légèrement acide dans un système de conservation.',
    'mechanisms[0].summary': "L'acide sorbique non dissocié (pKa d'environ 4,8) traverse les membranes des moisissures et des levures et perturbe leur métabolisme ; plus le pH est bas, plus il y en a sous cette forme active, et au-delà d'un pH d'environ 6,5 il perd l'essentiel de son effet.",
    'practicalUses.summary': "0,1 à 0,3 pour cent du mélange sec, dissous dans les œufs ou les liquides ; associé à de la glycérine ou du propylene_glycol et à un peu de {{ingredient:citric_acid}} pour abaisser le pH ; il agit le mieux sous un pH d'environ 6.",
    'doughEffects.summary': "Se dissout facilement et n'a pas d'effet notable sur la pâte à ces doses.",
    'cookingEffects.summary': 'Résiste à une cuisson normale.',
    'finishedBaitEffects.summary': "Les appâts humides stockés fermés tiennent bien plus longtemps avant l'apparition de moisissures ; l'effet est faible dans un appât neutre.",
    'limitations[0]': "Il lui faut un appât légèrement acide : dans un appât neutre à base d'œufs, une grande partie de l'effet se perd.",
    'limitations[1]': "Ne sauve pas un appât humide stocké au chaud et ouvert ; l'activité de l'eau et l'hygiène décident toujours.",
    'limitations[2]': "Au-delà de la dose de l'étiquette, il ajoute un goût étranger sans beaucoup plus de protection.",
    'comparisons[0].summary': "Le benzoate de sodium demande un appât plus acide (sous un pH d'environ 4,5) et agit plus fort contre les levures ; {{ingredient:potassium_sorbate}} agit encore jusqu'à un pH d'environ 6 et plus fort contre les moisissures.",
    'comparisons[1].summary': "Le propionate de calcium est l'antimoisissure de la boulangerie ; le sorbate freine aussi les levures.",
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Farine de soja entière traitée à la chaleur ; protéine végétale sucrée et riche en matières grasses. Environ 37 pour cent de protéines et 20 pour cent de matières grasses telle que livrée.',
    'primaryFunctions[0]': 'Apporte une protéine végétale (37 pour cent) au meilleur équilibre en acides aminés des légumineuses courantes.',
    'primaryFunctions[1]': "Apporte de l'huile de soja pour l'énergie et un goût riche, sucré et de noisette.",
    'primaryFunctions[2]': "Lie modérément et prend bien l'eau.",
    'mechanisms[0].summary': "La protéine de soja est riche en lysine mais limitée en méthionine ; l'huile reste dans la farine.",
    'mechanisms[1].summary': 'Le soja cru contient des inhibiteurs de trypsine et un goût vert de haricot ; le traitement thermique à la fabrication inactive la plupart des inhibiteurs et adoucit le goût.',
    'practicalUses.summary': '5 à 25 pour cent du mélange sec, le plus souvent avec autant de semoule dans la base classique moitié-moitié : le soja apporte protéines et matières grasses, la semoule la structure.',
    'doughEffects.summary': "Sa matière grasse garde la pâte lisse et souple ; elle prend bien l'œuf et se roule bien, mais beaucoup rend la pâte friable et tendre.",
    'cookingEffects.summary': "Se raffermit avec l'œuf à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes à la diffusion sucrée, de noisette et de haricot, avec un peu d'huile.",
    'limitations[0]': "Pauvre en méthionine : l'associer à une protéine animale.",
    'limitations[1]': "L'huile vieillit avec le temps : la garder au frais.",
    'limitations[2]': 'De fortes parts donnent des appâts denses et lourds.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} est grillée plus longtemps pour un goût plus noisette ; sinon les deux se valent.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Maïs entier moulu fin ; un support lisse et sucré. Environ 7 pour cent de protéines et 3 pour cent de matières grasses telle que livrée.',
    'primaryFunctions[0]': 'Porte les autres ingrédients comme base de volume bon marché.',
    'primaryFunctions[1]': 'Permet à la pâte de se rouler facilement et proprement.',
    'primaryFunctions[2]': "Lie modérément une fois l'amidon pris à la cuisson.",
    'mechanisms[0].summary': "Les grains d'amidon gonflent et se gélatinisent à la cuisson, fixant la peau et raffermissant l'intérieur quand l'appât refroidit.",
    'practicalUses.summary': "3 à 40 pour cent du mélange sec comme support ; rester sous environ la moitié du mélange, car elle apporte peu de nutrition ou d'attraction.",
    'doughEffects.summary': "La farine fine prend bien l'œuf et lisse la pâte ; sans gluten, elle donne du corps mais pas d'élasticité, et s'appuie donc sur la semoule ou l'œuf pour tenir.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les cuissons courtes laissent le cœur mou.",
    'finishedBaitEffects.summary': 'Appâts fermes à la texture fine qui se délitent régulièrement et portent les attractants ajoutés.',
    'limitations[0]': 'Pauvre en protéines et en attraction : un support, pas un signal alimentaire.',
    'limitations[1]': 'De fortes parts donnent des appâts pâteux et denses qui se délitent lentement.',
    'comparisons[0].summary': "{{ingredient:corn_flour}} est de l'amidon de maïs pur et lie bien plus ; la farine de maïs est le grain entier, plus douce au liage et plus sucrée.",
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Un conservateur alimentaire courant contre les moisissures et les levures.',
    'whyUseIt': "• Aide les appâts de longue conservation à rester sans moisissure\n• Agit avec la glycérine et un peu d'acide\n• 0,1–0,3 % du mélange sec",
    'inTheDough': 'Se dissout dans les œufs et ne change pas la pâte.',
    'duringCooking': 'Résiste à la cuisson.',
    'finishedBait': 'Les appâts fermés tiennent plus longtemps sans moisissure.',
    'watchOut': "• Agit le mieux si l'appât est un peu acide\n• Pas une solution pour des appâts stockés humides et au chaud\n• Plus que la dose de l'étiquette n'ajoute qu'un goût étranger",
    'comparedWith[0].text': 'Le benzoate de sodium demande un appât plus acide et agit mieux contre les levures ; le sorbate contre les moisissures.',
    'comparedWith[1].text': 'Le propionate de calcium freine surtout les moisissures ; le sorbate aussi les levures.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Farine de soja entière traitée à la chaleur. Environ 37 pour cent de protéines et 20 pour cent de matières grasses.',
    'whyUseIt': '• Protéine végétale avantageuse\n• Huile de soja et un goût riche de noisette\n• Lie modérément',
    'inTheDough': 'Garde la pâte lisse et souple ; trop la rend molle.',
    'duringCooking': "Se raffermit avec l'œuf.",
    'finishedBait': 'Appâts moyennement fermes à la diffusion sucrée de noisette.',
    'watchOut': "• L'associer à une protéine animale\n• Au frais : l'huile vieillit\n• De fortes parts donnent des appâts denses",
    'comparedWith[0].text': 'La farine de soja grillée est torréfiée pour un goût plus noisette.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Maïs entier moulu fin ; lisse et sucré.',
    'whyUseIt': '• Volume bon marché qui porte le reste\n• Se roule facilement\n• Lie modérément une fois cuite',
    'inTheDough': "Lisse la pâte ; il lui faut de la semoule ou de l'œuf pour tenir.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât ; cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': 'Appâts fermes à texture fine qui portent vos arômes.',
    'watchOut': '• Un support, pas un attractant\n• Trop donne des appâts pâteux',
    'comparedWith[0].text': "La maïzena est de l'amidon pur et lie davantage.",
}

TECHNICAL['acesulfame_k'] = {
    'identity.shortDefinition': "Acésulfame K : un édulcorant intense, sel de potassium, environ 200 fois plus sucré que le sucre, très soluble et stable à la chaleur.",
    'primaryFunctions[0]': "Sucre fortement l'appât (environ 200 fois plus que le sucre) sans ajouter de volume.",
    'primaryFunctions[1]': "Arrondit les saveurs sucrées et fruitées.",
    'mechanisms[0].summary': "Les édulcorants intenses agissent sur les récepteurs du goût sucré à très faible concentration : ils sucrent donc sans ajouter de volume ; on ne sait pas bien à quel point les carpes réagissent aux édulcorants faits pour l'homme.",
    'practicalUses.summary': "0,05 à 0,3 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Résiste à une cuisson normale.",
    'finishedBaitEffects.summary': "Un goût sucré qui diffuse hors de l'appât avec la fraction soluble.",
    'limitations[0]': "Un surdosage donne un arrière-goût amer ou métallique.",
    'limitations[1]': "Peser les très petites quantités avec précision ; un léger excès se remarque.",
    'comparisons[0].summary': "Le sucralose est environ trois fois plus fort et son goût est plus net ; {{ingredient:acesulfame_k}} devient amer plus tôt.",
}

PLAIN['acesulfame_k'] = {
    'whatIsIt': "Acésulfame K : un édulcorant très puissant.",
    'whyUseIt': "• Sucre fortement (environ 200 fois plus que le sucre)\n• Arrondit les saveurs fruitées et sucrées\n• 0,05–0,3 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffusion sucrée hors de l'appât.",
    'watchOut': "• Trop en donne un goût amer\n• Le peser avec soin",
    'comparedWith[0].text': "Le sucralose est plus fort et son goût plus net.",
}

TECHNICAL['acid_casein'] = {
    'identity.shortDefinition': "Protéine de lait précipitée du lait écrémé par un acide, puis lavée et séchée ; environ 85 à 90 pour cent de protéines, presque sans matières grasses ni lactose.",
    'primaryFunctions[0]': "Augmente la teneur en protéines d'un mix de base en n'apportant que très peu de matières grasses.",
    'primaryFunctions[1]': "Donne du corps et de la fermeté à l'appât cuit.",
    'primaryFunctions[2]': "Sert de protéine de masse neutre, lente à se dégrader, dans les mélanges à base de protéines de lait.",
    'mechanisms[0].summary': "Sous sa forme acide, la caséine ne se dissout pas au pH d'une pâte d'appât ; elle ne lie que parce que ses particules gonflées se tassent en une masse dense, pas comme une colle.",
    'mechanisms[1].summary': "Les particules prennent l'eau des œufs et gonflent ; bien tassées et tenues par l'œuf coagulé, elles donnent un appât dense et ferme. La caséine elle-même ne coagule pas à la chaleur comme le blanc d'œuf.",
    'practicalUses.summary': "S'utilise à environ 5 à 30 pour cent du mélange sec dans les bases aux protéines de lait, en général à côté d'un caséinate soluble ou de lactosérum qui apporte l'attraction qui lui manque. Les qualités fines se mélangent et se roulent plus facilement que les grossières.",
    'doughEffects.summary': "Prend le liquide lentement : une pâte riche en caséine acide paraît sèche au début et se raffermit au repos ; juger donc le liquide après quelques minutes de repos.",
    'cookingEffects.summary': "La cuisson fait prendre l'œuf autour des particules de caséine et donne une peau ferme et caoutchouteuse ; les cuissons longues rendent l'appât nettement plus dur.",
    'finishedBaitEffects.summary': "Appâts durs et résistants, qui tiennent face aux poissons indésirables et se dégradent lentement ; seule, elle libère peu de goût dans l'eau.",
    'limitations[0]': "À forte dose, les appâts deviennent très durs et lents à se dégrader.",
    'limitations[1]': "Fade à elle seule : elle n'apporte aucune attraction propre.",
    'limitations[2]': "Les qualités diffèrent par la granulométrie et la teneur en protéines ; la fiche technique du fournisseur fait foi.",
    'comparisons[0].summary': "Le caséinate de sodium est la forme neutralisée et soluble dans l'eau de la caséine : il est collant, lie et diffuse, alors que {{ingredient:acid_casein}} reste insoluble et ferme.",
    'comparisons[0].note': "Remplacer l'un par l'autre change la liaison et la dureté, pas seulement les protéines.",
    'comparisons[1].summary': "Les bases aux protéines de lait diffèrent surtout par la part de protéines qui se dissout : les caséinates se dissolvent et lient, tandis que acid_casein et rennet_casein restent insolubles et donnent de la fermeté.",
}

PLAIN['acid_casein'] = {
    'whatIsIt': "Une protéine de lait en poudre obtenue en caillant du lait écrémé avec un acide. Presque entièrement protéique, presque sans matières grasses.",
    'whyUseIt': "• Augmente les protéines d'un mix de base\n• Rend les appâts plus fermes et plus durables\n• Masse neutre pour les mélanges aux protéines de lait",
    'inTheDough': "Absorbe le liquide lentement. Laisser reposer la pâte quelques minutes avant d'ajouter du liquide.",
    'duringCooking': "L'œuf qui l'entoure prend ferme et caoutchouteux à la cuisson. Plus la cuisson est longue, plus l'appât est dur.",
    'finishedBait': "Appâts durs et résistants que les petits poissons ont du mal à entamer. Seuls, ils libèrent peu de goût.",
    'watchOut': "• Trop donne des appâts durs comme de la pierre\n• Ajouter des attractants : elle a peu de goût propre",
    'comparedWith[0].text': "Le caséinate de sodium se dissout et colle la pâte ; la caséine acide reste granuleuse et la raffermit.",
}

TECHNICAL['agar_agar'] = {
    'identity.shortDefinition': "Agar : un gélifiant d'algues qui donne des gels fermes gardant leur forme en eau chaude.",
    'primaryFunctions[0]': "Lie et épaissit fortement à très faible dose.",
    'primaryFunctions[1]': "Tient ensemble les pâtes molles et les pâtes humides.",
    'primaryFunctions[2]': "Prend ferme quand l'appât refroidit après la cuisson.",
    'mechanisms[0].summary': "L'agar ne se dissout que près de l'ébullition, prend en un gel ferme en refroidissant vers 35 à 40 degrés Celsius et ne refond qu'au-delà d'environ 85 degrés : le gel résiste donc à l'eau chaude.",
    'practicalUses.summary': "S'utilise à 0,3 à 2 pour cent du mélange sec, dispersé dans les poudres sèches avant d'ajouter le moindre liquide.",
    'doughEffects.summary': "L'agar agit peu dans la pâte froide ; il ne se dissout que près de l'ébullition et prend quand l'appât refroidit : sa fermeté apparaît donc après la cuisson.",
    'cookingEffects.summary': "Prend ferme quand l'appât refroidit après la cuisson.",
    'finishedBaitEffects.summary': "Appâts qui gardent bien leur forme, à la libération un peu plus lente.",
    'limitations[0]': "Une petite quantité suffit : un surdosage rend la pâte gluante et l'appât caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il rencontre le liquide avant d'être dispersé dans le mélange sec.",
    'comparisons[0].summary': "{{ingredient:gelatin}} gélifie aussi en refroidissant mais fond près de la température du corps ; le gel d'agar reste ferme en eau chaude.",
}

PLAIN['agar_agar'] = {
    'whatIsIt': "Un gélifiant tiré d'algues rouges.",
    'whyUseIt': "• Lie fortement en très petite quantité\n• Tient les pâtes molles\n• Prend ferme quand l'appât refroidit",
    'inTheDough': "Agit peu dans la pâte crue ; il prend quand l'appât refroidit.",
    'duringCooking': "Prend ferme quand l'appât refroidit.",
    'finishedBait': "Appâts qui gardent leur forme ; libération un peu plus lente.",
    'watchOut': "• Une pincée suffit : trop devient gluant\n• Grumeaux s'il touche le liquide en premier",
    'comparedWith[0].text': "La gélatine fond en eau chaude ; l'agar reste ferme.",
}

TECHNICAL['airball_powder'] = {
    'identity.shortDefinition': "Poudre Airball : microbilles de polymère expansé ultra-légères, broyées en poudre pour une forte flottabilité.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à des billes de polymère expansé.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Les billes expansées sont surtout de l'air dans de fines parois de polymère et ne prennent presque pas d'eau.",
    'practicalUses.summary': "2 à 10 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Les particules creuses ne prennent pas de liquide et rendent la pâte légère et sèche ; pétrir doucement, car un travail appuyé en écrase une partie.",
    'cookingEffects.summary': "Insensible à une cuisson normale.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Le polymère et sa tenue à la chaleur dépendent du produit.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Le liège est naturel et absorbe lentement l'eau ; {{ingredient:airball_powder}} donne une flottabilité plus forte et reste sec.",
}

PLAIN['airball_powder'] = {
    'whatIsIt': "Poudre de plastique expansé très légère.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce aux billes de polymère expansé\n• 2–10 % du mélange sec",
    'inTheDough': "Légère et sèche ; pétrir doucement pour ne pas écraser les particules.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Les produits diffèrent\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Le liège est naturel mais flotte moins.",
}

TECHNICAL['alanine'] = {
    'identity.shortDefinition': "L-alanine : un seul acide aminé libre, en poudre cristalline pure ; très soluble, environ 165 g/l ; au goût sucré.",
    'primaryFunctions[0]': "L'un des stimulants alimentaires les plus forts parmi les acides aminés pour la carpe.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; souvent associée à la glycine et à {{ingredient:l_proline}} dans les appâts sucrés et les appâts au poisson.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un surdosage n'apporte rien et peut donner un goût plat à l'appât.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La glycine est moins chère et aussi sucrée ; {{ingredient:alanine}} est en général jugée le stimulant le plus fort.",
}

PLAIN['alanine'] = {
    'whatIsIt': "L-alanine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• L'un des stimulants alimentaires les plus forts parmi les acides aminés pour la carpe\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Plus n'est pas mieux\n• Non compté comme protéine",
    'comparedWith[0].text': "La glycine est moins chère ; l'alanine est en général le stimulant le plus fort.",
}

TECHNICAL['algal_amino_extract'] = {
    'identity.shortDefinition': "Acides aminés libres et bétaïnes extraits d'algues.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût marin et végétal.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:liquid_kelp}} est l'extrait complet de kelp avec ses minéraux ; l'extrait aminé est concentré en acides aminés et en bétaïnes.",
}

PLAIN['algal_amino_extract'] = {
    'whatIsIt': "Acides aminés libres et bétaïnes extraits d'algues.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil marin et végétal",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le kelp liquide est un extrait plus large.",
}

TECHNICAL['almond_flavour'] = {
    'identity.shortDefinition': "Arôme amande : un arôme concentré d'amande façon massepain.",
    'primaryFunctions[0]': "Donne à l'appât une odeur chaude et durable de fruits secs.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes de fruits secs et de torréfaction viennent surtout de pyrazines et de composés voisins formés à la torréfaction ; elles résistent assez bien à la chaleur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à la cerise et à la crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La noisette est grillée ; {{ingredient:almond_flavour}} est un massepain sucré (benzaldéhyde).",
}

PLAIN['almond_flavour'] = {
    'whatIsIt': "Un arôme amande façon massepain, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur chaude et durable de fruits secs\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• La note de massepain est forte",
    'comparedWith[0].text': "La noisette est grillée.",
}

TECHNICAL['almond_flour'] = {
    'identity.shortDefinition': "Amandes blanchies finement moulues ; sucrées, riches et grasses. Environ 21 pour cent de protéines et 50 pour cent de matières grasses telles que livrées.",
    'primaryFunctions[0]': "Apporte un goût sucré d'amande et une huile de fruits secs qui diffusent lentement.",
    'primaryFunctions[1]': "Apporte de l'énergie et une texture riche et tendre.",
    'primaryFunctions[2]': "Convient aux bases aux fruits secs et aux bases sucrées.",
    'mechanisms[0].summary': "Environ 50 pour cent d'huile retenue dans les amandons moulus ; la chaleur et la cuisson en libèrent une partie, qui emporte dans l'eau des saveurs liposolubles.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu grasse ; elle lie faiblement.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée d'amande.",
    'limitations[0]': "Rancit avec le temps : acheter frais, garder au frais dans un emballage bien fermé.",
    'limitations[1]': "À forte dose, les appâts sont gras et mous.",
    'limitations[2]': "Chère comparée aux farines de graines.",
    'comparisons[0].summary': "{{ingredient:almond_meal}} est moulue avec la peau et plus grossière.",
}

PLAIN['almond_flour'] = {
    'whatIsIt': "Amandes blanchies finement moulues. Environ 50 pour cent de matières grasses.",
    'whyUseIt': "• Goût sucré d'amande et huile de fruits secs\n• Énergie et texture riche\n• Convient aux appâts aux fruits secs et sucrés",
    'inTheDough': "Rend la pâte riche et un peu grasse ; lie faiblement.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée d'amande.",
    'watchOut': "• Rancit : garder au frais dans un emballage bien fermé\n• Trop donne des appâts gras\n• Chère",
    'comparedWith[0].text': "L'amande broyée est plus grossière, avec la peau.",
}

TECHNICAL['almond_meal'] = {
    'identity.shortDefinition': "Amandes entières moulues avec la peau ; grossière et grasse. Environ 21 pour cent de protéines et 50 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût sucré d'amande et une huile de fruits secs qui diffusent lentement.",
    'primaryFunctions[1]': "Apporte de l'énergie et une texture riche et tendre.",
    'primaryFunctions[2]': "Convient aux bases aux fruits secs et aux bases sucrées.",
    'mechanisms[0].summary': "Environ 50 pour cent d'huile retenue dans les amandons moulus ; la chaleur et la cuisson en libèrent une partie, qui emporte dans l'eau des saveurs liposolubles.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu grasse ; elle lie faiblement et les particules grossières ouvrent la texture.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée d'amande.",
    'limitations[0]': "Rancit avec le temps : acheter frais, garder au frais dans un emballage bien fermé.",
    'limitations[1]': "À forte dose, les appâts sont gras et mous.",
    'limitations[2]': "Chère comparée aux farines de graines.",
    'comparisons[0].summary': "{{ingredient:almond_flour}} est blanchie et plus fine, et donne une pâte plus lisse.",
}

PLAIN['almond_meal'] = {
    'whatIsIt': "Amandes entières moulues avec la peau. Environ 50 pour cent de matières grasses.",
    'whyUseIt': "• Goût sucré d'amande et huile de fruits secs\n• Énergie et texture riche\n• Convient aux appâts aux fruits secs et sucrés",
    'inTheDough': "Rend la pâte riche et un peu grasse ; lie faiblement.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée d'amande.",
    'watchOut': "• Rancit : garder au frais dans un emballage bien fermé\n• Trop donne des appâts gras\n• Chère",
    'comparedWith[0].text': "La farine d'amande est plus fine et plus lisse.",
}

TECHNICAL['amino_liquid_compounds'] = {
    'identity.shortDefinition': "Complexe liquide d'acides aminés libres, de vitamines et de sucres ; la recette exacte varie selon le produit.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût aminé général.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, fouetté dans les œufs ou utilisé en glug ; à faible dose il arrondit le goût d'un appât, à forte dose il devient un attractant principal.",
    'doughEffects.summary': "Dosé au millilitre, il disparaît dans les œufs ; ses sucres rendent la pâte un rien plus collante, mais l'eau de roulage ne change pas.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:minamino_syrup}} est un complexe de marque bien connu de ce type.",
}

PLAIN['amino_liquid_compounds'] = {
    'whatIsIt': "Un complexe liquide d'acides aminés libres, de vitamines et de sucres.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil aminé général",
    'inTheDough': "Quelques ml dans les œufs ; la pâte reste la même.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le Minamino est un complexe de marque connu de ce type.",
}

TECHNICAL['amino_peptide_liquid'] = {
    'identity.shortDefinition': "Peptides solubles et acides aminés libres sous forme liquide ; environ 15 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Diffuse vite des peptides et des acides aminés libres.",
    'primaryFunctions[1]': "Renforce les trempages, les glugs et les pâtes.",
    'mechanisms[0].summary': "Les peptides et les acides aminés libres dissous diffusent hors de l'appât et agissent comme stimulants gustatifs.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson.",
    'finishedBaitEffects.summary': "Appâts à diffusion rapide, qui s'estompe en quelques heures.",
    'limitations[0]': "L'origine et la composition ne sont pas indiquées ; doser selon l'étiquette.",
    'limitations[1]': "Trop ramollit la pâte.",
    'comparisons[0].summary': "{{ingredient:fish_protein_hydrolysate}} est d'origine poisson déclarée ; l'origine de ce liquide n'est pas indiquée.",
}

PLAIN['amino_peptide_liquid'] = {
    'whatIsIt': "Peptides et acides aminés libres en liquide.",
    'whyUseIt': "• Diffusion rapide de peptides et d'acides aminés\n• Pour trempages, glugs et pâtes",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide qui s'estompe en quelques heures.",
    'watchOut': "• Origine non indiquée : doser selon l'étiquette\n• Trop ramollit la pâte",
    'comparedWith[0].text': "L'hydrolysat de protéines de poisson a une origine poisson déclarée.",
}

TECHNICAL['aminol_powder'] = {
    'identity.shortDefinition': "Poudre Aminol : un exhausteur de goût en poudre, de marque, à base d'acides aminés libres et de vitamines.",
    'primaryFunctions[0]': "Apporte un mélange d'acides aminés libres et de vitamines.",
    'primaryFunctions[1]': "Apporte un goût soluble qui diffuse vite.",
    'mechanisms[0].summary': "Ses composés gustatifs solubles se dissolvent et diffusent vite hors de l'appât ; les acides aminés libres en sont les principaux actifs.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Se dissout dans les liquides ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Reste en grande partie stable à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Une libération rapide du goût dans les premières heures.",
    'limitations[0]': "La recette est fixée par le fabricant ; l'effet et la force ne se vérifient pas sur l'étiquette.",
    'limitations[1]': "Hygroscopique : à conserver au sec, dans un emballage bien fermé.",
    'comparisons[0].summary': "Les acides aminés isolés comme {{ingredient:glycine}} sont des quantités connues ; {{ingredient:aminol_powder}} est un mélange tout prêt.",
}

PLAIN['aminol_powder'] = {
    'whatIsIt': "Une poudre de marque d'acides aminés et de vitamines.",
    'whyUseIt': "• Apporte un mélange d'acides aminés libres et de vitamines.\n• Diffuse vite son goût\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; aucun changement pour la pâte.",
    'duringCooking': "Résiste en grande partie à la cuisson.",
    'finishedBait': "Libération rapide du goût.",
    'watchOut': "• Recette du fabricant : la force varie\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "Un acide aminé isolé est une quantité connue.",
}

TECHNICAL['anchovy_meal'] = {
    'identity.shortDefinition': "Farine de poisson séchée à la vapeur, d'anchois entiers, l'espèce derrière la plupart des farines fourragères d'Amérique du Sud. Environ 65 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (65 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 65 pour cent de protéines et 9 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:peruvian_fishmeal}} est surtout de la farine d'anchois vendue sous son origine ; les deux se comportent de la même façon et la qualité du fournisseur compte plus que le nom.",
}

PLAIN['anchovy_meal'] = {
    'whatIsIt': "Farine de poisson faite d'anchois entiers. Environ 65 pour cent de protéines et 9 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson péruvienne est en général aussi de la farine d'anchois ; choisir selon la qualité et la fraîcheur.",
}

TECHNICAL['anchovy_oil'] = {
    'identity.shortDefinition': "Huile d'anchois : huile d'anchois brute ; forte et riche en oméga-3.",
    'primaryFunctions[0]': "Apporte un arôme de poisson prononcé et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "L'huile brute s'altère plus vite.",
    'comparisons[0].summary': "L'huile de poisson raffinée est plus douce ; {{ingredient:anchovy_oil}} brute est plus forte.",
}

PLAIN['anchovy_oil'] = {
    'whatIsIt': "Huile brute d'anchois.",
    'whyUseIt': "• Apporte un arôme de poisson prononcé\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Brute : s'altère plus vite",
    'comparedWith[0].text': "L'huile de poisson est plus douce.",
}

TECHNICAL['aniseed_flavour'] = {
    'identity.shortDefinition': "Arôme anis : un arôme concentré d'anis à la note de réglisse prononcée.",
    'primaryFunctions[0]': "Donne à l'appât une note épicée chaude et persistante.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes épicées viennent de composés d'huiles essentielles comme l'anéthol, l'eugénol et d'extraits de type capsaïcinoïdes ou pipérine, liposolubles et persistants.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Un classique des appâts sucrés et épicés.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La badiane en poudre est l'épice entière ; {{ingredient:aniseed_flavour}} est un concentré liquide.",
}

PLAIN['aniseed_flavour'] = {
    'whatIsIt': "Un arôme anis aux notes de réglisse, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une note épicée chaude et persistante\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Très fort : en mettre peu",
    'comparedWith[0].text': "La badiane est l'épice entière.",
}

TECHNICAL['antarctic_krill_meal'] = {
    'identity.shortDefinition': "Farine de krill antarctique entier (Euphausia superba), la qualité de krill haut de gamme. Environ 60 pour cent de protéines et 14 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction naturelle de crustacé, riche en acides aminés libres.",
    'primaryFunctions[1]': "Apporte des protéines marines (60 pour cent) et une huile riche en acides gras oméga-3.",
    'primaryFunctions[2]': "Colore les appâts du rose à l'orange grâce à son astaxanthine naturelle.",
    'mechanisms[0].summary': "Le krill contient des taux inhabituellement élevés d'acides aminés libres comme la glycine, l'alanine et la proline, avec de la bétaïne et des nucléotides, qui diffusent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 60 pour cent de protéines et 14 pour cent d'huile, en bonne partie sous forme de phospholipides, plus la chitine de la carapace et l'astaxanthine, un caroténoïde rouge.",
    'mechanisms[2].summary': "Son huile polyinsaturée s'oxyde facilement une fois le paquet ouvert ; l'astaxanthine ne freine cela qu'en partie.",
    'practicalUses.summary': "S'utilise à 2 à 20 pour cent du mélange sec pour renforcer les bases à la farine de poisson et aux crustacés ; souvent associée à d'autres farines marines plutôt qu'utilisée comme seule protéine.",
    'doughEffects.summary': "Une farine fine, un peu fibreuse, qui prend une quantité modérée de liquide et ne lie que modérément ; elle teinte la pâte en rose et sent fort.",
    'cookingEffects.summary': "La couleur et l'essentiel de l'odeur résistent à la cuisson ; quelques acides aminés solubles passent dans l'eau.",
    'finishedBaitEffects.summary': "Appâts rose à orange qui dégagent un fort signal de crustacé en eau chaude comme en eau froide.",
    'limitations[0]': "L'huile rancit vite une fois ouverte : acheter de petites quantités et les garder fermées et au frais.",
    'limitations[1]': "La carapace riche en fluor et la chitine limitent la dose raisonnable ; c'est une protéine riche en attractants, pas une base de volume.",
    'limitations[2]': "Chère par rapport à la farine de poisson.",
    'comparisons[0].summary': "{{ingredient:krill_meal}} est la farine de krill entier courante, un peu moins riche en protéines et en huile ; la qualité antarctique est le produit haut de gamme, mieux spécifié.",
}

PLAIN['antarctic_krill_meal'] = {
    'whatIsIt': "Farine de krill antarctique entier, riche en acides aminés libres et en astaxanthine rose. Environ 60 pour cent de protéines et 14 pour cent de matières grasses.",
    'whyUseIt': "• Forte attraction naturelle de crustacé\n• Protéine marine et huile oméga-3\n• Couleur rose naturelle",
    'inTheDough': "Absorbe une quantité modérée de liquide et lie peu. Elle teinte la pâte en rose.",
    'duringCooking': "La couleur et l'odeur résistent à la cuisson ; un peu de goût passe dans l'eau.",
    'finishedBait': "Appâts roses au fort attrait de crustacé, en eau chaude et froide.",
    'watchOut': "• Rancit vite une fois ouverte\n• Une protéine attractive, pas une base de volume\n• Plus chère que la farine de poisson",
    'comparedWith[0].text': "La farine de krill est la qualité courante ; celle-ci est plus riche et mieux spécifiée.",
}

TECHNICAL['apple_flavour'] = {
    'identity.shortDefinition': "Arôme pomme : un arôme concentré de pomme verte fraîche.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Léger et frais ; convient aux appâts d'été.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le bonbon anglais (pear drop) est plus sucré et plus estéré ; {{ingredient:apple_flavour}} est plus frais et plus vert.",
}

PLAIN['apple_flavour'] = {
    'whatIsIt': "Un arôme de pomme verte fraîche, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La poire est plus sucrée.",
}

TECHNICAL['arrowroot'] = {
    'identity.shortDefinition': "Fécule d'arrow-root fine ; liaison brillante et élastique à basse température.",
    'primaryFunctions[0]': "Lie l'appât une fois gélatinisée à la cuisson.",
    'primaryFunctions[1]': "Donne une peau lisse et serrée.",
    'mechanisms[0].summary': "La fécule d'arrow-root gélatinise à plus basse température que les amidons de céréales et donne un gel brillant et plus tendre.",
    'practicalUses.summary': "S'utilise à 2 à 10 pour cent du mélange sec comme liant.",
    'doughEffects.summary': "Soyeuse au toucher ; elle commence à lier tôt dans la cuisson.",
    'cookingEffects.summary': "Gonfle et gélatinise à la cuisson, puis prend quand l'appât refroidit.",
    'finishedBaitEffects.summary': "Appâts à peau lisse qui se tiennent bien.",
    'limitations[0]': "Ne lie qu'une fois cuite : elle n'aide pas une pâte crue qui s'effrite.",
    'limitations[1]': "Trop donne une peau vitreuse qui libère lentement.",
    'comparisons[0].summary': "{{ingredient:corn_flour}} demande plus de chaleur et prend plus ferme et plus opaque ; l'arrow-root prend plus tôt et plus tendre.",
}

PLAIN['arrowroot'] = {
    'whatIsIt': "Fécule d'arrow-root fine.",
    'whyUseIt': "• Lie une fois cuite\n• Peau lisse et serrée",
    'inTheDough': "Soyeuse au toucher ; elle commence à lier tôt dans la cuisson.",
    'duringCooking': "Gonfle à la cuisson et prend en refroidissant.",
    'finishedBait': "Appâts à peau lisse qui se tiennent.",
    'watchOut': "• Ne lie qu'une fois cuite\n• Trop donne une peau dure",
    'comparedWith[0].text': "L'amidon de maïs prend plus ferme ; l'arrow-root plus tôt et plus tendre.",
}

TECHNICAL['ascorbic_acid'] = {
    'identity.shortDefinition': "Acide ascorbique (vitamine C, E300) : une vitamine hydrosoluble qui est aussi un antioxydant et un acide doux.",
    'primaryFunctions[0]': "Protège les arômes et les pigments de l'oxydation dans la partie aqueuse de l'appât.",
    'primaryFunctions[1]': "Apporte de la vitamine C et abaisse légèrement le pH.",
    'mechanisms[0].summary': "Il s'oxyde lui-même facilement, capte l'oxygène et les radicaux dans la phase aqueuse et régénère les tocophérols à la surface des graisses.",
    'practicalUses.summary': "0,1 à 0,5 pour cent du mélange sec, dissous dans les liquides ; souvent associé à {{ingredient:mixed_tocopherols}} dans les appâts riches en huile de poisson.",
    'doughEffects.summary': "Se dissout facilement ; aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Partiellement détruit par la chaleur et l'air pendant la cuisson : sa valeur vitaminique baisse.",
    'finishedBaitEffects.summary': "Couleur et arôme un peu plus stables au stockage.",
    'limitations[0]': "Une grande partie se perd à la cuisson et au stockage.",
    'limitations[1]': "Ne pas l'associer au benzoate de sodium dans les liquides acides.",
    'comparisons[0].summary': "Les tocophérols protègent l'huile ; {{ingredient:ascorbic_acid}} agit dans la phase aqueuse, et les deux se soutiennent.",
    'comparisons[1].summary': "La forme phosphate est stable à la chaleur et mieux adaptée pour apporter la vitamine C à travers la cuisson.",
}

PLAIN['ascorbic_acid'] = {
    'whatIsIt': "Vitamine C en poudre : une vitamine, un antioxydant et un acide doux.",
    'whyUseIt': "• Aide à garder les arômes frais\n• Apporte de la vitamine C\n• 0,1–0,5 % du mélange sec",
    'inTheDough': "Se dissout et ne change pas la pâte.",
    'duringCooking': "Une grande partie se dégrade à la cuisson.",
    'finishedBait': "Les couleurs et les arômes tiennent un peu plus longtemps.",
    'watchOut': "• Perdue à la cuisson et au stockage\n• Ne pas la mélanger au benzoate de sodium dans les liquides",
    'comparedWith[0].text': "Les tocophérols protègent l'huile ; la vitamine C protège la partie aqueuse.",
    'comparedWith[1].text': "Le phosphate de vitamine C résiste mieux à la cuisson.",
}

TECHNICAL['aspartic_acid'] = {
    'identity.shortDefinition': "Acide L-aspartique : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 5 g/l ; acide.",
    'primaryFunctions[0]': "Apporte une note acide et un faible stimulus gustatif.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Il se dissout mal : peu en diffuse hors de l'appât ; il agit surtout comme nutriment.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; surtout pour équilibrer le profil plutôt que pour l'attraction.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Reste surtout dans l'appât et n'est libéré qu'à mesure que l'appât se dégrade.",
    'limitations[0]': "Stimulant faible et acide : pas un attractant principal.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "L'acide glutamique est son jumeau savoureux ; tous deux se dissolvent mal sous leur forme acide.",
}

PLAIN['aspartic_acid'] = {
    'whatIsIt': "Acide L-aspartique : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte une note acide et un faible stimulus gustatif\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Reste dans l'appât ; presque rien ne diffuse.",
    'watchOut': "• Un attractant faible\n• Non compté comme protéine",
    'comparedWith[0].text': "L'acide glutamique est savoureux ; tous deux se dissolvent mal.",
}

TECHNICAL['astaxanthin'] = {
    'identity.shortDefinition': "Astaxanthine (qualité alimentation animale à 10 pour cent) : le pigment caroténoïde rouge du saumon, du krill et des crevettes.",
    'primaryFunctions[0]': "Colore les appâts en rouge rosé.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Un caroténoïde liposoluble qui se dissout dans la phase huileuse et la colore en rouge ; c'est aussi un antioxydant.",
    'practicalUses.summary': "0,01 à 0,1 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "Les caroténoïdes résistent assez bien à la chaleur lors d'une cuisson courte.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "Coûteuse ; la teinte pâlit à la lumière et à l'air.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "La canthaxanthine est plus orangée ; {{ingredient:astaxanthin}} est plus rouge et aussi antioxydante.",
}

PLAIN['astaxanthin'] = {
    'whatIsIt': "Un pigment rouge, la couleur du saumon et du krill.",
    'whyUseIt': "• Colore les appâts en rouge rosé.\n• Distingue les appâts\n• 0,01–0,1 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Pâlit à la lumière et à l'air\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "La canthaxanthine est plus orangée.",
}

TECHNICAL['balsa_wood_powder'] = {
    'identity.shortDefinition': "Poudre de balsa : balsa broyé, une matière naturelle très légère pour la flottabilité.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce au bois de balsa.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Le balsa a des cellules à parois fines remplies d'air ; il est très léger mais plus ouvert que le liège, l'eau y entre donc plus vite.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Absorbe un peu de liquide ; la pâte devient plus sèche.",
    'cookingEffects.summary': "Prend un peu d'eau à la cuisson ; faire des cuissons courtes.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Prend l'eau plus vite que le liège : la flottabilité baisse plus tôt.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Le liège résiste mieux à l'eau ; {{ingredient:balsa_wood_powder}} perd sa flottabilité plus tôt une fois mouillée.",
}

PLAIN['balsa_wood_powder'] = {
    'whatIsIt': "Bois de balsa broyé.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce au bois de balsa\n• 2–15 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Perd sa flottabilité plus vite que le liège\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Le liège garde sa flottabilité plus longtemps.",
}

TECHNICAL['banana_flavour'] = {
    'identity.shortDefinition': "Arôme banane : un arôme concentré de banane mûre ; crémeux et sucré.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à la crème et au caramel au beurre.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le tutti frutti est une note de fruits mélangés ; {{ingredient:banana_flavour}} est une note unique et crémeuse.",
}

PLAIN['banana_flavour'] = {
    'whatIsIt': "Un arôme de banane mûre, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "Le tutti frutti est un mélange de fruits.",
}

TECHNICAL['barley_malt_syrup'] = {
    'identity.shortDefinition': "Sirop de malt d'orge : extrait d'orge maltée avec un peu de protéines solubles ; sucré et malté.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Apporte un arôme malté et un peu de protéines solubles.",
    'mechanisms[0].summary': "Le maltose et le glucose se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou s'utilise en trempages et en glugs.",
    'doughEffects.summary': "Visqueux et collant : il rend la pâte plus collante et plus lisse. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:malt_extract}} est pour l'essentiel le même produit.",
}

PLAIN['barley_malt_syrup'] = {
    'whatIsIt': "Sirop d'extrait de malt d'orge ; sucré et malté.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Apporte un arôme malté et un peu de protéines solubles",
    'inTheDough': "Rend la pâte plus collante et plus lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "L'extrait de malt est le même produit.",
}

TECHNICAL['beef_liver_extract'] = {
    'identity.shortDefinition': "Extrait liquide de foie de bœuf ; savoureux, soluble et rouge sang. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût riche, savoureux, de sang, qui diffuse fortement.",
    'primaryFunctions[1]': "Renforce les appâts savoureux, à la viande et à la farine de poisson.",
    'primaryFunctions[2]': "Colore les appâts en brun-rouge foncé.",
    'mechanisms[0].summary': "L'extraction à l'eau emporte les composés solubles du foie - acides aminés libres, nucléotides, peptides et pigments héminiques.",
    'mechanisms[1].summary': "Les nucléotides comme l'inosine monophosphate et les acides aminés libres sont de puissants stimulants gustatifs pour les poissons.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson pour une diffusion plus forte.",
    'finishedBaitEffects.summary': "Appâts sombres à forte diffusion savoureuse.",
    'limitations[0]': "S'altère vite une fois ouvert : le garder au frais et bien fermé.",
    'limitations[1]': "Puissant : un surdosage domine l'appât.",
    'limitations[2]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:tuna_liver_extract_liquid}} apporte une note marine et un peu d'huile.",
}

PLAIN['beef_liver_extract'] = {
    'whatIsIt': "Un extrait liquide de foie de bœuf.",
    'whyUseIt': "• Goût riche, savoureux, de sang\n• Renforce les appâts à la viande et à la farine de poisson\n• Couleur brun-rouge foncé",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Appâts sombres à forte diffusion savoureuse.",
    'watchOut': "• Le garder au frais et bien fermé\n• Puissant : ne pas forcer la dose\n• Les produits varient",
    'comparedWith[0].text': "L'extrait de foie de thon est marin.",
}

TECHNICAL['belachan_shrimp_paste'] = {
    'identity.shortDefinition': "Belachan : pâte de crevettes fermentée malaisienne, pressée en blocs et séchée ; forte et savoureuse. Environ 30 pour cent de protéines telle que livrée ; salée.",
    'primaryFunctions[0]': "Apporte, en très petite part, une note de crevette fermentée forte et savoureuse.",
    'primaryFunctions[1]': "Renforce les profils de goût crustacés et épicés.",
    'mechanisms[0].summary': "Les crevettes salées fermentent pendant des semaines ; leurs propres enzymes et les microbes dégradent les protéines en acides aminés libres, surtout le glutamate, et produisent des amines à l'odeur forte.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 0,5 à 3 pour cent du mélange sec ; l'émietter et la disperser dans les œufs ou les liquides avant de mélanger, sinon elle laisse des grumeaux.",
    'doughEffects.summary': "Se disperse dans le liquide et change à peine la pâte en si petites quantités.",
    'cookingEffects.summary': "L'odeur s'adoucit un peu à la cuisson mais reste forte.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse et forte.",
    'limitations[0]': "Très salée et forte : un surdosage rend l'appât âpre.",
    'limitations[1]': "Les grumeaux font des points trop concentrés si elle n'est pas dispersée d'abord.",
    'comparisons[0].summary': "{{ingredient:fermented_shrimp_paste}} est plus molle et un peu moins concentrée ; le belachan est la forme en bloc, plus sèche et plus forte.",
}

PLAIN['belachan_shrimp_paste'] = {
    'whatIsIt': "Pâte de crevettes fermentée malaisienne, forte et savoureuse.",
    'whyUseIt': "• Note de crevette forte et savoureuse\n• Renforce les appâts aux crustacés et épicés",
    'inTheDough': "La mélanger d'abord aux œufs ; en petite quantité, elle ne change pas la pâte.",
    'duringCooking': "L'odeur s'adoucit un peu mais reste forte.",
    'finishedBait': "Une diffusion savoureuse et forte.",
    'watchOut': "• Très salée et forte : en mettre peu\n• Écraser les grumeaux avant de mélanger",
    'comparedWith[0].text': "La pâte de crevette fermentée est plus molle et un peu plus douce.",
}

TECHNICAL['beta_alanine'] = {
    'identity.shortDefinition': "Bêta-alanine (acide 3-aminopropanoïque) : un seul acide aminé libre, en poudre cristalline pure ; très soluble, environ 500 g/l ; sucrée.",
    'primaryFunctions[0]': "Apporte un stimulus gustatif sucré modéré.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; associée à d'autres acides aminés sucrés.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un stimulant modéré ; elle ne remplace pas la L-alanine.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-alanine est le stimulant le plus fort ; {{ingredient:beta_alanine}} est une molécule proche mais différente.",
}

PLAIN['beta_alanine'] = {
    'whatIsIt': "Bêta-alanine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un stimulus gustatif sucré modéré\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Pas la même chose que la L-alanine\n• Non comptée comme protéine",
    'comparedWith[0].text': "La L-alanine est en général plus forte.",
}

TECHNICAL['beta_carotene_colour'] = {
    'identity.shortDefinition': "Colorant bêta-carotène (10 pour cent, dispersible) : un pigment caroténoïde orange.",
    'primaryFunctions[0]': "Colore les appâts de l'orange au jaune.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Une formulation de caroténoïde dispersible qui se répartit dans la phase aqueuse et la colore en orange.",
    'practicalUses.summary': "0,02 à 0,2 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "Les caroténoïdes résistent assez bien à la chaleur lors d'une cuisson courte.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "Pâlit à la lumière et à l'air.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "La canthaxanthine donne un orange plus rouge ; {{ingredient:beta_carotene_colour}} un orange plus jaune.",
}

PLAIN['beta_carotene_colour'] = {
    'whatIsIt': "Un pigment orange.",
    'whyUseIt': "• Colore les appâts de l'orange au jaune.\n• Distingue les appâts\n• 0,02–0,2 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Pâlit à la lumière et à l'air\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "La canthaxanthine est plus rouge.",
}

TECHNICAL['beta_stim'] = {
    'identity.shortDefinition': "Beta stim : un mélange de marque de stimulants gustatifs à base de bétaïne ; la composition exacte dépend du produit.",
    'primaryFunctions[0]': "Stimule l'alimentation avec la bétaïne et des stimulants associés.",
    'primaryFunctions[1]': "Apporte un goût qui diffuse vite, aussi en eau froide.",
    'mechanisms[0].summary': "La bétaïne (triméthylglycine) est très soluble et un stimulant alimentaire bien documenté pour de nombreux poissons ; elle diffuse vite hors de l'appât et reste active en eau froide.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, dosé au poids.",
    'doughEffects.summary': "Se dissout ; peut ramollir légèrement la pâte.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Diffusion rapide du goût.",
    'limitations[0]': "La composition est fixée par le fabricant et peut changer.",
    'limitations[1]': "Hygroscopique : garder l'emballage bien fermé.",
    'comparisons[0].summary': "La bétaïne seule est un actif connu ; {{ingredient:beta_stim}} est un mélange dont le fabricant choisit les partenaires.",
}

PLAIN['beta_stim'] = {
    'whatIsIt': "Un mélange de marque déclencheur d'alimentation, à base de bétaïne.",
    'whyUseIt': "• Un déclencheur d'alimentation à base de bétaïne\n• Diffuse vite, aussi en hiver\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; la pâte peut ramollir un peu.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Le goût diffuse vite.",
    'watchOut': "• La recette appartient au fabricant\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "La bétaïne seule est l'ingrédient unique connu.",
}

TECHNICAL['betaine_hcl'] = {
    'identity.shortDefinition': "Chlorhydrate de bétaïne : la forme de sel acide de la bétaïne.",
    'primaryFunctions[0]': "Stimule l'alimentation comme la bétaïne.",
    'primaryFunctions[1]': "Abaisse légèrement le pH de l'appât.",
    'mechanisms[0].summary': "La bétaïne (triméthylglycine) est très soluble et un stimulant alimentaire bien documenté pour de nombreux poissons ; elle diffuse vite hors de l'appât et reste active en eau froide.",
    'mechanisms[1].summary': "Dissous, il libère de l'acide chlorhydrique : il acidifie donc l'appât, ce qui peut aider les conservateurs à acide faible.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout facilement ; une pâte très acide prend un peu moins ferme.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Diffusion rapide du goût, à la note plus vive que la bétaïne seule.",
    'limitations[0]': "Acide : à forte dose, il peut affaiblir la liaison par l'œuf.",
    'limitations[1]': "Hygroscopique : garder l'emballage bien fermé.",
    'comparisons[0].summary': "La bétaïne seule est neutre ; {{ingredient:betaine_hcl}} apporte aussi de l'acide et donne un peu moins de bétaïne par gramme.",
}

PLAIN['betaine_hcl'] = {
    'whatIsIt': "La forme acide de la bétaïne.",
    'whyUseIt': "• Un déclencheur d'alimentation\n• Rend l'appât légèrement acide\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; une pâte très acide prend un peu plus tendre.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Un goût qui diffuse vite, à la note plus vive.",
    'watchOut': "• Trop ramollit les appâts liés à l'œuf\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "La bétaïne seule n'est pas acide et un peu plus forte par gramme.",
}

TECHNICAL['birdfood_egg_biscuit'] = {
    'identity.shortDefinition': "Biscuit aux œufs pour canaris et oiseaux insectivores ; jaune, sucré et très digeste. Environ 18 pour cent de protéines et 8 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:egg_biscuit}} est le même genre de biscuit émietté avec un peu moins de protéines.",
}

PLAIN['birdfood_egg_biscuit'] = {
    'whatIsIt': "Biscuit aux œufs jaune pour canaris et oiseaux insectivores. Environ 18 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le biscuit aux œufs est du même genre avec un peu moins de protéines.",
}

TECHNICAL['birdfood_mixes'] = {
    'identity.shortDefinition': "Mélange courant de pâtée molle pour oiseaux, de biscuit, de graines et de miel ; la composition varie selon les produits. Environ 15 pour cent de protéines et 10 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:coarse_birdfood}} contient de plus gros morceaux de graines et de biscuit.",
}

PLAIN['birdfood_mixes'] = {
    'whatIsIt': "Un mélange courant de pâtée molle pour oiseaux. Environ 15 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "La pâtée pour oiseaux grossière a de plus gros morceaux.",
}

TECHNICAL['birdfood_red'] = {
    'identity.shortDefinition': "Pâtée pour oiseaux rouge au biscuit et au paprika ; épicée, sucrée et colorée. Environ 16 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Colore les appâts en rouge et ajoute une note épicée et sucrée.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent. Le paprika ou le capsicum donnent la couleur rouge et le piquant.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée, panée et épicée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:robin_red}} est la pâtée pour oiseaux rouge de marque la plus connue, plus épicée et plus riche en piment.",
}

PLAIN['birdfood_red'] = {
    'whatIsIt': "Pâtée pour oiseaux rouge au biscuit et au paprika. Environ 16 pour cent de protéines.",
    'whyUseIt': "• Couleur rouge et douceur épicée\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement, à la diffusion rouge et épicée.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le Robin Red est plus épicé.",
}

TECHNICAL['biscuit_meal'] = {
    'identity.shortDefinition': "Biscuit sucré moulu ; un support sucré et beurré. Environ 9 pour cent de protéines et 12 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Allège le mélange et aide l'appât à se dégrader vite.",
    'primaryFunctions[1]': "Apporte une note sucrée de biscuit cuit.",
    'primaryFunctions[2]': "Absorbe les attractants liquides.",
    'mechanisms[0].summary': "L'amidon a été gélatinisé à la cuisson au four : la mie prend donc l'eau aussitôt et gonfle sans avoir besoin de la cuisson ; sa structure cuite est ouverte et se défait facilement.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les appâts à dégradation rapide, les pâtes et les mélanges de type amorce.",
    'doughEffects.summary': "Boit vite le liquide et rend la pâte tendre et légère ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de tenue à la cuisson ; l'appât reste tendre à moyen.",
    'finishedBaitEffects.summary': "Appâts légers qui prennent l'eau et se dégradent vite.",
    'limitations[0]': "Se dégrade vite : ni pour les longues sessions ni face aux poissons indésirables.",
    'limitations[1]': "Liaison faible ; en grande part, les appâts s'effritent.",
    'limitations[2]': "Sucré et gras : il rassit.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} est moins sucrée et moins grasse ; la farine de biscuit apporte des notes de sucre et de beurre.",
}

PLAIN['biscuit_meal'] = {
    'whatIsIt': "Biscuit sucré moulu.",
    'whyUseIt': "• Aide les appâts à se dégrader vite\n• Une note sucrée de biscuit cuit\n• Absorbe les liquides",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et légère.",
    'duringCooking': "Prend peu à la cuisson.",
    'finishedBait': "Appâts légers qui se dégradent vite.",
    'watchOut': "• Se dégrade vite\n• Trop fait s'effriter les appâts\n• Rassit",
    'comparedWith[0].text': "La chapelure est plus neutre.",
}

TECHNICAL['black_pepper_flavour'] = {
    'identity.shortDefinition': "Arôme poivre noir : un arôme concentré de poivre noir.",
    'primaryFunctions[0]': "Donne à l'appât une note épicée chaude et persistante.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes épicées viennent de composés d'huiles essentielles comme l'anéthol, l'eugénol et d'extraits de type capsaïcinoïdes ou pipérine, liposolubles et persistants.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux bases épicées et aux pâtées pour oiseaux.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'oléorésine apporte le vrai piquant du poivre ; {{ingredient:black_pepper_flavour}} surtout l'arôme.",
}

PLAIN['black_pepper_flavour'] = {
    'whatIsIt': "Un arôme poivre noir, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une note épicée chaude et persistante\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes épicées sont persistantes",
    'comparedWith[0].text': "L'oléorésine est plus piquante.",
}

TECHNICAL['black_pepper_oleoresin'] = {
    'identity.shortDefinition': "Oléorésine de poivre noir : un extrait concentré de poivre noir riche en pipérine, environ 60 pour cent de matière de type huile.",
    'primaryFunctions[0]': "Apporte le piquant et l'arôme du poivre.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "La pipérine et les huiles du poivre sont surtout liposolubles ; elles se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 0,02 à 0,2 pour cent du mélange sec (0,2 à 2 ml par kg).",
    'doughEffects.summary': "La mélanger aux œufs ou à l'huile ; aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au piquant et à l'arôme de poivre durables.",
    'limitations[0]': "Comptée comme matière grasse (environ 60 pour cent).",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "L'arôme poivre noir est un concentré aromatique plus léger ; {{ingredient:black_pepper_oleoresin}} est le véritable extrait, très piquant.",
}

PLAIN['black_pepper_oleoresin'] = {
    'whatIsIt': "Extrait concentré de poivre noir.",
    'whyUseIt': "• Apporte le piquant et l'arôme du poivre\n• Fort en petite quantité\n• 0,2–2 ml par kg de mélange sec",
    'inTheDough': "La mélanger aux œufs ou à l'huile.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au piquant et à l'arôme de poivre.",
    'watchOut': "• Très puissante\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "L'arôme poivre est plus doux.",
}

TECHNICAL['black_soldier_fly_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat de mouche soldat noire : poudre de protéines de larves hydrolysées, environ 60 pour cent de protéines et 6 pour cent de matières grasses ; soluble et savoureuse.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte soluble, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "L'hydrolyse découpe la protéine d'insecte en peptides solubles et en acides aminés libres qui se dissolvent et diffusent vite.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 60 pour cent de protéines et 6 pour cent de matières grasses tel que livré.",
    'doughEffects.summary': "Se dissout et rend la pâte collante.",
    'cookingEffects.summary': "Ne fait rien prendre ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts savoureux à diffusion rapide.",
    'limitations[0]': "N'apporte aucune liaison.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "La farine libère lentement ; {{ingredient:black_soldier_fly_hydrolysate}} diffuse vite.",
}

PLAIN['black_soldier_fly_hydrolysate'] = {
    'whatIsIt': "Protéine soluble de larves de mouche soldat noire.",
    'whyUseIt': "• Protéine d'insecte soluble\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Se dissout et rend la pâte collante.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Ne lie pas\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine diffuse lentement.",
}

TECHNICAL['black_soldier_fly_meal'] = {
    'identity.shortDefinition': "Farine de mouche soldat noire : farine de larves d'Hermetia illucens partiellement dégraissée, environ 50 pour cent de protéines et 15 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte savoureuse, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "La farine d'insecte est faite de protéines, de matières grasses et d'un peu de chitine de la cuticule ; elle est insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 50 pour cent de protéines et 15 pour cent de matières grasses telle que livrée.",
    'doughEffects.summary': "Prend modérément le liquide ; la matière grasse la rend un peu grasse.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux de fermeté moyenne.",
    'limitations[0]': "La chitine réduit la digestibilité à forte dose.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "La farine de poisson est plus riche en acides aminés et en huiles marines ; {{ingredient:black_soldier_fly_meal}} donne une protéine terreuse, non marine.",
}

PLAIN['black_soldier_fly_meal'] = {
    'whatIsIt': "Larves de mouche soldat noire moulues, partiellement dégraissées.",
    'whyUseIt': "• Protéine d'insecte savoureuse\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; peu d'autres changements.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Chitine : ne pas en abuser\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine de poisson est marine ; celle-ci est terreuse.",
}

TECHNICAL['blackcurrant_flavour'] = {
    'identity.shortDefinition': "Arôme cassis : un arôme concentré de cassis acidulé.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux appâts sombres et sucrés et aux mélanges de fruits acidulés.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La myrtille est plus douce et plus sucrée ; {{ingredient:blackcurrant_flavour}} est acidulé et profond.",
}

PLAIN['blackcurrant_flavour'] = {
    'whatIsIt': "Un arôme de cassis acidulé, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La myrtille est plus douce et plus sucrée.",
}

TECHNICAL['blood_meal'] = {
    'identity.shortDefinition': "Farine de sang séchée par atomisation : une protéine animale sombre et riche en fer, environ 88 pour cent de protéines et 1 pour cent de matières grasses.",
    'primaryFunctions[0]': "Augmente fortement les protéines avec de petites doses.",
    'primaryFunctions[1]': "Assombrit l'appât et ajoute une note savoureuse de sang.",
    'mechanisms[0].summary': "Sa protéine est surtout de l'hémoglobine et des protéines sériques coagulées par la chaleur au séchage : elle se dissout donc mal et sert de charge protéique dense.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec ; en général à faible dose, pour renforcer la couleur et les protéines.",
    'doughEffects.summary': "Peu soluble ; elle prend le liquide lentement et assombrit la pâte.",
    'cookingEffects.summary': "Peu de changement : ses protéines sont déjà dénaturées, elle apporte donc peu à la prise.",
    'finishedBaitEffects.summary': "Appâts sombres et fermes à l'odeur savoureuse ; seule, elle diffuse peu.",
    'limitations[0]': "Pauvre en isoleucine : elle ne doit pas être la protéine principale.",
    'limitations[1]': "Garder au sec : elle prend l'humidité et s'altère.",
    'comparisons[0].summary': "L'hémoglobine en poudre est la fraction des globules rouges, plus rouge et plus soluble ; {{ingredient:blood_meal}} est plus sombre et se dissout mal.",
}

PLAIN['blood_meal'] = {
    'whatIsIt': "Sang séché : très riche en protéines et de couleur sombre.",
    'whyUseIt': "• Beaucoup de protéines en petite quantité\n• Assombrit l'appât\n• 2–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide lentement et colore la pâte en sombre.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts sombres et fermes à l'odeur savoureuse.",
    'watchOut': "• Ne pas en faire la protéine principale\n• La garder au sec",
    'comparedWith[0].text': "L'hémoglobine en poudre est plus rouge et se dissout mieux.",
}

TECHNICAL['blood_plasma_powder'] = {
    'identity.shortDefinition': "Plasma sanguin de porc ou de bœuf séché par atomisation ; environ 78 pour cent de protéines, soluble et coagulant à la chaleur.",
    'primaryFunctions[0]': "Lie fortement et prend ferme à la cuisson.",
    'primaryFunctions[1]': "Apporte une protéine animale soluble et très digeste.",
    'primaryFunctions[2]': "Porte une note savoureuse douce.",
    'mechanisms[0].summary': "L'albumine et les globulines du plasma se dissolvent dans la pâte et prennent en un gel ferme à la chaleur, un peu comme le blanc d'œuf.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, bien hydraté avant le roulage.",
    'doughEffects.summary': "Se dissout et rend la pâte lisse et cohésive.",
    'cookingEffects.summary': "Prend ferme à la cuisson.",
    'finishedBaitEffects.summary': "Appâts fermes à la diffusion savoureuse douce.",
    'limitations[0]': "Bien l'hydrater avant le roulage, sinon il laisse des points secs.",
    'limitations[1]': "Trop rend les appâts caoutchouteux.",
    'comparisons[0].summary': "{{ingredient:egg_albumin}} prend un peu plus dur et est plus répandue ; le plasma apporte une note savoureuse et coûte moins cher.",
}

PLAIN['blood_plasma_powder'] = {
    'whatIsIt': "Plasma sanguin séché, environ 78 pour cent de protéines.",
    'whyUseIt': "• Lie fortement et prend à la cuisson\n• Protéine animale digeste\n• Note savoureuse douce",
    'inTheDough': "Se dissout et rend la pâte lisse.",
    'duringCooking': "Prend ferme à la cuisson.",
    'finishedBait': "Appâts fermes à la diffusion savoureuse douce.",
    'watchOut': "• Le laisser bien s'imbiber d'abord\n• Trop donne des appâts caoutchouteux",
    'comparedWith[0].text': "L'albumine d'œuf prend un peu plus dur ; le plasma est plus savoureux.",
}

TECHNICAL['bloodworm_hydrolysate_liquid'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique liquide de vers de vase.",
    'primaryFunctions[0]': "Apporte le goût du ver de vase, une nourriture naturelle de la carpe et d'autres espèces.",
    'primaryFunctions[1]': "Diffuse vite dans les trempages et les pâtes.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides solubles et en acides aminés libres.",
    'mechanisms[1].summary': "Le goût du ver de vase est un goût que les poissons rencontrent dans leur propre eau.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion rapide d'une nourriture naturelle.",
    'limitations[0]': "Peu de produits indiquent leur composition ; sa force est incertaine.",
    'limitations[1]': "Le garder au frais et bien fermé une fois ouvert.",
    'comparisons[0].summary': "{{ingredient:liquid_bloodworm_extract}} est un extrait plus léger.",
}

PLAIN['bloodworm_hydrolysate_liquid'] = {
    'whatIsIt': "Un hydrolysat liquide de vers de vase.",
    'whyUseIt': "• Goût du ver de vase, une nourriture naturelle\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau.",
    'finishedBait': "Une diffusion rapide d'une nourriture naturelle.",
    'watchOut': "• Force incertaine : suivre l'étiquette\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "L'extrait est plus léger.",
}

TECHNICAL['blue_whiting_meal'] = {
    'identity.shortDefinition': "Farine de poisson de merlan bleu, un poisson blanc maigre de l'Atlantique Nord ; odeur douce et peu d'huile. Environ 70 pour cent de protéines et 6 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (70 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Apporte une protéine marine peu huileuse, pour des appâts qui se conservent bien et libèrent proprement en eau froide.",
    'mechanisms[0].summary': "Environ 70 pour cent de protéines et 6 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage. Peu huileux, ils se conservent bien et libèrent régulièrement en eau froide.",
    'limitations[0]': "Les farines maigres contiennent plus de cendres osseuses, qui rendent les appâts plus denses sans ajouter d'attraction.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:white_fishmeal}} est aussi maigre et douce mais en général moins riche en protéines et plus riche en cendres osseuses ; la farine de merlan bleu est faite de poissons entiers plutôt que de déchets de filetage.",
}

PLAIN['blue_whiting_meal'] = {
    'whatIsIt': "Farine de poisson faite de merlan bleu, un poisson blanc maigre. Environ 70 pour cent de protéines et 6 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Protéines peu huileuses, bonnes en eau froide",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson. Reste fraîche et libère bien en eau froide.",
    'watchOut': "• Riche en os : apporter l'attraction par ailleurs\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson blanc est semblable mais plus riche en os ; la farine de merlan bleu a plus de protéines.",
}

TECHNICAL['blueberry_flavour'] = {
    'identity.shortDefinition': "Arôme myrtille : un arôme concentré de myrtille sucrée.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases sucrées et crémeuses.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le cassis est plus acidulé ; {{ingredient:blueberry_flavour}} est plus doux et plus sucré.",
}

PLAIN['blueberry_flavour'] = {
    'whatIsIt': "Un arôme de myrtille sucrée, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "Le cassis est plus acidulé.",
}

TECHNICAL['brazil_nut_meal'] = {
    'identity.shortDefinition': "Noix du Brésil moulues ; très grasses, riches en méthionine et en sélénium. Environ 14 pour cent de protéines et 66 pour cent de matières grasses telles que livrées.",
    'primaryFunctions[0]': "Apporte un goût crémeux de noix et une huile de fruits secs qui diffusent lentement.",
    'primaryFunctions[1]': "Apporte de l'énergie et une texture riche et tendre.",
    'primaryFunctions[2]': "Convient aux bases aux fruits secs et aux bases sucrées.",
    'mechanisms[0].summary': "Environ 66 pour cent d'huile retenue dans les amandons moulus ; la chaleur et la cuisson en libèrent une partie, qui emporte dans l'eau des saveurs liposolubles.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu grasse ; elle lie faiblement.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion crémeuse de noix.",
    'limitations[0]': "Rancit avec le temps : acheter frais, garder au frais dans un emballage bien fermé.",
    'limitations[1]': "À forte dose, les appâts sont gras et mous.",
    'limitations[2]': "Chère comparée aux farines de graines.",
    'comparisons[0].summary': "{{ingredient:walnut_meal}} est semblable en matières grasses ; la noix du Brésil est plus crémeuse et apporte plus de méthionine.",
}

PLAIN['brazil_nut_meal'] = {
    'whatIsIt': "Noix du Brésil moulues ; très grasses. Environ 66 pour cent de matières grasses.",
    'whyUseIt': "• Goût crémeux de noix et huile de fruits secs\n• Énergie et texture riche\n• Convient aux appâts aux fruits secs et sucrés",
    'inTheDough': "Rend la pâte riche et un peu grasse ; lie faiblement.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion crémeuse de noix.",
    'watchOut': "• Rancit : garder au frais dans un emballage bien fermé\n• Trop donne des appâts gras\n• Chère",
    'comparedWith[0].text': "La noix est semblable ; la noix du Brésil est plus crémeuse.",
}

TECHNICAL['brewers_yeast'] = {
    'identity.shortDefinition': "Levure de bière : levure inactive séchée, issue du brassage ; environ 45 pour cent de protéines et riche en vitamines B.",
    'primaryFunctions[0]': "Apporte une attraction de levure savoureuse, un peu amère, efficace toute l'année.",
    'primaryFunctions[1]': "Augmente les protéines et les vitamines B.",
    'mechanisms[0].summary': "Les cellules de levure séchées apportent protéines, vitamines B et parois cellulaires ; la partie soluble et savoureuse diffuse peu à peu tandis que les parois cellulaires restent dans l'appât.",
    'practicalUses.summary': "1 à 10 pour cent du mélange sec ; environ 45 pour cent de protéines et 2 pour cent de matières grasses telle que livrée.",
    'doughEffects.summary': "Prend modérément le liquide ; pas de vraie liaison.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux, riches en vitamines B, à diffusion régulière.",
    'limitations[0]': "Goût prononcé : au-delà d'environ 10 pour cent, elle domine l'appât.",
    'limitations[1]': "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
    'comparisons[0].summary': "L'extrait de levure est la fraction soluble et diffuse bien plus vite ; {{ingredient:brewers_yeast}} libère lentement.",
}

PLAIN['brewers_yeast'] = {
    'whatIsIt': "Levure séchée issue du brassage.",
    'whyUseIt': "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n• 1–10 % du mélange sec",
    'inTheDough': "Absorbe un peu de liquide.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à diffusion régulière.",
    'watchOut': "• Ne pas en abuser\n• Tout son azote n'est pas de la protéine",
    'comparedWith[0].text': "L'extrait de levure diffuse bien plus vite.",
}

TECHNICAL['brewers_yeast_excell'] = {
    'identity.shortDefinition': "Levure de bière Excell : une levure de bière haut de gamme, désamérisée, de qualité fine et légère, environ 48 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte une attraction de levure douce et savoureuse, efficace toute l'année.",
    'primaryFunctions[1]': "Augmente les protéines et les vitamines B.",
    'mechanisms[0].summary': "Les cellules de levure séchées apportent protéines, vitamines B et parois cellulaires ; la partie soluble et savoureuse diffuse peu à peu tandis que les parois cellulaires restent dans l'appât.",
    'practicalUses.summary': "1 à 10 pour cent du mélange sec ; environ 48 pour cent de protéines et 2 pour cent de matières grasses telle que livrée.",
    'doughEffects.summary': "Prend modérément le liquide ; pas de vraie liaison.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux, riches en vitamines B, à diffusion régulière.",
    'limitations[0]': "Goût prononcé : au-delà d'environ 10 pour cent, elle domine l'appât.",
    'limitations[1]': "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
    'comparisons[0].summary': "La levure de bière ordinaire est plus amère ; {{ingredient:brewers_yeast_excell}} est plus douce et plus fine.",
}

PLAIN['brewers_yeast_excell'] = {
    'whatIsIt': "Une levure de bière fine et désamérisée.",
    'whyUseIt': "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n• 1–10 % du mélange sec",
    'inTheDough': "Absorbe un peu de liquide.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à diffusion régulière.",
    'watchOut': "• Ne pas en abuser\n• Tout son azote n'est pas de la protéine",
    'comparedWith[0].text': "La levure de bière ordinaire est plus amère.",
}

TECHNICAL['buckwheat_flour'] = {
    'identity.shortDefinition': "Farine de sarrasin sans gluten, à la note terreuse de noisette. Environ 12,5 pour cent de protéines et 3 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Porte les autres ingrédients comme base de volume bon marché.",
    'primaryFunctions[1]': "Permet à la pâte de se rouler facilement et proprement.",
    'primaryFunctions[2]': "Lie modérément une fois l'amidon pris à la cuisson.",
    'mechanisms[0].summary': "Les grains d'amidon gonflent et se gélatinisent à la cuisson, fixant la peau et raffermissant l'intérieur quand l'appât refroidit.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support ; rester sous environ la moitié du mélange, car elle apporte peu de valeur nutritive ou d'attraction.",
    'doughEffects.summary': "La farine de sarrasin prend facilement le liquide et donne une pâte courte et sombre qui se roule proprement mais lie peu à elle seule.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les cuissons courtes laissent le cœur mou.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture fine qui se délitent régulièrement et portent les attractants ajoutés.",
    'limitations[0]': "Pauvre en protéines et en attraction : un support, pas un signal alimentaire.",
    'limitations[1]': "De fortes parts donnent des appâts pâteux et denses qui se délitent lentement.",
    'comparisons[0].summary': "{{ingredient:rice_flour}} est plus douce et plus fine ; le sarrasin apporte un goût terreux de noisette et plus de protéines.",
}

PLAIN['buckwheat_flour'] = {
    'whatIsIt': "Farine de sarrasin sans gluten, à la note terreuse de noisette.",
    'whyUseIt': "• Volume bon marché qui porte le reste\n• Se roule facilement\n• Lie modérément une fois cuite",
    'inTheDough': "Sombre et courte ; elle lie peu à elle seule.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât ; cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': "Appâts fermes à texture fine qui portent vos arômes.",
    'watchOut': "• Un support, pas un attractant\n• Trop donne des appâts pâteux",
    'comparedWith[0].text': "La farine de riz est plus douce ; le sarrasin a plus le goût de noisette.",
}

TECHNICAL['butyric_acid'] = {
    'identity.shortDefinition': "Acide butyrique (acide butanoïque) : un acide gras à chaîne courte à l'odeur forte de beurre rance et de fromage, utilisé comme attractant liquide à très petites doses.",
    'primaryFunctions[0]': "Apporte une note forte de fromage et de beurre rance que les carpistes utilisent comme attractant.",
    'primaryFunctions[1]': "Relève les arômes lactés et fromagers.",
    'mechanisms[0].summary': "Il est à la fois soluble dans l'eau et volatil : il se répand de l'appât dans l'eau et porte une odeur forte à très faible concentration.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,02 à 0,2 pour cent du mélange sec (0,2 à 2 ml par kg), souvent avec des arômes fromage ou crème.",
    'doughEffects.summary': "Se dissout dans les ingrédients liquides ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie se perd avec la vapeur pendant la cuisson.",
    'finishedBaitEffects.summary': "Une odeur forte de fromage qui diffuse régulièrement.",
    'limitations[0]': "Corrosif concentré et très difficile à laver sur la peau et les vêtements : le manipuler avec des gants.",
    'limitations[1]': "Un surdosage repousse au lieu d'attirer.",
    'comparisons[0].summary': "Une poudre stimulante au fromage donne un goût lacté plus rond ; {{ingredient:butyric_acid}} donne la note de tête vive et forte.",
}

PLAIN['butyric_acid'] = {
    'whatIsIt': "Un acide à l'odeur forte de fromage et de beurre rance.",
    'whyUseIt': "• Un attractant fromager classique\n• Renforce les arômes lactés\n• 0,2–2 ml par kg de mélange sec",
    'inTheDough': "Se mélange aux liquides ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson.",
    'finishedBait': "Les appâts dégagent une odeur forte de fromage.",
    'watchOut': "• Porter des gants : l'odeur colle à tout\n• Quelques gouttes suffisent",
    'comparedWith[0].text': "Les poudres stimulantes au fromage ont un goût plus rond ; l'acide butyrique est l'odeur vive.",
}

TECHNICAL['calcium_carbonate'] = {
    'identity.shortDefinition': "Carbonate de calcium : calcaire broyé ; une source de calcium et une charge dense et inerte.",
    'primaryFunctions[0]': "Apporte du calcium et une charge dense.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Il est insoluble au pH de l'appât et sert de charge fine et dense ; dans un appât acide, il neutralise une partie de l'acide et libère du dioxyde de carbone.",
    'practicalUses.summary': "0,5 à 5 pour cent du mélange sec.",
    'doughEffects.summary': "Assèche un peu la pâte et l'alourdit.",
    'cookingEffects.summary': "Les minéraux ne sont pas touchés par la cuisson.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "Il neutralise les acides, ce qui affaiblit les conservateurs acides.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le phosphate dicalcique apporte aussi du phosphore ; {{ingredient:calcium_carbonate}} n'apporte que du calcium et neutralise l'acide.",
}

PLAIN['calcium_carbonate'] = {
    'whatIsIt': "Calcaire broyé : une source de calcium et une charge dense.",
    'whyUseIt': "• Apporte du calcium et une charge dense.\n• Complète la nutrition des appâts de longue durée\n• 0,5–5 % du mélange sec",
    'inTheDough': "Rend la pâte un peu plus sèche et plus lourde.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• Il annule les conservateurs acides\n• Aucune attraction propre",
    'comparedWith[0].text': "Le phosphate dicalcique apporte aussi du phosphore.",
}

TECHNICAL['calcium_caseinate'] = {
    'identity.shortDefinition': "Caséinate de calcium : caséine neutralisée à l'hydroxyde de calcium puis séchée ; se disperse dans l'eau et prend plus ferme que le caséinate de sodium. Environ 90 pour cent de protéines et 1,5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Lie fortement la pâte et raffermit la peau des appâts cuits.",
    'primaryFunctions[1]': "Émulsionne les huiles et les attractants liquides dans la pâte.",
    'primaryFunctions[2]': "Apporte une protéine de lait soluble qui diffuse une note crémeuse.",
    'mechanisms[0].summary': "Neutraliser la caséine avec du calcium la rend soluble dans l'eau ; dissoute dans les œufs, elle forme une phase collante et visqueuse qui colle les particules entre elles et prend ferme à la chaleur avec l'œuf.",
    'mechanisms[1].summary': "Les protéines de caséinate se placent aux interfaces huile-eau et tiennent les gouttelettes d'huile séparées : les huiles se mélangent donc régulièrement au lieu de suinter.",
    'practicalUses.summary': "S'utilise à 3 à 20 pour cent du mélange sec comme liant et émulsifiant dans les mélanges aux protéines de lait et à la farine de poisson.",
    'doughEffects.summary': "Se dissout vite et rend la pâte collante et élastique ; une petite quantité suffit, et trop donne une pâte gluante, difficile à rouler.",
    'cookingEffects.summary': "Prend ferme avec l'œuf et donne une peau lisse et résistante.",
    'finishedBaitEffects.summary': "Appâts fermes à la peau lisse, qui libèrent régulièrement une note de lait crémeuse.",
    'limitations[0]': "Trop rend la pâte gluante et les appâts caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il est versé d'un coup dans le liquide ; le mélanger d'abord aux poudres sèches.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} se dissout plus complètement et colle davantage ; le caséinate de calcium donne une pâte plus ferme, moins gluante.",
}

PLAIN['calcium_caseinate'] = {
    'whatIsIt': "Caséine rendue dispersible par le calcium ; prend plus ferme que le caséinate de sodium. Environ 90 pour cent de protéines.",
    'whyUseIt': "• Lie fortement la pâte\n• Incorpore les huiles à la pâte\n• Apporte une diffusion lactée crémeuse",
    'inTheDough': "Se dissout vite et rend la pâte collante et élastique. Une petite quantité suffit.",
    'duringCooking': "Prend ferme avec l'œuf et donne une peau lisse et résistante.",
    'finishedBait': "Appâts fermes à la peau lisse et à la diffusion crémeuse régulière.",
    'watchOut': "• Trop rend la pâte gluante\n• Le mélanger d'abord aux poudres sèches pour éviter les grumeaux",
    'comparedWith[0].text': "Le caséinate de sodium colle davantage ; celui de calcium est plus ferme.",
}

TECHNICAL['calcium_propionate'] = {
    'identity.shortDefinition': "Propionate de calcium (E282) : le sel de calcium de l'acide propionique, l'inhibiteur de moisissures courant des produits de boulangerie.",
    'primaryFunctions[0]': "Freine les moisissures dans les appâts de longue conservation.",
    'primaryFunctions[1]': "Apporte peu de goût à sa dose d'emploi.",
    'mechanisms[0].summary': "L'acide propionique non dissocié (pKa environ 4,9) freine les moisissures ; il est le plus efficace sous environ pH 5,5 et agit peu sur les levures.",
    'practicalUses.summary': "0,1 à 0,3 pour cent du mélange sec, mélangé aux poudres ; s'utilise dans les appâts de longue conservation avec un humectant et un pH légèrement abaissé.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Stable à la chaleur ; résiste à la cuisson.",
    'finishedBaitEffects.summary': "Retarde l'apparition de moisissures sur les appâts stockés.",
    'limitations[0]': "Faible contre les levures : une fermentation reste possible dans les appâts sucrés et humides.",
    'limitations[1]': "Perd son effet dans un appât neutre.",
    'comparisons[0].summary': "Le sorbate de potassium freine aussi les levures et agit à un pH un peu plus élevé ; {{ingredient:calcium_propionate}} est surtout un inhibiteur de moisissures.",
}

PLAIN['calcium_propionate'] = {
    'whatIsIt': "L'anti-moisissure utilisé dans le pain.",
    'whyUseIt': "• Retarde la moisissure sur les appâts stockés\n• Presque sans goût\n• 0,1–0,3 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Les appâts stockés restent plus longtemps sans moisissure.",
    'watchOut': "• Agit peu contre les levures\n• Marche le mieux dans les appâts légèrement acides",
    'comparedWith[0].text': "Le sorbate de potassium freine aussi les levures ; le propionate sert surtout contre les moisissures.",
}

TECHNICAL['canthaxanthin'] = {
    'identity.shortDefinition': "Canthaxanthine (qualité alimentation animale à 10 pour cent) : un pigment caroténoïde rouge orangé.",
    'primaryFunctions[0]': "Colore les appâts en rouge orangé.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Un caroténoïde liposoluble qui colore la phase huileuse.",
    'practicalUses.summary': "0,01 à 0,1 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "Les caroténoïdes résistent assez bien à la chaleur lors d'une cuisson courte.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "Pâlit à la lumière et à l'air.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "L'astaxanthine est plus rouge ; {{ingredient:canthaxanthin}} est plus orangée.",
}

PLAIN['canthaxanthin'] = {
    'whatIsIt': "Un pigment rouge orangé.",
    'whyUseIt': "• Colore les appâts en rouge orangé.\n• Distingue les appâts\n• 0,01–0,1 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Pâlit à la lumière et à l'air\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "L'astaxanthine est plus rouge.",
}

TECHNICAL['capelin_meal'] = {
    'identity.shortDefinition': "Farine de poisson de capelan des pêcheries islandaises et norvégiennes, en général séchée à basse température ; riche en protéines, modérément huileuse. Environ 68 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (68 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 68 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'mechanisms[2].summary': "Le séchage à basse température limite les dégâts de la chaleur et l'oxydation de la protéine : elle est donc plus digeste que dans les qualités standard séchées à la vapeur.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} est une proche parente à la teneur en huile semblable ; la farine de capelan se vend surtout en qualité séchée à basse température et est un peu plus douce.",
}

PLAIN['capelin_meal'] = {
    'whatIsIt': "Farine de poisson islandaise et norvégienne faite de capelan. Environ 68 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de hareng est proche ; la farine de capelan est en général la qualité séchée plus doucement.",
}

TECHNICAL['capsicum_oleoresin'] = {
    'identity.shortDefinition': "Oléorésine de capsicum : un extrait concentré de piment fort, piquant et rouge, environ 90 pour cent de matière de type huile.",
    'primaryFunctions[0]': "Apporte un fort piquant et une couleur rouge.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "La capsaïcine et les pigments rouges sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 0,02 à 0,2 pour cent du mélange sec (0,2 à 2 ml par kg).",
    'doughEffects.summary': "La mélanger aux œufs ou à l'huile ; aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au fort piquant et à la couleur rouge durables.",
    'limitations[0]': "Irrite la peau et les yeux : porter des gants.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "Le piment en poudre est plus doux et apporte du volume ; {{ingredient:capsicum_oleoresin}} est très concentrée.",
}

PLAIN['capsicum_oleoresin'] = {
    'whatIsIt': "Extrait concentré de piment fort.",
    'whyUseIt': "• Apporte un fort piquant et une couleur rouge\n• Fort en petite quantité\n• 0,2–2 ml par kg de mélange sec",
    'inTheDough': "La mélanger aux œufs ou à l'huile.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au fort piquant et à la couleur rouge.",
    'watchOut': "• Porter des gants\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "Le piment en poudre est plus doux.",
}

TECHNICAL['caramel_flavour'] = {
    'identity.shortDefinition': "Arôme caramel : un arôme concentré de caramel riche.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux arômes crème et fruits secs.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le caramel au beurre est plus beurré ; {{ingredient:caramel_flavour}} tire plus sur le sucre brûlé.",
}

PLAIN['caramel_flavour'] = {
    'whatIsIt': "Un arôme de caramel riche, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Un surdosage peut donner un goût de brûlé",
    'comparedWith[0].text': "Le caramel au beurre est plus beurré.",
}

TECHNICAL['cardamom_powder'] = {
    'identity.shortDefinition': "Cardamome en poudre : cardamome moulue ; une épice sucrée et aromatique.",
    'primaryFunctions[0]': "Apporte une note épicée sucrée et aromatique.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Ses composés aromatiques et piquants sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note épicée sucrée et aromatique durable.",
    'limitations[0]': "Son arôme s'estompe vite une fois moulue.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "La badiane a un goût de réglisse ; {{ingredient:cardamom_powder}} est plus florale.",
}

PLAIN['cardamom_powder'] = {
    'whatIsIt': "Cardamome moulue.",
    'whyUseIt': "• Apporte une note épicée sucrée et aromatique\n• Forte en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note épicée sucrée et aromatique.",
    'watchOut': "• L'arôme s'estompe une fois ouvert\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La badiane a un goût de réglisse.",
}

TECHNICAL['carrageenan'] = {
    'identity.shortDefinition': "Carraghénane : un hydrocolloïde d'algues rouges qui épaissit et gélifie en refroidissant.",
    'primaryFunctions[0]': "Lie et épaissit fortement à très faible dose.",
    'primaryFunctions[1]': "Tient ensemble les pâtes molles et les pâtes humides.",
    'primaryFunctions[2]': "Gélifie quand l'appât refroidit après la cuisson.",
    'mechanisms[0].summary': "La carraghénane se dissout à chaud et, en refroidissant, ses formes kappa et iota gélifient avec les ions potassium et calcium ; la forme lambda ne fait qu'épaissir.",
    'practicalUses.summary': "S'utilise à 0,2 à 1,5 pour cent du mélange sec, dispersée dans les poudres sèches avant d'ajouter le moindre liquide.",
    'doughEffects.summary': "La carraghénane épaissit un peu la pâte à froid et gélifie quand l'appât cuit refroidit, plus fermement en présence de protéines de lait.",
    'cookingEffects.summary': "Gélifie quand l'appât refroidit après la cuisson.",
    'finishedBaitEffects.summary': "Appâts qui gardent bien leur forme, à la libération un peu plus lente.",
    'limitations[0]': "Une petite quantité suffit : un surdosage rend la pâte gluante et l'appât caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il rencontre le liquide avant d'être dispersé dans le mélange sec.",
    'comparisons[0].summary': "{{ingredient:agar_agar}} donne un gel plus ferme et plus cassant ; la carraghénane gélifie plus tendre et plus élastique.",
}

PLAIN['carrageenan'] = {
    'whatIsIt': "Une gomme d'algues rouges qui épaissit et gélifie en refroidissant.",
    'whyUseIt': "• Lie fortement en très petite quantité\n• Tient les pâtes molles\n• Gélifie quand l'appât refroidit",
    'inTheDough': "Épaissit un peu à cru et gélifie quand l'appât refroidit.",
    'duringCooking': "Gélifie quand l'appât refroidit.",
    'finishedBait': "Appâts qui gardent leur forme ; libération un peu plus lente.",
    'watchOut': "• Une pincée suffit : trop devient gluant\n• Grumeaux s'il touche le liquide en premier",
    'comparedWith[0].text': "L'agar prend plus ferme ; la carraghénane plus tendre et plus élastique.",
}

TECHNICAL['casein'] = {
    'identity.shortDefinition': "Caséine lactique : protéine de lait précipitée du lait écrémé par acidification lactique, lavée et séchée ; la protéine de lait raffermissante classique des mélanges d'appâts. Environ 88 pour cent de protéines et 1,2 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Construit des appâts fermes et durables, comme base dense de protéines de lait.",
    'primaryFunctions[1]': "Augmente la teneur en protéines (88 pour cent) presque sans matières grasses ni lactose.",
    'primaryFunctions[2]': "Lie une fois hydratée et tient une pâte pauvre en farine.",
    'mechanisms[0].summary': "Sous sa forme précipitée par l'acide, la caséine ne se dissout pas au pH d'une pâte d'appât ; ses particules prennent l'eau des œufs et gonflent lentement.",
    'mechanisms[1].summary': "Les particules de caséine hydratées gonflent et se tassent en une masse dense et caoutchouteuse ; la caséine résiste à la chaleur et ne prend pas à la cuisson, mais l'œuf qui prend autour d'elle donne l'une des structures les plus fermes de la fabrication d'appâts.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les mélanges aux protéines de lait et pour esches dures, en général équilibrée par un caséinate soluble, du lactosérum ou un hydrolysat qui apporte l'attraction.",
    'doughEffects.summary': "Prend le liquide lentement : la pâte paraît sèche au début et durcit au repos ; la laisser reposer quelques minutes avant de corriger le liquide.",
    'cookingEffects.summary': "La cuisson fait prendre l'œuf autour de la caséine gonflée et donne une peau résistante et caoutchouteuse ; les cuissons longues durcissent nettement l'appât.",
    'finishedBaitEffects.summary': "Appâts durs et durables, qui résistent aux poissons indésirables et se dégradent lentement, avec peu de diffusion propre.",
    'limitations[0]': "À forte dose, les appâts deviennent très durs, caoutchouteux et lents à se dégrader.",
    'limitations[1]': "Fade à elle seule : elle apporte peu d'attraction et diffuse peu.",
    'limitations[2]': "Les qualités diffèrent par la granulométrie et les protéines ; les qualités fines se mélangent et se roulent plus facilement.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} est la forme neutralisée et soluble dans l'eau : il se dissout, diffuse et émulsionne, alors que la caséine reste insoluble et donne de la dureté.",
}

PLAIN['casein'] = {
    'whatIsIt': "Caséine lactique, la protéine de lait raffermissante classique. Environ 88 pour cent de protéines, presque sans matières grasses.",
    'whyUseIt': "• Rend les appâts fermes et durables\n• Beaucoup de protéines, presque sans matières grasses\n• Lie une fois mouillée",
    'inTheDough': "Absorbe le liquide lentement. Laisser reposer la pâte avant d'ajouter du liquide.",
    'duringCooking': "L'œuf qui l'entoure prend ferme et caoutchouteux à la cuisson. Plus la cuisson est longue, plus l'appât durcit.",
    'finishedBait': "Appâts durs et résistants qui donnent du mal aux petits poissons ; peu de goût propre.",
    'watchOut': "• Trop donne des appâts durs comme de la pierre\n• Ajouter des attractants : elle n'a presque pas de goût\n• Les qualités fines se roulent plus facilement",
    'comparedWith[0].text': "Le caséinate de sodium se dissout et diffuse ; la caséine reste granuleuse et durcit les appâts.",
}

TECHNICAL['casein_hydrolysate'] = {
    'identity.shortDefinition': "Caséine hydrolysée par voie enzymatique ; peptides solubles et acides aminés libres. Environ 80 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Libère vite des peptides de lait et des acides aminés solubles, pour l'attraction en eau froide.",
    'primaryFunctions[1]': "Attendrit les mélanges fermes aux protéines de lait et accélère leur dégradation.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine de lait en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; ils ne lient ni ne prennent plus.",
    'mechanisms[1].summary': "Les acides aminés libres et les petits peptides sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 10 pour cent du mélange sec, souvent pour équilibrer les mélanges riches en caséine.",
    'doughEffects.summary': "Se dissout et ramollit la pâte ; n'apporte aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie passe dans l'eau pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent un signal rapide, lacté et savoureux, et se dégradent plus tôt.",
    'limitations[0]': "Amer à forte dose.",
    'limitations[1]': "Trop donne des appâts mous et peu durables.",
    'limitations[2]': "Prend l'humidité : à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:casein}} donne de la dureté et diffuse peu ; l'hydrolysat fait l'inverse.",
}

PLAIN['casein_hydrolysate'] = {
    'whatIsIt': "Caséine dégradée par des enzymes. Environ 80 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion lactée rapide, aussi en eau froide\n• Attendrit les mélanges durs aux protéines de lait",
    'inTheDough': "Se dissout et ramollit la pâte ; ne lie pas.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion rapide et une dégradation plus rapide.",
    'watchOut': "• Amer si on en met beaucoup\n• Trop donne des appâts mous\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "La caséine durcit les appâts ; l'hydrolysat les fait diffuser.",
}

TECHNICAL['caseinate_blend'] = {
    'identity.shortDefinition': "Mélange de caséinates de sodium et de calcium, qui équilibre solubilité et prise. Environ 88 pour cent de protéines et 1,5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Lie fortement la pâte et raffermit la peau des appâts cuits.",
    'primaryFunctions[1]': "Émulsionne les huiles et les attractants liquides dans la pâte.",
    'primaryFunctions[2]': "Apporte une protéine de lait soluble qui diffuse une note crémeuse.",
    'mechanisms[0].summary': "Neutraliser la caséine avec du sodium et du calcium la rend soluble dans l'eau ; dissoute dans les œufs, elle forme une phase collante et visqueuse qui colle les particules entre elles et prend ferme à la chaleur avec l'œuf.",
    'mechanisms[1].summary': "Les protéines de caséinate se placent aux interfaces huile-eau et tiennent les gouttelettes d'huile séparées : les huiles se mélangent donc régulièrement au lieu de suinter.",
    'practicalUses.summary': "S'utilise à 3 à 20 pour cent du mélange sec comme liant et émulsifiant dans les mélanges aux protéines de lait et à la farine de poisson.",
    'doughEffects.summary': "Se dissout vite et rend la pâte collante et élastique ; une petite quantité suffit, et trop donne une pâte gluante, difficile à rouler.",
    'cookingEffects.summary': "Prend ferme avec l'œuf et donne une peau lisse et résistante.",
    'finishedBaitEffects.summary': "Appâts fermes à la peau lisse, qui libèrent régulièrement une note de lait crémeuse.",
    'limitations[0]': "Trop rend la pâte gluante et les appâts caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il est versé d'un coup dans le liquide ; le mélanger d'abord aux poudres sèches.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} seul colle davantage et est plus soluble ; le mélange prend un peu plus ferme.",
}

PLAIN['caseinate_blend'] = {
    'whatIsIt': "Un mélange de caséinates de sodium et de calcium. Environ 88 pour cent de protéines.",
    'whyUseIt': "• Lie fortement la pâte\n• Incorpore les huiles à la pâte\n• Apporte une diffusion lactée crémeuse",
    'inTheDough': "Se dissout vite et rend la pâte collante et élastique. Une petite quantité suffit.",
    'duringCooking': "Prend ferme avec l'œuf et donne une peau lisse et résistante.",
    'finishedBait': "Appâts fermes à la peau lisse et à la diffusion crémeuse régulière.",
    'watchOut': "• Trop rend la pâte gluante\n• Le mélanger d'abord aux poudres sèches pour éviter les grumeaux",
    'comparedWith[0].text': "Le caséinate de sodium seul colle davantage.",
}

TECHNICAL['cellulose_powder'] = {
    'identity.shortDefinition': "Cellulose en poudre purifiée : environ 95 pour cent de fibres insolubles, un agent de charge inerte.",
    'primaryFunctions[0]': "Ouvre la texture des pâtes et des appâts denses.",
    'primaryFunctions[1]': "Ajoute du volume sans valeur nutritive.",
    'mechanisms[0].summary': "Les fibres de cellulose insolubles absorbent l'eau dans leurs pores et écartent les particules, pour une structure ouverte et moins compacte.",
    'practicalUses.summary': "1 à 5 pour cent du mélange sec.",
    'doughEffects.summary': "Absorbe un peu de liquide et rend la pâte plus sèche et plus courte.",
    'cookingEffects.summary': "Inchangée par la cuisson.",
    'finishedBaitEffects.summary': "Un appât plus ouvert qui prend l'eau et se dégrade un peu plus vite.",
    'limitations[0]': "Ni valeur nutritive ni liaison.",
    'limitations[1]': "Trop rend la pâte friable.",
    'comparisons[0].summary': "Le son de blé apporte aussi des fibres, mais avec de l'amidon et des protéines ; {{ingredient:cellulose_powder}} est une fibre pure et inerte.",
}

PLAIN['cellulose_powder'] = {
    'whatIsIt': "Poudre de fibres végétales pures, sans valeur nutritive.",
    'whyUseIt': "• Ouvre les appâts denses\n• Ajoute du volume\n• 1–5 % du mélange sec",
    'inTheDough': "Boit un peu de liquide ; la pâte devient plus sèche.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Un appât plus ouvert qui se dégrade un peu plus vite.",
    'watchOut': "• N'apporte aucune valeur nutritive\n• Trop fait s'effriter la pâte",
    'comparedWith[0].text': "Le son de blé nourrit aussi un peu ; la cellulose n'est que de la fibre.",
}

TECHNICAL['cherry_flavour'] = {
    'identity.shortDefinition': "Arôme cerise : un arôme concentré de cerise sucrée à la pointe d'amande.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux arômes amande et crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'arôme amande est la seule note de massepain ; {{ingredient:cherry_flavour}} y ajoute le fruit.",
}

PLAIN['cherry_flavour'] = {
    'whatIsIt': "Un arôme de cerise sucrée avec une pointe d'amande, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "L'amande est la seule note de massepain.",
}

TECHNICAL['chickpea_flour'] = {
    'identity.shortDefinition': "Farine de pois chiche moulue à partir de pois chiches secs ; goût sucré de légumineuse, liante une fois cuite. Environ 22 pour cent de protéines, 6 pour cent de matières grasses et 2,5 pour cent de fibres telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine végétale bon marché (22 pour cent) et du corps.",
    'primaryFunctions[1]': "Aide à lier l'appât cuit grâce à son amidon et à ses protéines.",
    'primaryFunctions[2]': "Donne une note sucrée de légumineuse et de fruits secs.",
    'mechanisms[0].summary': "L'amidon des légumineuses gonfle et gélatinise à la cuisson, et les globulines prennent avec l'œuf ; ensemble ils donnent une liaison modérée.",
    'mechanisms[1].summary': "La protéine de légumineuse est riche en lysine mais pauvre en méthionine : elle complète les protéines de céréales et animales plutôt que de les remplacer.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme protéine et charge meilleur marché, associée à une protéine animale pour équilibrer les acides aminés.",
    'doughEffects.summary': "Prend facilement le liquide et donne une pâte lisse, un peu lourde.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les notes crues de légumineuse disparaissent à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'limitations[0]': "Pauvre en méthionine : ce n'est pas une protéine complète à elle seule.",
    'limitations[1]': "En grande part, les appâts sont denses et lourds.",
    'limitations[2]': "La farine crue de légumineuses contient des inhibiteurs d'enzymes ; la cuisson de l'appât les réduit.",
    'comparisons[0].summary': "{{ingredient:pea_flour}} est semblable en protéines mais plus maigre et plus riche en amidon ; la farine de pois chiche est plus grasse et plus sucrée.",
}

PLAIN['chickpea_flour'] = {
    'whatIsIt': "Farine de pois chiche. Environ 22 pour cent de protéines.",
    'whyUseIt': "• Protéine végétale bon marché et du corps\n• Aide l'appât cuit à se tenir\n• Donne une note sucrée de légumineuse et de fruits secs",
    'inTheDough': "Absorbe facilement le liquide ; la pâte est lisse et un peu lourde.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât.",
    'finishedBait': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'watchOut': "• L'associer à une protéine animale\n• Trop donne des appâts lourds\n• Doit être cuite pour être digeste",
    'comparedWith[0].text': "La farine de pois est plus maigre ; le pois chiche est plus sucré.",
}

TECHNICAL['chilean_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson chilienne d'anchois et de chinchard, en général de qualité prime séchée à la vapeur. Environ 66 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (66 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 66 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:peruvian_fishmeal}} est faite surtout d'anchois seul ; les deux se comportent de la même façon, et la fraîcheur et la qualité comptent plus que l'origine.",
}

PLAIN['chilean_fishmeal'] = {
    'whatIsIt': "Farine de poisson d'anchois et de chinchard du Chili. Environ 66 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson péruvienne se comporte de la même façon ; choisir selon la fraîcheur et la qualité.",
}

TECHNICAL['chili_powder'] = {
    'identity.shortDefinition': "Piment en poudre : piment fort moulu, environ 13 pour cent de protéines et 14 pour cent de matières grasses ; piquant et couleur rouge.",
    'primaryFunctions[0]': "Apporte du piquant et une couleur rouge.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "La capsaïcine et les composés aromatiques sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au piquant et à la couleur rouge durables.",
    'limitations[0]': "Le piquant varie d'un lot à l'autre.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "L'oléorésine de capsicum est l'extrait concentré ; {{ingredient:chili_powder}} apporte aussi de la couleur et du volume.",
}

PLAIN['chili_powder'] = {
    'whatIsIt': "Piment fort moulu.",
    'whyUseIt': "• Apporte du piquant et une couleur rouge\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au piquant et à la couleur rouge.",
    'watchOut': "• Le piquant varie\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "L'oléorésine est bien plus forte.",
}

TECHNICAL['chilli_flavour'] = {
    'identity.shortDefinition': "Arôme piment : un arôme concentré de piment fort.",
    'primaryFunctions[0]': "Donne à l'appât une note épicée chaude et persistante.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes épicées viennent de composés d'huiles essentielles comme l'anéthol, l'eugénol et d'extraits de type capsaïcinoïdes ou pipérine, liposolubles et persistants.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux bases épicées et aux pâtées pour oiseaux.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'oléorésine de capsicum est plus piquante et plus rouge ; {{ingredient:chilli_flavour}} en est la version aromatique.",
}

PLAIN['chilli_flavour'] = {
    'whatIsIt': "Un arôme de piment fort, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une note épicée chaude et persistante\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes épicées sont persistantes",
    'comparedWith[0].text': "L'oléorésine est plus piquante.",
}

TECHNICAL['chlorella_powder'] = {
    'identity.shortDefinition': "Chlorella séchée, une microalgue verte ; protéine riche en vitamines. Environ 58 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Colore les appâts d'un vert profond.",
    'primaryFunctions[1]': "Apporte, en petite part, des protéines digestes, des pigments et des vitamines.",
    'primaryFunctions[2]': "Donne une fine note marine et végétale.",
    'mechanisms[0].summary': "Les cellules contiennent protéines, chlorophylle et caroténoïdes dans une paroi cellulaire résistante qui les libère lentement.",
    'practicalUses.summary': "S'utilise à 1 à 5 pour cent du mélange sec pour la couleur et une note végétale.",
    'doughEffects.summary': "Colore fortement la pâte ; à ces doses, elle change à peine la texture.",
    'cookingEffects.summary': "Le vert fonce légèrement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts vert foncé à la légère diffusion marine et végétale.",
    'limitations[0]': "À plus forte dose, l'appât devient amer.",
    'limitations[1]': "Couleur forte : une petite quantité suffit.",
    'comparisons[0].summary': "{{ingredient:spirulina_powder}} n'a pas de paroi cellulaire résistante et est plus digeste ; la chlorella est plus verte et moins bleue.",
}

PLAIN['chlorella_powder'] = {
    'whatIsIt': "Algue chlorella séchée. Environ 58 pour cent de protéines.",
    'whyUseIt': "• Couleur vert profond\n• Protéines, pigments et vitamines\n• Une fine note végétale et marine",
    'inTheDough': "Colore fortement la pâte ; peu d'autres changements.",
    'duringCooking': "Le vert fonce un peu.",
    'finishedBait': "Appâts vert foncé à la légère diffusion.",
    'watchOut': "• Trop rend l'appât amer\n• Une petite quantité suffit",
    'comparedWith[0].text': "La spiruline se digère plus facilement.",
}

TECHNICAL['chocolate_flavour'] = {
    'identity.shortDefinition': "Arôme chocolat : un arôme concentré de chocolat.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux arômes fruits secs et crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le caramel est plus sucré ; {{ingredient:chocolate_flavour}} est plus profond et un peu amer.",
}

PLAIN['chocolate_flavour'] = {
    'whatIsIt': "Un arôme chocolat, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Un surdosage peut donner un goût amer",
    'comparedWith[0].text': "Le caramel est plus sucré.",
}

TECHNICAL['cinnamon_powder'] = {
    'identity.shortDefinition': "Cannelle en poudre : écorce de cannelle moulue ; une épice sucrée et chaude.",
    'primaryFunctions[0]': "Apporte une note épicée sucrée et chaude.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Le cinnamaldéhyde et les autres composés aromatiques sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note épicée sucrée et chaude durable.",
    'limitations[0]': "Ses fibres absorbent un peu de liquide.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "La muscade est plus chaude et plus grasse ; {{ingredient:cinnamon_powder}} est plus sucrée.",
}

PLAIN['cinnamon_powder'] = {
    'whatIsIt': "Cannelle moulue.",
    'whyUseIt': "• Apporte une note épicée sucrée et chaude\n• Forte en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note épicée sucrée et chaude.",
    'watchOut': "• Absorbe un peu de liquide\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La muscade est plus chaude.",
}

TECHNICAL['citric_acid'] = {
    'identity.shortDefinition': "Acide citrique (E330) : un acide de fruit cristallin qui se dissout facilement et a un goût très acide.",
    'primaryFunctions[0]': "Abaisse le pH d'un appât pour que les conservateurs à acide faible agissent mieux.",
    'primaryFunctions[1]': "Relève les arômes fruités.",
    'mechanisms[0].summary': "Acide triprotique (pKa d'environ 3,1, 4,8 et 6,4), il abaisse le pH de la phase liquide, ce qui fait passer le sorbate et le benzoate à leur forme active non dissociée.",
    'mechanisms[1].summary': "Il fixe les ions métalliques comme le fer et le cuivre qui accélèrent le rancissement des graisses.",
    'practicalUses.summary': "0,1 à 0,5 pour cent du mélange sec, dissous dans les liquides ; courant dans les appâts aux fruits et les systèmes de longue conservation.",
    'doughEffects.summary': "Se dissout entièrement ; une pâte très acide peut paraître un peu plus tendre, car les protéines de l'œuf lient moins à bas pH.",
    'cookingEffects.summary': "Stable à la chaleur ; résiste à la cuisson.",
    'finishedBaitEffects.summary': "Un goût plus frais et plus vif dans les appâts aux fruits, et des conservateurs plus efficaces.",
    'limitations[0]': "Trop rend l'appât âpre et acide.",
    'limitations[1]': "Un pH bas affaiblit la prise des appâts liés à l'œuf.",
    'comparisons[0].summary': "L'acide ascorbique est un acide plus faible et surtout un antioxydant ; {{ingredient:citric_acid}} est le meilleur choix pour abaisser le pH.",
}

PLAIN['citric_acid'] = {
    'whatIsIt': "L'acide du citron, en poudre.",
    'whyUseIt': "• Rend les conservateurs plus efficaces\n• Relève les arômes fruités\n• 0,1–0,5 % du mélange sec",
    'inTheDough': "Se dissout entièrement. Une pâte très acide peut être un peu plus tendre.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Les appâts aux fruits ont un goût plus frais.",
    'watchOut': "• Trop donne un goût âpre\n• Les appâts très acides prennent un peu moins ferme",
    'comparedWith[0].text': "La vitamine C est un acide plus faible et protège surtout les graisses ; utiliser l'acide citrique pour rendre un appât acide.",
}

TECHNICAL['clove_powder'] = {
    'identity.shortDefinition': "Clou de girofle en poudre : clous de girofle moulus, riches en eugénol ; une épice forte et chaude.",
    'primaryFunctions[0]': "Apporte une note de girofle forte et chaude.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "L'eugénol et les autres composés aromatiques sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note de girofle forte et chaude durable.",
    'limitations[0]': "L'eugénol est un anesthésique local (l'huile de girofle sert à endormir les poissons) : s'en tenir à de petites doses.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "La cannelle est plus sucrée et plus douce ; {{ingredient:clove_powder}} est bien plus forte et un peu anesthésiante.",
}

PLAIN['clove_powder'] = {
    'whatIsIt': "Clous de girofle moulus.",
    'whyUseIt': "• Apporte une note de girofle forte et chaude\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note de girofle forte et chaude.",
    'watchOut': "• Très fort : en mettre peu\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La cannelle est plus douce.",
}

TECHNICAL['cmc_binder'] = {
    'identity.shortDefinition': "Carboxyméthylcellulose (CMC) : une gomme de cellulose qui épaissit l'eau et tient ensemble les pâtes molles.",
    'primaryFunctions[0]': "Lie et épaissit fortement à très faible dose.",
    'primaryFunctions[1]': "Tient ensemble les pâtes molles et les pâtes humides.",
    'primaryFunctions[2]': "Reste visqueuse pendant la cuisson sans gélifier.",
    'mechanisms[0].summary': "Les chaînes de cellulose chargées se dissolvent dans l'eau froide et donnent une solution visqueuse et collante qui enrobe et colle les particules ; elle ne gélifie pas.",
    'practicalUses.summary': "S'utilise à 0,2 à 2 pour cent du mélange sec, dispersée dans les poudres sèches avant d'ajouter le moindre liquide.",
    'doughEffects.summary': "La CMC gonfle aussitôt dans l'eau froide et rend la pâte lisse et pâteuse ; elle fait des grumeaux si elle rencontre les œufs avant le mélange sec.",
    'cookingEffects.summary': "Reste visqueuse pendant la cuisson sans gélifier.",
    'finishedBaitEffects.summary': "Appâts qui gardent bien leur forme, à la libération un peu plus lente.",
    'limitations[0]': "Une petite quantité suffit : un surdosage rend la pâte gluante et l'appât caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il rencontre le liquide avant d'être dispersé dans le mélange sec.",
    'comparisons[0].summary': "{{ingredient:guar_gum}} épaissit de la même façon ; la CMC donne un film plus clair et plus glissant.",
}

PLAIN['cmc_binder'] = {
    'whatIsIt': "Gomme de cellulose (CMC) qui épaissit l'eau.",
    'whyUseIt': "• Lie fortement en très petite quantité\n• Tient les pâtes molles\n• Reste collante pendant la cuisson",
    'inTheDough': "Gonfle aussitôt en une pâte lisse ; l'ajouter avec le mélange sec.",
    'duringCooking': "Reste collante pendant la cuisson.",
    'finishedBait': "Appâts qui gardent leur forme ; libération un peu plus lente.",
    'watchOut': "• Une pincée suffit : trop devient gluant\n• Grumeaux s'il touche le liquide en premier",
    'comparedWith[0].text': "La gomme de guar épaissit à peu près de la même façon.",
}

TECHNICAL['coarse_birdfood'] = {
    'identity.shortDefinition': "Pâtée molle grossière pour oiseaux, avec des morceaux de graines et de biscuit ; la composition varie selon les produits. Environ 15 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:birdfood_mixes}} est plus fin et se roule plus facilement.",
}

PLAIN['coarse_birdfood'] = {
    'whatIsIt': "Une pâtée molle grossière pour oiseaux, avec des morceaux de graines et de biscuit. Environ 15 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le mélange courant est plus fin.",
}

TECHNICAL['coarse_bread_crumb'] = {
    'identity.shortDefinition': "Chapelure grillée grossière ; ouvre la texture. Environ 11 pour cent de protéines et 3 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Allège le mélange et aide l'appât à se dégrader vite.",
    'primaryFunctions[1]': "Sert de support léger et bon marché.",
    'primaryFunctions[2]': "Absorbe les attractants liquides.",
    'mechanisms[0].summary': "L'amidon a été gélatinisé à la cuisson au four : la mie prend donc l'eau aussitôt et gonfle sans avoir besoin de la cuisson ; sa structure cuite est ouverte et se défait facilement.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les appâts à dégradation rapide, les pâtes et les mélanges de type amorce.",
    'doughEffects.summary': "Boit vite le liquide et rend la pâte tendre et légère ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de tenue à la cuisson ; l'appât reste tendre à moyen.",
    'finishedBaitEffects.summary': "Appâts légers qui prennent l'eau et se dégradent vite.",
    'limitations[0]': "Se dégrade vite : ni pour les longues sessions ni face aux poissons indésirables.",
    'limitations[1]': "Liaison faible ; en grande part, les appâts s'effritent.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} est plus fine et se tient mieux.",
}

PLAIN['coarse_bread_crumb'] = {
    'whatIsIt': "Chapelure grillée grossière.",
    'whyUseIt': "• Aide les appâts à se dégrader vite\n• Support léger et bon marché\n• Absorbe les liquides",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et légère.",
    'duringCooking': "Prend peu à la cuisson.",
    'finishedBait': "Appâts légers qui se dégradent vite.",
    'watchOut': "• Se dégrade vite\n• Trop fait s'effriter les appâts",
    'comparedWith[0].text': "La chapelure fine se tient mieux.",
}

TECHNICAL['coconut_flavour'] = {
    'identity.shortDefinition': "Arôme noix de coco : un arôme concentré de noix de coco crémeuse.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à l'ananas et à la crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'huile de coco apporte de la matière grasse et une note douce de coco ; {{ingredient:coconut_flavour}} une odeur forte sans matière grasse.",
}

PLAIN['coconut_flavour'] = {
    'whatIsIt': "Un arôme de noix de coco crémeuse, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Peut devenir écœurant",
    'comparedWith[0].text': "L'huile de coco apporte de la matière grasse ; celui-ci n'apporte que l'odeur.",
}

TECHNICAL['coconut_flour'] = {
    'identity.shortDefinition': "Noix de coco dégraissée et finement moulue ; environ 18 pour cent de protéines, 12 pour cent de matières grasses et 14 pour cent de fibres.",
    'primaryFunctions[0]': "Absorbe fortement le liquide.",
    'primaryFunctions[1]': "Apporte une note douce et sucrée de coco et des fibres.",
    'mechanisms[0].summary': "La fibre de coco absorbe plusieurs fois son poids de liquide, ce qui assèche et raffermit la pâte.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Très assoiffée : la pâte durcit vite ; ajouter le liquide peu à peu.",
    'cookingEffects.summary': "Reste absorbante ; l'appât se raffermit modérément.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes à la douce diffusion de coco.",
    'limitations[0]': "Absorbe beaucoup de liquide ; ajuster les œufs.",
    'limitations[1]': "Lie faiblement.",
    'comparisons[0].summary': "{{ingredient:grated_dry_coconut_flakes}} garde sa matière grasse et apporte du croquant ; la farine est maigre et absorbante.",
}

PLAIN['coconut_flour'] = {
    'whatIsIt': "Noix de coco dégraissée et finement moulue.",
    'whyUseIt': "• Absorbe fortement le liquide\n• Note douce de coco et fibres",
    'inTheDough': "Très assoiffée : ajouter le liquide petit à petit.",
    'duringCooking': "Se raffermit modérément.",
    'finishedBait': "Appâts assez fermes à la douce diffusion de coco.",
    'watchOut': "• Ajuster le liquide\n• Lie faiblement",
    'comparedWith[0].text': "La noix de coco râpée garde sa matière grasse et apporte du croquant.",
}

TECHNICAL['coconut_oil'] = {
    'identity.shortDefinition': "Huile de coco : une graisse à l'odeur sucrée, riche en acide laurique, qui se solidifie sous environ 24 degrés Celsius.",
    'primaryFunctions[0]': "Apporte une note sucrée de coco et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Ses graisses saturées fondent en eau chaude mais se solidifient en eau froide et enferment l'huile dans l'appât.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs. La faire fondre d'abord ; seulement en été.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts un peu plus tendres qui diffusent une légère pellicule d'huile.",
    'limitations[0]': "Se solidifie en eau froide : seulement en été.",
    'limitations[1]': "La faire fondre avant de mélanger, sinon elle forme des grumeaux.",
    'limitations[2]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation de l'appât.",
    'comparisons[0].summary': "L'huile de tournesol reste liquide en eau froide ; {{ingredient:coconut_oil}} se fige et ne diffuse qu'au chaud.",
}

PLAIN['coconut_oil'] = {
    'whatIsIt': "Graisse de coco, solide au frais.",
    'whyUseIt': "• Apporte une note sucrée de coco\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Appâts un peu plus tendres à la légère diffusion d'huile.",
    'watchOut': "• Solide sous environ 24 °C : seulement en été\n• La faire fondre avant de mélanger",
    'comparedWith[0].text': "L'huile de tournesol reste liquide au froid.",
}

TECHNICAL['cod_liver_oil'] = {
    'identity.shortDefinition': "Huile de foie de morue : huile tirée de foies de morue, riche en vitamines A et D, à la note marine prononcée.",
    'primaryFunctions[0]': "Apporte un arôme marin prononcé, des vitamines A et D et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Riche en vitamines A et D : s'en tenir aux doses normales.",
    'comparisons[0].summary': "L'huile de morue raffinée est désodorisée et plus douce ; {{ingredient:cod_liver_oil}} garde l'odeur forte.",
}

PLAIN['cod_liver_oil'] = {
    'whatIsIt': "Huile tirée de foies de morue.",
    'whyUseIt': "• Apporte un arôme marin prononcé et des vitamines A et D\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Vitamines puissantes : respecter la dose",
    'comparedWith[0].text': "L'huile de morue raffinée sent moins fort.",
}

TECHNICAL['condensed_milk'] = {
    'identity.shortDefinition': "Lait concentré sucré : lait concentré avec du sucre ajouté ; environ 8 pour cent de protéines et 8 pour cent de matières grasses, crémeux et très sucré.",
    'primaryFunctions[0]': "Apporte un goût de lait crémeux et sucré.",
    'primaryFunctions[1]': "Apporte du collant et de l'humidité à la pâte.",
    'mechanisms[0].summary': "Son sucre fixe l'eau et garde l'appât souple.",
    'mechanisms[1].summary': "Les protéines et les sucres du lait brunissent à la chaleur et donnent une note de caramel.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Épais et collant : il rend la pâte lisse et collante. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Brunit légèrement ; l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés, crémeux et souples.",
    'limitations[0]': "Trop donne des appâts collants et mous.",
    'limitations[1]': "S'altère une fois ouvert : l'utiliser frais.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} apporte le lait sous forme sèche ; le lait concentré apporte à la fois lait, sucre et humidité.",
}

PLAIN['condensed_milk'] = {
    'whatIsIt': "Lait concentré sucré : crémeux et très sucré.",
    'whyUseIt': "• Goût de lait crémeux et sucré\n• Collant et humidité",
    'inTheDough': "Épais et collant ; rend la pâte lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Brunit un peu ; l'appât prend plus tendre.",
    'finishedBait': "Appâts sucrés, crémeux et souples.",
    'watchOut': "• Trop donne des appâts collants\n• L'utiliser frais une fois ouvert",
    'comparedWith[0].text': "Le lait en poudre est sec ; le lait concentré apporte aussi sucre et humidité.",
}

TECHNICAL['condensed_milk_flavour'] = {
    'identity.shortDefinition': "Arôme lait concentré : un arôme concentré de lait concentré sucré.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases aux protéines de lait.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le vrai lait concentré apporte du sucre et des matières sèches de lait ; {{ingredient:condensed_milk_flavour}} seulement l'odeur.",
}

PLAIN['condensed_milk_flavour'] = {
    'whatIsIt': "Un arôme de lait concentré sucré, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Peut devenir écœurant",
    'comparedWith[0].text': "Le vrai lait concentré est un aliment ; celui-ci n'est qu'un arôme.",
}

TECHNICAL['cork_balls_paste_wrap'] = {
    'identity.shortDefinition': "Boules de liège à enrober : boules de liège préformées (environ 0,25 g/ml) que l'on enrobe de pâte pour des esches parfaitement équilibrées.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à un noyau de liège.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Un noyau de liège plein donne une flottabilité fixe et prévisible, que la couche de pâte autour équilibre.",
    'practicalUses.summary': "5 à 30 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Ne se mélange pas : enrober la boule de pâte.",
    'cookingEffects.summary': "Résiste à la cuisson ; la couche de pâte prend autour.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "La couche de pâte doit être régulière, sinon l'appât se tient de travers.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "La poudre de liège répartit la flottabilité dans la pâte ; {{ingredient:cork_balls_paste_wrap}} la concentrent au centre, ce qui facilite l'équilibrage.",
}

PLAIN['cork_balls_paste_wrap'] = {
    'whatIsIt': "Petites boules de liège à enrober de pâte.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce à un noyau de liège\n• 5–30 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Enrober la pâte régulièrement\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "La poudre de liège répartit la flottabilité dans la pâte.",
}

TECHNICAL['cork_dust'] = {
    'identity.shortDefinition': "Poudre de liège : liège en poudre fine (environ 0,18 g/ml en vrac), une matière naturelle de flottabilité qui se roule dans la pâte d'esche.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce au liège naturel.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Le liège est une écorce faite de cellules fermées remplies d'air, aux parois cireuses : il reste léger et ne prend l'eau que lentement.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "La poudre de liège fine ne prend presque pas de liquide et allège la pâte ; la pâte devient plus sèche et plus friable : ajouter le liquide lentement et s'appuyer sur l'albumine d'œuf ou un caséinate pour la tenir.",
    'cookingEffects.summary': "Résiste à la cuisson ; une cuisson courte garde le plus de flottabilité, car la pâte autour prend moins d'eau.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Prend lentement l'eau : les pop-ups perdent de la flottabilité au fil des jours dans l'eau.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Les granulés de liège sont plus grossiers et donnent une surface plus rugueuse ; {{ingredient:cork_dust}} se roule lisse.",
}

PLAIN['cork_dust'] = {
    'whatIsIt': "Liège en poudre fine.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce au liège naturel\n• 2–15 % du mélange sec",
    'inTheDough': "Rend la pâte légère et un peu friable ; ajouter le liquide lentement.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Perd lentement sa flottabilité dans l'eau\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Les granulés sont plus grossiers.",
}

TECHNICAL['cork_granules'] = {
    'identity.shortDefinition': "Granulés de liège : petits granulés de liège (environ 0,22 g/ml en vrac) ; flottabilité naturelle à texture grossière.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce au liège grossier.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Les cellules de liège fermées et remplies d'air gardent les granulés légers.",
    'practicalUses.summary': "3 à 20 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Les granulés grossiers restent visibles dans la pâte comme des miettes ; ils font bien flotter mais ouvrent la surface : les rouler dans une pâte qui lie fermement.",
    'cookingEffects.summary': "Résiste à la cuisson.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Les granulés grossiers peuvent percer la peau et laisser entrer l'eau.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "La poudre de liège se roule plus lisse ; {{ingredient:cork_granules}} laissent une surface grossière et piquée.",
}

PLAIN['cork_granules'] = {
    'whatIsIt': "Petits granulés de liège.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce au liège grossier\n• 3–20 % du mélange sec",
    'inTheDough': "Des miettes grossières qui font bien flotter mais ouvrent la surface.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Grossiers : peuvent affaiblir la peau\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "La poudre de liège se roule plus lisse.",
}

TECHNICAL['cork_microgranules'] = {
    'identity.shortDefinition': "Microgranulés de liège : granulés de liège très fins de 0,2 à 0,5 mm (environ 0,20 g/ml en vrac) pour une pâte flottante lisse.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce au liège fin.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Les cellules de liège fermées et remplies d'air gardent les granulés légers.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Entre la poudre et les granulés : les microgranulés se mélangent régulièrement, font bien flotter et laissent une peau plus lisse que les granulés grossiers.",
    'cookingEffects.summary': "Résiste à la cuisson ; une cuisson courte garde le plus de flottabilité.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Prend lentement l'eau au fil des jours.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "La poudre de liège est encore plus fine ; {{ingredient:cork_microgranules}} donnent un peu plus de texture.",
}

PLAIN['cork_microgranules'] = {
    'whatIsIt': "Granulés de liège très fins.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce au liège fin\n• 2–15 % du mélange sec",
    'inTheDough': "Se mélangent régulièrement et laissent une peau lisse.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Perd lentement sa flottabilité dans l'eau\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "La poudre de liège est plus fine.",
}

TECHNICAL['corn_flour'] = {
    'identity.shortDefinition': "Amidon de maïs : amidon de maïs raffiné, presque sans protéines ni matières grasses.",
    'primaryFunctions[0]': "Lie fortement une fois gélatinisé à la cuisson.",
    'primaryFunctions[1]': "Resserre la peau et raffermit l'appât en refroidissant.",
    'primaryFunctions[2]': "Épaissit les glugs et les pâtes à petite dose.",
    'mechanisms[0].summary': "Les grains d'amidon de maïs gonflent et gélatinisent vers 62 à 72 degrés Celsius, et en refroidissant l'amylose prend en un gel ferme qui tient l'appât.",
    'practicalUses.summary': "S'utilise à 2 à 10 pour cent du mélange sec comme liant.",
    'doughEffects.summary': "Dans la pâte crue, il se comporte comme une poudre fine et sèche et lie peu avant la cuisson.",
    'cookingEffects.summary': "Gélatinise à la cuisson et prend ferme quand l'appât refroidit.",
    'finishedBaitEffects.summary': "Appâts fermes à la peau serrée.",
    'limitations[0]': "N'agit pas avant d'être chauffé : il ne sauve pas une pâte crue qui s'effrite.",
    'limitations[1]': "Trop donne une peau dure et vitreuse qui libère lentement.",
    'comparisons[0].summary': "{{ingredient:potato_starch}} gonfle davantage et donne une prise plus lisse et plus élastique ; l'amidon de maïs prend plus ferme et plus opaque.",
}

PLAIN['corn_flour'] = {
    'whatIsIt': "Amidon de maïs pur.",
    'whyUseIt': "• Lie fortement une fois cuit\n• Resserre la peau\n• Épaissit les glugs",
    'inTheDough': "Se comporte comme une poudre sèche dans la pâte crue ; il ne lie qu'une fois cuit.",
    'duringCooking': "Gonfle à la cuisson et prend ferme en refroidissant.",
    'finishedBait': "Appâts fermes à la peau serrée.",
    'watchOut': "• Ne sauve pas une pâte crue qui s'effrite\n• Trop donne une peau dure",
    'comparedWith[0].text': "La fécule de pomme de terre donne une prise plus lisse et plus élastique ; l'amidon de maïs prend plus ferme.",
}

TECHNICAL['corn_gluten'] = {
    'identity.shortDefinition': "Gluten de maïs : la fraction protéique qui reste de la mouture humide du maïs, environ 60 pour cent de protéines ; jaune et riche en xanthophylles.",
    'primaryFunctions[0]': "Apporte une protéine végétale concentrée à bas prix.",
    'primaryFunctions[1]': "Colore les appâts en jaune.",
    'primaryFunctions[2]': "Donne de la fermeté sans coller.",
    'mechanisms[0].summary': "Surtout de la zéine, une protéine de maïs insoluble très pauvre en lysine et en tryptophane, avec des pigments jaunes, les xanthophylles.",
    'mechanisms[1].summary': "La zéine repousse l'eau : la farine prend donc peu de liquide et lie faiblement.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme protéine bon marché et colorant jaune.",
    'doughEffects.summary': "Prend peu de liquide ; donne une pâte sèche et courte.",
    'cookingEffects.summary': "Reste en particules fermes pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts jaunes et fermes, à faible diffusion.",
    'limitations[0]': "Très pauvre en lysine : jamais une protéine principale.",
    'limitations[1]': "Lie faiblement ; il faut des liants.",
    'limitations[2]': "Peu d'attraction propre.",
    'comparisons[0].summary': "{{ingredient:soya_isolate}} a un bien meilleur équilibre en acides aminés et lie bien ; le gluten de maïs est moins cher, pauvre en lysine et lie faiblement.",
}

PLAIN['corn_gluten'] = {
    'whatIsIt': "Farine de protéines de maïs, environ 60 pour cent de protéines, jaune vif.",
    'whyUseIt': "• Protéine végétale bon marché\n• Couleur jaune\n• Fermeté sans coller",
    'inTheDough': "Absorbe peu de liquide ; la pâte est sèche et courte.",
    'duringCooking': "Reste en morceaux fermes pendant la cuisson.",
    'finishedBait': "Appâts jaunes et fermes qui diffusent peu.",
    'watchOut': "• Mauvais équilibre protéique\n• Il faut des liants\n• Peu d'attraction",
    'comparedWith[0].text': "L'isolat de soja est une meilleure protéine et lie ; le gluten de maïs est moins cher et jaune.",
}

TECHNICAL['corn_steep_liquor_liquid'] = {
    'identity.shortDefinition': "Liqueur de maïs liquide à environ 50 pour cent de matière sèche ; acidulée, soluble et fermentée. Environ 22 pour cent de protéines telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût acidulé et fermenté, riche en acides aminés et en peptides solubles.",
    'primaryFunctions[1]': "Diffuse fortement, aussi en eau froide.",
    'primaryFunctions[2]': "Acidifie légèrement l'appât.",
    'mechanisms[0].summary': "Le trempage du maïs dans une eau tiède sulfitée laisse des bactéries lactiques fermenter la matière soluble ; la liqueur est acide et riche en acides aminés libres, peptides, acide lactique et minéraux.",
    'mechanisms[1].summary': "Ses acides aminés libres et son acide lactique se dissolvent et diffusent aussitôt.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; l'acidité s'adoucit.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et acidulée.",
    'limitations[0]': "Acide et forte : trop donne un appât aigre et âpre.",
    'limitations[1]': "Épaisse et variable : bien agiter et vérifier la matière sèche.",
    'comparisons[0].summary': "{{ingredient:csl}} est le même produit sous son nom court.",
}

PLAIN['corn_steep_liquor_liquid'] = {
    'whatIsIt': "Liqueur de maïs liquide à environ 50 pour cent de matière sèche.",
    'whyUseIt': "• Goût acidulé et fermenté, avec des acides aminés\n• Forte diffusion, aussi en eau froide\n• Acidifie légèrement l'appât",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; l'acidité s'adoucit.",
    'finishedBait': "Appâts à la diffusion forte et acidulée.",
    'watchOut': "• Trop rend les appâts aigres\n• Bien agiter : elle décante",
    'comparedWith[0].text': "Le CSL est la même chose.",
}

TECHNICAL['corn_steep_liquor_powder'] = {
    'identity.shortDefinition': "Liqueur de maïs en poudre : liqueur de maïs séchée, l'eau de trempage fermentée de la mouture du maïs ; acidulée et riche en azote soluble, environ 45 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte une diffusion soluble, acidulée et fermentée.",
    'primaryFunctions[1]': "Marche bien en eau froide.",
    'mechanisms[0].summary': "La fermentation lactique pendant le trempage libère des peptides, des acides aminés et des acides organiques qui se dissolvent et diffusent vite.",
    'practicalUses.summary': "1 à 5 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout et rend la pâte un peu collante et acide.",
    'cookingEffects.summary': "Une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Diffusion acidulée et rapide.",
    'limitations[0]': "Hygroscopique : à garder bien fermée.",
    'limitations[1]': "Son acidité affaiblit un peu la prise de l'œuf à forte dose.",
    'comparisons[0].summary': "Le CSL liquide apporte les mêmes solubles avec de l'eau ; {{ingredient:corn_steep_liquor_powder}} garde le mélange sec.",
}

PLAIN['corn_steep_liquor_powder'] = {
    'whatIsIt': "Liqueur de maïs séchée : solubles de maïs fermentés et acidulés.",
    'whyUseIt': "• Diffusion acidulée et rapide\n• Bonne en eau froide\n• 1–5 % du mélange sec",
    'inTheDough': "Rend la pâte un peu collante et acide.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Diffusion acidulée et rapide.",
    'watchOut': "• Garder l'emballage bien fermé\n• Trop affaiblit la prise",
    'comparedWith[0].text': "Le CSL liquide est le même avec de l'eau.",
}

TECHNICAL['cornmeal_coarse'] = {
    'identity.shortDefinition': "Maïs jaune moulu grossièrement ; donne une texture ouverte et friable qui se dégrade. Environ 8,5 pour cent de protéines et 3,6 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût sucré de maïs et une couleur jaune vif.",
    'primaryFunctions[1]': "Ouvre la texture pour que l'appât prenne l'eau et se dégrade.",
    'primaryFunctions[2]': "Sert de support familier et bon marché pour les appâts de type graines.",
    'mechanisms[0].summary': "Dans une cuisson normale, l'amidon de maïs ne gélatinise qu'à la surface des particules grossières : les particules restent distinctes et la liaison est faible à modérée.",
    'mechanisms[1].summary': "Le maïs contient des caroténoïdes jaunes et sa protéine est pauvre en lysine et en tryptophane.",
    'practicalUses.summary': "S'utilise à 3 à 40 pour cent du mélange sec dans les bases sucrées et de type graines.",
    'doughEffects.summary': "Les particules grossières prennent le liquide lentement et donnent une pâte friable ; la laisser reposer avant de rouler.",
    'cookingEffects.summary': "Les particules ramollissent en surface et restent distinctes ; l'appât se raffermit modérément.",
    'finishedBaitEffects.summary': "Appâts ouverts et friables qui se dégradent et libèrent vite les attractants.",
    'limitations[0]': "Liaison faible : les qualités grossières ont besoin d'œuf et de liants pour tenir.",
    'limitations[1]': "Pauvre en lysine : un support, pas une source de protéines.",
    'comparisons[0].summary': "{{ingredient:maize_meal}} est plus fin et se tient mieux.",
}

PLAIN['cornmeal_coarse'] = {
    'whatIsIt': "Maïs jaune moulu grossièrement.",
    'whyUseIt': "• Goût sucré de maïs et couleur jaune\n• Ouvre la texture\n• Support familier et bon marché",
    'inTheDough': "Absorbe le liquide lentement et paraît friable ; la laisser reposer.",
    'duringCooking': "Les particules ramollissent à l'extérieur et restent distinctes.",
    'finishedBait': "Appâts ouverts qui se dégradent vite.",
    'watchOut': "• Il faut de l'œuf et des liants pour tenir\n• Protéines pauvres",
    'comparedWith[0].text': "Le maïs moulu est plus fin.",
}

TECHNICAL['crab_egg_extract'] = {
    'identity.shortDefinition': "Extrait liquide d'œufs de crabe, riche en acides aminés libres et en caroténoïdes. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de crabe, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "L'extraction emporte les composés solubles des œufs - acides aminés libres, nucléotides et couleur caroténoïde.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_crustacean_extract}} est l'extrait plus large de crevette et de crabe ; l'extrait d'œufs est plus spécifique et moins documenté.",
}

PLAIN['crab_egg_extract'] = {
    'whatIsIt': "Un extrait liquide d'œufs de crabe.",
    'whyUseIt': "• Goût de crabe rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'extrait de crustacés est l'option plus large et plus connue.",
}

TECHNICAL['crab_flavour'] = {
    'identity.shortDefinition': "Arôme crabe : un arôme concentré de crabe.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases aux crustacés.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La crevette est plus iodée ; {{ingredient:crab_flavour}} plus douce.",
}

PLAIN['crab_flavour'] = {
    'whatIsIt': "Un arôme crabe, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur marine",
    'comparedWith[0].text': "La crevette est plus iodée.",
}

TECHNICAL['crab_meal'] = {
    'identity.shortDefinition': "Crabe séché et moulu avec sa carapace ; riche en chitine et en calcium, de texture grossière. Environ 32 pour cent de protéines, 3 pour cent de matières grasses et 14 pour cent de fibres, surtout de la chitine, telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût et une odeur naturels de crustacé que les carpes reconnaissent de leur nourriture.",
    'primaryFunctions[1]': "Donne aux appâts une texture plus grossière et plus croquante et une couleur naturelle brun-rouge.",
    'primaryFunctions[2]': "Apporte une quantité modérée de protéines (32 pour cent).",
    'mechanisms[0].summary': "La carapace est de la chitine liée au carbonate de calcium : une bonne part de la farine est donc des cendres et des fibres plutôt que des protéines ; la chair porte les protéines et la couleur caroténoïde.",
    'mechanisms[1].summary': "Les acides aminés libres comme la glycine, l'alanine et la taurine, avec la bétaïne et les nucléotides, se dissolvent lentement hors des particules de chair et de carapace.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les bases aux crustacés et à la farine de poisson, ou dans les pâtes et les stick mixes où sa texture est la bienvenue.",
    'doughEffects.summary': "Les particules de carapace prennent peu de liquide et ne lient pas : la pâte paraît grossière et courte ; les qualités fines se roulent plus facilement que les grossières.",
    'cookingEffects.summary': "La carapace ne change pas à la cuisson ; la couleur fonce légèrement et l'odeur de crustacé se renforce.",
    'finishedBaitEffects.summary': "Appâts croquants et mouchetés à la diffusion naturelle de crustacé ; la carapace les rend plus durs à entamer pour les petits poissons et plus lents à digérer.",
    'limitations[0]': "Beaucoup de cendres et de chitine réduisent les protéines digestes ; en garder une petite part du mélange.",
    'limitations[1]': "Les particules grossières peuvent gêner le roulage et fendre la peau.",
    'limitations[2]': "La qualité varie selon la part de carapace et la fraîcheur de la pêche.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} apporte plus de protéines et moins de carapace ; la farine de crabe est la plus grossière et la plus riche en cendres des farines de crustacés.",
}

PLAIN['crab_meal'] = {
    'whatIsIt': "Crabe séché et moulu avec sa carapace : grossier et riche en chitine et en calcium. Environ 32 pour cent de protéines, avec beaucoup de carapace.",
    'whyUseIt': "• Goût et odeur naturels de crustacé\n• Texture croquante et couleur naturelle\n• Un peu de protéines",
    'inTheDough': "Absorbe peu de liquide et ne lie pas : la pâte paraît grossière. Les qualités fines se roulent mieux.",
    'duringCooking': "La carapace reste telle quelle ; la couleur fonce et l'odeur se renforce.",
    'finishedBait': "Appâts croquants et mouchetés qui diffusent un goût de crustacé.",
    'watchOut': "• Beaucoup de carapace : en garder une petite part\n• Les morceaux grossiers peuvent fendre l'appât\n• La qualité dépend de la part de carapace",
    'comparedWith[0].text': "La farine de crevette a plus de protéines ; la farine de crabe contient le plus de carapace.",
}

TECHNICAL['crayfish_hydrolysate_liquid'] = {
    'identity.shortDefinition': "Hydrolysat d'écrevisse liquide ; un attractant crustacé pour trempages et pâtes. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble d'écrevisse, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:shrimp_hydrolysate}} est l'équivalent marin ; l'écrevisse est un crustacé d'eau douce.",
}

PLAIN['crayfish_hydrolysate_liquid'] = {
    'whatIsIt': "Un hydrolysat liquide d'écrevisse.",
    'whyUseIt': "• Goût d'écrevisse rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de crevette est l'équivalent marin.",
}

TECHNICAL['crayfish_meal'] = {
    'identity.shortDefinition': "Écrevisse séchée et moulue avec sa carapace ; un attractant crustacé aux caroténoïdes naturels. Environ 40 pour cent de protéines, 6 pour cent de matières grasses et 12 pour cent de fibres, surtout de la chitine, telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût et une odeur naturels de crustacé que les carpes reconnaissent de leur nourriture.",
    'primaryFunctions[1]': "Donne aux appâts une texture plus grossière et plus croquante et une couleur naturelle brun-rouge.",
    'primaryFunctions[2]': "Apporte une quantité modérée de protéines (40 pour cent).",
    'mechanisms[0].summary': "La carapace est de la chitine liée au carbonate de calcium : une bonne part de la farine est donc des cendres et des fibres plutôt que des protéines ; la chair porte les protéines et la couleur caroténoïde.",
    'mechanisms[1].summary': "Les acides aminés libres comme la glycine, l'alanine et la taurine, avec la bétaïne et les nucléotides, se dissolvent lentement hors des particules de chair et de carapace.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les bases aux crustacés et à la farine de poisson, ou dans les pâtes et les stick mixes où sa texture est la bienvenue.",
    'doughEffects.summary': "Les particules de carapace prennent peu de liquide et ne lient pas : la pâte paraît grossière et courte ; les qualités fines se roulent plus facilement que les grossières.",
    'cookingEffects.summary': "La carapace ne change pas à la cuisson ; la couleur fonce légèrement et l'odeur de crustacé se renforce.",
    'finishedBaitEffects.summary': "Appâts croquants et mouchetés à la diffusion naturelle de crustacé ; la carapace les rend plus durs à entamer pour les petits poissons et plus lents à digérer.",
    'limitations[0]': "Beaucoup de cendres et de chitine réduisent les protéines digestes ; en garder une petite part du mélange.",
    'limitations[1]': "Les particules grossières peuvent gêner le roulage et fendre la peau.",
    'limitations[2]': "La qualité varie selon la part de carapace et la fraîcheur de la pêche.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} est un peu plus riche en protéines et contient moins de carapace ; la farine d'écrevisse est plus grossière et plus riche en cendres.",
}

PLAIN['crayfish_meal'] = {
    'whatIsIt': "Écrevisse séchée et moulue avec sa carapace. Environ 40 pour cent de protéines, avec beaucoup de carapace.",
    'whyUseIt': "• Goût et odeur naturels de crustacé\n• Texture croquante et couleur naturelle\n• Un peu de protéines",
    'inTheDough': "Absorbe peu de liquide et ne lie pas : la pâte paraît grossière. Les qualités fines se roulent mieux.",
    'duringCooking': "La carapace reste telle quelle ; la couleur fonce et l'odeur se renforce.",
    'finishedBait': "Appâts croquants et mouchetés qui diffusent un goût de crustacé.",
    'watchOut': "• Beaucoup de carapace : en garder une petite part\n• Les morceaux grossiers peuvent fendre l'appât\n• La qualité dépend de la part de carapace",
    'comparedWith[0].text': "La farine de crevette a un peu plus de protéines et moins de carapace.",
}

TECHNICAL['cream_flavour'] = {
    'identity.shortDefinition': "Arôme crème : un arôme concentré de crème sucrée à la note lactée douce.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à presque tous les fruits.",
    'doughEffects.summary': "Les quelques millilitres vont dans les œufs et laissent la pâte telle qu'elle était ; la note crémeuse s'accorde avec les protéines de lait et le lactosérum du même mélange.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La crème sucrée est plus sucrée ; {{ingredient:cream_flavour}} est plus douce.",
}

PLAIN['cream_flavour'] = {
    'whatIsIt': "Un arôme de crème sucrée, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "Quelques ml dans les œufs ; la pâte se roule comme avant.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Un surdosage peut devenir écœurant",
    'comparedWith[0].text': "La crème sucrée est plus sucrée.",
}

TECHNICAL['cream_flavours'] = {
    'identity.shortDefinition': "Arôme crème (mélange en poudre) : mélange aromatique crème en poudre sur support de maltodextrine.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "Le support se dissout dans le liquide de la pâte et libère l'arôme, qui diffuse ensuite avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, mélangé aux poudres ; l'arôme est porté par un support de maltodextrine.",
    'doughEffects.summary': "Se mélange aux poudres et se dissout quand on ajoute le liquide ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le concentré liquide va dans les œufs ; {{ingredient:cream_flavours}} va dans le mélange sec.",
}

PLAIN['cream_flavours'] = {
    'whatIsIt': "Arôme crème en poudre.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 0,5–2 % du mélange sec",
    'inTheDough': "Le mélanger aux poudres ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Peut devenir écœurant",
    'comparedWith[0].text': "Le liquide va dans les œufs.",
}

TECHNICAL['crustacean_extract_concentrate'] = {
    'identity.shortDefinition': "Extrait concentré de crevette et de crabe soluble dans l'eau, pour dips et pâtes. Environ 20 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de crustacé, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_crustacean_extract}} est la version plus faible, prête à l'emploi.",
}

PLAIN['crustacean_extract_concentrate'] = {
    'whatIsIt': "Un extrait soluble concentré de crevette et de crabe.",
    'whyUseIt': "• Goût de crustacé rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'extrait liquide de crustacés est plus faible.",
}

TECHNICAL['csl'] = {
    'identity.shortDefinition': "Liqueur de maïs (CSL) : eau acide et fermentée issue du trempage du maïs en mouture humide, riche en protéines solubles et en acides aminés. Environ 22 pour cent de protéines telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût acidulé et fermenté, riche en acides aminés et en peptides solubles.",
    'primaryFunctions[1]': "Diffuse fortement, aussi en eau froide.",
    'primaryFunctions[2]': "Acidifie légèrement l'appât.",
    'mechanisms[0].summary': "Le trempage du maïs dans une eau tiède sulfitée laisse des bactéries lactiques fermenter la matière soluble ; la liqueur est acide et riche en acides aminés libres, peptides, acide lactique et minéraux.",
    'mechanisms[1].summary': "Ses acides aminés libres et son acide lactique se dissolvent et diffusent aussitôt.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 80 ml par kg de mélange sec aux appâts sucrés, à la pâtée pour oiseaux et aux graines comme attractant acide et fermenté, comptée avec les ingrédients liquides ; sert aussi à faire tremper les graines.",
    'doughEffects.summary': "Épaisse, acide et brune : la liqueur de maïs rend la pâte collante et plus sombre, et comme elle contient environ moitié d'eau, elle remplace une partie de l'œuf ou de l'eau.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; l'acidité s'adoucit.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et acidulée.",
    'limitations[0]': "Acide et forte : trop donne un appât aigre et âpre.",
    'limitations[1]': "Épaisse et variable : bien agiter et vérifier la matière sèche.",
    'comparisons[0].summary': "{{ingredient:corn_steep_liquor_liquid}} est le même produit sous son nom complet, vendu à environ 50 pour cent de matière sèche.",
}

PLAIN['csl'] = {
    'whatIsIt': "Liqueur de maïs : eau de trempage du maïs fermentée.",
    'whyUseIt': "• Goût acidulé et fermenté, avec des acides aminés\n• Forte diffusion, aussi en eau froide\n• Acidifie légèrement l'appât",
    'inTheDough': "Épaisse et acide : la pâte devient collante et sombre ; mettre un peu moins d'œuf.",
    'duringCooking': "Une grande partie part à l'eau ; l'acidité s'adoucit.",
    'finishedBait': "Appâts à la diffusion forte et acidulée.",
    'watchOut': "• Trop rend les appâts aigres\n• Bien agiter : elle décante",
    'comparedWith[0].text': "La liqueur de maïs est la même chose.",
}

TECHNICAL['custard_flavour'] = {
    'identity.shortDefinition': "Arôme crème anglaise : un arôme concentré de crème anglaise à la vanille.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases riches en œuf et en lait.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La vanille est une seule note ; {{ingredient:custard_flavour}} ajoute un corps crémeux aux notes d'œuf.",
}

PLAIN['custard_flavour'] = {
    'whatIsIt': "Un arôme de crème anglaise à la vanille, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Peut devenir écœurant",
    'comparedWith[0].text': "La vanille est plus simple.",
}

TECHNICAL['dairy_creamer'] = {
    'identity.shortDefinition': "Mélange de crème et de sirop de glucose séché par atomisation ; riche en matières grasses et crémeux. Environ 5 pour cent de protéines et 30 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte un goût crémeux, sucré par le lactose, qui diffuse bien.",
    'primaryFunctions[1]': "Apporte une matière grasse laitière qui attendrit l'appât et porte les arômes de crème.",
    'primaryFunctions[2]': "Brunit et caramélise un peu à la cuisson, avec une note de lait cuit.",
    'mechanisms[0].summary': "Surtout du lactose, avec 5 pour cent de protéines de lait et 30 pour cent de matière grasse laitière ; le lactose et les protéines de lactosérum se dissolvent et diffusent.",
    'mechanisms[1].summary': "Le lactose réagit avec les protéines du lait à la chaleur et donne la couleur brune et des notes de caramel.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les appâts sucrés, crémeux et fruités.",
    'doughEffects.summary': "Se dissout en partie et rend la pâte plus tendre et plus lisse ; il lie tout au plus modérément.",
    'cookingEffects.summary': "Brunit un peu et attendrit la prise ; les cuissons longues foncent l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée et crémeuse. La matière grasse donne une texture lisse et riche.",
    'limitations[0]': "Le lactose prend l'humidité et la matière grasse vieillit : à garder bien fermé et à utiliser frais.",
    'limitations[1]': "De fortes parts attendrissent l'appât et réduisent sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} a bien plus de protéines ; la crème en poudre est surtout de la matière grasse et du sucre et sert surtout de support aux arômes crème.",
}

PLAIN['dairy_creamer'] = {
    'whatIsIt': "Crème et glucose séchés par atomisation ; riche en matières grasses et crémeux. Environ 5 pour cent de protéines et 30 pour cent de matières grasses.",
    'whyUseIt': "• Goût crémeux et sucré qui diffuse bien\n• Matière grasse laitière pour une texture riche\n• Une note de lait cuit",
    'inTheDough': "Rend la pâte plus tendre et plus lisse.",
    'duringCooking': "Brunit un peu et attendrit la prise.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée et crémeuse.",
    'watchOut': "• Bien fermé et frais\n• Trop donne des appâts mous",
    'comparedWith[0].text': "Le lait en poudre a plus de protéines ; la crème en poudre est surtout matière grasse et sucre.",
}

TECHNICAL['danish_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson danoise séchée à basse température, de lançon et de sprat ; une qualité haut de gamme, très digeste. Environ 71 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (71 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 71 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'mechanisms[2].summary': "Le séchage à basse température limite les dégâts de la chaleur et l'oxydation de la protéine : elle est donc plus digeste que dans les qualités standard séchées à la vapeur.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:scandinavian_fishmeal}} est le même genre de farine de mer du Nord séchée à basse température, faite de hareng et de merlan bleu plutôt que de lançon et de sprat.",
}

PLAIN['danish_fishmeal'] = {
    'whatIsIt': "Farine de poisson danoise séchée à basse température, de lançon et de sprat. Environ 71 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson scandinave est le même genre de farine séchée en douceur, d'autres espèces.",
}

TECHNICAL['defatted_soya_flour'] = {
    'identity.shortDefinition': "Farine de soja dégraissée par extraction au solvant, à environ 50 pour cent de protéines. Environ 50 pour cent de protéines et 1,5 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une protéine végétale (50 pour cent) au meilleur équilibre en acides aminés des légumineuses courantes.",
    'primaryFunctions[1]': "Apporte une note de fond sucrée de légumineuse et du corps.",
    'primaryFunctions[2]': "Lie modérément et prend bien l'eau.",
    'mechanisms[0].summary': "La protéine de soja est riche en lysine mais limitée en méthionine ; la plus grande partie de l'huile a été retirée.",
    'mechanisms[1].summary': "Le soja cru contient des inhibiteurs de trypsine et un goût vert de légumineuse ; la cuisson de l'appât réduit les inhibiteurs et ce goût.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les bases à la farine de poisson, à la pâtée pour oiseaux et aux fruits secs, comme protéine meilleur marché.",
    'doughEffects.summary': "Absorbe pas mal de liquide et donne une pâte lisse.",
    'cookingEffects.summary': "Se raffermit avec l'œuf à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes à la diffusion sucrée de fruits secs et de légumineuse.",
    'limitations[0]': "Pauvre en méthionine : l'associer à une protéine animale.",
    'limitations[1]': "La farine non toastée a un goût vert de légumineuse tant qu'elle n'est pas cuite.",
    'limitations[2]': "De fortes parts donnent des appâts denses et lourds.",
    'comparisons[0].summary': "{{ingredient:soya_flour_full_fat}} garde l'huile : elle a donc moins de protéines et plus d'énergie ; la farine dégraissée est plus maigre et se conserve plus longtemps.",
}

PLAIN['defatted_soya_flour'] = {
    'whatIsIt': "Farine de soja dont l'huile a été extraite. Environ 50 pour cent de protéines et 1,5 pour cent de matières grasses.",
    'whyUseIt': "• Protéine végétale avantageuse\n• Une note sucrée de légumineuse\n• Lie modérément",
    'inTheDough': "Absorbe pas mal de liquide ; la pâte est lisse.",
    'duringCooking': "Se raffermit avec l'œuf.",
    'finishedBait': "Appâts moyennement fermes à la diffusion sucrée de noisette.",
    'watchOut': "• L'associer à une protéine animale\n• La farine crue a un goût de légumineuse tant qu'elle n'est pas cuite\n• En grande part, les appâts sont denses",
    'comparedWith[0].text': "Le soja entier garde l'huile ; le dégraissé est plus maigre.",
}

TECHNICAL['dense_hookbait_weighting_agent'] = {
    'identity.shortDefinition': "Lestant pour esches : une poudre minérale inerte et dense (environ 1,4 g/ml en vrac) qui fait couler les esches et les tient au fond.",
    'primaryFunctions[0]': "Fait couler les esches et les tient au fond.",
    'primaryFunctions[1]': "Équilibre la flottabilité des ingrédients pour pop-ups.",
    'mechanisms[0].summary': "Un minéral dense et insoluble élève la densité de l'appât au-dessus de celle de l'eau.",
    'practicalUses.summary': "1 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Alourdit la pâte et l'assèche un peu ; il ne lie pas.",
    'cookingEffects.summary': "Insensible à la cuisson.",
    'finishedBaitEffects.summary': "Esches plus lourdes qui coulent plus vite et reposent fermement sur le fond.",
    'limitations[0]': "La composition dépend du produit.",
    'limitations[1]': "Aucune valeur nutritive ; à réserver aux esches et aux petites doses.",
    'comparisons[0].summary': "La poudre de coquille apporte aussi du calcium et du grain ; {{ingredient:dense_hookbait_weighting_agent}} est plus dense.",
}

PLAIN['dense_hookbait_weighting_agent'] = {
    'whatIsIt': "Une poudre minérale lourde pour les esches.",
    'whyUseIt': "• Fait couler les esches\n• Équilibre les pop-ups\n• 1–10 % du mélange sec",
    'inTheDough': "Rend la pâte plus lourde et un peu plus sèche.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Appâts plus lourds qui coulent et restent en place.",
    'watchOut': "• Les produits diffèrent\n• Aucune valeur nutritive",
    'comparedWith[0].text': "La poudre de coquille est plus légère et granuleuse.",
}

TECHNICAL['dicalcium_phosphate'] = {
    'identity.shortDefinition': "Phosphate bicalcique : un phosphate fourrager qui apporte calcium et phosphore.",
    'primaryFunctions[0]': "Apporte du calcium et du phosphore.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Un phosphate de calcium peu soluble qui apporte les deux minéraux.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Les minéraux ne sont pas touchés par la cuisson.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "Les mélanges riches en farine de poisson contiennent déjà beaucoup de ces deux minéraux.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le carbonate de calcium n'apporte que du calcium ; {{ingredient:dicalcium_phosphate}} apporte aussi du phosphore.",
}

PLAIN['dicalcium_phosphate'] = {
    'whatIsIt': "Un minéral fourrager avec calcium et phosphore.",
    'whyUseIt': "• Apporte du calcium et du phosphore.\n• Complète la nutrition des appâts de longue durée\n• 0,5–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• Les mélanges à la farine de poisson en ont rarement besoin\n• Aucune attraction propre",
    'comparedWith[0].text': "Le carbonate de calcium n'apporte que du calcium.",
}

TECHNICAL['disodium_guanylate_e627'] = {
    'identity.shortDefinition': "Guanylate disodique (E627) : le sel de sodium de la guanosine monophosphate, un puissant exhausteur de goût umami.",
    'primaryFunctions[0]': "Renforce le goût savoureux (umami) avec les acides aminés libres.",
    'primaryFunctions[1]': "Apporte un signal savoureux qui diffuse vite.",
    'mechanisms[0].summary': "Les nucléotides comme l'IMP et le GMP donnent le goût umami et amplifient fortement le goût du glutamate et des autres acides aminés libres ; plusieurs poissons réagissent à l'IMP comme à un stimulant alimentaire.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec, avec des acides aminés ou une base savoureuse.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la température d'ébullition pendant la durée d'une cuisson.",
    'finishedBaitEffects.summary': "Un goût savoureux qui diffuse vite.",
    'limitations[0]': "Agit le mieux avec le glutamate ou les acides aminés ; peu d'effet seul.",
    'limitations[1]': "Coûteux ; de petites doses suffisent.",
    'comparisons[0].summary': "L'inosinate est le nucléotide plus doux, typique du poisson ; {{ingredient:disodium_guanylate_e627}} est plus fort.",
}

PLAIN['disodium_guanylate_e627'] = {
    'whatIsIt': "Un puissant exhausteur umami (E627).",
    'whyUseIt': "• Renforce le goût savoureux\n• Agit avec les acides aminés\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût savoureux qui diffuse vite.",
    'watchOut': "• Il lui faut des acides aminés ou du glutamate pour briller\n• Une petite quantité suffit",
    'comparedWith[0].text': "L'inosinate est plus doux et typique du poisson.",
}

TECHNICAL['disodium_inosinate_e631'] = {
    'identity.shortDefinition': "Inosinate disodique (E631) : le sel de sodium de l'inosine monophosphate, un exhausteur de goût umami.",
    'primaryFunctions[0]': "Renforce le goût savoureux (umami) avec les acides aminés libres.",
    'primaryFunctions[1]': "Apporte un signal savoureux qui diffuse vite.",
    'mechanisms[0].summary': "Les nucléotides comme l'IMP et le GMP donnent le goût umami et amplifient fortement le goût du glutamate et des autres acides aminés libres ; plusieurs poissons réagissent à l'IMP comme à un stimulant alimentaire.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec, avec des acides aminés ou une base savoureuse.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la température d'ébullition pendant la durée d'une cuisson.",
    'finishedBaitEffects.summary': "Un goût savoureux qui diffuse vite.",
    'limitations[0]': "Agit le mieux avec le glutamate ou les acides aminés ; peu d'effet seul.",
    'limitations[1]': "Coûteux ; de petites doses suffisent.",
    'comparisons[0].summary': "Le guanylate est plus fort par gramme ; les deux sont en général vendus ensemble sous le nom de {{ingredient:nucleotides}}.",
}

PLAIN['disodium_inosinate_e631'] = {
    'whatIsIt': "Un exhausteur umami (E631).",
    'whyUseIt': "• Renforce le goût savoureux\n• Agit avec les acides aminés\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût savoureux qui diffuse vite.",
    'watchOut': "• Il lui faut des acides aminés ou du glutamate pour briller\n• Une petite quantité suffit",
    'comparedWith[0].text': "Le guanylate est plus fort ; on les utilise souvent ensemble.",
}

TECHNICAL['dmpt'] = {
    'identity.shortDefinition': "DMPT (diméthylpropiothétine) : un composé soufré issu d'algues marines, vendu comme poudre très soluble stimulant l'alimentation.",
    'primaryFunctions[0]': "Stimule fortement l'alimentation à faible dose.",
    'primaryFunctions[1]': "Apporte une note marine et soufrée.",
    'mechanisms[0].summary': "Comme la bétaïne, c'est un composé méthylé très soluble ; des essais en aquaculture rapportent de plus fortes réponses alimentaires chez plusieurs poissons, mais pour la carpe dans les appâts, les preuves sont surtout pratiques.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Signal gustatif à diffusion rapide et à l'odeur marine.",
    'limitations[0]': "Les preuves pour la carpe viennent surtout de la pratique ; prendre les promesses avec prudence.",
    'limitations[1]': "Une odeur forte en cas de surdosage.",
    'comparisons[0].summary': "La bétaïne est le classique bien étudié ; {{ingredient:dmpt}} s'utilise à plus faible dose et sent plus fort.",
}

PLAIN['dmpt'] = {
    'whatIsIt': "Un déclencheur d'alimentation soufré issu d'algues marines.",
    'whyUseIt': "• Un puissant déclencheur d'alimentation à petite dose\n• Apporte une note marine\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût marin à diffusion rapide.",
    'watchOut': "• Pour la carpe, les preuves viennent surtout de l'expérience des pêcheurs\n• Sent fort en cas de surdosage",
    'comparedWith[0].text': "La bétaïne est le choix le mieux étudié.",
}

TECHNICAL['dried_bread_powder'] = {
    'identity.shortDefinition': "Pain séché finement moulu ; un support léger qui se dégrade vite. Environ 12 pour cent de protéines et 3 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Allège le mélange et aide l'appât à se dégrader vite.",
    'primaryFunctions[1]': "Sert de support léger et bon marché.",
    'primaryFunctions[2]': "Absorbe les attractants liquides.",
    'mechanisms[0].summary': "L'amidon a été gélatinisé à la cuisson au four : la mie prend donc l'eau aussitôt et gonfle sans avoir besoin de la cuisson ; sa structure cuite est ouverte et se défait facilement.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les appâts à dégradation rapide, les pâtes et les mélanges de type amorce.",
    'doughEffects.summary': "Boit vite le liquide et rend la pâte tendre et légère ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de tenue à la cuisson ; l'appât reste tendre à moyen.",
    'finishedBaitEffects.summary': "Appâts légers qui prennent l'eau et se dégradent vite.",
    'limitations[0]': "Se dégrade vite : ni pour les longues sessions ni face aux poissons indésirables.",
    'limitations[1]': "Liaison faible ; en grande part, les appâts s'effritent.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} est grillée ; le pain séché en poudre est plus pâle et plus doux.",
}

PLAIN['dried_bread_powder'] = {
    'whatIsIt': "Pain séché finement moulu.",
    'whyUseIt': "• Aide les appâts à se dégrader vite\n• Support léger et bon marché\n• Absorbe les liquides",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et légère.",
    'duringCooking': "Prend peu à la cuisson.",
    'finishedBait': "Appâts légers qui se dégradent vite.",
    'watchOut': "• Se dégrade vite\n• Trop fait s'effriter les appâts",
    'comparedWith[0].text': "La chapelure fine est grillée.",
}

TECHNICAL['egg_albumin'] = {
    'identity.shortDefinition': "Blanc d'œuf séché : protéine d'œuf presque pure, surtout de l'ovalbumine, vendue en poudre fine.",
    'primaryFunctions[0]': "Lie la pâte et la fait prendre ferme à la chaleur.",
    'primaryFunctions[1]': "Durcit les appâts et leur peau.",
    'primaryFunctions[2]': "Aide à retenir l'air dans les pâtes légères pour pop-ups.",
    'mechanisms[0].summary': "Les protéines du blanc d'œuf se déplient et se lient entre elles quand on les chauffe vers 60 à 80 degrés Celsius, formant un gel ferme qui verrouille le mélange.",
    'practicalUses.summary': "S'utilise à environ 3 à 15 pour cent du mélange sec pour durcir les esches ou raffermir une base qui s'effrite ; une petite quantité suffit.",
    'doughEffects.summary': "Se dissout dans le liquide et rend la pâte un peu collante et plus cohésive.",
    'cookingEffects.summary': "Prend vite à la cuisson et donne une peau dure et caoutchouteuse ; des cuissons plus longues durcissent encore l'appât.",
    'finishedBaitEffects.summary': "Appâts durs et durables qui résistent aux écrevisses et aux petits poissons, au prix d'une dégradation plus lente.",
    'limitations[0]': "Trop rend les appâts caoutchouteux et lents à libérer l'attraction.",
    'comparisons[0].summary': "L'albumine prend à la chaleur et lie fortement à petite dose, tandis que {{ingredient:acid_casein}} apporte de la fermeté comme protéine de masse insoluble.",
}

PLAIN['egg_albumin'] = {
    'whatIsIt': "Blanc d'œuf séché : protéine d'œuf presque pure.",
    'whyUseIt': "• Lie la pâte\n• Durcit l'appât et sa peau\n• Aide les pâtes pour pop-ups à retenir l'air",
    'inTheDough': "Se dissout dans le liquide et rend la pâte un peu collante.",
    'duringCooking': "Prend vite à la cuisson en une peau dure et caoutchouteuse.",
    'finishedBait': "Appâts durs et durables que les écrevisses et les petits poissons laissent tranquilles.",
    'watchOut': "• Trop rend les appâts caoutchouteux et lents à libérer l'attraction",
    'comparedWith[0].text': "L'albumine colle et prend à la chaleur à petite dose ; la caséine acide apporte une masse ferme.",
}

TECHNICAL['egg_biscuit'] = {
    'identity.shortDefinition': "Biscuit aux œufs émietté ; un aliment d'élevage pour oiseaux, sucré et jaune. Environ 14 pour cent de protéines et 9 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} est du même genre avec un peu plus de protéines.",
}

PLAIN['egg_biscuit'] = {
    'whatIsIt': "Biscuit aux œufs sucré émietté. Environ 14 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le biscuit aux œufs pour oiseaux est du même genre, un peu plus riche.",
}

TECHNICAL['egg_compound'] = {
    'identity.shortDefinition': "Œuf entier séché enrichi en blanc d'œuf pour une prise plus forte ; environ 55 pour cent de protéines et 30 pour cent de matières grasses.",
    'primaryFunctions[0]': "Lie l'appât et le fait prendre plus ferme que l'œuf entier seul.",
    'primaryFunctions[1]': "Émulsionne les huiles et apporte matière grasse et protéines d'œuf.",
    'mechanisms[0].summary': "Le blanc d'œuf ajouté augmente la part de protéines qui coagulent à la chaleur : le gel formé à la cuisson est donc plus ferme qu'avec l'œuf entier seul.",
    'mechanisms[1].summary': "La partie jaune retient les huiles dans la pâte.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec, hydraté dans les œufs avant le roulage.",
    'doughEffects.summary': "Rend la pâte lisse et cohésive.",
    'cookingEffects.summary': "Prend ferme à la cuisson.",
    'finishedBaitEffects.summary': "Appâts fermes à la peau lisse.",
    'limitations[0]': "Bien l'hydrater avant le roulage.",
    'limitations[1]': "La matière grasse rassit : garder l'emballage bien fermé.",
    'comparisons[0].summary': "{{ingredient:whole_egg_powder}} a plus de matières grasses et prend moins ferme ; le composé prend plus dur.",
}

PLAIN['egg_compound'] = {
    'whatIsIt': "Œuf entier séché avec du blanc d'œuf en plus.",
    'whyUseIt': "• Prend plus ferme que l'œuf entier\n• Incorpore les huiles, apporte des protéines",
    'inTheDough': "L'incorporer d'abord aux œufs ; la pâte devient lisse.",
    'duringCooking': "Prend ferme.",
    'finishedBait': "Appâts fermes à la peau lisse.",
    'watchOut': "• Le laisser bien s'imbiber\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "L'œuf entier en poudre est plus gras et prend moins ferme.",
}

TECHNICAL['egg_protein_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat de protéine d'œuf : blanc d'œuf hydrolysé par voie enzymatique, environ 80 pour cent de protéines, vendu sous forme de peptides solubles.",
    'primaryFunctions[0]': "Apporte des peptides d'œuf solubles qui diffusent vite.",
    'primaryFunctions[1]': "Augmente les protéines sans raffermir l'appât.",
    'mechanisms[0].summary': "Les enzymes découpent les protéines de l'œuf en peptides courts qui se dissolvent et ne coagulent plus à la chaleur : il diffuse donc mais ne lie pas.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout et rend la pâte un peu collante.",
    'cookingEffects.summary': "Ne fait rien prendre : contrairement au blanc d'œuf, il ne raffermit pas l'appât.",
    'finishedBaitEffects.summary': "Diffusion rapide de peptides ; l'appât est plus tendre qu'avec le blanc d'œuf.",
    'limitations[0]': "Ne lie pas : garder assez de protéines qui prennent dans le mélange.",
    'limitations[1]': "Hygroscopique : garder l'emballage bien fermé.",
    'comparisons[0].summary': "L'albumine d'œuf prend dur à la cuisson ; {{ingredient:egg_protein_hydrolysate}} diffuse à la place.",
}

PLAIN['egg_protein_hydrolysate'] = {
    'whatIsIt': "Blanc d'œuf dégradé en morceaux solubles.",
    'whyUseIt': "• Peptides d'œuf à diffusion rapide\n• Des protéines sans dureté en plus\n• 2–15 % du mélange sec",
    'inTheDough': "Se dissout et rend la pâte un peu collante.",
    'duringCooking': "Ne prend pas à la cuisson.",
    'finishedBait': "Appâts plus tendres qui diffusent bien.",
    'watchOut': "• Ne lie pas\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "L'albumine d'œuf prend dur ; celui-ci diffuse.",
}

TECHNICAL['egg_white_powder'] = {
    'identity.shortDefinition': "Blanc d'œuf de poule séché par atomisation ; environ 80 pour cent de protéines, se dissout facilement.",
    'primaryFunctions[0]': "Lie très fortement et fait prendre l'appât dur à la cuisson.",
    'primaryFunctions[1]': "Durcit les esches et leur peau.",
    'primaryFunctions[2]': "Retient l'air dans les pâtes légères pour pop-ups.",
    'mechanisms[0].summary': "L'ovalbumine et les autres protéines du blanc d'œuf se déplient et se lient en un gel ferme quand on les chauffe vers 62 à 80 degrés Celsius.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec pour durcir les appâts ou raffermir une base qui s'effrite.",
    'doughEffects.summary': "Se dissout vite et rend la pâte collante et cohésive.",
    'cookingEffects.summary': "Prend vite et dur à la cuisson.",
    'finishedBaitEffects.summary': "Appâts durs et durables qui résistent aux poissons indésirables.",
    'limitations[0]': "Trop rend les appâts caoutchouteux et lents à libérer.",
    'limitations[1]': "Liant puissant : procéder par petits pas pour ajuster.",
    'comparisons[0].summary': "{{ingredient:egg_albumin}} est la même protéine de blanc d'œuf ; la poudre atomisée se dissout plus facilement que certaines albumines en granulés.",
}

PLAIN['egg_white_powder'] = {
    'whatIsIt': "Blanc d'œuf séché, environ 80 pour cent de protéines.",
    'whyUseIt': "• Lie très fortement\n• Durcit les appâts et leur peau\n• Aide les pâtes pour pop-ups à retenir l'air",
    'inTheDough': "Se dissout vite ; la pâte devient collante et se tient.",
    'duringCooking': "Prend vite et dur.",
    'finishedBait': "Appâts durs et durables.",
    'watchOut': "• Trop donne des appâts caoutchouteux\n• Ajuster par petits pas",
    'comparedWith[0].text': "L'albumine d'œuf est la même protéine ; la poudre se dissout plus facilement.",
}

TECHNICAL['egg_yolk_powder'] = {
    'identity.shortDefinition': "Jaune d'œuf séché par atomisation ; environ 33 pour cent de protéines et 58 pour cent de matières grasses, naturellement émulsifiant.",
    'primaryFunctions[0]': "Émulsionne les huiles dans la pâte.",
    'primaryFunctions[1]': "Colore l'appât en jaune et l'enrichit en matière grasse.",
    'primaryFunctions[2]': "Ne prend que faiblement.",
    'mechanisms[0].summary': "Les phospholipides (lécithine) et les lipoprotéines du jaune tiennent les gouttelettes d'huile dispersées dans l'eau de la pâte.",
    'mechanisms[1].summary': "Les protéines du jaune prennent à la chaleur, mais la forte part de matière grasse garde le gel tendre.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les appâts huileux et crémeux.",
    'doughEffects.summary': "Rend la pâte riche, souple et un peu grasse.",
    'cookingEffects.summary': "Prend tendre à la cuisson.",
    'finishedBaitEffects.summary': "Appâts jaunes tendres et riches.",
    'limitations[0]': "Prise faible : l'associer à un liant.",
    'limitations[1]': "Riche en matières grasses : il rassit ; le garder au frais dans un emballage bien fermé.",
    'comparisons[0].summary': "{{ingredient:whole_egg_powder}} lie bien mieux ; le jaune en poudre sert à émulsionner et à enrichir.",
}

PLAIN['egg_yolk_powder'] = {
    'whatIsIt': "Jaune d'œuf séché : environ 58 pour cent de matières grasses.",
    'whyUseIt': "• Incorpore les huiles à la pâte\n• Couleur jaune et richesse\n• Une prise légère seulement",
    'inTheDough': "Rend la pâte riche, souple et un peu grasse.",
    'duringCooking': "Prend tendre.",
    'finishedBait': "Appâts jaunes tendres et riches.",
    'watchOut': "• L'associer à un liant\n• Rassit : garder l'emballage bien fermé",
    'comparedWith[0].text': "L'œuf entier en poudre lie bien mieux.",
}

TECHNICAL['eggfood_birdfood_coarse'] = {
    'identity.shortDefinition': "Pâtée aux œufs grossière et friable pour oiseaux de cage : miel, œuf et biscuit. Environ 16 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_fine}} est plus fine et se roule plus lisse.",
}

PLAIN['eggfood_birdfood_coarse'] = {
    'whatIsIt': "Pâtée aux œufs grossière et friable pour oiseaux de cage. Environ 16 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "La qualité fine se roule plus lisse.",
}

TECHNICAL['eggfood_birdfood_fine'] = {
    'identity.shortDefinition': "Pâtée aux œufs fine et humide pour oiseaux de cage : miel, œuf et biscuit. Environ 17 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_coarse}} est la qualité friable et plus grossière, et donne un appât plus ouvert.",
}

PLAIN['eggfood_birdfood_fine'] = {
    'whatIsIt': "Pâtée aux œufs fine et humide pour oiseaux de cage. Environ 17 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "La qualité grossière est plus ouverte.",
}

TECHNICAL['electrolyte_mineral_blend'] = {
    'identity.shortDefinition': "Mélange minéral d'électrolytes : chlorures solubles de sodium, de potassium et de magnésium.",
    'primaryFunctions[0]': "Apporte des minéraux solubles et une diffusion salée.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Les sels se dissolvent, diffusent vite et abaissent un peu l'activité de l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Les minéraux ne sont pas touchés par la cuisson.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "Compte dans le sel total de l'appât.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le sel marin est surtout du chlorure de sodium ; {{ingredient:electrolyte_mineral_blend}} apporte plus de potassium et de magnésium.",
}

PLAIN['electrolyte_mineral_blend'] = {
    'whatIsIt': "Sels minéraux solubles.",
    'whyUseIt': "• Apporte des minéraux solubles et une diffusion salée.\n• Complète la nutrition des appâts de longue durée\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• Il ajoute du sel\n• Aucune attraction propre",
    'comparedWith[0].text': "Le sel marin est surtout du sel ordinaire.",
}

TECHNICAL['enzyme_protein_ppd'] = {
    'identity.shortDefinition': "Poudre de protéines marines de marque prédigérées par des enzymes (PPD), pour une libération rapide des acides aminés. Environ 75 pour cent de protéines et 8 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "La prédigestion enzymatique laisse une grande partie de la protéine sous forme de peptides solubles et d'acides aminés libres ; la fiche technique du producteur indique dans quelle mesure.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte nettement plus tendre et plus collante que la même quantité de farine de poisson ; elle lie faiblement.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:predigested_marine_meal}} est une protéine de poisson prédigérée de marque comparable, un peu plus riche en protéines ; les deux s'utilisent de la même façon.",
}

PLAIN['enzyme_protein_ppd'] = {
    'whatIsIt': "Une poudre de protéines marines de marque prédigérées par des enzymes (PPD). Environ 75 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte plus tendre et plus collante qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "Le CPSP 90 est un produit comparable.",
}

TECHNICAL['enzyme_treated_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson traitée aux protéases pour ouvrir la protéine ; elle diffuse et se digère plus vite. Environ 70 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "Le traitement aux protéases découpe une partie de la protéine en peptides ; la solubilité reste modérée, et la plus grande partie de la farine se comporte donc encore comme une farine de poisson.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte un peu plus tendre que la même quantité de farine de poisson ; elle ne lie que modérément.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:hydrolysed_fishmeal}} est plus dégradée et plus soluble ; la farine traitée aux enzymes reste plus proche d'une farine de poisson ordinaire.",
}

PLAIN['enzyme_treated_fishmeal'] = {
    'whatIsIt': "Farine de poisson traitée aux enzymes pour ouvrir la protéine. Environ 70 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte un peu plus tendre qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson hydrolysée est plus soluble.",
}

TECHNICAL['enzyme_treated_liver'] = {
    'identity.shortDefinition': "Foie traité aux enzymes : foie en poudre traité aux protéases ; environ 65 pour cent de protéines et 10 pour cent de matières grasses, plus soluble que le foie ordinaire.",
    'primaryFunctions[0]': "Apporte une attraction savoureuse de foie, à libération plus rapide que le foie ordinaire.",
    'primaryFunctions[1]': "Augmente les protéines.",
    'mechanisms[0].summary': "Un traitement partiel aux protéases libère des peptides et des acides aminés : une plus grande part se dissout qu'avec le foie ordinaire, tandis qu'une partie prend encore.",
    'practicalUses.summary': "2 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout en partie ; la pâte devient un peu collante.",
    'cookingEffects.summary': "Une partie prend ; une partie est lessivée.",
    'finishedBaitEffects.summary': "Appâts savoureux qui diffusent plus vite qu'avec le foie ordinaire.",
    'limitations[0]': "La matière grasse s'oxyde : garder au frais dans un emballage bien fermé.",
    'limitations[1]': "L'intensité du traitement diffère selon les produits.",
    'comparisons[0].summary': "Le foie en poudre ordinaire libère lentement ; {{ingredient:enzyme_treated_liver}} se situe entre lui et un hydrolysat complet.",
}

PLAIN['enzyme_treated_liver'] = {
    'whatIsIt': "Foie en poudre partiellement dégradé par des enzymes.",
    'whyUseIt': "• Attraction savoureuse de foie\n• Diffuse plus vite que le foie ordinaire\n• 2–10 % du mélange sec",
    'inTheDough': "Un peu collant.",
    'duringCooking': "Prend en partie, part en partie à l'eau.",
    'finishedBait': "Appâts savoureux à diffusion plus rapide.",
    'watchOut': "• Garder au frais dans un emballage bien fermé\n• Les produits diffèrent",
    'comparedWith[0].text': "Le foie en poudre ordinaire diffuse plus lentement.",
}

TECHNICAL['ethanol_feed_grade'] = {
    'identity.shortDefinition': "Éthanol de qualité alimentaire ou fourragère, un solvant volatil (environ 0,79 g/ml) qui sert à dissoudre et porter les arômes concentrés.",
    'primaryFunctions[0]': "Dissout les composés aromatiques qui ne se mélangent pas à l'eau.",
    'primaryFunctions[1]': "Répartit un arôme régulièrement dans les ingrédients liquides avant d'ajouter les poudres.",
    'mechanisms[0].summary': "L'éthanol dissout les molécules aromatiques polaires comme apolaires et se mélange à l'eau : il amène donc l'arôme liposoluble dans la partie aqueuse de la pâte.",
    'mechanisms[1].summary': "Il bout vers 78 degrés Celsius : la plus grande partie quitte donc l'appât pendant la cuisson ou le séchage.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,2 à 1 pour cent du mélange sec (2 à 10 ml par kg), en général comme support d'un arôme plutôt que seul.",
    'doughEffects.summary': "Fluidifie un peu le liquide et disperse les arômes ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "S'évapore en grande partie à la cuisson, en emportant une partie de l'arôme le plus volatil.",
    'finishedBaitEffects.summary': "Il reste peu d'éthanol dans un appât cuit et séché à l'air.",
    'limitations[0]': "Inflammable : le tenir loin des flammes nues et des plaques chauffantes.",
    'limitations[1]': "Une forte odeur d'alcool en cas de surdosage dans une pâte non cuite.",
    'comparisons[0].summary': "Le propylène glycol est un support qui reste dans l'appât ; {{ingredient:ethanol_feed_grade}} s'évapore et laisse l'arôme derrière lui.",
}

PLAIN['ethanol_feed_grade'] = {
    'whatIsIt': "Alcool pur de qualité alimentaire, qui sert à dissoudre les arômes.",
    'whyUseIt': "• Dissout les arômes qui ne se mélangent pas à l'eau\n• Répartit l'arôme régulièrement\n• 2–10 ml par kg de mélange sec",
    'inTheDough': "Aide l'arôme à se répartir ; ne change pas la liaison.",
    'duringCooking': "Part en grande partie à la cuisson et laisse l'arôme.",
    'finishedBait': "Il ne reste presque pas d'alcool dans un appât cuit.",
    'watchOut': "• Inflammable\n• Trop donne une odeur d'alcool dans les appâts en pâte",
    'comparedWith[0].text': "Le propylène glycol reste dans l'appât ; l'éthanol s'évapore à la cuisson.",
}

TECHNICAL['ethyl_maltol'] = {
    'identity.shortDefinition': "Éthyl maltol : un composé aromatique cristallin à l'odeur forte de barbe à papa et de caramel, utilisé comme exhausteur d'arôme sucré.",
    'primaryFunctions[0]': "Apporte et arrondit un arôme sucré de caramel et de bonbon.",
    'primaryFunctions[1]': "Renforce les arômes fruités et crème à très faible dose.",
    'mechanisms[0].summary': "C'est un composé aromatique puissant que l'on perçoit comme sucré ; il renforce les arômes sucrés sans ajouter de sucre.",
    'practicalUses.summary': "0,02 à 0,2 pour cent du mélange sec, dissous dans les liquides.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Résiste assez bien à la chaleur ; une partie de l'arôme part avec la vapeur.",
    'finishedBaitEffects.summary': "Un arôme sucré de bonbon.",
    'limitations[0]': "Un surdosage donne une note écœurante de sucre brûlé.",
    'limitations[1]': "Ne se dissout que modérément dans l'eau froide ; le dissoudre dans un liquide tiède ou dans l'arôme.",
    'comparisons[0].summary': "Le sucralose apporte le goût sucré ; {{ingredient:ethyl_maltol}} apporte l'odeur sucrée.",
}

PLAIN['ethyl_maltol'] = {
    'whatIsIt': "Un exhausteur d'arôme sucré à l'odeur de barbe à papa.",
    'whyUseIt': "• Apporte une odeur sucrée de caramel\n• Renforce les arômes fruités et crème\n• 0,02–0,2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson.",
    'finishedBait': "Une odeur sucrée de bonbon.",
    'watchOut': "• Trop sent le brûlé et devient écœurant\n• Le dissoudre dans un liquide tiède",
    'comparedWith[0].text': "Le sucralose sucre le goût ; l'éthyl maltol sucre l'odeur.",
}

TECHNICAL['extruded_full_fat_soy_meal'] = {
    'identity.shortDefinition': "Tourteau de soja entier extrudé ; cuit sous pression, digeste et riche en matières grasses. Environ 36 pour cent de protéines et 19 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte une protéine végétale (36 pour cent) au meilleur équilibre en acides aminés des légumineuses courantes.",
    'primaryFunctions[1]': "Apporte de l'huile de soja pour l'énergie et un goût riche, sucré et de noisette.",
    'primaryFunctions[2]': "Lie modérément et prend bien l'eau.",
    'mechanisms[0].summary': "La protéine de soja est riche en lysine mais limitée en méthionine ; l'huile reste dans la farine.",
    'mechanisms[1].summary': "Le soja cru contient des inhibiteurs de trypsine et un goût vert de légumineuse ; la cuisson-extrusion inactive la plupart des inhibiteurs et adoucit le goût.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les bases à la farine de poisson, à la pâtée pour oiseaux et aux fruits secs, comme protéine meilleur marché.",
    'doughEffects.summary': "Absorbe pas mal de liquide et donne une pâte lisse, riche et un peu huileuse.",
    'cookingEffects.summary': "Se raffermit avec l'œuf à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes à la diffusion sucrée, de noisette et de haricot, avec un peu d'huile.",
    'limitations[0]': "Pauvre en méthionine : l'associer à une protéine animale.",
    'limitations[1]': "L'huile vieillit avec le temps : la garder au frais.",
    'limitations[2]': "De fortes parts donnent des appâts denses et lourds.",
    'comparisons[0].summary': "{{ingredient:soya_flour_full_fat}} est une farine plus fine de même composition ; le tourteau extrudé est plus grossier et plus complètement cuit.",
}

PLAIN['extruded_full_fat_soy_meal'] = {
    'whatIsIt': "Tourteau de soja entier extrudé : cuit et digeste. Environ 36 pour cent de protéines et 19 pour cent de matières grasses.",
    'whyUseIt': "• Protéine végétale avantageuse\n• Huile de soja et un goût riche de noisette\n• Lie modérément",
    'inTheDough': "Absorbe pas mal de liquide ; la pâte est lisse et un peu huileuse.",
    'duringCooking': "Se raffermit avec l'œuf.",
    'finishedBait': "Appâts moyennement fermes à la diffusion sucrée de noisette.",
    'watchOut': "• L'associer à une protéine animale\n• Au frais : l'huile vieillit\n• De fortes parts donnent des appâts denses",
    'comparedWith[0].text': "La farine de soja entier est plus fine.",
}

TECHNICAL['fenugreek'] = {
    'identity.shortDefinition': "Graines entières de fenugrec à l'arôme d'érable et de curry. Environ 23 pour cent de protéines et 10 pour cent de fibres telles que livrées.",
    'primaryFunctions[0]': "Apporte un fort arôme d'érable et de curry qui diffuse bien.",
    'primaryFunctions[1]': "Donne un caractère épicé et savoureux aux appâts à la pâtée pour oiseaux et aux épices.",
    'mechanisms[0].summary': "Son arôme vient surtout du sotolon, qui sent l'érable et le curry à très faible concentration et se dissout dans l'eau.",
    'mechanisms[1].summary': "L'enveloppe de la graine contient une gomme de galactomannane qui gonfle dans l'eau.",
    'practicalUses.summary': "S'utilise à 1 à 10 pour cent du mélange sec ; faire tremper ou cuire d'abord les graines entières.",
    'doughEffects.summary': "Les graines entières restent en particules ; elles gonflent et ramollissent au trempage.",
    'cookingEffects.summary': "L'arôme se renforce à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte, épicée et sucrée.",
    'limitations[0]': "Arôme puissant : un surdosage domine tout le reste.",
    'limitations[1]': "Un peu amer à forte dose.",
    'comparisons[0].summary': "{{ingredient:fenugreek_powder}} libère son arôme plus vite et se mélange régulièrement ; les graines entières diffusent plus lentement et ajoutent des particules.",
}

PLAIN['fenugreek'] = {
    'whatIsIt': "Graines entières de fenugrec à l'arôme d'érable et de curry.",
    'whyUseIt': "• Forte odeur d'érable et de curry qui diffuse bien\n• Caractère épicé et savoureux",
    'inTheDough': "Faire tremper d'abord les graines entières ; elles ramollissent et gonflent.",
    'duringCooking': "L'odeur se renforce à la cuisson.",
    'finishedBait': "Appâts à la diffusion forte, épicée et sucrée.",
    'watchOut': "• Une petite quantité suffit\n• Amer en grande quantité",
    'comparedWith[0].text': "La poudre diffuse plus vite et se mélange régulièrement.",
}

TECHNICAL['fenugreek_powder'] = {
    'identity.shortDefinition': "Graines de fenugrec moulues ; fort arôme d'érable et de curry. Environ 23 pour cent de protéines et 10 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fort arôme d'érable et de curry qui diffuse bien.",
    'primaryFunctions[1]': "Donne un caractère épicé et savoureux aux appâts à la pâtée pour oiseaux et aux épices.",
    'mechanisms[0].summary': "Son arôme vient surtout du sotolon, qui sent l'érable et le curry à très faible concentration et se dissout dans l'eau.",
    'mechanisms[1].summary': "L'enveloppe de la graine contient une gomme de galactomannane qui gonfle dans l'eau.",
    'practicalUses.summary': "S'utilise à 1 à 5 pour cent du mélange sec ; une petite quantité suffit.",
    'doughEffects.summary': "Prend un peu de liquide et épaissit légèrement ; peu d'effet à faible dose.",
    'cookingEffects.summary': "L'arôme se renforce à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte, épicée et sucrée.",
    'limitations[0]': "Arôme puissant : un surdosage domine tout le reste.",
    'limitations[1]': "Un peu amer à forte dose.",
    'comparisons[0].summary': "{{ingredient:fenugreek}} (entières) diffusent plus lentement et ajoutent des particules.",
}

PLAIN['fenugreek_powder'] = {
    'whatIsIt': "Graines de fenugrec moulues au fort arôme d'érable et de curry.",
    'whyUseIt': "• Forte odeur d'érable et de curry qui diffuse bien\n• Caractère épicé et savoureux",
    'inTheDough': "Peu d'effet sur la pâte à petite dose.",
    'duringCooking': "L'odeur se renforce à la cuisson.",
    'finishedBait': "Appâts à la diffusion forte, épicée et sucrée.",
    'watchOut': "• Une petite quantité suffit\n• Amer en grande quantité",
    'comparedWith[0].text': "Les graines entières diffusent plus lentement.",
}

TECHNICAL['fermented_fish_extract'] = {
    'identity.shortDefinition': "Extrait de poisson fermenté liquide ; fort, savoureux et très soluble. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble et savoureux de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "La fermentation dégrade la protéine de poisson en acides aminés libres et forme des amines et des acides à l'odeur forte, tous dissous.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_sauce_powder}} est l'équivalent séché et salé pour le mélange sec.",
}

PLAIN['fermented_fish_extract'] = {
    'whatIsIt': "Un extrait de poisson fermenté liquide et fort.",
    'whyUseIt': "• Goût de poisson savoureux et rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "La sauce de poisson en poudre est l'équivalent sec.",
}

TECHNICAL['fermented_fish_powder'] = {
    'identity.shortDefinition': "Poisson fermenté séché, à la protéine en partie prédigérée et à l'arôme très fort. Environ 60 pour cent de protéines et 6 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "La fermentation dégrade une partie de la protéine en acides aminés libres et donne des amines et des acides à l'odeur forte.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte un peu plus tendre que la même quantité de farine de poisson ; il lie faiblement.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:fermented_fishmeal}} est une farine fermentée plus douce ; la poudre sent plus fort et est plus soluble.",
}

PLAIN['fermented_fish_powder'] = {
    'whatIsIt': "Poisson fermenté séché à l'arôme très fort. Environ 60 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte un peu plus tendre qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson fermentée est plus douce.",
}

TECHNICAL['fermented_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson fermentée par des bactéries lactiques ; acidulée, à la protéine en partie prédigérée. Environ 65 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "Les bactéries lactiques abaissent le pH et leurs enzymes dégradent en partie la protéine, ce qui donne des acides aminés libres et une note acidulée.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte un peu plus tendre que la même quantité de farine de poisson ; elle ne lie que modérément.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:fishmeal}} standard a un goût neutre et diffuse lentement ; la farine fermentée est acidulée et diffuse plus vite.",
}

PLAIN['fermented_fishmeal'] = {
    'whatIsIt': "Farine de poisson fermentée par des bactéries lactiques. Environ 65 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte un peu plus tendre qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson ordinaire est plus douce et plus lente ; celle-ci est acidulée et plus rapide.",
}

TECHNICAL['fermented_grain_liquid'] = {
    'identity.shortDefinition': "Jus de céréales fermentées ; acide, au goût de levure et soluble.",
    'primaryFunctions[0]': "Apporte un goût fermenté, acide et de levure.",
    'primaryFunctions[1]': "Diffuse vite hors de l'appât.",
    'mechanisms[0].summary': "Les levures et les bactéries lactiques fermentent les sucres des céréales en acides, alcools et composés aromatiques, et libèrent quelques acides aminés.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion fermentée, acide et au goût de levure.",
    'limitations[0]': "Souvent salé : trop rend les appâts âpres.",
    'limitations[1]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:csl}} est une liqueur de trempage du maïs plus riche en protéines ; le jus de céréales est plus léger et a plus le goût de levure.",
}

PLAIN['fermented_grain_liquid'] = {
    'whatIsIt': "Jus de céréales fermentées ; acide, au goût de levure.",
    'whyUseIt': "• Goût fermenté, acide et de levure\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Appâts à la diffusion fermentée, acide et au goût de levure.",
    'watchOut': "• Souvent salé : en mettre peu\n• Les produits varient",
    'comparedWith[0].text': "Le CSL est plus riche en protéines.",
}

TECHNICAL['fermented_shrimp_paste'] = {
    'identity.shortDefinition': "Crevettes moulues, fermentées et salées, en pâte ; très fortes. Environ 25 pour cent de protéines telle que livrée ; salée.",
    'primaryFunctions[0]': "Apporte, en très petite part, une note de crevette fermentée forte et savoureuse.",
    'primaryFunctions[1]': "Renforce les profils de goût crustacés et épicés.",
    'mechanisms[0].summary': "Les crevettes salées fermentent pendant des semaines ; leurs propres enzymes et les microbes dégradent les protéines en acides aminés libres, surtout le glutamate, et produisent des amines à l'odeur forte.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 0,5 à 3 pour cent du mélange sec ; l'émietter et la disperser dans les œufs ou les liquides avant de mélanger, sinon elle laisse des grumeaux.",
    'doughEffects.summary': "Se disperse dans le liquide et change à peine la pâte en si petites quantités.",
    'cookingEffects.summary': "L'odeur s'adoucit un peu à la cuisson mais reste forte.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse et forte.",
    'limitations[0]': "Très salée et forte : un surdosage rend l'appât âpre.",
    'limitations[1]': "Les grumeaux font des points trop concentrés si elle n'est pas dispersée d'abord.",
    'comparisons[0].summary': "{{ingredient:belachan_shrimp_paste}} est la forme séchée en bloc, avec plus de protéines et une odeur plus forte.",
}

PLAIN['fermented_shrimp_paste'] = {
    'whatIsIt': "Crevettes moulues et fermentées, en pâte.",
    'whyUseIt': "• Note de crevette forte et savoureuse\n• Renforce les appâts aux crustacés et épicés",
    'inTheDough': "La mélanger d'abord aux œufs ; en petite quantité, elle ne change pas la pâte.",
    'duringCooking': "L'odeur s'adoucit un peu mais reste forte.",
    'finishedBait': "Une diffusion savoureuse et forte.",
    'watchOut': "• Très salée et forte : en mettre peu\n• Écraser les grumeaux avant de mélanger",
    'comparedWith[0].text': "Le belachan est la forme en bloc, plus sèche et plus forte.",
}

TECHNICAL['fermented_soy_extract'] = {
    'identity.shortDefinition': "Extrait liquide de soja fermenté ; une note umami profonde et savoureuse.",
    'primaryFunctions[0]': "Apporte un goût fermenté, savoureux et umami.",
    'primaryFunctions[1]': "Diffuse vite hors de l'appât.",
    'mechanisms[0].summary': "Moisissures et bactéries dégradent la protéine de soja en acides aminés libres, surtout le glutamate, qui donnent le goût umami.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion fermentée, savoureuse et umami.",
    'limitations[0]': "Souvent salé : trop rend les appâts âpres.",
    'limitations[1]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:koji_fermented_grain_extract}} ajoute du riz fermenté pour une note plus sucrée.",
}

PLAIN['fermented_soy_extract'] = {
    'whatIsIt': "Un extrait liquide de soja fermenté ; umami profond.",
    'whyUseIt': "• Goût fermenté, savoureux et umami\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Appâts à la diffusion fermentée, savoureuse et umami.",
    'watchOut': "• Souvent salé : en mettre peu\n• Les produits varient",
    'comparedWith[0].text': "L'extrait au koji est plus sucré.",
}

TECHNICAL['fermented_soybean_powder'] = {
    'identity.shortDefinition': "Tourteau de soja fermenté par des bactéries ; en partie prédigéré et acidulé. Environ 48 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte une protéine végétale plus digeste que le tourteau de soja ordinaire.",
    'primaryFunctions[1]': "Apporte une note fermentée, acidulée et savoureuse qui diffuse plus vite.",
    'mechanisms[0].summary': "La fermentation bactérienne dégrade une partie de la protéine en peptides et en acides aminés libres, et une bonne partie des inhibiteurs de trypsine et des sucres indigestes du soja cru.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les bases savoureuses et à la farine de poisson.",
    'doughEffects.summary': "Prend le liquide et donne une pâte un peu plus tendre que la farine de soja ordinaire.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; la note acidulée s'adoucit à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes à la diffusion savoureuse et acidulée.",
    'limitations[0]': "Pauvre en méthionine comme tout soja.",
    'limitations[1]': "L'odeur fermentée ne plaît pas à tous dans les appâts sucrés.",
    'comparisons[0].summary': "{{ingredient:soya_flour}} est du soja toasté ordinaire ; le tourteau fermenté est plus digeste, plus soluble et plus savoureux.",
}

PLAIN['fermented_soybean_powder'] = {
    'whatIsIt': "Tourteau de soja fermenté : acidulé et plus digeste. Environ 48 pour cent de protéines.",
    'whyUseIt': "• Plus digeste que le soja ordinaire\n• Diffusion acidulée et savoureuse",
    'inTheDough': "Donne une pâte un peu plus tendre que la farine de soja.",
    'duringCooking': "Se raffermit avec l'œuf ; l'acidité s'adoucit.",
    'finishedBait': "Appâts fermes à la diffusion savoureuse et acidulée.",
    'watchOut': "• L'associer à une protéine animale\n• Convient mieux aux appâts savoureux qu'aux sucrés",
    'comparedWith[0].text': "La farine de soja est ordinaire ; celui-ci est plus digeste et plus savoureux.",
}

TECHNICAL['fine_bread_meal'] = {
    'identity.shortDefinition': "Chapelure grillée fine ; un support à dégradation rapide pour les mélanges de type amorce. Environ 11 pour cent de protéines et 3 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Allège le mélange et aide l'appât à se dégrader vite.",
    'primaryFunctions[1]': "Sert de support léger et bon marché.",
    'primaryFunctions[2]': "Absorbe les attractants liquides.",
    'mechanisms[0].summary': "L'amidon a été gélatinisé à la cuisson au four : la mie prend donc l'eau aussitôt et gonfle sans avoir besoin de la cuisson ; sa structure cuite est ouverte et se défait facilement.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les appâts à dégradation rapide, les pâtes et les mélanges de type amorce.",
    'doughEffects.summary': "Boit vite le liquide et rend la pâte tendre et légère ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de tenue à la cuisson ; l'appât reste tendre à moyen.",
    'finishedBaitEffects.summary': "Appâts légers qui prennent l'eau et se dégradent vite.",
    'limitations[0]': "Se dégrade vite : ni pour les longues sessions ni face aux poissons indésirables.",
    'limitations[1]': "Liaison faible ; en grande part, les appâts s'effritent.",
    'comparisons[0].summary': "{{ingredient:coarse_bread_crumb}} ouvre davantage la texture et lie moins.",
}

PLAIN['fine_bread_meal'] = {
    'whatIsIt': "Chapelure grillée fine.",
    'whyUseIt': "• Aide les appâts à se dégrader vite\n• Support léger et bon marché\n• Absorbe les liquides",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et légère.",
    'duringCooking': "Prend peu à la cuisson.",
    'finishedBait': "Appâts légers qui se dégradent vite.",
    'watchOut': "• Se dégrade vite\n• Trop fait s'effriter les appâts",
    'comparedWith[0].text': "La chapelure grossière est plus ouverte.",
}

TECHNICAL['fine_calcium_carbonate'] = {
    'identity.shortDefinition': "Carbonate de calcium fin : carbonate de calcium micronisé ; une charge minérale blanche et dense.",
    'primaryFunctions[0]': "Fait couler les esches et les tient au fond.",
    'primaryFunctions[1]': "Équilibre la flottabilité des ingrédients pour pop-ups.",
    'mechanisms[0].summary': "Le carbonate de calcium micronisé est dense et insoluble au pH de l'appât ; dans un appât acide, il neutralise l'acide.",
    'practicalUses.summary': "1 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Alourdit la pâte et l'assèche un peu ; il ne lie pas.",
    'cookingEffects.summary': "Insensible à la cuisson.",
    'finishedBaitEffects.summary': "Esches plus lourdes qui coulent plus vite et reposent fermement sur le fond.",
    'limitations[0]': "Il neutralise les acides, ce qui affaiblit les conservateurs acides.",
    'limitations[1]': "Aucune valeur nutritive ; à réserver aux esches et aux petites doses.",
    'comparisons[0].summary': "La poudre de coquille est plus grossière ; {{ingredient:fine_calcium_carbonate}} est lisse et blanchit la pâte.",
}

PLAIN['fine_calcium_carbonate'] = {
    'whatIsIt': "Une poudre minérale fine et blanche.",
    'whyUseIt': "• Fait couler les esches\n• Équilibre les pop-ups\n• 1–10 % du mélange sec",
    'inTheDough': "Rend la pâte plus lourde et un peu plus sèche.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Appâts plus lourds qui coulent et restent en place.",
    'watchOut': "• Annule les conservateurs acides\n• Aucune valeur nutritive",
    'comparedWith[0].text': "La poudre de coquille est granuleuse.",
}

TECHNICAL['fish_amino_compound'] = {
    'identity.shortDefinition': "Acides aminés libres d'origine poisson sous forme liquide.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût de poisson.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} apporte des peptides en plus des acides aminés et se dose plus haut ; le complexe est plus concentré en acides aminés libres.",
}

PLAIN['fish_amino_compound'] = {
    'whatIsIt': "Acides aminés libres d'origine poisson sous forme liquide.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil poisson",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "L'hydrolysat de poisson apporte aussi des peptides.",
}

TECHNICAL['fish_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat liquide de poisson entier stabilisé à l'acide, un additif classique pour trempages et pâtes. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate_powder}} est la forme séchée, dosée avec le mélange sec et bien plus forte par gramme.",
}

PLAIN['fish_hydrolysate'] = {
    'whatIsIt': "Un hydrolysat liquide classique de poisson entier, conservé à l'acide.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "La poudre va dans le mélange sec et est plus forte par gramme.",
}

TECHNICAL['fish_hydrolysate_powder'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique de protéines de poisson séché par atomisation ; peptides très solubles. Environ 80 pour cent de protéines et 4 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Libère un goût de poisson rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} est la forme liquide et compte avec les ingrédients liquides ; la poudre est plus concentrée et se dose avec le mélange sec.",
}

PLAIN['fish_hydrolysate_powder'] = {
    'whatIsIt': "Protéine de poisson dégradée par des enzymes et séchée par atomisation. Environ 80 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de poisson rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "L'hydrolysat liquide va avec les ingrédients liquides ; la poudre est plus forte par gramme.",
}

TECHNICAL['fish_oil'] = {
    'identity.shortDefinition': "Huile de poisson : huile raffinée d'anchois et de sardine, riche en acides gras oméga-3 EPA et DHA.",
    'primaryFunctions[0]': "Apporte un arôme général de poisson et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 50 ml par kg de mélange sec, fouettée dans les œufs, comme huile d'énergie et de support des appâts marins ; rester bas en eau froide, quand les poissons mangent moins et qu'un appât huileux diffuse plus lentement.",
    'doughEffects.summary': "À environ un pour cent du mélange, elle enrobe les particules, rend la pâte plus lisse et un peu glissante et permet un peu moins d'œuf ; beaucoup plus, et la pâte s'étale et se fendille au roulage.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Le raffinage enlève une partie de l'odeur.",
    'comparisons[0].summary': "L'huile de saumon a une odeur plus douce ; {{ingredient:fish_oil}} est l'huile marine courante et économique.",
}

PLAIN['fish_oil'] = {
    'whatIsIt': "Huile raffinée de petits poissons comme l'anchois et la sardine.",
    'whyUseIt': "• Apporte un arôme général de poisson\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Lisse et un peu glissante ; beaucoup plus, et la pâte s'étale.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Raffinée : odeur plus douce",
    'comparedWith[0].text': "L'huile de saumon sent plus doux.",
}

TECHNICAL['fish_protein_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique liquide de protéines de poisson ; des peptides solubles qui diffusent vite. Environ 16 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec avec les œufs dans les appâts marins, compté comme ingrédient liquide, ou s'utilise pur en trempage pour donner à une esche une diffusion de poisson rapide.",
    'doughEffects.summary': "Un liquide fluide et salé qui va avec les œufs ; à la dose habituelle, il détend nettement la pâte : retenir un peu d'œuf ; ses peptides laissent la pâte un peu collante.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} est fait de poisson entier et a un peu moins de protéines ; les deux s'utilisent de la même façon.",
}

PLAIN['fish_protein_hydrolysate'] = {
    'whatIsIt': "Une protéine de poisson liquide dégradée par des enzymes.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Fluide et salé : l'ajouter aux œufs et retenir un peu d'œuf.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de poisson est la version poisson entier, un peu plus faible.",
}

TECHNICAL['fish_sauce_powder'] = {
    'identity.shortDefinition': "Sauce de poisson fermentée séchée ; intensément savoureuse et fortement assaisonnée. Environ 25 pour cent de protéines telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût savoureux de poisson immédiat qui sort de l'appât en se dissolvant.",
    'primaryFunctions[1]': "Renforce les bases aux crustacés et au poisson avec une petite part.",
    'mechanisms[0].summary': "La cuisson extrait les petits composés solubles de la chair - acides aminés libres, nucléotides, bétaïne et sels - sans beaucoup de protéines intactes : presque tout se dissout.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 0,5 à 2 pour cent du mélange sec, ou dissoute dans les liquides pour les trempages et les pâtes.",
    'doughEffects.summary': "Se dissout et rend la pâte un peu plus tendre et plus collante ; ne lie presque pas.",
    'cookingEffects.summary': "Ne prend pas ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts à diffusion du goût rapide et forte, qui s'estompe à mesure que l'extrait est lessivé.",
    'limitations[0]': "Attire l'humidité : la garder au sec dans un emballage bien fermé.",
    'limitations[1]': "Très salée et fortement assaisonnée ; trop rend les appâts âpres.",
    'comparisons[0].summary': "{{ingredient:fermented_fish_extract}} est l'équivalent liquide et compte avec les ingrédients liquides.",
}

PLAIN['fish_sauce_powder'] = {
    'whatIsIt': "Sauce de poisson fermentée séchée : intensément savoureuse et salée.",
    'whyUseIt': "• Goût savoureux de poisson immédiat\n• Renforce les appâts aux crustacés et au poisson",
    'inTheDough': "Se dissout et rend la pâte un peu plus tendre.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion du goût rapide et forte, qui s'estompe.",
    'watchOut': "• La garder au sec dans un emballage bien fermé\n• Très salée : en mettre peu",
    'comparedWith[0].text': "L'extrait de poisson liquide est l'équivalent humide.",
}

TECHNICAL['fish_solubles_liquid'] = {
    'identity.shortDefinition': "Solubles de poisson concentrés à environ 50 pour cent de matière sèche ; épais, forts et très solubles. Environ 30 pour cent de protéines tels que livrés.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "La phase aqueuse pressée du poisson cuit lors de la fabrication de la farine, concentrée ; elle contient peptides, acides aminés libres, amines et nucléotides.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_solubles_powder}} est la même matière séchée, dosée avec le mélange sec.",
}

PLAIN['fish_solubles_liquid'] = {
    'whatIsIt': "Solubles de poisson concentrés : épais, forts et très solubles.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "Les solubles de poisson en poudre sont la même chose séchée.",
}

TECHNICAL['fish_solubles_powder'] = {
    'identity.shortDefinition': "Solubles de poisson concentrés séchés : peptides solubles, amines et acides aminés libres. Environ 65 pour cent de protéines et 8 pour cent de matières grasses tels que livrés.",
    'primaryFunctions[0]': "Libère un goût de poisson rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les solubles sont la phase aqueuse pressée du poisson cuit lors de la fabrication de la farine, concentrée et séchée : peptides, acides aminés libres, amines et nucléotides qui se dissolvent aussitôt et quittent vite l'appât.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:fish_solubles_liquid}} est la même matière avant séchage et compte avec les ingrédients liquides.",
}

PLAIN['fish_solubles_powder'] = {
    'whatIsIt': "Solubles de poisson concentrés séchés. Environ 65 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de poisson rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "Les solubles de poisson liquides sont la même chose non séchée.",
}

TECHNICAL['fish_stim'] = {
    'identity.shortDefinition': "Fish stim : un stimulant gustatif en poudre, d'origine poisson.",
    'primaryFunctions[0]': "Apporte un signal gustatif savoureux de poisson.",
    'primaryFunctions[1]': "Apporte un goût soluble qui diffuse vite.",
    'mechanisms[0].summary': "Ses composés gustatifs solubles se dissolvent et diffusent vite hors de l'appât ; les peptides et acides aminés d'origine poisson portent un signal marin.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Se dissout dans les liquides ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Reste en grande partie stable à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Une libération rapide du goût dans les premières heures.",
    'limitations[0]': "La recette est fixée par le fabricant ; l'effet et la force ne se vérifient pas sur l'étiquette.",
    'limitations[1]': "Hygroscopique : à conserver au sec, dans un emballage bien fermé.",
    'comparisons[0].summary': "Le squid stim donne une note de calmar plus sucrée ; {{ingredient:fish_stim}} une note de poisson générale.",
}

PLAIN['fish_stim'] = {
    'whatIsIt': "Une poudre qui renforce le goût de poisson.",
    'whyUseIt': "• Apporte un signal gustatif savoureux de poisson.\n• Diffuse vite son goût\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; aucun changement pour la pâte.",
    'duringCooking': "Résiste en grande partie à la cuisson.",
    'finishedBait': "Libération rapide du goût.",
    'watchOut': "• Recette du fabricant : la force varie\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "Le squid stim est plus sucré.",
}

TECHNICAL['fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson de qualité courante : poissons entiers et parures de poisson d'espèces mélangées, cuits, pressés, séchés et moulus. Environ 64 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (64 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 64 pour cent de protéines et 9 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} est séchée à basse température et vendue selon un degré de digestibilité ; la farine de poisson courante est la qualité de tous les jours, moins chère et plus variable d'un lot à l'autre.",
}

PLAIN['fishmeal'] = {
    'whatIsIt': "Farine de poisson courante d'espèces mélangées, la base marine de tous les jours. Environ 64 pour cent de protéines et 9 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La LT94 est une qualité haut de gamme séchée en douceur et plus digeste ; celle-ci est la farine de tous les jours, moins chère.",
}

TECHNICAL['fluoro_dye_blend'] = {
    'identity.shortDefinition': "Mélange de colorants fluo : un mélange de colorants fluorescents vifs de qualité alimentaire.",
    'primaryFunctions[0]': "Donne des couleurs vives et très visibles.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Les colorants fluorescents absorbent la lumière et la réémettent plus vive : les appâts ressortent dans l'eau.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "La plupart des colorants fluorescents résistent à une cuisson courte ; les cuissons longues les ternissent.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "Les teintes pâlissent avec les cuissons longues et le soleil.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "Les colorants fluo pour esches sont la version à teinte unique ; {{ingredient:fluoro_dye_blend}} est un mélange tout prêt.",
}

PLAIN['fluoro_dye_blend'] = {
    'whatIsIt': "Colorants fluorescents vifs.",
    'whyUseIt': "• Donne des couleurs vives et très visibles.\n• Distingue les appâts\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Pâlit au soleil et lors des cuissons longues\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "Les colorants fluo sont à teinte unique.",
}

TECHNICAL['fluoro_dyes'] = {
    'identity.shortDefinition': "Colorants fluo : des colorants fluorescents vifs pour des esches très visibles.",
    'primaryFunctions[0]': "Donne aux esches une couleur fluorescente vive.",
    'primaryFunctions[1]': "Fait ressortir les esches parmi les appâts d'amorçage.",
    'mechanisms[0].summary': "Les colorants fluorescents absorbent la lumière et la réémettent à une longueur d'onde plus grande : ils brillent fortement à la lumière du jour.",
    'practicalUses.summary': "0,05 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Les mélanger aux poudres pour une répartition régulière ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Les cuissons longues ternissent certains colorants.",
    'finishedBaitEffects.summary': "Esches à la couleur fluorescente vive.",
    'limitations[0]': "Pâlit au soleil.",
    'limitations[1]': "Visuel seulement : ni valeur nutritive ni goût.",
    'comparisons[0].summary': "Le mélange est vendu dans une teinte prête ; {{ingredient:fluoro_dyes}} sont des teintes uniques à mélanger soi-même.",
}

PLAIN['fluoro_dyes'] = {
    'whatIsIt': "Colorants fluorescents vifs.",
    'whyUseIt': "• Couleur fluorescente vive\n• Les esches ressortent\n• 0,05–1 % du mélange sec",
    'inTheDough': "Les mélanger aux poudres.",
    'duringCooking': "Les cuissons longues ternissent la couleur.",
    'finishedBait': "Esches à la couleur fluorescente vive.",
    'watchOut': "• Pâlit au soleil\n• Visuel seulement : aucune valeur nutritive",
    'comparedWith[0].text': "Le mélange est tout prêt.",
}

TECHNICAL['food_grade_microballoons'] = {
    'identity.shortDefinition': "Microballons alimentaires : microballons creux de qualité alimentaire (environ 0,14 g/ml) pour des esches flottantes.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à des sphères creuses de qualité alimentaire.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "De fines coques emprisonnent du gaz et abaissent la densité de l'appât.",
    'practicalUses.summary': "2 à 8 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Légers et poudreux ; la pâte s'allège.",
    'cookingEffects.summary': "Insensible à une cuisson normale.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Trop affaiblit la pâte.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Les microballons phénoliques sont plus sombres et ne sont pas de qualité alimentaire ; {{ingredient:food_grade_microballoons}} sont faits pour le contact alimentaire.",
}

PLAIN['food_grade_microballoons'] = {
    'whatIsIt': "Minuscules ballons creux de qualité alimentaire.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce à des sphères creuses alimentaires\n• 2–8 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Trop affaiblit la pâte\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Les ballons phénoliques ne sont pas de qualité alimentaire.",
}

TECHNICAL['fosforppc_amino_syrup'] = {
    'identity.shortDefinition': "FosforPPC : un sirop d'acides aminés sucré de marque, enrichi en phosphore.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût aminé sucré.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:minamino_syrup}} est un sirop aminé sucré de marque comparable, sans l'accent sur le phosphore.",
}

PLAIN['fosforppc_amino_syrup'] = {
    'whatIsIt': "Un sirop d'acides aminés sucré de marque, enrichi en phosphore.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil aminé sucré",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le Minamino est un sirop de marque comparable.",
}

TECHNICAL['fructose'] = {
    'identity.shortDefinition': "Fructose (sucre de fruit) : un sucre simple, plus sucré que le saccharose et très soluble.",
    'primaryFunctions[0]': "Sucre fortement par gramme.",
    'primaryFunctions[1]': "Apporte une diffusion soluble et de la tendreté.",
    'mechanisms[0].summary': "Le sucre se dissout dans le liquide de la pâte, fixe l'eau et assouplit le réseau protéines-amidon, ce qui attendrit l'appât, et il sort facilement dans l'eau.",
    'mechanisms[1].summary': "C'est un sucre réducteur qui brunit facilement avec les protéines à la chaleur.",
    'practicalUses.summary': "1 à 8 pour cent du mélange sec ; il en faut moins que de saccharose pour le même goût sucré.",
    'doughEffects.summary': "Se dissout aussitôt et ramollit la pâte ; très hygroscopique.",
    'cookingEffects.summary': "Passe en partie dans l'eau et brunit la peau.",
    'finishedBaitEffects.summary': "Appâts sucrés et tendres à diffusion rapide.",
    'limitations[0]': "Très hygroscopique : les appâts peuvent devenir collants.",
    'limitations[1]': "Nourrit les microbes dans les appâts humides.",
    'comparisons[0].summary': "Le saccharose est moins sucré et moins hygroscopique ; {{ingredient:fructose}} sucre davantage mais attire plus d'humidité.",
}

PLAIN['fructose'] = {
    'whatIsIt': "Sucre de fruit, plus sucré que le sucre ordinaire.",
    'whyUseIt': "• Goût très sucré\n• Diffusion soluble\n• 1–8 % du mélange sec",
    'inTheDough': "Se dissout aussitôt ; la pâte devient plus tendre.",
    'duringCooking': "Une partie part à l'eau ; la peau brunit.",
    'finishedBait': "Appâts sucrés et tendres.",
    'watchOut': "• Attire l'humidité : les appâts peuvent devenir collants\n• Nourrit la moisissure dans les appâts humides",
    'comparedWith[0].text': "Le sucre ordinaire est moins sucré et attire moins l'humidité.",
}

TECHNICAL['gammarus_powder'] = {
    'identity.shortDefinition': "Gammares séchés et moulus (crevettes d'eau douce), une nourriture naturelle de la carpe. Environ 45 pour cent de protéines, 6 pour cent de matières grasses et 8 pour cent de fibres, surtout de la chitine, tels que livrés.",
    'primaryFunctions[0]': "Apporte un goût et une odeur naturels de crustacé que les carpes reconnaissent de leur nourriture.",
    'primaryFunctions[1]': "Donne aux appâts une texture plus grossière et plus croquante et une couleur naturelle brun-rouge.",
    'primaryFunctions[2]': "Apporte une quantité modérée de protéines (45 pour cent).",
    'mechanisms[0].summary': "La carapace est de la chitine liée au carbonate de calcium : une bonne part de la farine est donc des cendres et des fibres plutôt que des protéines ; la chair porte les protéines et la couleur caroténoïde.",
    'mechanisms[1].summary': "Les acides aminés libres comme la glycine, l'alanine et la taurine, avec la bétaïne et les nucléotides, se dissolvent lentement hors des particules de chair et de carapace.",
    'mechanisms[2].summary': "Les crevettes d'eau douce sont une nourriture naturelle de la carpe et de la brème : leur goût est un signal alimentaire familier.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les bases aux crustacés et à la farine de poisson, ou dans les pâtes et les stick mixes où sa texture est la bienvenue.",
    'doughEffects.summary': "Les particules de carapace prennent peu de liquide et ne lient pas : la pâte paraît grossière et courte ; les qualités fines se roulent plus facilement que les grossières.",
    'cookingEffects.summary': "La carapace ne change pas à la cuisson ; la couleur fonce légèrement et l'odeur de crustacé se renforce.",
    'finishedBaitEffects.summary': "Appâts croquants et mouchetés à la diffusion naturelle de crustacé ; la carapace les rend plus durs à entamer pour les petits poissons et plus lents à digérer.",
    'limitations[0]': "Beaucoup de cendres et de chitine réduisent les protéines digestes ; en garder une petite part du mélange.",
    'limitations[1]': "Les particules grossières peuvent gêner le roulage et fendre la peau.",
    'limitations[2]': "La qualité varie selon la part de carapace et la fraîcheur de la pêche.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} vient de crevettes marines ; le gammare est une nourriture d'eau douce que les poissons rencontrent dans leur propre eau.",
}

PLAIN['gammarus_powder'] = {
    'whatIsIt': "Crevettes d'eau douce (gammares) séchées et moulues, une nourriture naturelle de la carpe. Environ 45 pour cent de protéines, avec beaucoup de carapace.",
    'whyUseIt': "• Goût et odeur naturels de crustacé\n• Texture croquante et couleur naturelle\n• Un peu de protéines",
    'inTheDough': "Absorbe peu de liquide et ne lie pas : la pâte paraît grossière. Les qualités fines se roulent mieux.",
    'duringCooking': "La carapace reste telle quelle ; la couleur fonce et l'odeur se renforce.",
    'finishedBait': "Appâts croquants et mouchetés qui diffusent un goût de crustacé.",
    'watchOut': "• Beaucoup de carapace : en garder une petite part\n• Les morceaux grossiers peuvent fendre l'appât\n• La qualité dépend de la part de carapace",
    'comparedWith[0].text': "La farine de crevette est marine ; le gammare est une nourriture que les poissons trouvent dans leur propre eau.",
}

TECHNICAL['garlic_flavour'] = {
    'identity.shortDefinition': "Arôme ail : un arôme concentré d'ail.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Une note forte pour les appâts d'hiver et de rivière.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'ail en poudre est la vraie épice, avec du corps ; {{ingredient:garlic_flavour}} donne une odeur plus forte et plus nette.",
}

PLAIN['garlic_flavour'] = {
    'whatIsIt': "Un arôme ail, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• L'odeur persiste",
    'comparedWith[0].text': "L'ail en poudre est la vraie épice.",
}

TECHNICAL['garlic_powder'] = {
    'identity.shortDefinition': "Ail en poudre : ail séché, environ 17 pour cent de protéines ; fort et savoureux.",
    'primaryFunctions[0]': "Apporte une note d'ail forte et savoureuse.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Les composés soufrés formés à partir de l'alliine sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note d'ail forte et savoureuse durable.",
    'limitations[0]': "L'odeur reste sur les mains et le matériel.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "L'arôme ail est un concentré liquide ; {{ingredient:garlic_powder}} apporte aussi du corps.",
}

PLAIN['garlic_powder'] = {
    'whatIsIt': "Ail séché en poudre.",
    'whyUseIt': "• Apporte une note d'ail forte et savoureuse\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note d'ail forte et savoureuse.",
    'watchOut': "• L'odeur persiste\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "L'arôme ail est un liquide.",
}

TECHNICAL['gelatin'] = {
    'identity.shortDefinition': "Gélatine : protéine séchée tirée du collagène, environ 87 pour cent de protéines ; gélifie en refroidissant.",
    'primaryFunctions[0]': "Lie les pâtes molles en gélifiant quand elles refroidissent.",
    'primaryFunctions[1]': "Retient les attractants liquides dans l'appât.",
    'mechanisms[0].summary': "La gélatine se dissout dans l'eau chaude et gélifie en refroidissant vers la température ambiante ; le gel refond vers 30 à 35 degrés Celsius : elle ne prend donc pas à la cuisson.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, d'abord trempée dans l'eau froide.",
    'doughEffects.summary': "Trempée et dissoute, elle épaissit la pâte en refroidissant.",
    'cookingEffects.summary': "Elle ne prend pas à la cuisson ; elle ne gélifie que quand l'appât refroidit.",
    'finishedBaitEffects.summary': "Appâts et pâtes à prise tendre ; le gel faiblit en eau chaude.",
    'limitations[0]': "Prend en refroidissant, pas à la cuisson.",
    'limitations[1]': "Le gel ramollit en eau chaude.",
    'limitations[2]': "Fait des grumeaux si elle n'est pas trempée d'abord.",
    'comparisons[0].summary': "{{ingredient:agar_agar}} gélifie aussi en refroidissant mais reste pris en eau chaude.",
}

PLAIN['gelatin'] = {
    'whatIsIt': "Gélatine en poudre, environ 87 pour cent de protéines.",
    'whyUseIt': "• Lie les pâtes molles quand elles refroidissent\n• Retient les attractants liquides",
    'inTheDough': "La faire tremper d'abord dans l'eau froide ; elle épaissit la pâte en refroidissant.",
    'duringCooking': "Elle ne prend pas à la cuisson, seulement quand l'appât refroidit.",
    'finishedBait': "Appâts à prise tendre ; plus mous en eau chaude.",
    'watchOut': "• Prend en refroidissant, pas à la cuisson\n• Ramollit en eau chaude\n• La faire tremper d'abord, sinon elle fait des grumeaux",
    'comparedWith[0].text': "L'agar reste pris en eau chaude.",
}

TECHNICAL['glass_bubbles_microspheres'] = {
    'identity.shortDefinition': "Microsphères de verre : microsphères de verre creuses (environ 0,15 g/ml) ; très légères et résistantes à la pression.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à des sphères de verre creuses.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "De fines coques de verre emprisonnent du gaz et résistent à l'écrasement lors du pétrissage et du roulage.",
    'practicalUses.summary': "2 à 10 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "S'écoulent librement ; la pâte s'allège sans devenir spongieuse.",
    'cookingEffects.summary': "Insensible à la cuisson.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "La poussière inhalée est irritante : éviter de la respirer.",
    'limitations[1]': "Pas une matière alimentaire.",
    'limitations[2]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Les microsphères en plastique font plus flotter par gramme ; {{ingredient:glass_bubbles_microspheres}} résistent mieux à la pression et à la chaleur.",
}

PLAIN['glass_bubbles_microspheres'] = {
    'whatIsIt': "Minuscules sphères de verre creuses.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce à des sphères de verre creuses\n• 2–10 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Ne pas respirer la poussière\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Les sphères en plastique font plus flotter par gramme.",
}

TECHNICAL['glm_powder'] = {
    'identity.shortDefinition': "Poudre de moule verte de Nouvelle-Zélande (Perna canaliculus) lyophilisée ; un puissant attractant de coquillage. Environ 55 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction de coquillage à faible dose.",
    'primaryFunctions[1]': "Apporte une protéine marine digeste (55 pour cent).",
    'primaryFunctions[2]': "Complète les farines de poisson et le krill dans les bases de type coquillages.",
    'mechanisms[0].summary': "La chair des mollusques est riche en acides aminés libres, surtout glycine, alanine, taurine et acide glutamique, et en bétaïne ; ils se dissolvent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 55 pour cent de protéines et 10 pour cent de lipides, dont les acides gras oméga-3 qui font la réputation de la moule.",
    'practicalUses.summary': "S'utilise à 0,5 à 5 pour cent du mélange sec ; quelques pour cent suffisent à donner à une base une nette note de coquillage.",
    'doughEffects.summary': "La poudre lyophilisée se pèse au gramme et disparaît dans la pâte sans changer la façon dont elle se roule.",
    'cookingEffects.summary': "L'odeur et le goût résistent bien à la cuisson ; une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts à la diffusion nette de coquillage, qui complète les bases à la farine de poisson et aux protéines de lait.",
    'limitations[0]': "Chère : sa valeur est celle d'un attractant à faible dose, pas d'une protéine de masse.",
    'limitations[1]': "La matière grasse s'oxyde une fois ouverte ; la garder au frais dans un emballage bien fermé.",
    'limitations[2]': "La force varie selon la matière première et le séchage ; juger à l'odeur et aux données du fournisseur.",
    'comparisons[0].summary': "{{ingredient:green_lipped_mussel_meal}} est la chair séchée avec des fines de coquille, un peu moins riche en protéines ; la poudre lyophilisée garde davantage les composés gustatifs délicats.",
}

PLAIN['glm_powder'] = {
    'whatIsIt': "Moule verte de Nouvelle-Zélande lyophilisée. Environ 55 pour cent de protéines.",
    'whyUseIt': "• Forte attraction de coquillage à petite dose\n• Protéine marine digeste\n• S'accorde avec les farines de poisson et de krill",
    'inTheDough': "Une dose d'une pincée ; la pâte se roule comme avant.",
    'duringCooking': "L'odeur et le goût résistent à la cuisson ; une partie diffuse dans l'eau.",
    'finishedBait': "Appâts au goût net de coquillage dans l'eau.",
    'watchOut': "• Chère : l'utiliser comme attractant, pas comme masse\n• La garder au frais dans un emballage bien fermé\n• La force varie d'un lot à l'autre",
    'comparedWith[0].text': "La farine de moule verte est la version séchée moins chère ; la poudre garde plus de goût.",
}

TECHNICAL['glow_pigment'] = {
    'identity.shortDefinition': "Pigment phosphorescent : un pigment photoluminescent qui brille après exposition à la lumière.",
    'primaryFunctions[0]': "Donne aux esches une rémanence lumineuse par faible luminosité.",
    'primaryFunctions[1]': "Fait ressortir les esches parmi les appâts d'amorçage.",
    'mechanisms[0].summary': "Il stocke l'énergie de la lumière et la restitue lentement sous forme de lueur ; il est dense (environ 1,3 g/ml).",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec.",
    'doughEffects.summary': "Les mélanger aux poudres pour une répartition régulière ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Insensible à une cuisson normale.",
    'finishedBaitEffects.summary': "Esches à la rémanence lumineuse par faible luminosité.",
    'limitations[0]': "Dense : il réduit la flottabilité des pop-ups.",
    'limitations[1]': "Visuel seulement : ni valeur nutritive ni goût.",
    'comparisons[0].summary': "La poudre UV réfléchit la lumière qui la frappe ; {{ingredient:glow_pigment}} continue de briller une fois la lumière partie.",
}

PLAIN['glow_pigment'] = {
    'whatIsIt': "Un pigment qui brille dans le noir.",
    'whyUseIt': "• Une rémanence lumineuse par faible luminosité\n• Les esches ressortent\n• 0,5–3 % du mélange sec",
    'inTheDough': "Les mélanger aux poudres.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Esches à la rémanence lumineuse par faible luminosité.",
    'watchOut': "• Lourd : affaiblit la flottabilité des pop-ups\n• Visuel seulement : aucune valeur nutritive",
    'comparedWith[0].text': "La poudre UV ne fait que réfléchir la lumière.",
}

TECHNICAL['glucose_syrup'] = {
    'identity.shortDefinition': "Sirop de glucose : un sirop clair et visqueux de glucose, de maltose et de sucres plus longs tirés de l'amidon.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Garde les appâts souples en retenant l'humidité.",
    'mechanisms[0].summary': "Le glucose et le maltose se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou s'utilise en trempages et en glugs.",
    'doughEffects.summary': "Visqueux et collant : il rend la pâte plus collante et plus lisse. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:invert_sugar}} est plus sucré et plus fluide ; le sirop de glucose est plus collant et moins sucré.",
}

PLAIN['glucose_syrup'] = {
    'whatIsIt': "Sirop de glucose clair ; sucré et collant.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Garde les appâts souples",
    'inTheDough': "Rend la pâte plus collante et plus lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le sucre inverti est plus sucré et plus fluide.",
}

TECHNICAL['glutamic_acid'] = {
    'identity.shortDefinition': "Acide L-glutamique : un seul acide aminé libre, en poudre cristalline pure ; peu soluble sous sa forme acide, environ 9 g/l ; l'acide aminé de l'umami.",
    'primaryFunctions[0]': "Apporte un goût savoureux (umami) là où il se dissout.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Il se dissout mal : peu en diffuse hors de l'appât ; il agit surtout comme nutriment.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; utiliser plutôt {{ingredient:msg}} quand l'umami doit diffuser vite.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Reste surtout dans l'appât et n'est libéré qu'à mesure que l'appât se dégrade.",
    'limitations[0]': "La forme acide diffuse peu ; elle acidifie légèrement l'appât.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "Le MSG est le sel de sodium et se dissout presque entièrement ; {{ingredient:glutamic_acid}} reste en grande partie non dissous.",
}

PLAIN['glutamic_acid'] = {
    'whatIsIt': "Acide L-glutamique : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un goût savoureux (umami) là où il se dissout\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Reste dans l'appât ; presque rien ne diffuse.",
    'watchOut': "• Diffuse peu : le MSG est la forme qui diffuse\n• Non compté comme protéine",
    'comparedWith[0].text': "Le MSG se dissout facilement ; la forme acide diffuse à peine.",
}

TECHNICAL['glycerin'] = {
    'identity.shortDefinition': "Glycérine végétale (glycérol, E422) : un liquide clair, sucré et sirupeux d'environ 1,26 g/ml, qui retient fortement l'eau et s'y mélange en toutes proportions.",
    'primaryFunctions[0]': "Garde souples les appâts de longue conservation et les esches en retenant l'eau dans l'appât.",
    'primaryFunctions[1]': "Abaisse l'activité de l'eau d'un appât, ce qui ralentit moisissures et levures dans le cadre d'un système de conservation.",
    'primaryFunctions[2]': "Apporte une douceur légère et porte les arômes hydrosolubles.",
    'mechanisms[0].summary': "Ses trois groupes hydroxyle fixent l'eau par liaisons hydrogène : une moindre part de l'eau de l'appât est libre pour les microbes et moins s'évapore ; l'appât reste tendre au lieu de sécher et durcir.",
    'mechanisms[1].summary': "Placée entre les chaînes de protéines et d'amidon, elle agit comme plastifiant et garde souple le réseau d'œuf et d'amidon après la cuisson.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 2 à 8 pour cent du mélange sec (20 à 80 ml par kg) ; les appâts de longue conservation sont dans le haut de la fourchette, en général avec un anti-moisissure comme {{ingredient:potassium_sorbate}}. La mélanger aux œufs avant d'ajouter les poudres.",
    'doughEffects.summary': "Rend la pâte plus tendre et un peu glissante : il faut donc un peu plus de mélange sec pour atteindre la consistance de roulage ; elle ne lie pas à elle seule.",
    'cookingEffects.summary': "Ne s'évapore pas et ne se dégrade pas à la température d'ébullition : presque tout reste dans l'appât ; un peu passe dans l'eau lors des longues cuissons.",
    'finishedBaitEffects.summary': "Les appâts restent souples et résistent au dessèchement et aux fissures ; seule, elle n'empêche pas la moisissure dans un appât humide.",
    'limitations[0]': "Pas un conservateur à elle seule : un appât de longue conservation a encore besoin d'un anti-moisissure et d'un stockage au sec, bien fermé.",
    'limitations[1]': "Trop rend la pâte collante et l'appât fini caoutchouteux et sucré.",
    'limitations[2]': "Dense (environ 1,26 g/ml) : en grande quantité, elle rend un pop-up plus difficile à faire flotter.",
    'comparisons[0].summary': "Les deux abaissent l'activité de l'eau à peu près autant ; {{ingredient:glycerin}} est plus sucrée et plus lourde et garde l'appât plus tendre, tandis que propylene_glycol est plus fluide, meilleur solvant des arômes huileux et légèrement antimicrobien par lui-même.",
    'comparisons[0].note': "Beaucoup de recettes de longue conservation utilisent les deux ensemble.",
    'comparisons[1].summary': "La solution de sorbitol est un humectant plus doux à dose égale, car elle contient environ 30 pour cent d'eau ; la glycérine est entièrement active.",
}

PLAIN['glycerin'] = {
    'whatIsIt': "Un liquide sucré et épais (glycérine) qui retient l'eau.",
    'whyUseIt': "• Garde les appâts tendres et souples\n• Aide les appâts de longue conservation à résister à la moisissure en fixant l'eau\n• Apporte une légère douceur\n• 20–80 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et un peu glissante. Ajouter un peu de mélange sec si elle devient trop molle.",
    'duringCooking': "Reste dans l'appât pendant la cuisson ; presque rien ne se perd.",
    'finishedBait': "Les appâts restent tendres et ne se fendillent ni ne sèchent aussi vite.",
    'watchOut': "• Seule, elle n'empêche pas la moisissure : ajouter un conservateur aux appâts de longue conservation\n• Trop rend les appâts collants et caoutchouteux\n• Elle est lourde : y aller doucement dans les pop-ups",
    'comparedWith[0].text': "Le propylène glycol est plus fluide et dissout mieux les arômes huileux ; la glycérine est plus sucrée et garde les appâts plus tendres.",
    'comparedWith[1].text': "La solution de sorbitol agit de la même façon mais plus faiblement, car elle contient de l'eau.",
}

TECHNICAL['glycerol_monostearate_gms'] = {
    'identity.shortDefinition': "Monostéarate de glycérol (GMS, type E471) : un émulsifiant cireux en poudre, de glycérol et d'acide stéarique, environ 95 pour cent de matière de type graisse.",
    'primaryFunctions[0]': "Stabilise la matière grasse dans la pâte pour qu'elle ne suinte pas.",
    'primaryFunctions[1]': "Donne une mie plus fine et plus tendre aux appâts riches en amidon.",
    'mechanisms[0].summary': "Ses molécules de monoglycéride se placent aux interfaces graisse-eau et tiennent les gouttelettes de graisse dispersées.",
    'mechanisms[1].summary': "Les monoglycérides forment des complexes avec l'amylose, ce qui ralentit la rétrogradation de l'amidon et garde la mie tendre plus longtemps.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec ; agit le mieux fondu d'abord dans l'huile chaude.",
    'doughEffects.summary': "La matière grasse est retenue dans la pâte, qui se roule en graissant moins.",
    'cookingEffects.summary': "Fond vers 60 degrés Celsius et reste dans l'appât.",
    'finishedBaitEffects.summary': "Appâts un peu plus tendres qui rassissent moins vite.",
    'limitations[0]': "Compté comme matière grasse (environ 95 pour cent).",
    'limitations[1]': "Ne se disperse pas dans les liquides froids ; le faire fondre avec l'huile.",
    'comparisons[0].summary': "Les deux sont des émulsifiants E471 ; {{ingredient:glycerol_monostearate_gms}} est la forme de monoglycéride plus pure.",
    'comparisons[1].summary': "La lécithine est un émulsifiant phospholipidique naturel ; le GMS agit davantage sur la tendreté de l'amidon.",
}

PLAIN['glycerol_monostearate_gms'] = {
    'whatIsIt': "Un émulsifiant cireux en poudre, utilisé aussi dans le pain et les glaces.",
    'whyUseIt': "• Retient la matière grasse dans la pâte\n• Garde les appâts riches en amidon plus tendres\n• 0,2–1 % du mélange sec",
    'inTheDough': "Retient la matière grasse ; la pâte paraît moins grasse.",
    'duringCooking': "Reste dans l'appât.",
    'finishedBait': "Appâts plus tendres qui rassissent plus lentement.",
    'watchOut': "• Compte comme matière grasse\n• Le faire fondre d'abord dans l'huile chaude",
    'comparedWith[0].text': "L'E471 mono/di-acyl est la forme mixte du même émulsifiant.",
    'comparedWith[1].text': "La lécithine répartit l'huile ; le GMS garde tendres les appâts riches en amidon.",
}

TECHNICAL['glycine'] = {
    'identity.shortDefinition': "Glycine : un seul acide aminé libre, en poudre cristalline pure ; très soluble, environ 250 g/l ; sucrée.",
    'primaryFunctions[0]': "Un stimulant alimentaire sucré, fort et bon marché.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; une base courante des mélanges d'acides aminés.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un surdosage n'apporte aucun effet en plus.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-alanine est souvent jugée plus forte ; {{ingredient:glycine}} est moins chère et se dissout aussi facilement.",
}

PLAIN['glycine'] = {
    'whatIsIt': "Glycine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Un stimulant alimentaire sucré, fort et bon marché\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Plus n'est pas mieux\n• Non compté comme protéine",
    'comparedWith[0].text': "L'alanine est souvent plus forte ; la glycine est moins chère.",
}

TECHNICAL['goat_milk_powder'] = {
    'identity.shortDefinition': "Lait de chèvre entier séché par atomisation, à la note lactée acidulée caractéristique. Environ 25 pour cent de protéines et 26 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte un goût crémeux, sucré par le lactose, qui diffuse bien.",
    'primaryFunctions[1]': "Apporte une matière grasse laitière qui attendrit l'appât et porte les arômes de crème.",
    'primaryFunctions[2]': "Brunit et caramélise un peu à la cuisson, avec une note de lait cuit.",
    'mechanisms[0].summary': "Surtout du lactose, avec 25 pour cent de protéines de lait et 26 pour cent de matière grasse laitière ; le lactose et les protéines de lactosérum se dissolvent et diffusent.",
    'mechanisms[1].summary': "Le lactose réagit avec les protéines du lait à la chaleur et donne la couleur brune et des notes de caramel.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les appâts sucrés, crémeux et fruités.",
    'doughEffects.summary': "Se dissout en partie et rend la pâte plus tendre et plus lisse ; il lie tout au plus modérément.",
    'cookingEffects.summary': "Brunit un peu et attendrit la prise ; les cuissons longues foncent l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée et crémeuse. La matière grasse donne une texture lisse et riche.",
    'limitations[0]': "Le lactose prend l'humidité et la matière grasse vieillit : à garder bien fermé et à utiliser frais.",
    'limitations[1]': "De fortes parts attendrissent l'appât et réduisent sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} de vache est plus doux ; le lait de chèvre apporte une note plus acidulée avec la même teneur en matières grasses.",
}

PLAIN['goat_milk_powder'] = {
    'whatIsIt': "Lait de chèvre entier séché par atomisation, à la note acidulée. Environ 25 pour cent de protéines et 26 pour cent de matières grasses.",
    'whyUseIt': "• Goût crémeux et sucré qui diffuse bien\n• Matière grasse laitière pour une texture riche\n• Une note de lait cuit",
    'inTheDough': "Rend la pâte plus tendre et plus lisse.",
    'duringCooking': "Brunit un peu et attendrit la prise.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée et crémeuse.",
    'watchOut': "• Bien fermé et frais\n• Trop donne des appâts mous",
    'comparedWith[0].text': "Le lait de vache en poudre est plus doux.",
}

TECHNICAL['grape_flavour'] = {
    'identity.shortDefinition': "Arôme raisin : un arôme concentré de raisin noir sucré.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux appâts sucrés.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La prune est plus sombre ; {{ingredient:grape_flavour}} est plus vif et plus sucré.",
}

PLAIN['grape_flavour'] = {
    'whatIsIt': "Un arôme de raisin sucré, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La prune est plus sombre.",
}

TECHNICAL['grated_dry_coconut_flakes'] = {
    'identity.shortDefinition': "Noix de coco râpée : chair de noix de coco râpée et séchée ; sucrée, grasse et à mâcher. Environ 7 pour cent de protéines et 62 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût sucré de coco et une huile de fruits secs qui diffusent lentement.",
    'primaryFunctions[1]': "Apporte de l'énergie et une texture riche et tendre.",
    'primaryFunctions[2]': "Convient aux bases aux fruits secs et aux bases sucrées.",
    'mechanisms[0].summary': "Environ 62 pour cent d'huile retenue dans les amandons moulus ; la chaleur et la cuisson en libèrent une partie, qui emporte dans l'eau des saveurs liposolubles.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu grasse ; elle lie faiblement et les particules grossières ouvrent la texture.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée de coco.",
    'limitations[0]': "Rancit avec le temps : acheter frais, garder au frais dans un emballage bien fermé.",
    'limitations[1]': "À forte dose, les appâts sont gras et mous.",
    'limitations[2]': "Chère comparée aux farines de graines.",
    'comparisons[0].summary': "{{ingredient:coconut_flour}} est dégraissée et absorbante ; la noix de coco râpée garde sa matière grasse et apporte du moelleux.",
}

PLAIN['grated_dry_coconut_flakes'] = {
    'whatIsIt': "Chair de noix de coco râpée et séchée. Environ 62 pour cent de matières grasses.",
    'whyUseIt': "• Goût sucré de coco et huile de fruits secs\n• Énergie et texture riche\n• Convient aux appâts aux fruits secs et sucrés",
    'inTheDough': "Rend la pâte riche et un peu grasse ; lie faiblement.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée de coco.",
    'watchOut': "• Rancit : garder au frais dans un emballage bien fermé\n• Trop donne des appâts gras\n• Chère",
    'comparedWith[0].text': "La farine de coco est dégraissée ; la noix de coco râpée garde sa matière grasse.",
}

TECHNICAL['green_lipped_mussel_extract_liquid'] = {
    'identity.shortDefinition': "Extrait aqueux de moule verte pour trempages, dips et pâtes. Environ 8 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de moule verte, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} est la moule entière lyophilisée, plus lente et plus nourrissante ; l'extrait donne aussitôt le goût.",
}

PLAIN['green_lipped_mussel_extract_liquid'] = {
    'whatIsIt': "Un extrait liquide de moule verte.",
    'whyUseIt': "• Goût de moule verte rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "La poudre de GLM est la moule entière ; plus lente.",
}

TECHNICAL['green_lipped_mussel_meal'] = {
    'identity.shortDefinition': "Chair de moule verte séchée et moulue, avec des fines de coquille. Environ 50 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction de coquillage à faible dose.",
    'primaryFunctions[1]': "Apporte une protéine marine digeste (50 pour cent).",
    'primaryFunctions[2]': "Complète les farines de poisson et le krill dans les bases de type coquillages.",
    'mechanisms[0].summary': "La chair des mollusques est riche en acides aminés libres, surtout glycine, alanine, taurine et acide glutamique, et en bétaïne ; ils se dissolvent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 50 pour cent de protéines et 9 pour cent de lipides, dont les acides gras oméga-3 qui font la réputation de la moule.",
    'practicalUses.summary': "S'utilise à 0,5 à 8 pour cent du mélange sec ; quelques pour cent suffisent à donner à une base une nette note de coquillage.",
    'doughEffects.summary': "La farine et ses fines de coquille prennent un peu de liquide et ajoutent un peu de grain ; à un ou deux pour cent du mélange, la pâte se roule comme avant.",
    'cookingEffects.summary': "L'odeur et le goût résistent bien à la cuisson ; une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts à la diffusion nette de coquillage, qui complète les bases à la farine de poisson et aux protéines de lait.",
    'limitations[0]': "Chère : sa valeur est celle d'un attractant à faible dose, pas d'une protéine de masse.",
    'limitations[1]': "La matière grasse s'oxyde une fois ouverte ; la garder au frais dans un emballage bien fermé.",
    'limitations[2]': "La force varie selon la matière première et le séchage ; juger à l'odeur et aux données du fournisseur.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} est lyophilisée et plus pure, avec plus de protéines et un goût plus fort ; la farine est moins chère et permet une dose un peu plus élevée.",
}

PLAIN['green_lipped_mussel_meal'] = {
    'whatIsIt': "Chair de moule verte séchée et moulue, avec des fines de coquille. Environ 50 pour cent de protéines.",
    'whyUseIt': "• Forte attraction de coquillage à petite dose\n• Protéine marine digeste\n• S'accorde avec les farines de poisson et de krill",
    'inTheDough': "Ajoute un peu de grain ; en petite part, la pâte se roule comme avant.",
    'duringCooking': "L'odeur et le goût résistent à la cuisson ; une partie diffuse dans l'eau.",
    'finishedBait': "Appâts au goût net de coquillage dans l'eau.",
    'watchOut': "• Chère : l'utiliser comme attractant, pas comme masse\n• La garder au frais dans un emballage bien fermé\n• La force varie d'un lot à l'autre",
    'comparedWith[0].text': "La poudre de GLM est plus pure et plus forte ; la farine est moins chère.",
}

TECHNICAL['ground_tiger_nuts'] = {
    'identity.shortDefinition': "Noix tigrées entières moulues grossièrement ; sucrées, croquantes et fibreuses. Environ 24 pour cent de matières grasses et 8 pour cent de fibres telles que livrées ; naturellement sucrées.",
    'primaryFunctions[0]': "Apporte un goût sucré de noisette que les carpes prennent volontiers.",
    'primaryFunctions[1]': "Absorbe les liquides et les arômes.",
    'primaryFunctions[2]': "Apporte texture et énergie.",
    'mechanisms[0].summary': "Les noix tigrées sont des tubercules riches en sucres, amidon, fibres et une huile proche de l'huile d'olive ; les sucres se dissolvent et diffusent à mesure que les particules absorbent l'eau.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec, directement dans le mélange : les particules ramollissent dans la pâte et à la cuisson.",
    'doughEffects.summary': "Grossière et ouverte ; les particules prennent le liquide lentement : laisser reposer la pâte avant d'en ajouter.",
    'cookingEffects.summary': "Les particules ramollissent à la cuisson ; le goût sucré ressort.",
    'finishedBaitEffects.summary': "Appâts sucrés, un peu croquants, à la diffusion sucrée.",
    'limitations[0]': "Les particules continuent d'absorber du liquide après le mélange : juger la pâte une fois reposée.",
    'limitations[1]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[2]': "L'huile rancit avec le temps.",
    'comparisons[0].summary': "{{ingredient:tiger_nut_flour}} est fine et se mélange sans grumeaux ; les noix broyées apportent du croquant.",
}

PLAIN['ground_tiger_nuts'] = {
    'whatIsIt': "Noix tigrées entières moulues grossièrement.",
    'whyUseIt': "• Goût sucré de noisette qu'aiment les carpes\n• Absorbe liquides et arômes\n• Texture et énergie",
    'inTheDough': "Grossière et ouverte ; laisser reposer avant d'ajouter du liquide.",
    'duringCooking': "Ramollit à la cuisson ; le sucré ressort.",
    'finishedBait': "Appâts sucrés à la diffusion sucrée.",
    'watchOut': "• Laisser reposer la pâte avant d'ajouter du liquide\n• Il faut de l'œuf ou des liants\n• À garder fraîche",
    'comparedWith[0].text': "La farine est fine ; les noix broyées apportent du croquant.",
}

TECHNICAL['guanosine_monophosphate_gmp'] = {
    'identity.shortDefinition': "Guanosine monophosphate (GMP) : un puissant nucléotide umami, typique des champignons et de la levure.",
    'primaryFunctions[0]': "Renforce le goût savoureux (umami) avec les acides aminés libres.",
    'primaryFunctions[1]': "Apporte un signal savoureux qui diffuse vite.",
    'mechanisms[0].summary': "Les nucléotides comme l'IMP et le GMP donnent le goût umami et amplifient fortement le goût du glutamate et des autres acides aminés libres ; plusieurs poissons réagissent à l'IMP comme à un stimulant alimentaire.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec, avec des acides aminés ou une base savoureuse.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la température d'ébullition pendant la durée d'une cuisson.",
    'finishedBaitEffects.summary': "Un goût savoureux qui diffuse vite.",
    'limitations[0]': "Agit le mieux avec le glutamate ou les acides aminés ; peu d'effet seul.",
    'limitations[1]': "Coûteux ; de petites doses suffisent.",
    'comparisons[0].summary': "L'IMP est le nucléotide typique du poisson ; {{ingredient:guanosine_monophosphate_gmp}} est plus fort.",
}

PLAIN['guanosine_monophosphate_gmp'] = {
    'whatIsIt': "Un puissant nucléotide savoureux.",
    'whyUseIt': "• Renforce le goût savoureux\n• Agit avec les acides aminés\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût savoureux qui diffuse vite.",
    'watchOut': "• Il lui faut des acides aminés ou du glutamate pour briller\n• Une petite quantité suffit",
    'comparedWith[0].text': "L'IMP est plus doux et typique du poisson.",
}

TECHNICAL['guar_gum'] = {
    'identity.shortDefinition': "Gomme de guar : un galactomannane de graine de guar qui épaissit et lie à très faible dose.",
    'primaryFunctions[0]': "Lie et épaissit fortement à très faible dose.",
    'primaryFunctions[1]': "Tient ensemble les pâtes molles et les pâtes humides.",
    'primaryFunctions[2]': "Reste visqueuse pendant la cuisson sans gélifier.",
    'mechanisms[0].summary': "Les longues chaînes de galactomannane se dissolvent dans l'eau froide et en augmentent fortement la viscosité ; le guar ne gélifie pas seul mais épaissit davantage avec le xanthane.",
    'practicalUses.summary': "S'utilise à 0,2 à 2 pour cent du mélange sec, dispersée dans les poudres sèches avant d'ajouter le moindre liquide.",
    'doughEffects.summary': "Le guar épaissit le liquide froid en quelques minutes et rend la pâte glissante et élastique ; l'incorporer d'abord aux poudres sèches, sinon il fait des grumeaux.",
    'cookingEffects.summary': "Reste visqueuse pendant la cuisson sans gélifier.",
    'finishedBaitEffects.summary': "Appâts qui gardent bien leur forme, à la libération un peu plus lente.",
    'limitations[0]': "Une petite quantité suffit : un surdosage rend la pâte gluante et l'appât caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il rencontre le liquide avant d'être dispersé dans le mélange sec.",
    'comparisons[0].summary': "{{ingredient:xanthan_gum}} est plus stable à la chaleur et aux acides ; les deux ensemble épaississent plus que chacun seul.",
}

PLAIN['guar_gum'] = {
    'whatIsIt': "Une gomme de graine qui épaissit à très faible dose.",
    'whyUseIt': "• Lie fortement en très petite quantité\n• Tient les pâtes molles\n• Reste épais pendant la cuisson",
    'inTheDough': "Épaissit vite le liquide froid et rend la pâte glissante ; l'incorporer à sec.",
    'duringCooking': "Reste épais pendant la cuisson.",
    'finishedBait': "Appâts qui gardent leur forme ; libération un peu plus lente.",
    'watchOut': "• Une pincée suffit : trop devient gluant\n• Grumeaux s'il touche le liquide en premier",
    'comparedWith[0].text': "Le xanthane est plus stable ; ensemble, ils épaississent davantage.",
}

TECHNICAL['haemoglobin_powder'] = {
    'identity.shortDefinition': "Hémoglobine en poudre : globules rouges séchés par atomisation, une protéine rouge foncé riche en fer, environ 90 pour cent de protéines.",
    'primaryFunctions[0]': "Augmente les protéines et colore l'appât en rouge.",
    'primaryFunctions[1]': "Apporte une diffusion savoureuse, rouge sang.",
    'mechanisms[0].summary': "L'hémoglobine séchée en douceur par atomisation garde une partie de sa solubilité : elle colore l'eau autour de l'appât et diffuse un signal savoureux.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout en partie et colore la pâte en rouge foncé.",
    'cookingEffects.summary': "La partie soluble prend à la cuisson et raffermit légèrement l'appât.",
    'finishedBaitEffects.summary': "Appâts rouges à diffusion savoureuse.",
    'limitations[0]': "Acides aminés déséquilibrés : l'associer à d'autres protéines.",
    'limitations[1]': "Prend l'humidité : garder l'emballage bien fermé.",
    'comparisons[0].summary': "La farine de sang est plus sombre et moins soluble ; {{ingredient:haemoglobin_powder}} est plus rouge et diffuse davantage.",
}

PLAIN['haemoglobin_powder'] = {
    'whatIsIt': "Globules rouges séchés : très riches en protéines et rouge vif.",
    'whyUseIt': "• Beaucoup de protéines\n• Colore les appâts en rouge\n• 2–15 % du mélange sec",
    'inTheDough': "Colore la pâte en rouge foncé.",
    'duringCooking': "Raffermit un peu l'appât.",
    'finishedBait': "Appâts rouges à diffusion savoureuse.",
    'watchOut': "• La mélanger à d'autres protéines\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "La farine de sang est plus sombre et se dissout moins.",
}

TECHNICAL['haiths_gtp_spice'] = {
    'identity.shortDefinition': "Épice GTP Haiths : un mélange d'épices moulues chaud et poivré, fait pour les appâts.",
    'primaryFunctions[0]': "Apporte un goût chaud et poivré.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Ses composés aromatiques et piquants sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au goût chaud et poivré durable.",
    'limitations[0]': "La recette appartient au fabricant.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "L'oléorésine de poivre noir est un extrait concentré unique ; {{ingredient:haiths_gtp_spice}} est un mélange moulu.",
}

PLAIN['haiths_gtp_spice'] = {
    'whatIsIt': "Un mélange d'épices poivré pour les appâts.",
    'whyUseIt': "• Apporte un goût chaud et poivré\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au goût chaud et poivré.",
    'watchOut': "• Un mélange de marque\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "L'oléorésine est une seule épice concentrée.",
}

TECHNICAL['haiths_ready_mix'] = {
    'identity.shortDefinition': "Haiths Ready Mix : un mélange de marque de pâtée molle pour oiseaux, de biscuit, de farines de graines et d'épices. Environ 18 pour cent de protéines et 10 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:birdfood_mixes}} est le type générique ; celui-ci est la recette fixe d'un fabricant.",
}

PLAIN['haiths_ready_mix'] = {
    'whatIsIt': "Un mélange de marque de pâtée molle pour oiseaux, prêt à l'emploi. Environ 18 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le mélange générique de pâtée pour oiseaux est du même type.",
}

TECHNICAL['haiths_super_red'] = {
    'identity.shortDefinition': "Haiths Super Red : un aliment colorant rouge intense de marque, au capsicum ; épicé et rouge profond. Environ 14 pour cent de protéines et 8 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Colore les appâts en rouge profond et diffuse un nuage rouge épicé.",
    'primaryFunctions[1]': "Apporte un goût chaud et épicé.",
    'primaryFunctions[2]': "Sert de part aromatique dans les appâts à la pâtée pour oiseaux et à la farine de poisson.",
    'mechanisms[0].summary': "Capsicum (paprika) et épices sur une base de biscuit ; les caroténoïdes rouges et les composés épicés donnent la couleur et le piquant.",
    'mechanisms[1].summary': "Les fines particules rouges et la couleur soluble passent dans l'eau et forment un nuage visible, plus fort en eau chaude.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et colore fortement la pâte ; lie faiblement.",
    'cookingEffects.summary': "La couleur et les épices résistent à la cuisson.",
    'finishedBaitEffects.summary': "Appâts rouges à la diffusion épicée, adaptés à l'eau chaude.",
    'limitations[0]': "La recette appartient au fabricant et peut changer.",
    'limitations[1]': "Lie faiblement ; en grande part, l'appât ramollit.",
    'limitations[2]': "Tache les mains et le matériel.",
    'comparisons[0].summary': "{{ingredient:robin_red}} est l'aliment d'élevage classique, plus épicé ; le Super Red vise surtout la couleur.",
}

PLAIN['haiths_super_red'] = {
    'whatIsIt': "Un aliment colorant rouge intense de marque, au capsicum.",
    'whyUseIt': "• Couleur rouge profond et nuage épicé\n• Goût chaud et épicé\n• Une part aromatique du mélange",
    'inTheDough': "Colore fortement la pâte ; lie faiblement.",
    'duringCooking': "La couleur et les épices résistent à la cuisson.",
    'finishedBait': "Appâts rouges et épicés adaptés à l'eau chaude.",
    'watchOut': "• Le fabricant fixe la recette\n• Trop ramollit l'appât\n• Tache les mains",
    'comparedWith[0].text': "Le Robin Red est le classique ; le Super Red vise davantage la couleur.",
}

TECHNICAL['halibut_oil'] = {
    'identity.shortDefinition': "Huile de flétan : huile de foie de flétan, très riche en vitamines A et D.",
    'primaryFunctions[0]': "Apporte un arôme marin, des vitamines A et D et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Très riche en vitamines A et D : ne pas surdoser.",
    'comparisons[0].summary': "L'huile de foie de morue est l'huile de foie la plus courante ; {{ingredient:halibut_oil}} est encore plus riche en vitamines.",
}

PLAIN['halibut_oil'] = {
    'whatIsIt': "Huile tirée de foies de flétan.",
    'whyUseIt': "• Apporte un arôme marin et des vitamines A et D\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Vitamines très puissantes : respecter la dose",
    'comparedWith[0].text': "L'huile de foie de morue est moins riche en vitamines.",
}

TECHNICAL['hazelnut_flavour'] = {
    'identity.shortDefinition': "Arôme noisette : un arôme concentré de noisette grillée.",
    'primaryFunctions[0]': "Donne à l'appât une odeur chaude et durable de fruits secs.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes de fruits secs et de torréfaction viennent surtout de pyrazines et de composés voisins formés à la torréfaction ; elles résistent assez bien à la chaleur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe au chocolat et à la crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'arachide est plus grillée et plus salée ; {{ingredient:hazelnut_flavour}} est plus sucré.",
}

PLAIN['hazelnut_flavour'] = {
    'whatIsIt': "Un arôme de noisette grillée, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur chaude et durable de fruits secs\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Un surdosage peut donner un goût de brûlé",
    'comparedWith[0].text': "L'arachide est plus salée.",
}

TECHNICAL['hazelnut_meal'] = {
    'identity.shortDefinition': "Noisettes grillées moulues ; une farine de fruits secs sucrée et toastée. Environ 15 pour cent de protéines et 60 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût de noisette grillée et une huile de fruits secs qui diffusent lentement.",
    'primaryFunctions[1]': "Apporte de l'énergie et une texture riche et tendre.",
    'primaryFunctions[2]': "Convient aux bases aux fruits secs et aux bases sucrées.",
    'mechanisms[0].summary': "Environ 60 pour cent d'huile retenue dans les amandons moulus ; la chaleur et la cuisson en libèrent une partie, qui emporte dans l'eau des saveurs liposolubles.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu grasse ; elle lie faiblement.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion de noisette grillée.",
    'limitations[0]': "Rancit avec le temps : acheter frais, garder au frais dans un emballage bien fermé.",
    'limitations[1]': "À forte dose, les appâts sont gras et mous.",
    'limitations[2]': "Chère comparée aux farines de graines.",
    'comparisons[0].summary': "{{ingredient:walnut_meal}} est plus huileuse et un peu amère ; la noisette est plus sucrée.",
}

PLAIN['hazelnut_meal'] = {
    'whatIsIt': "Noisettes grillées moulues. Environ 60 pour cent de matières grasses.",
    'whyUseIt': "• Goût de noisette grillée et huile de fruits secs\n• Énergie et texture riche\n• Convient aux appâts aux fruits secs et sucrés",
    'inTheDough': "Rend la pâte riche et un peu grasse ; lie faiblement.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion de noisette grillée.",
    'watchOut': "• Rancit : garder au frais dans un emballage bien fermé\n• Trop donne des appâts gras\n• Chère",
    'comparedWith[0].text': "La noix est plus huileuse et un peu amère.",
}

TECHNICAL['hemp_flavour'] = {
    'identity.shortDefinition': "Arôme chanvre : un arôme concentré de chènevis aux notes de fruits secs.",
    'primaryFunctions[0]': "Donne à l'appât une odeur chaude et durable de fruits secs.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes de fruits secs et de torréfaction viennent surtout de pyrazines et de composés voisins formés à la torréfaction ; elles résistent assez bien à la chaleur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux appâts à base de graines.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'huile de chanvre apporte de la matière grasse et une note plus douce ; {{ingredient:hemp_flavour}} une odeur plus forte sans matière grasse.",
}

PLAIN['hemp_flavour'] = {
    'whatIsIt': "Un arôme de chènevis aux notes de fruits secs, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur chaude et durable de fruits secs\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Herbacé en cas de surdosage",
    'comparedWith[0].text': "L'huile de chanvre apporte de la matière grasse.",
}

TECHNICAL['hemp_meal_partially_defatted'] = {
    'identity.shortDefinition': "Tourteau de chènevis partiellement dégraissé ; plus de protéines et moins de matières grasses que la graine entière. Environ 33 pour cent de protéines, 9 pour cent de matières grasses et 26 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond végétal aux notes de fruits secs et une protéine végétale (33 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion végétale aux notes de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'comparisons[0].summary': "{{ingredient:hemp_protein}} est tamisée pour bien plus de protéines et moins de fibres.",
}

PLAIN['hemp_meal_partially_defatted'] = {
    'whatIsIt': "Tourteau de chènevis partiellement dégraissé. Environ 33 pour cent de protéines.",
    'whyUseIt': "• Un fond végétal aux notes de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion végétale aux notes de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec",
    'comparedWith[0].text': "La protéine de chanvre est bien plus riche en protéines.",
}

TECHNICAL['hemp_oil'] = {
    'identity.shortDefinition': "Huile de chanvre : huile de chènevis pressée à froid ; verte, aux notes de fruits secs et riche en oméga-3 (acide alpha-linolénique).",
    'primaryFunctions[0]': "Apporte une note végétale de fruits secs et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Ses graisses polyinsaturées restent liquides en eau froide et emportent son arôme de fruits secs hors de l'appât.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 50 ml par kg de mélange sec aux appâts aux graines et à la pâtée pour oiseaux, où sa note de fruits secs convient ; la garder au frais et bien fermée, car ses huiles oméga-3 rancissent vite.",
    'doughEffects.summary': "Une huile vert clair qui se mélange facilement aux œufs ; à quelques millilitres par kilo, elle lisse la pâte sans la graisser et lui donne une légère teinte verte.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts un peu plus tendres qui diffusent une légère pellicule d'huile.",
    'limitations[0]': "S'oxyde vite : la garder au frais et bien fermée.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation de l'appât.",
    'comparisons[0].summary': "L'arôme chanvre donne une odeur plus forte sans matière grasse ; {{ingredient:hemp_oil}} apporte une vraie huile.",
}

PLAIN['hemp_oil'] = {
    'whatIsIt': "Huile de chènevis pressée à froid.",
    'whyUseIt': "• Apporte une note végétale de fruits secs\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Lisse la pâte et la teinte légèrement en vert.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Appâts un peu plus tendres à la légère diffusion d'huile.",
    'watchOut': "• Rancit vite : la garder au frais\n• En mettre moins en hiver",
    'comparedWith[0].text': "L'arôme chanvre sent plus fort mais n'apporte pas de matière grasse.",
}

TECHNICAL['hemp_protein'] = {
    'identity.shortDefinition': "Protéine de chanvre en poudre issue du chènevis pressé ; verte et terreuse. Environ 50 pour cent de protéines, 10 pour cent de matières grasses et 18 pour cent de fibres telle que livrée.",
    'primaryFunctions[0]': "Apporte une protéine végétale riche en arginine.",
    'primaryFunctions[1]': "Donne une note terreuse de fruits secs et une couleur vert-brun.",
    'primaryFunctions[2]': "Ouvre la texture grâce à ses fibres.",
    'mechanisms[0].summary': "Protéine de graine riche en édestine, à forte teneur en arginine, plus des fibres d'enveloppe et un reste d'huile de chanvre riche en acides gras polyinsaturés.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les bases aux graines et aux fruits secs.",
    'doughEffects.summary': "Les fibres prennent le liquide ; la pâte est un peu grossière et courte.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte et à la diffusion de fruits secs.",
    'limitations[0]': "L'huile restante rassit ; la garder au frais.",
    'limitations[1]': "Lie faiblement ; il faut des liants.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} est le tourteau de pressage, avec moins de protéines et plus de fibres ; la protéine en poudre est plus concentrée.",
}

PLAIN['hemp_protein'] = {
    'whatIsIt': "Protéine de chènevis en poudre, environ 50 pour cent de protéines.",
    'whyUseIt': "• Protéine végétale riche en arginine\n• Note terreuse de fruits secs\n• Ouvre la texture",
    'inTheDough': "Absorbe le liquide ; la pâte paraît un peu grossière.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion de fruits secs.",
    'watchOut': "• La garder au frais\n• Il faut des liants",
    'comparedWith[0].text': "Le tourteau de chènevis a moins de protéines et plus de fibres.",
}

TECHNICAL['hemp_seed_meal'] = {
    'identity.shortDefinition': "Tourteau de chènevis d'expeller ; aux notes de fruits secs et végétal, riche en arginine. Environ 31 pour cent de protéines, 10 pour cent de matières grasses et 27 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond végétal aux notes de fruits secs et une protéine végétale (31 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'mechanisms[1].summary': "La protéine de chanvre est riche en arginine, et l'huile restante est riche en acides gras polyinsaturés.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion végétale aux notes de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'comparisons[0].summary': "{{ingredient:hemp_meal_partially_defatted}} est à peu près le même tourteau ; les qualités diffèrent un peu en huile et en protéines.",
}

PLAIN['hemp_seed_meal'] = {
    'whatIsIt': "Tourteau de chènevis pressé ; aux notes de fruits secs et végétal. Environ 31 pour cent de protéines.",
    'whyUseIt': "• Un fond végétal aux notes de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion végétale aux notes de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec",
    'comparedWith[0].text': "La farine partiellement dégraissée est à peu près la même.",
}

TECHNICAL['herring_meal'] = {
    'identity.shortDefinition': "Farine de poisson de hareng de l'Atlantique Nord, un poisson pélagique gras, qui donne une farine riche en protéines à l'odeur prononcée. Environ 70 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (70 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 70 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:white_fishmeal}} vient de poissons blancs maigres : plus douce, moins huileuse et plus riche en cendres osseuses, alors que la farine de hareng est plus riche et sent plus fort.",
}

PLAIN['herring_meal'] = {
    'whatIsIt': "Farine de poisson faite de hareng de l'Atlantique Nord. Environ 70 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson blanc est plus douce et plus maigre ; la farine de hareng sent plus fort et contient plus d'huile.",
}

TECHNICAL['herring_oil'] = {
    'identity.shortDefinition': "Huile de hareng : huile tirée du hareng ; un arôme marin riche, avec une teneur modérée en oméga-3.",
    'primaryFunctions[0]': "Apporte un arôme marin riche et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Teneur modérée en oméga-3 pour une huile de poisson.",
    'comparisons[0].summary': "L'huile de sardine est plus forte et plus riche en oméga-3 ; {{ingredient:herring_oil}} est plus douce.",
}

PLAIN['herring_oil'] = {
    'whatIsIt': "Huile tirée du hareng.",
    'whyUseIt': "• Apporte un arôme marin riche\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Plus douce que la sardine",
    'comparedWith[0].text': "L'huile de sardine est plus forte.",
}

TECHNICAL['high_buoyancy_pop_up_base'] = {
    'identity.shortDefinition': "Base pop-up haute flottabilité : une base légère complète pour des esches très flottantes.",
    'primaryFunctions[0]': "Fournit une base complète pour des esches pop-up très flottantes.",
    'primaryFunctions[1]': "Prend ferme avec l'œuf en une cuisson courte.",
    'mechanisms[0].summary': "Des charges légères et la prise de l'œuf retiennent l'air dans une mie de faible densité qui flotte après la cuisson.",
    'mechanisms[1].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'practicalUses.summary': "30 à 100 pour cent du mélange sec ; ajouter œufs et arôme, cuire brièvement pour garder la flottabilité.",
    'doughEffects.summary': "Pâte très légère ; ajouter les œufs lentement.",
    'cookingEffects.summary': "Cuire brièvement seulement : les cuissons plus longues laissent entrer l'eau et font perdre de la flottabilité.",
    'finishedBaitEffects.summary': "Esches très flottantes ; elles soutiennent de petits poids.",
    'limitations[0]': "Les cuissons longues font perdre de la flottabilité.",
    'limitations[1]': "Environ 35 pour cent de protéines et 6 pour cent de matières grasses telle que livrée ; la composition appartient au fabricant.",
    'comparisons[0].summary': "Le mix pop-up ordinaire flotte moins ; {{ingredient:high_buoyancy_pop_up_base}} est plus légère.",
}

PLAIN['high_buoyancy_pop_up_base'] = {
    'whatIsIt': "Une base prête pour des esches très flottantes.",
    'whyUseIt': "• Une base prête pour des esches pop-up très flottantes\n• Prend ferme en une cuisson courte\n• 30–100 % du mélange sec",
    'inTheDough': "Ajouter le liquide lentement ; la pâte se raffermit au repos.",
    'duringCooking': "Cuire brièvement pour garder la flottabilité.",
    'finishedBait': "Esches très flottantes.",
    'watchOut': "• Cuire brièvement\n• Recette du fabricant : vérifier l'étiquette",
    'comparedWith[0].text': "Le mix ordinaire flotte moins.",
}

TECHNICAL['hollow_plastic_microspheres'] = {
    'identity.shortDefinition': "Microsphères plastiques creuses : microsphères thermoplastiques creuses expansées (environ 0,03 à 0,08 g/ml) ; flottabilité extrême à faible dose.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à des sphères thermoplastiques creuses.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "Chaque sphère est une fine coque de plastique autour d'un gaz ; quelques pour cent abaissent fortement la densité de l'appât.",
    'practicalUses.summary': "1 à 6 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Très légères et poudreuses ; mélanger doucement. La pâte devient légère et spongieuse.",
    'cookingEffects.summary': "La chaleur peut ramollir les coques thermoplastiques : faire des cuissons courtes et vérifier la limite de température du fabricant.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Trop rend la pâte spongieuse et fragile.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Les bulles de verre sont plus lourdes mais résistent à la pression ; {{ingredient:hollow_plastic_microspheres}} font plus flotter par gramme.",
}

PLAIN['hollow_plastic_microspheres'] = {
    'whatIsIt': "Minuscules sphères de plastique creuses.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce à des sphères thermoplastiques creuses\n• 1–6 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Trop rend la pâte fragile\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Les bulles de verre sont plus lourdes mais plus solides.",
}

TECHNICAL['honey'] = {
    'identity.shortDefinition': "Miel : surtout du fructose et du glucose avec des composés aromatiques ; sucré, aromatique et très soluble.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Apporte un arôme floral de miel.",
    'mechanisms[0].summary': "Le fructose et le glucose se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou s'utilise en trempages et en glugs.",
    'doughEffects.summary': "Visqueux et collant : il rend la pâte plus collante et plus lisse. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:maple_syrup}} est plus fluide, avec une note de caramel ; le miel est plus épais et floral.",
}

PLAIN['honey'] = {
    'whatIsIt': "Miel d'abeille naturel ; sucré et aromatique.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Apporte un arôme floral de miel",
    'inTheDough': "Rend la pâte plus collante et plus lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le sirop d'érable est plus fluide et rappelle le caramel.",
}

TECHNICAL['hookbait_preservative_liquids'] = {
    'identity.shortDefinition': "Un liquide de conservation vendu pour les esches stockées en bocal, en général à base de glycol avec un anti-moisissure ; la composition dépend du produit.",
    'primaryFunctions[0]': "Garde les esches en bocal tendres et sans moisissure.",
    'primaryFunctions[1]': "Peut servir de trempage qui porte aussi un arôme.",
    'mechanisms[0].summary': "Les appâts trempés ou stockés dedans absorbent du glycol, qui abaisse leur activité de l'eau, tandis que l'acide et le conservateur qu'il contient freinent moisissures et levures.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,5 à 3 pour cent du mélange sec (5 à 30 ml par kg), ou utilisé pour recouvrir les esches finies dans un bocal.",
    'doughEffects.summary': "Ramollit légèrement la pâte.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Les esches en bocal restent longtemps tendres et sans moisissure.",
    'limitations[0]': "La composition varie selon le produit ; suivre l'étiquette.",
    'limitations[1]': "Les appâts qui y restent longtemps deviennent plus tendres et plus sucrés.",
    'comparisons[0].summary': "{{ingredient:liquid_bait_preservative}} est fait pour des lots entiers de bouillettes ; {{ingredient:hookbait_preservative_liquids}} vise quelques esches gardées en bocal.",
}

PLAIN['hookbait_preservative_liquids'] = {
    'whatIsIt': "Un liquide de conservation pour les esches gardées en bocal.",
    'whyUseIt': "• Garde les esches en bocal tendres et sans moisissure\n• Sert aussi de trempage\n• 5–30 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte un peu plus tendre.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Les esches se gardent longtemps dans le bocal.",
    'watchOut': "• Les produits diffèrent : suivre l'étiquette\n• Un long stockage ramollit les appâts",
    'comparedWith[0].text': "Le conservateur liquide pour appâts sert aux lots entiers ; celui-ci à quelques esches.",
}

TECHNICAL['hookbait_resin_system'] = {
    'identity.shortDefinition': "Résine pour esches : un durcisseur alimentaire en deux parties qui renforce les esches contre les poissons indésirables.",
    'primaryFunctions[0]': "Durcit fortement les esches.",
    'primaryFunctions[1]': "Garde les esches intactes longtemps dans l'eau.",
    'mechanisms[0].summary': "Les deux parties réagissent après mélange et durcissent en un réseau dur dans toute la pâte, indépendamment de la prise de l'œuf.",
    'practicalUses.summary': "1 à 5 pour cent du mélange sec ; mélanger les deux parties juste avant le roulage et laisser durcir les appâts comme l'indique l'étiquette.",
    'doughEffects.summary': "Ne se travaille que peu de temps après le mélange ; la pâte durcit à mesure qu'elle prend.",
    'cookingEffects.summary': "Suivre les instructions du fabricant ; la prise peut se faire sans cuisson.",
    'finishedBaitEffects.summary': "Esches très dures et durables.",
    'limitations[0]': "Aucune valeur nutritive ; seulement pour les esches.",
    'limitations[1]': "Le temps de travail est court ; suivre l'étiquette à la lettre.",
    'comparisons[0].summary': "Les fibres de PVA renforcent sans durcir ; {{ingredient:hookbait_resin_system}} rend l'appât dur.",
}

PLAIN['hookbait_resin_system'] = {
    'whatIsIt': "Un durcisseur en deux parties pour les esches.",
    'whyUseIt': "• Esches très dures\n• Tiennent longtemps dans l'eau\n• 1–5 % du mélange sec",
    'inTheDough': "Mélanger les deux parties juste avant le roulage : la pâte durcit vite.",
    'duringCooking': "Suivre les instructions du fabricant.",
    'finishedBait': "Esches très dures et durables.",
    'watchOut': "• Aucune valeur nutritive\n• Temps de travail court",
    'comparedWith[0].text': "Les fibres rendent les appâts résistants, pas durs.",
}

TECHNICAL['hydrolysed_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson partiellement hydrolysée par des enzymes, pour une libération plus rapide et une digestion plus facile. Environ 72 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "Les enzymes ont découpé une partie de la protéine en peptides et en acides aminés libres, qui se dissolvent et diffusent, tandis que le reste demeure en particules de farine de poisson ordinaires.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte un peu plus tendre que la même quantité de farine de poisson ; il lie faiblement.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:fishmeal}} standard diffuse lentement et donne plus de corps ; la farine hydrolysée diffuse plus vite et ramollit la pâte.",
}

PLAIN['hydrolysed_fishmeal'] = {
    'whatIsIt': "Farine de poisson partiellement dégradée par des enzymes. Environ 72 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte un peu plus tendre qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson ordinaire diffuse lentement ; celle-ci diffuse plus vite.",
}

TECHNICAL['hydrolysed_liver_liquid'] = {
    'identity.shortDefinition': "Foie hydrolysé par voie enzymatique, sous forme liquide ; des peptides savoureux qui diffusent vite. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût riche, savoureux, de sang, qui diffuse fortement.",
    'primaryFunctions[1]': "Renforce les appâts savoureux, à la viande et à la farine de poisson.",
    'primaryFunctions[2]': "Colore les appâts en brun-rouge foncé.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine du foie en peptides solubles et en acides aminés libres.",
    'mechanisms[1].summary': "Les nucléotides comme l'inosine monophosphate et les acides aminés libres sont de puissants stimulants gustatifs pour les poissons.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson pour une diffusion plus forte.",
    'finishedBaitEffects.summary': "Appâts sombres à forte diffusion savoureuse.",
    'limitations[0]': "S'altère vite une fois ouvert : le garder au frais et bien fermé.",
    'limitations[1]': "Puissant : un surdosage domine l'appât.",
    'limitations[2]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} est un extrait à l'eau qui contient moins de peptides.",
}

PLAIN['hydrolysed_liver_liquid'] = {
    'whatIsIt': "Foie dégradé par des enzymes, sous forme liquide.",
    'whyUseIt': "• Goût riche, savoureux, de sang\n• Renforce les appâts à la viande et à la farine de poisson\n• Couleur brun-rouge foncé",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Appâts sombres à forte diffusion savoureuse.",
    'watchOut': "• Le garder au frais et bien fermé\n• Puissant : ne pas forcer la dose\n• Les produits varient",
    'comparedWith[0].text': "L'extrait de foie contient moins de peptides.",
}

TECHNICAL['hydrolysed_liver_powder'] = {
    'identity.shortDefinition': "Foie hydrolysé en poudre : foie dégradé par des enzymes en peptides solubles ; environ 68 pour cent de protéines et 8 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte un signal savoureux de foie qui diffuse vite.",
    'primaryFunctions[1]': "Marche bien en eau froide.",
    'mechanisms[0].summary': "L'hydrolyse enzymatique transforme les protéines du foie en peptides solubles et en acides aminés libres, qui diffusent vite.",
    'practicalUses.summary': "2 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout et rend la pâte collante.",
    'cookingEffects.summary': "Apporte peu de prise ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Forte diffusion savoureuse, surtout juste après le lancer.",
    'limitations[0]': "Hygroscopique : à garder bien fermée.",
    'limitations[1]': "Ne lie pas ; peut ramollir l'appât.",
    'comparisons[0].summary': "Le foie en poudre ordinaire libère lentement ; {{ingredient:hydrolysed_liver_powder}} diffuse vite.",
}

PLAIN['hydrolysed_liver_powder'] = {
    'whatIsIt': "Foie dégradé en morceaux solubles.",
    'whyUseIt': "• Goût de foie qui diffuse vite\n• Bon en eau froide\n• 2–10 % du mélange sec",
    'inTheDough': "Se dissout et rend la pâte collante.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Forte diffusion savoureuse.",
    'watchOut': "• Garder l'emballage bien fermé\n• Peut ramollir l'appât",
    'comparedWith[0].text': "Le foie en poudre ordinaire diffuse lentement.",
}

TECHNICAL['hydrolysed_milk_protein'] = {
    'identity.shortDefinition': "Protéine de lait hydrolysée par voie enzymatique ; des peptides qui se dissolvent vite. Environ 78 pour cent de protéines telle que livrée.",
    'primaryFunctions[0]': "Libère vite des peptides de lait et des acides aminés solubles, pour l'attraction en eau froide.",
    'primaryFunctions[1]': "Attendrit les mélanges fermes aux protéines de lait et accélère leur dégradation.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine de lait en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; ils ne lient ni ne prennent plus.",
    'mechanisms[1].summary': "Les acides aminés libres et les petits peptides sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 10 pour cent du mélange sec, souvent pour équilibrer les mélanges riches en caséine.",
    'doughEffects.summary': "Se dissout et ramollit la pâte ; n'apporte aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie passe dans l'eau pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent un signal rapide, lacté et savoureux, et se dégradent plus tôt.",
    'limitations[0]': "Amer à forte dose.",
    'limitations[1]': "Trop donne des appâts mous et peu durables.",
    'limitations[2]': "Prend l'humidité : à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:casein_hydrolysate}} vient de la caséine seule et est un peu plus savoureux ; les deux s'utilisent de la même façon.",
}

PLAIN['hydrolysed_milk_protein'] = {
    'whatIsIt': "Protéine de lait dégradée par des enzymes. Environ 78 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion lactée rapide, aussi en eau froide\n• Attendrit les mélanges durs aux protéines de lait",
    'inTheDough': "Se dissout et ramollit la pâte ; ne lie pas.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion rapide et une dégradation plus rapide.",
    'watchOut': "• Amer si on en met beaucoup\n• Trop donne des appâts mous\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "L'hydrolysat de caséine est très semblable.",
}

TECHNICAL['hydrolyzed_fish_protein'] = {
    'identity.shortDefinition': "Hydrolysat soluble de protéines de poisson séché par atomisation, à environ 85 pour cent de protéines. Environ 85 pour cent de protéines et 3 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Libère un goût de poisson rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme renfort soluble sec à côté d'une farine de poisson entière, qu'il ne remplace pas : il apporte diffusion et goût, la farine apporte le corps.",
    'doughEffects.summary': "La poudre se dissout dès qu'elle touche les œufs et laisse la pâte collante et molle ; elle n'apporte aucune liaison : quelques pour cent demandent une base ferme de semoule et de farine à côté.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:marine_protein_concentrate}} est raffiné mais non hydrolysé : il lie mieux et diffuse plus lentement ; la protéine hydrolysée se dissout et diffuse aussitôt.",
}

PLAIN['hydrolyzed_fish_protein'] = {
    'whatIsIt': "Protéine de poisson soluble séchée par atomisation. Environ 85 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de poisson rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout dans les œufs et rend la pâte collante ; ne lie pas.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "Le concentré lie et diffuse lentement ; celle-ci se dissout et diffuse aussitôt.",
}

TECHNICAL['inosine_monophosphate_imp'] = {
    'identity.shortDefinition': "Inosine monophosphate (IMP) : le nucléotide umami qui se forme dans la chair du poisson après la mort.",
    'primaryFunctions[0]': "Renforce le goût savoureux (umami) avec les acides aminés libres.",
    'primaryFunctions[1]': "Apporte un signal savoureux qui diffuse vite.",
    'mechanisms[0].summary': "Les nucléotides comme l'IMP et le GMP donnent le goût umami et amplifient fortement le goût du glutamate et des autres acides aminés libres ; plusieurs poissons réagissent à l'IMP comme à un stimulant alimentaire.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec, avec des acides aminés ou une base savoureuse.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la température d'ébullition pendant la durée d'une cuisson.",
    'finishedBaitEffects.summary': "Un goût savoureux qui diffuse vite.",
    'limitations[0]': "Agit le mieux avec le glutamate ou les acides aminés ; peu d'effet seul.",
    'limitations[1]': "Coûteux ; de petites doses suffisent.",
    'comparisons[0].summary': "Le GMP est plus fort par gramme ; {{ingredient:inosine_monophosphate_imp}} est celui que l'on trouve naturellement dans le poisson.",
}

PLAIN['inosine_monophosphate_imp'] = {
    'whatIsIt': "Le nucléotide savoureux de la chair de poisson.",
    'whyUseIt': "• Renforce le goût savoureux\n• Agit avec les acides aminés\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût savoureux qui diffuse vite.",
    'watchOut': "• Il lui faut des acides aminés ou du glutamate pour briller\n• Une petite quantité suffit",
    'comparedWith[0].text': "Le GMP est plus fort ; l'IMP est celui du poisson.",
}

TECHNICAL['insect_birdfood'] = {
    'identity.shortDefinition': "Pâtée pour oiseaux insectivores à base d'insectes séchés plutôt que de biscuit ; environ 25 pour cent de protéines et 12 pour cent de matières grasses, savoureuse. La composition varie selon les produits.",
    'primaryFunctions[0]': "Apporte une protéine et une matière grasse d'insecte savoureuses.",
    'primaryFunctions[1]': "Donne un signal alimentaire naturel différent des pâtées sucrées au biscuit.",
    'mechanisms[0].summary': "Insectes séchés comme les vers de farine ou les larves de mouche, sur une base de biscuit ou de graines ; protéines et matière grasse d'insecte, avec la chitine de la carapace.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux et les appâts savoureux.",
    'doughEffects.summary': "Prend le liquide ; la pâte est un peu grossière et lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; l'odeur savoureuse porte.",
    'finishedBaitEffects.summary': "Appâts moyens à la diffusion savoureuse.",
    'limitations[0]': "Les produits diffèrent beaucoup ; l'étiquette fait foi.",
    'limitations[1]': "La matière grasse d'insecte rassit : garder l'emballage bien fermé.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} est un biscuit sucré ; la pâtée aux insectes est savoureuse et plus riche en protéines.",
}

PLAIN['insect_birdfood'] = {
    'whatIsIt': "Pâtée pour oiseaux aux insectes séchés, environ 25 pour cent de protéines.",
    'whyUseIt': "• Protéine et matière grasse d'insecte savoureuses\n• Un signal alimentaire naturel",
    'inTheDough': "Absorbe le liquide ; la pâte est un peu grossière.",
    'duringCooking': "Se raffermit avec l'œuf.",
    'finishedBait': "Appâts moyens à la diffusion savoureuse.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "Le biscuit aux œufs est sucré ; celle-ci est savoureuse et plus riche en protéines.",
}

TECHNICAL['insect_meal'] = {
    'identity.shortDefinition': "Farine d'insectes : farine de larves d'insectes dégraissée, environ 55 pour cent de protéines et 12 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte savoureuse, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "La farine d'insecte est faite de protéines, de matières grasses et d'un peu de chitine de la cuticule ; elle est insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 55 pour cent de protéines et 12 pour cent de matières grasses telle que livrée.",
    'doughEffects.summary': "Prend modérément le liquide.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux, moyennement fermes.",
    'limitations[0]': "L'espèce et la transformation varient selon les produits.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "La farine de vers de farine est bien plus grasse ; {{ingredient:insect_meal}} est plus maigre.",
}

PLAIN['insect_meal'] = {
    'whatIsIt': "Larves d'insectes moulues et dégraissées.",
    'whyUseIt': "• Protéine d'insecte savoureuse\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; peu d'autres changements.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Les produits diffèrent\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine de vers de farine est plus grasse.",
}

TECHNICAL['insect_meals'] = {
    'identity.shortDefinition': "Farines d'insectes mélangées : un mélange de farines de larves de mouche, de vers de farine et de grillons séchés, environ 52 pour cent de protéines et 18 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte un mélange de protéines d'insectes, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "La farine d'insecte est faite de protéines, de matières grasses et d'un peu de chitine de la cuticule ; elle est insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 52 pour cent de protéines et 18 pour cent de matières grasses tel que livré.",
    'doughEffects.summary': "Prend modérément le liquide ; un peu gras.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux, moyennement fermes.",
    'limitations[0]': "Les proportions du mélange varient.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "Une farine d'insectes d'une seule source est plus régulière ; {{ingredient:insect_meals}} varient selon le mélange.",
}

PLAIN['insect_meals'] = {
    'whatIsIt': "Un mélange de plusieurs farines d'insectes.",
    'whyUseIt': "• Mélange de protéines d'insectes\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; peu d'autres changements.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Les mélanges varient\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "Une farine d'insectes unique est plus régulière.",
}

TECHNICAL['insect_oil'] = {
    'identity.shortDefinition': "Huile d'insectes : huile pressée de larves de mouche soldat noire ; une graisse animale riche en acide laurique, ferme au froid.",
    'primaryFunctions[0]': "Apporte une note terreuse d'insecte et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Riche en acide laurique, elle est ferme en eau froide et ne libère qu'au chaud.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs. La réchauffer d'abord ; seulement en eau chaude.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts un peu plus tendres qui diffusent une légère pellicule d'huile.",
    'limitations[0]': "Ferme en eau froide : seulement en eau chaude.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation de l'appât.",
    'comparisons[0].summary': "Les deux sont riches en acide laurique et fermes au froid ; {{ingredient:insect_oil}} apporte une note d'insecte au lieu de la noix de coco.",
}

PLAIN['insect_oil'] = {
    'whatIsIt': "Huile de larves de mouche soldat noire.",
    'whyUseIt': "• Apporte une note terreuse d'insecte\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Appâts un peu plus tendres à la légère diffusion d'huile.",
    'watchOut': "• Ferme au froid : seulement en eau chaude\n• La faire fondre avant de mélanger",
    'comparedWith[0].text': "L'huile de coco est semblable mais sent la noix de coco.",
}

TECHNICAL['insect_protein_concentrate'] = {
    'identity.shortDefinition': "Concentré de protéines d'insectes : protéine d'insecte dégraissée, environ 65 pour cent de protéines et 8 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte concentrée, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "La farine d'insecte est faite de protéines, de matières grasses et d'un peu de chitine de la cuticule ; elle est insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 65 pour cent de protéines et 8 pour cent de matières grasses tel que livré.",
    'doughEffects.summary': "Prend bien le liquide ; la pâte se raffermit au repos.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts fermes et savoureux.",
    'limitations[0]': "Plus cher qu'une farine d'insectes ordinaire.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "La farine d'insectes contient plus de matière grasse et de chitine ; {{ingredient:insect_protein_concentrate}} plus de protéines.",
}

PLAIN['insect_protein_concentrate'] = {
    'whatIsIt': "Protéine d'insecte concentrée et dégraissée.",
    'whyUseIt': "• Protéine d'insecte concentrée\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; peu d'autres changements.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Coûte plus cher\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine d'insectes a plus de matière grasse.",
}

TECHNICAL['insect_protein_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat de protéines d'insectes : poudre de protéine d'insecte hydrolysée par voie enzymatique, environ 65 pour cent de protéines et 5 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte soluble, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "L'hydrolyse découpe la protéine d'insecte en peptides solubles et en acides aminés libres qui se dissolvent et diffusent vite.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 65 pour cent de protéines et 5 pour cent de matières grasses tel que livré.",
    'doughEffects.summary': "Se dissout et rend la pâte collante.",
    'cookingEffects.summary': "Ne fait rien prendre ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts savoureux à diffusion rapide.",
    'limitations[0]': "N'apporte aucune liaison.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "Le concentré reste dans l'appât ; {{ingredient:insect_protein_hydrolysate}} en diffuse.",
}

PLAIN['insect_protein_hydrolysate'] = {
    'whatIsIt': "Protéine d'insecte soluble.",
    'whyUseIt': "• Protéine d'insecte soluble\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Se dissout et rend la pâte collante.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Ne lie pas\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "Le concentré reste dans l'appât.",
}

TECHNICAL['invert_sugar'] = {
    'identity.shortDefinition': "Sirop de sucre inverti : saccharose scindé en glucose et fructose ; très sucré et reste liquide.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Garde les appâts souples en retenant l'humidité.",
    'mechanisms[0].summary': "Le glucose et le fructose se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec aux appâts sucrés pour un goût sucré net et fort qui reste liquide ; le compter comme ingrédient liquide.",
    'doughEffects.summary': "Fluide et très sucré, il détend la pâte et la rend collante ; le compter avec les liquides et s'attendre à une prise un peu plus tendre.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:glucose_syrup}} est plus collant et moins sucré.",
}

PLAIN['invert_sugar'] = {
    'whatIsIt': "Sirop de saccharose inverti ; très sucré et reste liquide.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Garde les appâts souples",
    'inTheDough': "Fluide et sucré : il détend la pâte ; le compter comme liquide.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le sirop de glucose est plus collant.",
}

TECHNICAL['kelp_extract_liquid'] = {
    'identity.shortDefinition': "Extrait liquide concentré de kelp.",
    'primaryFunctions[0]': "Apporte des minéraux, des bétaïnes et une légère note marine.",
    'primaryFunctions[1]': "Complète les appâts marins et savoureux.",
    'mechanisms[0].summary': "L'extrait de kelp contient minéraux marins et iode, des sucres solubles comme le mannitol, et des bétaïnes, qui se dissolvent et diffusent.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la légère diffusion marine et minérale.",
    'limitations[0]': "Salé et minéral : trop rend les appâts âpres.",
    'limitations[1]': "Son attraction est douce ; l'utiliser comme note d'appoint.",
    'comparisons[0].summary': "{{ingredient:liquid_kelp}} est la forme plus fluide, prête à l'emploi.",
}

PLAIN['kelp_extract_liquid'] = {
    'whatIsIt': "Extrait liquide concentré de kelp.",
    'whyUseIt': "• Minéraux, bétaïnes et une légère note marine\n• S'accorde avec les appâts marins et savoureux",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Une légère diffusion marine et minérale.",
    'watchOut': "• Salé : en mettre peu\n• Doux : une note d'appoint",
    'comparedWith[0].text': "Le kelp liquide est plus fluide.",
}

TECHNICAL['kelp_granules'] = {
    'identity.shortDefinition': "Kelp en granulés : kelp séché granulé qui libère lentement ses minéraux.",
    'primaryFunctions[0]': "Apporte des oligo-éléments et une note marine et végétale.",
    'primaryFunctions[1]': "Donne une texture granuleuse et un peu de corps.",
    'mechanisms[0].summary': "Le kelp contient des alginates et des oligo-éléments comme l'iode ; l'alginate gonfle avec l'eau et donne un peu de corps, tandis que les minéraux et les notes marines salées diffusent lentement.",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et gonfle ; la pâte se raffermit un peu.",
    'cookingEffects.summary': "L'alginate retient l'eau ; peu d'autres changements.",
    'finishedBaitEffects.summary': "Une note marine et minérale qui diffuse lentement.",
    'limitations[0]': "Très riche en iode : respecter la dose.",
    'limitations[1]': "Salé ; le compter avec les autres sels.",
    'comparisons[0].summary': "Le kelp en poudre libère vite ; {{ingredient:kelp_granules}} libère lentement.",
}

PLAIN['kelp_granules'] = {
    'whatIsIt': "Kelp séché granulé.",
    'whyUseIt': "• Oligo-éléments et une note marine\n• Une texture granuleuse\n• 0,5–3 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; la pâte se raffermit un peu.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Une diffusion marine et minérale lente.",
    'watchOut': "• Très riche en iode\n• Salé",
    'comparedWith[0].text': "Le kelp en poudre libère plus vite.",
}

TECHNICAL['kelp_meal'] = {
    'identity.shortDefinition': "Farine de kelp : kelp séché et moulu (Ascophyllum), riche en iode et en oligo-éléments.",
    'primaryFunctions[0]': "Apporte des oligo-éléments et une note marine et végétale.",
    'primaryFunctions[1]': "Donne une texture moyenne et un peu de corps.",
    'mechanisms[0].summary': "Le kelp contient des alginates et des oligo-éléments comme l'iode ; l'alginate gonfle avec l'eau et donne un peu de corps, tandis que les minéraux et les notes marines salées diffusent lentement.",
    'practicalUses.summary': "0,5 à 5 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et gonfle ; la pâte se raffermit un peu.",
    'cookingEffects.summary': "L'alginate retient l'eau ; peu d'autres changements.",
    'finishedBaitEffects.summary': "Une note marine et minérale qui diffuse lentement.",
    'limitations[0]': "Très riche en iode : respecter la dose.",
    'limitations[1]': "Salé ; le compter avec les autres sels.",
    'comparisons[0].summary': "Le kelp en poudre est plus fin et se répartit plus régulièrement ; {{ingredient:kelp_meal}} est plus grossière.",
}

PLAIN['kelp_meal'] = {
    'whatIsIt': "Algue kelp séchée et moulue.",
    'whyUseIt': "• Oligo-éléments et une note marine\n• Une texture moyenne\n• 0,5–5 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; la pâte se raffermit un peu.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Une diffusion marine et minérale lente.",
    'watchOut': "• Très riche en iode\n• Salé",
    'comparedWith[0].text': "Le kelp en poudre est plus fin.",
}

TECHNICAL['kelp_powder'] = {
    'identity.shortDefinition': "Kelp en poudre : kelp finement moulu ; une poudre verte marine riche en minéraux.",
    'primaryFunctions[0]': "Apporte des oligo-éléments et une note marine et végétale.",
    'primaryFunctions[1]': "Donne une texture fine et un peu de corps.",
    'mechanisms[0].summary': "Le kelp contient des alginates et des oligo-éléments comme l'iode ; l'alginate gonfle avec l'eau et donne un peu de corps, tandis que les minéraux et les notes marines salées diffusent lentement.",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et gonfle ; la pâte se raffermit un peu.",
    'cookingEffects.summary': "L'alginate retient l'eau ; peu d'autres changements.",
    'finishedBaitEffects.summary': "Une note marine et minérale qui diffuse lentement.",
    'limitations[0]': "Très riche en iode : respecter la dose.",
    'limitations[1]': "Salé ; le compter avec les autres sels.",
    'comparisons[0].summary': "La farine de kelp est plus grossière ; {{ingredient:kelp_powder}} se mélange régulièrement et diffuse plus vite.",
}

PLAIN['kelp_powder'] = {
    'whatIsIt': "Kelp finement moulu.",
    'whyUseIt': "• Oligo-éléments et une note marine\n• Une texture fine\n• 0,5–3 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; la pâte se raffermit un peu.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Une diffusion marine et minérale lente.",
    'watchOut': "• Très riche en iode\n• Salé",
    'comparedWith[0].text': "La farine de kelp est plus grossière.",
}

TECHNICAL['kelp_seaweed_meal'] = {
    'identity.shortDefinition': "Farine d'algue kelp (grossière) : algue kelp séchée moulue grossièrement.",
    'primaryFunctions[0]': "Apporte des oligo-éléments et une note marine et végétale.",
    'primaryFunctions[1]': "Donne une texture grossière et un peu de corps.",
    'mechanisms[0].summary': "Le kelp contient des alginates et des oligo-éléments comme l'iode ; l'alginate gonfle avec l'eau et donne un peu de corps, tandis que les minéraux et les notes marines salées diffusent lentement.",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et gonfle ; la pâte se raffermit un peu.",
    'cookingEffects.summary': "L'alginate retient l'eau ; peu d'autres changements.",
    'finishedBaitEffects.summary': "Une note marine et minérale qui diffuse lentement.",
    'limitations[0]': "Très riche en iode : respecter la dose.",
    'limitations[1]': "Salé ; le compter avec les autres sels.",
    'comparisons[0].summary': "Le kelp en poudre est fin ; {{ingredient:kelp_seaweed_meal}} donne des paillettes grossières visibles.",
}

PLAIN['kelp_seaweed_meal'] = {
    'whatIsIt': "Kelp séché moulu grossièrement.",
    'whyUseIt': "• Oligo-éléments et une note marine\n• Une texture grossière\n• 0,5–3 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; la pâte se raffermit un peu.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Une diffusion marine et minérale lente.",
    'watchOut': "• Très riche en iode\n• Salé",
    'comparedWith[0].text': "Le kelp en poudre est fin.",
}

TECHNICAL['keramine_hd'] = {
    'identity.shortDefinition': "Keramine HD : une poudre attractante de marque, haute densité, d'acides aminés et de peptides, environ 20 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte des acides aminés et des peptides concentrés.",
    'primaryFunctions[1]': "Apporte un goût soluble qui diffuse vite.",
    'mechanisms[0].summary': "Ses composés gustatifs solubles se dissolvent et diffusent vite hors de l'appât ; peptides et acides aminés libres donnent un signal savoureux.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Se dissout dans les liquides ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Reste en grande partie stable à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Une libération rapide du goût dans les premières heures.",
    'limitations[0]': "La recette est fixée par le fabricant ; l'effet et la force ne se vérifient pas sur l'étiquette.",
    'limitations[1]': "Hygroscopique : à conserver au sec, dans un emballage bien fermé.",
    'comparisons[0].summary': "Les deux sont des poudres aminées de marque ; {{ingredient:keramine_hd}} est la plus riche en peptides et la plus savoureuse.",
}

PLAIN['keramine_hd'] = {
    'whatIsIt': "Une poudre de marque, savoureuse, d'acides aminés et de peptides.",
    'whyUseIt': "• Apporte des acides aminés et des peptides concentrés.\n• Diffuse vite son goût\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; aucun changement pour la pâte.",
    'duringCooking': "Résiste en grande partie à la cuisson.",
    'finishedBait': "Libération rapide du goût.",
    'watchOut': "• Recette du fabricant : la force varie\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "L'Aminol est une autre poudre aminée de marque.",
}

TECHNICAL['koji_fermented_grain_extract'] = {
    'identity.shortDefinition': "Extrait de riz et de soja fermentés au koji ; savoureux et riche en umami.",
    'primaryFunctions[0]': "Apporte un goût fermenté, savoureux et umami.",
    'primaryFunctions[1]': "Diffuse vite hors de l'appât.",
    'mechanisms[0].summary': "Les enzymes de la moisissure koji dégradent l'amidon en sucres et les protéines en acides aminés libres, ce qui donne des notes sucrées et umami.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion fermentée, savoureuse et umami.",
    'limitations[0]': "Souvent salé : trop rend les appâts âpres.",
    'limitations[1]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:fermented_soy_extract}} est fait de soja seul et plus savoureux.",
}

PLAIN['koji_fermented_grain_extract'] = {
    'whatIsIt': "Un extrait de riz et de soja fermentés au koji ; savoureux.",
    'whyUseIt': "• Goût fermenté, savoureux et umami\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Appâts à la diffusion fermentée, savoureuse et umami.",
    'watchOut': "• Souvent salé : en mettre peu\n• Les produits varient",
    'comparedWith[0].text': "L'extrait de soja est plus savoureux.",
}

TECHNICAL['kola_nut_powder'] = {
    'identity.shortDefinition': "Noix de kola en poudre : noix de kola moulue ; amère et riche en caféine.",
    'primaryFunctions[0]': "Apporte une note amère.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "La caféine, la théobromine et les composés aromatiques sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note amère durable.",
    'limitations[0]': "Les promesses d'un effet stimulant sur les poissons ne sont pas prouvées.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "La cannelle est sucrée et aromatique ; {{ingredient:kola_nut_powder}} est amère.",
}

PLAIN['kola_nut_powder'] = {
    'whatIsIt': "Noix de kola moulue.",
    'whyUseIt': "• Apporte une note amère\n• Forte en petite quantité\n• 0,2–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note amère.",
    'watchOut': "• Effet sur les poissons non prouvé\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La cannelle est sucrée.",
}

TECHNICAL['krill_flavour'] = {
    'identity.shortDefinition': "Arôme krill : un arôme concentré de krill.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases à la farine de poisson et au krill.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La farine de krill apporte de vraies protéines et des attractants ; {{ingredient:krill_flavour}} seulement l'odeur.",
}

PLAIN['krill_flavour'] = {
    'whatIsIt': "Un arôme krill, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur marine",
    'comparedWith[0].text': "La farine de krill est un aliment ; celui-ci n'est qu'un arôme.",
}

TECHNICAL['krill_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique liquide de krill antarctique ; un attractant soluble pour trempages et pâtes. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de krill, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec dans le liquide de roulage des appâts au krill et marins, où il apporte le goût soluble de krill que la farine ne libère que lentement ; sert aussi au trempage des esches.",
    'doughEffects.summary': "Un liquide rose et salé qui compte dans l'eau de roulage ; il ramollit un peu la pâte : une fois ajouté, verser le reste de l'eau lentement.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:krill_hydrolysate_powder}} est la forme séchée pour le mélange sec.",
}

PLAIN['krill_hydrolysate'] = {
    'whatIsIt': "Un hydrolysat de krill liquide.",
    'whyUseIt': "• Goût de krill rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte dans l'eau : verser le reste de l'eau lentement.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "La version en poudre va dans le mélange sec.",
}

TECHNICAL['krill_hydrolysate_powder'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique de krill antarctique séché par atomisation ; un attractant rose soluble. Environ 70 pour cent de protéines et 6 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Libère un goût de krill rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:krill_meal}} est la farine entière : plus lente, plus huileuse et partie du corps de l'appât ; l'hydrolysat diffuse aussitôt le goût de krill.",
}

PLAIN['krill_hydrolysate_powder'] = {
    'whatIsIt': "Krill dégradé par des enzymes et séché par atomisation ; un attractant rose soluble. Environ 70 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de krill rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "La farine de krill construit l'appât et diffuse lentement ; l'hydrolysat diffuse aussitôt.",
}

TECHNICAL['krill_oil'] = {
    'identity.shortDefinition': "Huile de krill : huile extraite du krill antarctique ; oméga-3 liés aux phospholipides, colorée en rouge par l'astaxanthine.",
    'primaryFunctions[0]': "Apporte un arôme de crustacé, une couleur rouge et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 50 ml par kg de mélange sec, en général au bas de la fourchette et à côté d'une huile de poisson moins chère, pour sa note de krill et d'astaxanthine.",
    'doughEffects.summary': "Utilisée à quelques millilitres, elle teinte la pâte en rouge orangé et change à peine la façon dont elle se roule ; elle est trop coûteuse pour servir d'huile principale.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Chère pour une huile d'appât.",
    'comparisons[0].summary': "L'huile de poisson porte ses oméga-3 sous forme de triglycérides ; {{ingredient:krill_oil}} sous forme de phospholipides, qui se dispersent plus facilement dans l'eau, plus l'astaxanthine.",
}

PLAIN['krill_oil'] = {
    'whatIsIt': "Huile tirée du krill antarctique.",
    'whyUseIt': "• Apporte un arôme de crustacé et une couleur rouge\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Quelques ml teintent la pâte en rouge ; elle se roule comme avant.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Coûte cher",
    'comparedWith[0].text': "L'huile de poisson est moins chère ; l'huile de krill se répartit plus facilement dans l'eau.",
}

TECHNICAL['l_arginine'] = {
    'identity.shortDefinition': "L-arginine : un seul acide aminé libre, en poudre cristalline pure ; bien soluble, environ 150 g/l ; un peu amère et alcaline.",
    'primaryFunctions[0]': "L'un des meilleurs stimulants gustatifs pour la carpe.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; souvent associée à des acides aminés sucrés.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Sa réaction basique élève légèrement le pH, ce qui affaiblit les conservateurs acides.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-lysine sert surtout à combler un manque nutritionnel ; {{ingredient:l_arginine}} est choisie plutôt pour le goût.",
}

PLAIN['l_arginine'] = {
    'whatIsIt': "L-arginine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• L'un des meilleurs stimulants gustatifs pour la carpe\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Peut affaiblir les conservateurs acides\n• Non comptée comme protéine",
    'comparedWith[0].text': "La lysine sert surtout à la nutrition ; l'arginine plutôt au goût.",
}

TECHNICAL['l_asparagine'] = {
    'identity.shortDefinition': "L-asparagine : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 25 g/l ; au goût doux.",
    'primaryFunctions[0]': "Apporte un nutriment doux à faible effet gustatif.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle n'est que peu soluble et diffuse donc lentement : ce qui se dissout atteint l'eau autour de l'appât, où les carpes le goûtent avec leurs lèvres et leurs barbillons, et le reste demeure dans l'appât.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; surtout pour la nutrition.",
    'doughEffects.summary': "Reste en grande partie non dissoute, en poudre fine dans la pâte ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse lentement pendant le premier jour de trempage ; une partie reste jusqu'à la dégradation de l'appât.",
    'limitations[0]': "Faible effet gustatif : pas un attractant.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "L'acide aspartique est son parent acide ; {{ingredient:l_asparagine}} est plus douce et un peu plus soluble.",
}

PLAIN['l_asparagine'] = {
    'whatIsIt': "L-asparagine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un nutriment doux à faible effet gustatif\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse lentement pendant le premier jour.",
    'watchOut': "• Attractant faible\n• Non comptée comme protéine",
    'comparedWith[0].text': "L'acide aspartique est acide ; l'asparagine est plus douce.",
}

TECHNICAL['l_cysteine'] = {
    'identity.shortDefinition': "L-cystéine (sous forme de chlorhydrate) : un seul acide aminé libre, en poudre cristalline pure ; facilement soluble ; elle sent le soufre.",
    'primaryFunctions[0]': "Apporte un goût soufré de viande auquel les carpes réagissent.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; doser bas à cause de l'odeur.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Son chlorhydrate est acide et elle s'oxyde en cystine à l'air.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-cystine est la forme oxydée insoluble qui ne diffuse rien ; {{ingredient:l_cysteine}} se dissout et sent.",
}

PLAIN['l_cysteine'] = {
    'whatIsIt': "L-cystéine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un goût soufré de viande auquel les carpes réagissent\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Forte odeur de soufre en cas de surdosage\n• Non comptée comme protéine",
    'comparedWith[0].text': "La cystine est la forme insoluble ; la cystéine diffuse.",
}

TECHNICAL['l_cystine'] = {
    'identity.shortDefinition': "L-cystine : un seul acide aminé libre, en poudre cristalline pure ; pratiquement insoluble, environ 0,1 g/l ; presque sans goût.",
    'primaryFunctions[0]': "Apporte un acide aminé soufré pour la nutrition, sans goût.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Il se dissout mal : peu en diffuse hors de l'appât ; il agit surtout comme nutriment.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; elle ne diffuse rien.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Reste surtout dans l'appât et n'est libéré qu'à mesure que l'appât se dégrade.",
    'limitations[0]': "Ni diffusion ni attraction.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-cystéine se dissout et donne la note soufrée ; {{ingredient:l_cystine}} reste dans l'appât.",
}

PLAIN['l_cystine'] = {
    'whatIsIt': "L-cystine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un acide aminé soufré pour la nutrition, sans goût\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Reste dans l'appât ; presque rien ne diffuse.",
    'watchOut': "• Aucun effet attractif\n• Non comptée comme protéine",
    'comparedWith[0].text': "La cystéine se dissout et sent ; la cystine ne fait ni l'un ni l'autre.",
}

TECHNICAL['l_glutamine'] = {
    'identity.shortDefinition': "L-glutamine : un seul acide aminé libre, en poudre cristalline pure ; moyennement soluble, environ 40 g/l ; légèrement savoureuse.",
    'primaryFunctions[0]': "Apporte un léger goût savoureux et de la valeur nutritive.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; à noter qu'elle se transforme lentement en glutamate dans un appât cuit et stocké.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Instable dans les appâts humides stockés.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "L'acide glutamique est la forme acide ; {{ingredient:l_glutamine}} est plus soluble et se transforme en partie en glutamate avec la chaleur et le temps.",
}

PLAIN['l_glutamine'] = {
    'whatIsIt': "L-glutamine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un léger goût savoureux et de la valeur nutritive\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Évolue dans les appâts stockés\n• Non comptée comme protéine",
    'comparedWith[0].text': "La glutamine se transforme en partie en glutamate avec le temps.",
}

TECHNICAL['l_histidine'] = {
    'identity.shortDefinition': "L-histidine : un seul acide aminé libre, en poudre cristalline pure ; moyennement soluble, environ 45 g/l ; elle donne la note savoureuse du thon et des autres poissons à chair sombre.",
    'primaryFunctions[0]': "Apporte la note savoureuse de poisson des poissons à chair sombre.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; convient aux appâts au poisson et au thon.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un stimulant modéré à elle seule.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La taurine est un acide sulfonique que beaucoup de poissons détectent fortement ; {{ingredient:l_histidine}} donne la note de poisson à chair sombre.",
}

PLAIN['l_histidine'] = {
    'whatIsIt': "L-histidine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte la note savoureuse de poisson des poissons à chair sombre\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Un attractant modéré à elle seule\n• Non comptée comme protéine",
    'comparedWith[0].text': "La taurine est un autre stimulant ; l'histidine a le goût des poissons à chair sombre.",
}

TECHNICAL['l_isoleucine'] = {
    'identity.shortDefinition': "L-isoleucine : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 40 g/l ; amère.",
    'primaryFunctions[0]': "Comble un manque en acides aminés à chaîne ramifiée ; un stimulant faible.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle n'est que peu soluble et diffuse donc lentement : ce qui se dissout atteint l'eau autour de l'appât, où les carpes le goûtent avec leurs lèvres et leurs barbillons, et le reste demeure dans l'appât.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; doser bas à cause de son amertume.",
    'doughEffects.summary': "Reste en grande partie non dissoute, en poudre fine dans la pâte ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse lentement pendant le premier jour de trempage ; une partie reste jusqu'à la dégradation de l'appât.",
    'limitations[0]': "Amère : un stimulant faible.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-valine est plus soluble et aigre-douce ; {{ingredient:l_isoleucine}} est plus amère.",
}

PLAIN['l_isoleucine'] = {
    'whatIsIt': "L-isoleucine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Comble un manque en acides aminés à chaîne ramifiée ; un stimulant faible\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse lentement pendant le premier jour.",
    'watchOut': "• Amère : doser bas\n• Non comptée comme protéine",
    'comparedWith[0].text': "La valine est moins amère.",
}

TECHNICAL['l_leucine'] = {
    'identity.shortDefinition': "L-leucine : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 24 g/l ; amère.",
    'primaryFunctions[0]': "Comble un manque en acides aminés à chaîne ramifiée ; un stimulant faible pour la carpe.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle n'est que peu soluble et diffuse donc lentement : ce qui se dissout atteint l'eau autour de l'appât, où les carpes le goûtent avec leurs lèvres et leurs barbillons, et le reste demeure dans l'appât.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; surtout pour la nutrition.",
    'doughEffects.summary': "Reste en grande partie non dissoute, en poudre fine dans la pâte ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse lentement pendant le premier jour de trempage ; une partie reste jusqu'à la dégradation de l'appât.",
    'limitations[0]': "Amère et faible comme attractant.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "Les deux sont des acides aminés amers à chaîne ramifiée ; {{ingredient:l_leucine}} est la moins soluble.",
}

PLAIN['l_leucine'] = {
    'whatIsIt': "L-leucine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Comble un manque en acides aminés à chaîne ramifiée ; un stimulant faible pour la carpe\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse lentement pendant le premier jour.",
    'watchOut': "• Amère : surtout pour la nutrition\n• Non comptée comme protéine",
    'comparedWith[0].text': "Les deux sont amères ; la leucine se dissout moins.",
}

TECHNICAL['l_lysine'] = {
    'identity.shortDefinition': "L-lysine (sous forme de chlorhydrate) : un seul acide aminé libre, en poudre cristalline pure ; très soluble ; légèrement amère.",
    'primaryFunctions[0]': "Corrige le manque de lysine des mélanges au blé et au maïs.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; s'utilise quand les farines de céréales dominent.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Apporte peu d'attraction.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-méthionine corrige le manque d'acides aminés soufrés des farines végétales ; {{ingredient:l_lysine}} corrige le manque de lysine des céréales.",
}

PLAIN['l_lysine'] = {
    'whatIsIt': "L-lysine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Corrige le manque de lysine des mélanges au blé et au maïs\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Surtout pour la nutrition\n• Non comptée comme protéine",
    'comparedWith[0].text': "La méthionine comble un autre manque.",
}

TECHNICAL['l_methionine'] = {
    'identity.shortDefinition': "L-méthionine : un seul acide aminé libre, en poudre cristalline pure ; moyennement soluble, environ 55 g/l ; elle a une note soufrée.",
    'primaryFunctions[0]': "Corrige le manque de méthionine des mélanges à base de farines végétales.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; utile avec les protéines de soja et de pois.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Une odeur de soufre à plus forte dose.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-lysine comble le manque des céréales ; {{ingredient:l_methionine}} comble celui des farines de légumineuses.",
}

PLAIN['l_methionine'] = {
    'whatIsIt': "L-méthionine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Corrige le manque de méthionine des mélanges à base de farines végétales\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Odeur de soufre en cas de surdosage\n• Non comptée comme protéine",
    'comparedWith[0].text': "La lysine comble un autre manque.",
}

TECHNICAL['l_ornithine'] = {
    'identity.shortDefinition': "L-ornithine (sous forme de chlorhydrate) : un seul acide aminé libre, en poudre cristalline pure ; très soluble ; au goût doux.",
    'primaryFunctions[0]': "Apporte un acide aminé soluble dont l'effet sur la carpe est peu connu.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; expérimental plutôt que prouvé.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Peu de preuves d'un effet attractif.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-arginine est le stimulant le plus connu ; {{ingredient:l_ornithine}} lui est apparentée mais peu étudiée chez la carpe.",
}

PLAIN['l_ornithine'] = {
    'whatIsIt': "L-ornithine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un acide aminé soluble dont l'effet sur la carpe est peu connu\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Peu de preuves qu'elle attire\n• Non comptée comme protéine",
    'comparedWith[0].text': "L'arginine est le choix le plus connu.",
}

TECHNICAL['l_phenylalanine'] = {
    'identity.shortDefinition': "L-phénylalanine : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 28 g/l ; amère.",
    'primaryFunctions[0]': "Comble un manque en acides aminés aromatiques ; un stimulant faible.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle n'est que peu soluble et diffuse donc lentement : ce qui se dissout atteint l'eau autour de l'appât, où les carpes le goûtent avec leurs lèvres et leurs barbillons, et le reste demeure dans l'appât.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; surtout pour la nutrition.",
    'doughEffects.summary': "Reste en grande partie non dissoute, en poudre fine dans la pâte ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse lentement pendant le premier jour de trempage ; une partie reste jusqu'à la dégradation de l'appât.",
    'limitations[0]': "Amère ; faible comme attractant.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-tyrosine est pratiquement insoluble ; {{ingredient:l_phenylalanine}} se dissout un peu et en est le précurseur.",
}

PLAIN['l_phenylalanine'] = {
    'whatIsIt': "L-phénylalanine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Comble un manque en acides aminés aromatiques ; un stimulant faible\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse lentement pendant le premier jour.",
    'watchOut': "• Amère : surtout pour la nutrition\n• Non comptée comme protéine",
    'comparedWith[0].text': "La tyrosine se dissout à peine.",
}

TECHNICAL['l_proline'] = {
    'identity.shortDefinition': "L-proline : un seul acide aminé libre, en poudre cristalline pure ; extrêmement soluble ; sucrée.",
    'primaryFunctions[0]': "L'un des stimulants les plus forts parmi les acides aminés pour la carpe.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; une favorite des mélanges d'acides aminés sucrés et au poisson.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Chère : l'utiliser là où la diffusion compte le plus.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "Les deux sont des stimulants sucrés et forts ; {{ingredient:l_proline}} se dissout encore plus facilement.",
}

PLAIN['l_proline'] = {
    'whatIsIt': "L-proline : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• L'un des stimulants les plus forts parmi les acides aminés pour la carpe\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Chère au kilo\n• Non comptée comme protéine",
    'comparedWith[0].text': "Les deux sont forts et sucrés.",
}

TECHNICAL['l_serine'] = {
    'identity.shortDefinition': "L-sérine : un seul acide aminé libre, en poudre cristalline pure ; très soluble, environ 250 g/l ; sucrée.",
    'primaryFunctions[0]': "Apporte un stimulus gustatif sucré modéré.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; associée à la glycine et à l'alanine.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un stimulant modéré seulement.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La glycine est moins chère et d'effet semblable ; {{ingredient:l_serine}} apporte de la variété à un mélange.",
}

PLAIN['l_serine'] = {
    'whatIsIt': "L-sérine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un stimulus gustatif sucré modéré\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Un attractant modéré\n• Non comptée comme protéine",
    'comparedWith[0].text': "La glycine est moins chère et semblable.",
}

TECHNICAL['l_threonine'] = {
    'identity.shortDefinition': "L-thréonine : un seul acide aminé libre, en poudre cristalline pure ; soluble, environ 90 g/l ; légèrement sucrée.",
    'primaryFunctions[0]': "Apporte un stimulus gustatif modéré et comble un manque nutritionnel.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; utile dans les mélanges riches en céréales.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Un stimulant modéré.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-sérine est plus sucrée ; {{ingredient:l_threonine}} est choisie autant pour la nutrition que pour le goût.",
}

PLAIN['l_threonine'] = {
    'whatIsIt': "L-thréonine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un stimulus gustatif modéré et comble un manque nutritionnel\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Un attractant modéré\n• Non comptée comme protéine",
    'comparedWith[0].text': "La sérine est plus sucrée.",
}

TECHNICAL['l_tryptophan'] = {
    'identity.shortDefinition': "L-tryptophane : un seul acide aminé libre, en poudre cristalline pure ; peu soluble, environ 11 g/l ; amer.",
    'primaryFunctions[0]': "Comble un manque de tryptophane pour la nutrition.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Il se dissout mal : peu en diffuse hors de l'appât ; il agit surtout comme nutriment.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; pour la nutrition, pas pour l'attraction.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Reste surtout dans l'appât et n'est libéré qu'à mesure que l'appât se dégrade.",
    'limitations[0]': "Amère et faible comme attractant.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-lysine est en général le premier manque des mélanges de céréales ; {{ingredient:l_tryptophan}} compte dans les mélanges à base de maïs.",
}

PLAIN['l_tryptophan'] = {
    'whatIsIt': "L-tryptophane : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Comble un manque de tryptophane pour la nutrition\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Reste dans l'appât ; presque rien ne diffuse.",
    'watchOut': "• Amer : pour la nutrition seulement\n• Non compté comme protéine",
    'comparedWith[0].text': "La lysine est en général le premier manque.",
}

TECHNICAL['l_tyrosine'] = {
    'identity.shortDefinition': "L-tyrosine : un seul acide aminé libre, en poudre cristalline pure ; pratiquement insoluble, environ 0,5 g/l ; presque sans goût.",
    'primaryFunctions[0]': "Apporte un acide aminé aromatique pour la nutrition seulement.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Il se dissout mal : peu en diffuse hors de l'appât ; il agit surtout comme nutriment.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; elle ne diffuse rien.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Reste surtout dans l'appât et n'est libéré qu'à mesure que l'appât se dégrade.",
    'limitations[0]': "Ni diffusion ni attraction.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-phénylalanine se dissout un peu ; {{ingredient:l_tyrosine}} pratiquement pas.",
}

PLAIN['l_tyrosine'] = {
    'whatIsIt': "L-tyrosine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un acide aminé aromatique pour la nutrition seulement\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Reste dans l'appât ; presque rien ne diffuse.",
    'watchOut': "• Aucun effet attractif\n• Non comptée comme protéine",
    'comparedWith[0].text': "La phénylalanine se dissout un peu ; la tyrosine pas du tout.",
}

TECHNICAL['l_valine'] = {
    'identity.shortDefinition': "L-valine : un seul acide aminé libre, en poudre cristalline pure ; soluble, environ 88 g/l ; aigre-douce.",
    'primaryFunctions[0]': "Apporte un stimulus aigre-doux modéré.",
    'primaryFunctions[1]': "Complète le profil d'acides aminés de l'appât.",
    'mechanisms[0].summary': "Elle se dissout facilement : elle diffuse donc hors de l'appât dans l'eau alentour, où les carpes la goûtent avec leurs lèvres et leurs barbillons.",
    'practicalUses.summary': "0,1 à 1 pour cent du mélange sec ; le plus soluble des acides aminés à chaîne ramifiée.",
    'doughEffects.summary': "Se dissout dans l'œuf ou se répartit en poudre fine ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Stable à une cuisson normale ; une petite partie peut brunir avec les sucres (réaction de Maillard).",
    'finishedBaitEffects.summary': "Diffuse avec la fraction soluble dans les premières heures de trempage.",
    'limitations[0]': "Note amère à plus forte dose.",
    'limitations[1]': "Non compté comme protéine dans le catalogue : les acides aminés libres sont saisis à part des protéines brutes.",
    'comparisons[0].summary': "La L-leucine se dissout bien moins et a un goût plus amer ; {{ingredient:l_valine}} diffuse mieux.",
}

PLAIN['l_valine'] = {
    'whatIsIt': "L-valine : un seul acide aminé pur, en poudre.",
    'whyUseIt': "• Apporte un stimulus aigre-doux modéré\n• Complète les acides aminés du mélange\n• 0,1–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffuse hors de l'appât dans les premières heures.",
    'watchOut': "• Amère en cas de surdosage\n• Non comptée comme protéine",
    'comparedWith[0].text': "La leucine se dissout moins et est plus amère.",
}

TECHNICAL['lactalbumin'] = {
    'identity.shortDefinition': "Lactalbumine : protéine de lactosérum précipitée par la chaleur, insoluble et à prise ferme. Environ 80 pour cent de protéines et 2 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une protéine de lait très nourrissante, à la texture ferme et ouverte.",
    'primaryFunctions[1]': "Donne du corps sans rendre l'appât aussi caoutchouteux que la caséine.",
    'primaryFunctions[2]': "Prend le liquide et raffermit l'appât cuit.",
    'mechanisms[0].summary': "La protéine de lactosérum coagulée par la chaleur n'est plus soluble : elle reste dans la pâte en particules tendres et absorbantes, à l'excellent équilibre en acides aminés.",
    'mechanisms[1].summary': "Les particules prennent le liquide et sont tenues par l'œuf et le caséinate éventuel, ce qui donne une structure ferme mais ouverte.",
    'practicalUses.summary': "S'utilise à 3 à 20 pour cent du mélange sec dans les bases aux protéines de lait, souvent avec des caséinates ou du lactosérum pour la liaison et la diffusion.",
    'doughEffects.summary': "La lactalbumine insoluble prend le liquide sans se dissoudre et donne une pâte ouverte, sèche au toucher, qui se roule proprement ; déjà coagulée, elle apporte une masse ferme plutôt qu'une liaison.",
    'cookingEffects.summary': "Se raffermit avec l'œuf à la cuisson sans devenir aussi coriace que la caséine.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture ouverte, qui libèrent peu par eux-mêmes mais laissent sortir les autres attractants.",
    'limitations[0]': "Libère peu d'attraction propre.",
    'limitations[1]': "Plus chère que la caséine.",
    'comparisons[0].summary': "{{ingredient:whey_protein}} est la même protéine restée soluble : elle diffuse et prend à la chaleur ; la lactalbumine a déjà pris, elle reste donc insoluble et diffuse peu.",
}

PLAIN['lactalbumin'] = {
    'whatIsIt': "Protéine de lactosérum coagulée par la chaleur : insoluble, à prise ferme et très nourrissante. Environ 80 pour cent de protéines.",
    'whyUseIt': "• Protéine de lait très nourrissante\n• Du corps sans effet caoutchouteux\n• Raffermit l'appât cuit",
    'inTheDough': "Ouverte et sèche au toucher ; elle se roule proprement.",
    'duringCooking': "Se raffermit avec l'œuf mais reste moins coriace que la caséine.",
    'finishedBait': "Appâts fermes et ouverts qui laissent sortir les autres arômes.",
    'watchOut': "• Peu de goût propre\n• Coûte plus cher que la caséine",
    'comparedWith[0].text': "La protéine de lactosérum se dissout et diffuse ; la lactalbumine a déjà pris et reste en place.",
}

TECHNICAL['lactolam_85_15'] = {
    'identity.shortDefinition': "Lactolam 85/15 : un mélange de marque de protéines de lait, 85 parts de lactalbumine pour 15 parts de caséinate. Environ 84 pour cent de protéines et 2 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte une protéine de lait très nourrissante, à la texture ferme et ouverte.",
    'primaryFunctions[1]': "Donne du corps sans rendre l'appât aussi caoutchouteux que la caséine.",
    'primaryFunctions[2]': "Lie bien dans l'appât cuit.",
    'mechanisms[0].summary': "La protéine de lactosérum coagulée par la chaleur n'est plus soluble : elle reste dans la pâte en particules tendres et absorbantes, à l'excellent équilibre en acides aminés.",
    'mechanisms[1].summary': "La part de caséinate se dissout et lie les particules de lactalbumine insolubles, qui prennent ensuite avec l'œuf.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les bases aux protéines de lait, souvent avec des caséinates ou du lactosérum pour la liaison et la diffusion.",
    'doughEffects.summary': "Absorbe facilement le liquide et donne une pâte tendre, facile à travailler, qui se roule proprement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf à la cuisson sans devenir aussi coriace que la caséine.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture ouverte, qui libèrent peu par eux-mêmes mais laissent sortir les autres attractants.",
    'limitations[0]': "Libère peu d'attraction propre.",
    'limitations[1]': "Plus chère que la caséine.",
    'comparisons[0].summary': "{{ingredient:lactalbumin}} seule n'a pas la part de caséinate et lie donc moins ; le mélange se tient mieux à lui seul.",
}

PLAIN['lactolam_85_15'] = {
    'whatIsIt': "Un mélange de protéines de lait, lactalbumine et caséinate, 85 pour 15. Environ 84 pour cent de protéines.",
    'whyUseIt': "• Protéine de lait très nourrissante\n• Du corps sans effet caoutchouteux\n• Raffermit l'appât cuit",
    'inTheDough': "Absorbe facilement le liquide et se roule proprement.",
    'duringCooking': "Se raffermit avec l'œuf mais reste moins coriace que la caséine.",
    'finishedBait': "Appâts fermes et ouverts qui laissent sortir les autres arômes.",
    'watchOut': "• Peu de goût propre\n• Coûte plus cher que la caséine",
    'comparedWith[0].text': "La lactalbumine seule lie moins.",
}

TECHNICAL['lactose'] = {
    'identity.shortDefinition': "Lactose (sucre de lait) : un sucre peu sucré qui se dissout lentement.",
    'primaryFunctions[0]': "Apporte une douceur légère et un caractère lacté.",
    'primaryFunctions[1]': "Sert de charge fine qui se dissout lentement.",
    'mechanisms[0].summary': "Le lactose est bien moins soluble que le saccharose dans l'eau froide : il se dissout donc lentement et diffuse progressivement.",
    'mechanisms[1].summary': "Sucre réducteur, il brunit avec les protéines à la chaleur.",
    'practicalUses.summary': "1 à 8 pour cent du mélange sec ; courant dans les mélanges aux protéines de lait.",
    'doughEffects.summary': "Poudreux au toucher ; il prend le liquide lentement.",
    'cookingEffects.summary': "Brunit légèrement la peau.",
    'finishedBaitEffects.summary': "Une douce diffusion sucrée et lactée.",
    'limitations[0]': "Seulement légèrement sucré.",
    'limitations[1]': "Nourrit les microbes dans les appâts humides.",
    'comparisons[0].summary': "Le saccharose est bien plus sucré et plus soluble ; {{ingredient:lactose}} est un sucre doux et lent.",
    'comparisons[1].summary': "Le Lactose Stim est un stimulant aromatisé à base de lactose.",
}

PLAIN['lactose'] = {
    'whatIsIt': "Sucre de lait : légèrement sucré et lent à se dissoudre.",
    'whyUseIt': "• Une douceur lactée légère\n• Une charge fine\n• 1–8 % du mélange sec",
    'inTheDough': "Poudreux ; absorbe le liquide lentement.",
    'duringCooking': "Brunit un peu la peau.",
    'finishedBait': "Une diffusion sucrée douce et lente.",
    'watchOut': "• Seulement légèrement sucré\n• Nourrit la moisissure dans les appâts humides",
    'comparedWith[0].text': "Le sucre ordinaire est bien plus sucré.",
    'comparedWith[1].text': "Le Lactose Stim est une version aromatisée.",
}

TECHNICAL['lactose_stim'] = {
    'identity.shortDefinition': "Lactose Stim : un stimulant gustatif sucré à base de lactose.",
    'primaryFunctions[0]': "Apporte un goût sucré et lacté.",
    'primaryFunctions[1]': "Apporte un goût soluble qui diffuse vite.",
    'mechanisms[0].summary': "Ses composés gustatifs solubles se dissolvent et diffusent vite hors de l'appât ; le lactose et les composés sucrés ajoutés portent un signal lacté.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Se dissout dans les liquides ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Reste en grande partie stable à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Une libération rapide du goût dans les premières heures.",
    'limitations[0]': "La recette est fixée par le fabricant ; l'effet et la force ne se vérifient pas sur l'étiquette.",
    'limitations[1]': "Hygroscopique : à conserver au sec, dans un emballage bien fermé.",
    'comparisons[0].summary': "Le lactose seul n'est que légèrement sucré ; {{ingredient:lactose_stim}} est aromatisé et sucré.",
}

PLAIN['lactose_stim'] = {
    'whatIsIt': "Une poudre au goût sucré et lacté.",
    'whyUseIt': "• Apporte un goût sucré et lacté.\n• Diffuse vite son goût\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se dissout ; aucun changement pour la pâte.",
    'duringCooking': "Résiste en grande partie à la cuisson.",
    'finishedBait': "Libération rapide du goût.",
    'watchOut': "• Recette du fabricant : la force varie\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "Le lactose seul est plus doux.",
}

TECHNICAL['lecithin_powder'] = {
    'identity.shortDefinition': "Lécithine en poudre déshuilée : environ 95 pour cent de phospholipides et de matière voisine de type graisse, un émulsifiant naturel.",
    'primaryFunctions[0]': "Disperse régulièrement les huiles et les arômes huileux dans la pâte.",
    'primaryFunctions[1]': "Aide les huiles à diffuser hors de l'appât en fines gouttelettes plutôt qu'en pellicules.",
    'mechanisms[0].summary': "Les phospholipides ont une tête qui aime l'eau et des queues qui aiment la graisse ; ils se placent à l'interface huile-eau et gardent les gouttelettes d'huile dispersées au lieu de les laisser se rassembler.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec, mélangée aux poudres ou dispersée au préalable dans l'huile.",
    'doughEffects.summary': "Les huiles sont absorbées plus régulièrement et la pâte paraît moins grasse.",
    'cookingEffects.summary': "Stable à la température d'ébullition.",
    'finishedBaitEffects.summary': "L'huile et les arômes huileux se libèrent plus régulièrement dans l'eau.",
    'limitations[0]': "Compte comme matière grasse dans l'analyse (environ 95 pour cent).",
    'limitations[1]': "Au-delà d'environ 1 pour cent, elle peut ramollir l'appât et donner un goût amer.",
    'comparisons[0].summary': "La lécithine liquide contient encore son huile de soja ; {{ingredient:lecithin_powder}} déshuilée se dose plus facilement dans un mélange sec.",
}

PLAIN['lecithin_powder'] = {
    'whatIsIt': "Un émulsifiant sec fait de lécithine, la partie grasse du soja.",
    'whyUseIt': "• Répartit les huiles régulièrement dans la pâte\n• Aide les huiles à diffuser en fines gouttelettes\n• 0,2–1 % du mélange sec",
    'inTheDough': "La pâte prend l'huile plus régulièrement et paraît moins grasse.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Huiles et arômes sortent de l'appât plus régulièrement.",
    'watchOut': "• Compte comme matière grasse\n• Trop ramollit l'appât et donne un goût amer",
    'comparedWith[0].text': "La lécithine liquide a encore son huile ; la poudre se mélange plus facilement aux ingrédients secs.",
}

TECHNICAL['lemon_flavour'] = {
    'identity.shortDefinition': "Arôme citron : un arôme concentré de citron vif.",
    'primaryFunctions[0]': "Donne à l'appât une odeur d'agrume vive et fraîche.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes d'agrumes viennent surtout de terpènes comme le limonène et le citral, volatils, liposolubles et qui s'oxydent avec le temps.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Encore avivé par {{ingredient:citric_acid}}.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le citron vert est plus zesté et plus vert ; {{ingredient:lemon_flavour}} est plus vif.",
}

PLAIN['lemon_flavour'] = {
    'whatIsIt': "Un arôme de citron vif, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur d'agrume vive et fraîche\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les huiles d'agrumes s'altèrent une fois ouvertes",
    'comparedWith[0].text': "Le citron vert est plus zesté.",
}

TECHNICAL['lime_flavour'] = {
    'identity.shortDefinition': "Arôme citron vert : un arôme concentré de citron vert zesté.",
    'primaryFunctions[0]': "Donne à l'appât une odeur d'agrume vive et fraîche.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes d'agrumes viennent surtout de terpènes comme le limonène et le citral, volatils, liposolubles et qui s'oxydent avec le temps.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Frais et vif.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le citron est plus vif ; {{ingredient:lime_flavour}} est plus vert.",
}

PLAIN['lime_flavour'] = {
    'whatIsIt': "Un arôme de citron vert zesté, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur d'agrume vive et fraîche\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les huiles d'agrumes s'altèrent une fois ouvertes",
    'comparedWith[0].text': "Le citron est plus vif.",
}

TECHNICAL['linseed_meal'] = {
    'identity.shortDefinition': "Tourteau de lin d'expeller ; son mucilage fixe l'eau et rend la pâte glissante. Environ 33 pour cent de protéines, 9 pour cent de matières grasses et 9 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond doux de fruits secs et une protéine végétale (33 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'mechanisms[1].summary': "Le mucilage de l'enveloppe gonfle dans l'eau et rend la pâte glissante et un peu cohésive.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte et à la douce diffusion de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'limitations[2]': "Le lin cru contient des composés cyanogènes : la cuisson et les traitements thermiques les réduisent.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} a plus de fibres et pas de mucilage ; le tourteau de lin rend la pâte glissante et retient l'eau.",
}

PLAIN['linseed_meal'] = {
    'whatIsIt': "Tourteau de lin pressé. Environ 33 pour cent de protéines.",
    'whyUseIt': "• Un fond doux de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la douce diffusion de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec\n• Le lin cru doit être cuit",
    'comparedWith[0].text': "Le tourteau de chènevis n'a pas de mucilage glissant.",
}

TECHNICAL['liquid_bait_preservative'] = {
    'identity.shortDefinition': "Un mélange conservateur liquide prêt à l'emploi pour les appâts de longue conservation, en général des glycols humectants avec du sorbate et un acide ; la composition exacte dépend du produit.",
    'primaryFunctions[0]': "Apporte humectant, anti-moisissure et acidifiant en un seul liquide dosé.",
    'primaryFunctions[1]': "Simplifie la fabrication d'appâts de longue conservation.",
    'mechanisms[0].summary': "Il combine plusieurs barrières : les glycols abaissent l'activité de l'eau, l'acide abaisse le pH et active ainsi le conservateur à acide faible qu'il contient.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,5 à 2 pour cent du mélange sec (5 à 20 ml par kg), ou selon l'étiquette ; ne pas ajouter d'autre conservateur sans vérifier l'étiquette.",
    'doughEffects.summary': "Ramollit légèrement la pâte à cause de sa teneur en glycol.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Les appâts en emballage fermé se gardent des mois quand la dose et le stockage sont bons.",
    'limitations[0]': "La composition varie selon le produit ; la dose de l'étiquette fait foi.",
    'limitations[1]': "Ne compense pas des appâts pas assez cuits ou stockés humides.",
    'comparisons[0].summary': "Le sorbate de potassium est un seul actif ; {{ingredient:liquid_bait_preservative}} réunit plusieurs barrières, mais sa composition est fixée par le fabricant.",
}

PLAIN['liquid_bait_preservative'] = {
    'whatIsIt': "Un conservateur liquide prêt à l'emploi pour les appâts de longue conservation.",
    'whyUseIt': "• Conservation tout-en-un\n• Facile à doser\n• 5–20 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte un peu plus tendre.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Les appâts en emballage fermé se gardent des mois.",
    'watchOut': "• Suivre l'étiquette : les produits diffèrent\n• Stocker quand même les appâts au sec, bien fermés",
    'comparedWith[0].text': "Le sorbate de potassium est un seul ingrédient ; ce liquide en réunit plusieurs.",
}

TECHNICAL['liquid_betaine'] = {
    'identity.shortDefinition': "Bétaïne liquide : bétaïne dissoute dans l'eau, pour trempages, glugs et pâtes.",
    'primaryFunctions[0]': "Apporte la bétaïne aux trempages et aux pâtes sans poudre sèche.",
    'primaryFunctions[1]': "Renforce les esches et les graines en glug.",
    'mechanisms[0].summary': "La bétaïne (triméthylglycine) est très soluble et un stimulant alimentaire bien documenté pour de nombreux poissons ; elle diffuse vite hors de l'appât et reste active en eau froide.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 0,5 à 3 pour cent du mélange sec (5 à 30 ml par kg), ou utilisée en trempage.",
    'doughEffects.summary': "Apporte de l'eau ; réduire d'autant les autres liquides.",
    'cookingEffects.summary': "Stable ; en trempage après la cuisson, elle reste près de la surface de l'appât.",
    'finishedBaitEffects.summary': "Une libération du goût forte et rapide, surtout depuis les esches trempées.",
    'limitations[0]': "Son eau compte dans le liquide de la pâte.",
    'limitations[1]': "La force dépend de la concentration du produit.",
    'comparisons[0].summary': "La poudre est plus concentrée ; {{ingredient:liquid_betaine}} est plus pratique pour les trempages.",
}

PLAIN['liquid_betaine'] = {
    'whatIsIt': "Bétaïne dissoute dans l'eau.",
    'whyUseIt': "• De la bétaïne facile pour trempages et pâtes\n• Renforce les esches\n• 5–30 ml par kg de mélange sec",
    'inTheDough': "Apporte de l'eau : mettre un peu moins d'autre liquide.",
    'duringCooking': "Résiste à la cuisson ; en trempage, elle reste en surface.",
    'finishedBait': "Libération du goût rapide et forte.",
    'watchOut': "• Apporte de l'eau à la pâte\n• Les produits diffèrent en force",
    'comparedWith[0].text': "La poudre est plus forte par gramme.",
}

TECHNICAL['liquid_bloodworm_extract'] = {
    'identity.shortDefinition': "Extrait liquide de larves de chironomes (vers de vase).",
    'primaryFunctions[0]': "Apporte le goût du ver de vase, une nourriture naturelle de la carpe et d'autres espèces.",
    'primaryFunctions[1]': "Diffuse vite dans les trempages et les pâtes.",
    'mechanisms[0].summary': "L'extraction emporte les composés gustatifs solubles - acides aminés libres, nucléotides et sels.",
    'mechanisms[1].summary': "Le goût du ver de vase est un goût que les poissons rencontrent dans leur propre eau.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion rapide d'une nourriture naturelle.",
    'limitations[0]': "Peu de produits indiquent leur composition ; sa force est incertaine.",
    'limitations[1]': "Le garder au frais et bien fermé une fois ouvert.",
    'comparisons[0].summary': "{{ingredient:bloodworm_hydrolysate_liquid}} apporte plus de protéines digérées.",
}

PLAIN['liquid_bloodworm_extract'] = {
    'whatIsIt': "Un extrait liquide de vers de vase (larves de chironomes).",
    'whyUseIt': "• Goût du ver de vase, une nourriture naturelle\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau.",
    'finishedBait': "Une diffusion rapide d'une nourriture naturelle.",
    'watchOut': "• Force incertaine : suivre l'étiquette\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "L'hydrolysat apporte plus de protéines.",
}

TECHNICAL['liquid_crustacean_extract'] = {
    'identity.shortDefinition': "Extrait liquide de crevette et de crabe. Environ 8 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de crustacé, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:crustacean_extract_concentrate}} est le concentré plus fort.",
}

PLAIN['liquid_crustacean_extract'] = {
    'whatIsIt': "Un extrait liquide de crevette et de crabe.",
    'whyUseIt': "• Goût de crustacé rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "Le concentré est plus fort.",
}

TECHNICAL['liquid_fish_protein_concentrate'] = {
    'identity.shortDefinition': "Hydrolysat liquide concentré de protéines de poisson, environ 20 pour cent de protéines. Environ 20 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} est moins concentré : il en faut donc plus pour le même effet.",
}

PLAIN['liquid_fish_protein_concentrate'] = {
    'whatIsIt': "Un hydrolysat liquide concentré de protéines de poisson.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de poisson est plus faible : il en faut plus.",
}

TECHNICAL['liquid_kelp'] = {
    'identity.shortDefinition': "Extrait liquide de kelp : minéraux, bétaïnes et une note marine.",
    'primaryFunctions[0]': "Apporte des minéraux, des bétaïnes et une légère note marine.",
    'primaryFunctions[1]': "Complète les appâts marins et savoureux.",
    'mechanisms[0].summary': "L'extrait de kelp contient minéraux marins et iode, des sucres solubles comme le mannitol, et des bétaïnes, qui se dissolvent et diffusent.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la légère diffusion marine et minérale.",
    'limitations[0]': "Salé et minéral : trop rend les appâts âpres.",
    'limitations[1]': "Son attraction est douce ; l'utiliser comme note d'appoint.",
    'comparisons[0].summary': "{{ingredient:kelp_extract_liquid}} est plus concentré.",
}

PLAIN['liquid_kelp'] = {
    'whatIsIt': "Extrait liquide d'algue (kelp).",
    'whyUseIt': "• Minéraux, bétaïnes et une légère note marine\n• S'accorde avec les appâts marins et savoureux",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Une légère diffusion marine et minérale.",
    'watchOut': "• Salé : en mettre peu\n• Doux : une note d'appoint",
    'comparedWith[0].text': "L'extrait de kelp est plus fort.",
}

TECHNICAL['liquid_lecithin'] = {
    'identity.shortDefinition': "Lécithine de soja fluide : phospholipides encore dissous dans l'huile de soja, environ 98 pour cent de matière de type graisse, épaisse comme du miel.",
    'primaryFunctions[0]': "Émulsionne les huiles dans la pâte et dans la diffusion de la bouillette.",
    'primaryFunctions[1]': "Porte les arômes liposolubles.",
    'mechanisms[0].summary': "Les phospholipides ont une tête qui aime l'eau et des queues qui aiment la graisse ; ils se placent à l'interface huile-eau et gardent les gouttelettes d'huile dispersées au lieu de les laisser se rassembler.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 0,5 à 2 pour cent du mélange sec (5 à 20 ml par kg) ; la fouetter dans les œufs ou l'incorporer à l'huile de l'appât.",
    'doughEffects.summary': "Rend la pâte plus lisse et plus souple et répartit l'huile régulièrement.",
    'cookingEffects.summary': "Stable à la température d'ébullition.",
    'finishedBaitEffects.summary': "Une diffusion d'huile fine et régulière ; sert aussi dans les glugs pour garder les huiles en suspension.",
    'limitations[0]': "Apporte de la matière grasse : la compter avec les huiles.",
    'limitations[1]': "Très visqueuse et collante à mesurer à froid ; la réchauffer doucement.",
    'comparisons[0].summary': "La poudre est déshuilée et se dose dans un mélange sec ; {{ingredient:liquid_lecithin}} ajoute son huile porteuse à la matière grasse de l'appât.",
}

PLAIN['liquid_lecithin'] = {
    'whatIsIt': "Lécithine de soja fluide, un émulsifiant encore dans son huile.",
    'whyUseIt': "• Incorpore les huiles régulièrement aux appâts et aux glugs\n• Porte les saveurs huileuses\n• 5–20 ml par kg de mélange sec",
    'inTheDough': "Pâte plus lisse et plus souple, à l'huile bien répartie.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Une diffusion d'huile fine et régulière.",
    'watchOut': "• Elle apporte de la matière grasse\n• Épaisse à froid : la réchauffer un peu",
    'comparedWith[0].text': "La poudre n'a pas d'huile et se mélange aux ingrédients secs.",
}

TECHNICAL['liquid_liver'] = {
    'identity.shortDefinition': "Attractant liquide au foie ; savoureux, rouge sang et très soluble. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût riche, savoureux, de sang, qui diffuse fortement.",
    'primaryFunctions[1]': "Renforce les appâts savoureux, à la viande et à la farine de poisson.",
    'primaryFunctions[2]': "Colore les appâts en brun-rouge foncé.",
    'mechanisms[0].summary': "L'extraction à l'eau emporte les composés solubles du foie - acides aminés libres, nucléotides, peptides et pigments héminiques.",
    'mechanisms[1].summary': "Les nucléotides comme l'inosine monophosphate et les acides aminés libres sont de puissants stimulants gustatifs pour les poissons.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec aux appâts à la farine de poisson et à la viande, avec les ingrédients liquides, ou pur en glug ; une petite part donne déjà une diffusion savoureuse, rouge sang.",
    'doughEffects.summary': "Fluide et rouge sang : il teinte la pâte en brun foncé et compte entièrement comme liquide ; il remplace donc une partie de l'œuf ou de l'eau au lieu de s'y ajouter.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson pour une diffusion plus forte.",
    'finishedBaitEffects.summary': "Appâts sombres à forte diffusion savoureuse.",
    'limitations[0]': "S'altère vite une fois ouvert : le garder au frais et bien fermé.",
    'limitations[1]': "Puissant : un surdosage domine l'appât.",
    'limitations[2]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} est un extrait à l'eau concentré, à la teneur en protéines déclarée.",
}

PLAIN['liquid_liver'] = {
    'whatIsIt': "Un attractant liquide au foie ; savoureux et rouge sang.",
    'whyUseIt': "• Goût riche, savoureux, de sang\n• Renforce les appâts à la viande et à la farine de poisson\n• Couleur brun-rouge foncé",
    'inTheDough': "Fluide et rouge : il colore la pâte et remplace une partie de l'œuf.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Appâts sombres à forte diffusion savoureuse.",
    'watchOut': "• Le garder au frais et bien fermé\n• Puissant : ne pas forcer la dose\n• Les produits varient",
    'comparedWith[0].text': "L'extrait de foie liquide est plus concentré.",
}

TECHNICAL['liquid_liver_extract'] = {
    'identity.shortDefinition': "Extrait à l'eau concentré de foie. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût riche, savoureux, de sang, qui diffuse fortement.",
    'primaryFunctions[1]': "Renforce les appâts savoureux, à la viande et à la farine de poisson.",
    'primaryFunctions[2]': "Colore les appâts en brun-rouge foncé.",
    'mechanisms[0].summary': "L'extraction à l'eau emporte les composés solubles du foie - acides aminés libres, nucléotides, peptides et pigments héminiques.",
    'mechanisms[1].summary': "Les nucléotides comme l'inosine monophosphate et les acides aminés libres sont de puissants stimulants gustatifs pour les poissons.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson pour une diffusion plus forte.",
    'finishedBaitEffects.summary': "Appâts sombres à forte diffusion savoureuse.",
    'limitations[0]': "S'altère vite une fois ouvert : le garder au frais et bien fermé.",
    'limitations[1]': "Puissant : un surdosage domine l'appât.",
    'limitations[2]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:liver_extract_liquid}} est plus épais et plus concentré.",
}

PLAIN['liquid_liver_extract'] = {
    'whatIsIt': "Un extrait à l'eau concentré de foie.",
    'whyUseIt': "• Goût riche, savoureux, de sang\n• Renforce les appâts à la viande et à la farine de poisson\n• Couleur brun-rouge foncé",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Appâts sombres à forte diffusion savoureuse.",
    'watchOut': "• Le garder au frais et bien fermé\n• Puissant : ne pas forcer la dose\n• Les produits varient",
    'comparedWith[0].text': "Le concentré d'extrait de foie est plus épais.",
}

TECHNICAL['liquid_mussel_extract'] = {
    'identity.shortDefinition': "Extrait liquide de cuisson de moules ; goût naturel de coquillage. Environ 6 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de moule, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate}} apporte plus de protéines digérées ; l'extrait est plus léger.",
}

PLAIN['liquid_mussel_extract'] = {
    'whatIsIt': "Un extrait liquide de cuisson de moules.",
    'whyUseIt': "• Goût de moule rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de moule apporte plus de protéines.",
}

TECHNICAL['liquid_oyster_extract'] = {
    'identity.shortDefinition': "Extrait de cuisson d'huître ; une note sucrée de coquillage. Environ 6 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble et sucré de coquillage, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:oyster_hydrolysate}} apporte plus de protéines digérées.",
}

PLAIN['liquid_oyster_extract'] = {
    'whatIsIt': "Un extrait liquide de cuisson d'huître, à la note sucrée de coquillage.",
    'whyUseIt': "• Goût sucré de coquillage rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat d'huître apporte plus de protéines.",
}

TECHNICAL['liquid_predigested_fish'] = {
    'identity.shortDefinition': "Poisson entier prédigéré sous forme liquide ; des peptides qui diffusent vite. Environ 14 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:predigested_fish_liquid}} est un produit très semblable ; l'étiquette indique la force.",
}

PLAIN['liquid_predigested_fish'] = {
    'whatIsIt': "Poisson entier prédigéré en liquide.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "Le liquide de poisson prédigéré est presque le même.",
}

TECHNICAL['liquid_squid_extract'] = {
    'identity.shortDefinition': "Extrait liquide de calmar ; un attractant soluble sucré-salé. Environ 8 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de calmar, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:squid_hydrolysate}} apporte plus de protéines digérées.",
}

PLAIN['liquid_squid_extract'] = {
    'whatIsIt': "Un extrait liquide de calmar, sucré et savoureux.",
    'whyUseIt': "• Goût de calmar rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de calmar apporte plus de protéines.",
}

TECHNICAL['liquid_superstim'] = {
    'identity.shortDefinition': "Superstim liquide : un mélange liquide de marque de stimulants gustatifs et d'édulcorants pour trempages et pâtes.",
    'primaryFunctions[0]': "Diffuse vite stimulants gustatifs et douceur.",
    'primaryFunctions[1]': "Renforce les trempages d'esches et les pâtes.",
    'mechanisms[0].summary': "Les stimulants gustatifs et les édulcorants dissous diffusent aussitôt hors de l'appât ; les composés exacts appartiennent au fabricant.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson.",
    'finishedBaitEffects.summary': "Appâts à diffusion sucrée rapide.",
    'limitations[0]': "La recette appartient au fabricant et n'est pas indiquée.",
    'limitations[1]': "Un surdosage donne un goût âpre.",
    'comparisons[0].summary': "{{ingredient:minamino_syrup}} repose sur des acides aminés ; le Superstim sur des stimulants et des édulcorants.",
}

PLAIN['liquid_superstim'] = {
    'whatIsIt': "Un mélange liquide de marque de stimulants gustatifs et d'édulcorants.",
    'whyUseIt': "• Diffusion rapide, sucrée et stimulante\n• Pour trempages et pâtes",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion sucrée rapide.",
    'watchOut': "• Recette non indiquée : doser selon l'étiquette\n• Trop donne un goût âpre",
    'comparedWith[0].text': "Le Minamino repose sur des acides aminés.",
}

TECHNICAL['liquid_sweet_fruit_amino'] = {
    'identity.shortDefinition': "Complexe d'acides aminés libres sucré et fruité.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût sucré et fruité.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:summer_amino_compound}} n'est pas aromatisé et est équilibré pour l'eau chaude.",
}

PLAIN['liquid_sweet_fruit_amino'] = {
    'whatIsIt': "Un complexe d'acides aminés libres sucré et fruité.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil sucré et fruité",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le complexe d'été n'est pas aromatisé.",
}

TECHNICAL['liquid_yeast'] = {
    'identity.shortDefinition': "Suspension de levure liquide ; un attractant savoureux riche en vitamines B. Environ 8 pour cent de protéines telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût de levure savoureux et umami, riche en nucléotides.",
    'primaryFunctions[1]': "Apporte des vitamines B.",
    'primaryFunctions[2]': "Diffuse fortement.",
    'mechanisms[0].summary': "La levure est riche en nucléotides comme l'inosine et la guanosine monophosphate et en glutamate, qui donnent le goût savoureux et stimulent l'alimentation. Dans la suspension, une grande partie reste dans les cellules et se libère plus lentement.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie de la fraction soluble est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse, au goût de levure.",
    'limitations[0]': "Peut fermenter une fois ouverte : la garder au frais et bien fermée.",
    'limitations[1]': "Goût savoureux prononcé : un surdosage domine.",
    'comparisons[0].summary': "{{ingredient:liquid_yeast_extract}} a ses cellules ouvertes et est plus soluble ; la suspension diffuse plus lentement.",
}

PLAIN['liquid_yeast'] = {
    'whatIsIt': "Une suspension de levure liquide ; savoureuse.",
    'whyUseIt': "• Goût savoureux de levure\n• Vitamines B\n• Forte diffusion",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Appâts à la diffusion savoureuse, au goût de levure.",
    'watchOut': "• La garder au frais et bien fermée\n• Ne pas forcer la dose",
    'comparedWith[0].text': "L'extrait de levure est plus soluble.",
}

TECHNICAL['liquid_yeast_extract'] = {
    'identity.shortDefinition': "Extrait de levure liquide : le contenu dissous de cellules de levure éclatées ; savoureux, soluble et riche en nucléotides. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût de levure savoureux et umami, riche en nucléotides.",
    'primaryFunctions[1]': "Apporte des vitamines B.",
    'primaryFunctions[2]': "Diffuse fortement.",
    'mechanisms[0].summary': "La levure est riche en nucléotides comme l'inosine et la guanosine monophosphate et en glutamate, qui donnent le goût savoureux et stimulent l'alimentation. Dans l'extrait, le contenu des cellules est déjà libéré et dissous.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie de la fraction soluble est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse, au goût de levure.",
    'limitations[0]': "Peut fermenter une fois ouverte : la garder au frais et bien fermée.",
    'limitations[1]': "Goût savoureux prononcé : un surdosage domine.",
    'comparisons[0].summary': "{{ingredient:liquid_yeast}} est la suspension de cellules entières, plus lente à diffuser.",
}

PLAIN['liquid_yeast_extract'] = {
    'whatIsIt': "Un extrait de levure liquide ; savoureux et soluble.",
    'whyUseIt': "• Goût savoureux de levure\n• Vitamines B\n• Forte diffusion",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson.",
    'finishedBait': "Appâts à la diffusion savoureuse, au goût de levure.",
    'watchOut': "• La garder au frais et bien fermée\n• Ne pas forcer la dose",
    'comparedWith[0].text': "La levure liquide diffuse plus lentement.",
}

TECHNICAL['liver_extract_liquid'] = {
    'identity.shortDefinition': "Concentré épais d'extrait de foie pour pâtes et trempages. Environ 15 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût riche, savoureux, de sang, qui diffuse fortement.",
    'primaryFunctions[1]': "Renforce les appâts savoureux, à la viande et à la farine de poisson.",
    'primaryFunctions[2]': "Colore les appâts en brun-rouge foncé.",
    'mechanisms[0].summary': "L'extraction à l'eau emporte les composés solubles du foie - acides aminés libres, nucléotides, peptides et pigments héminiques.",
    'mechanisms[1].summary': "Les nucléotides comme l'inosine monophosphate et les acides aminés libres sont de puissants stimulants gustatifs pour les poissons.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson ; en ajouter une partie après la cuisson pour une diffusion plus forte.",
    'finishedBaitEffects.summary': "Appâts sombres à forte diffusion savoureuse.",
    'limitations[0]': "S'altère vite une fois ouvert : le garder au frais et bien fermé.",
    'limitations[1]': "Puissant : un surdosage domine l'appât.",
    'limitations[2]': "La composition varie selon les produits.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} est plus fluide et un peu plus faible.",
}

PLAIN['liver_extract_liquid'] = {
    'whatIsIt': "Un concentré épais d'extrait de foie.",
    'whyUseIt': "• Goût riche, savoureux, de sang\n• Renforce les appâts à la viande et à la farine de poisson\n• Couleur brun-rouge foncé",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau ; en ajouter après la cuisson.",
    'finishedBait': "Appâts sombres à forte diffusion savoureuse.",
    'watchOut': "• Le garder au frais et bien fermé\n• Puissant : ne pas forcer la dose\n• Les produits varient",
    'comparedWith[0].text': "L'extrait de foie liquide est plus fluide.",
}

TECHNICAL['liver_flavour'] = {
    'identity.shortDefinition': "Arôme foie : un arôme concentré de foie, carné et savoureux.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à {{ingredient:liver_powder}}.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le foie en poudre apporte de vraies protéines et des attractants ; {{ingredient:liver_flavour}} seulement l'odeur.",
}

PLAIN['liver_flavour'] = {
    'whatIsIt': "Un arôme de foie carné, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur de viande",
    'comparedWith[0].text': "Le foie en poudre est un aliment ; celui-ci n'est qu'un arôme.",
}

TECHNICAL['liver_hydrolysate_powder'] = {
    'identity.shortDefinition': "Hydrolysat de foie atomisé : un hydrolysat de foie très soluble séché par atomisation, environ 70 pour cent de protéines et 6 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une diffusion savoureuse intense et rapide.",
    'primaryFunctions[1]': "Renforce les appâts d'eau froide.",
    'mechanisms[0].summary': "Les protéines de foie hydrolysées se dissolvent presque entièrement et diffusent vite.",
    'practicalUses.summary': "2 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout et rend la pâte collante.",
    'cookingEffects.summary': "Une partie est lessivée pendant la cuisson.",
    'finishedBaitEffects.summary': "Diffusion savoureuse intense.",
    'limitations[0]': "Hygroscopique : à garder bien fermée.",
    'limitations[1]': "N'apporte aucune liaison.",
    'comparisons[0].summary': "Un produit très semblable ; {{ingredient:liver_hydrolysate_powder}} est indiqué un peu plus riche en protéines et moins gras.",
}

PLAIN['liver_hydrolysate_powder'] = {
    'whatIsIt': "Hydrolysat de foie soluble séché par atomisation.",
    'whyUseIt': "• Diffusion savoureuse intense\n• Bon en eau froide\n• 2–10 % du mélange sec",
    'inTheDough': "Rend la pâte collante.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Diffusion savoureuse intense.",
    'watchOut': "• Garder l'emballage bien fermé\n• Ne lie pas",
    'comparedWith[0].text': "Le foie hydrolysé en poudre est très semblable.",
}

TECHNICAL['low_temperature_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson séchée à basse température pour que la protéine reste très digeste. Environ 70 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (70 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 70 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'mechanisms[2].summary': "Le séchage à basse température limite les dégâts de la chaleur et l'oxydation de la protéine : elle est donc plus digeste que dans les qualités standard séchées à la vapeur.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} est une qualité basse température désignée, à digestibilité déclarée ; celle-ci est le même genre de farine sans ce classement précis.",
}

PLAIN['low_temperature_fishmeal'] = {
    'whatIsIt': "Farine de poisson séchée à basse température pour garder sa protéine digeste. Environ 70 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La LT94 est une qualité désignée du même genre de farine séchée en douceur.",
}

TECHNICAL['lupin_flour'] = {
    'identity.shortDefinition': "Farine de lupin doux ; riche en protéines et en fibres, pauvre en amidon. Environ 38 pour cent de protéines, 6 pour cent de matières grasses et 13 pour cent de fibres telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine végétale bon marché (38 pour cent) et du corps.",
    'primaryFunctions[1]': "Aide à lier l'appât cuit grâce à son amidon et à ses protéines.",
    'primaryFunctions[2]': "Apporte protéines et fibres avec peu d'amidon.",
    'mechanisms[0].summary': "L'amidon des légumineuses gonfle et gélatinise à la cuisson, et les globulines prennent avec l'œuf ; ensemble ils donnent une liaison modérée.",
    'mechanisms[1].summary': "La protéine de légumineuse est riche en lysine mais pauvre en méthionine : elle complète les protéines de céréales et animales plutôt que de les remplacer.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme protéine et charge meilleur marché, associée à une protéine animale pour équilibrer les acides aminés.",
    'doughEffects.summary': "Prend facilement le liquide et donne une pâte lisse, un peu lourde.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les notes crues de légumineuse disparaissent à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'limitations[0]': "Pauvre en méthionine : ce n'est pas une protéine complète à elle seule.",
    'limitations[1]': "En grande part, les appâts sont denses et lourds.",
    'limitations[2]': "La farine crue de légumineuses contient des inhibiteurs d'enzymes ; la cuisson de l'appât les réduit.",
    'comparisons[0].summary': "{{ingredient:soya_flour}} a plus de protéines ; la farine de lupin a plus de fibres, presque pas d'amidon et un goût plus doux.",
}

PLAIN['lupin_flour'] = {
    'whatIsIt': "Farine de graines de lupin doux : riche en protéines et pauvre en amidon. Environ 38 pour cent de protéines.",
    'whyUseIt': "• Protéine végétale bon marché et du corps\n• Aide l'appât cuit à se tenir\n• Apporte protéines et fibres avec peu d'amidon",
    'inTheDough': "Absorbe facilement le liquide ; la pâte est lisse et un peu lourde.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât.",
    'finishedBait': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'watchOut': "• L'associer à une protéine animale\n• Trop donne des appâts lourds\n• Doit être cuite pour être digeste",
    'comparedWith[0].text': "La farine de soja a plus de protéines ; le lupin est plus doux et plus fibreux.",
}

TECHNICAL['mackerel_meal'] = {
    'identity.shortDefinition': "Farine de poisson de maquereau, un poisson pélagique gras ; riche en matières grasses et forte. Environ 65 pour cent de protéines et 12 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (65 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Apporte de l'huile de poisson (12 pour cent) qui ajoute de l'énergie et une traînée huileuse qui se répand lentement.",
    'mechanisms[0].summary': "Environ 65 pour cent de protéines et 12 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse. L'huile de poisson rend la pâte tendre et un peu grasse au toucher.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui augmente à mesure que l'appât séjourne dans l'eau. L'huile donne un film en eau chaude mais ralentit la libération en eau froide.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'limitations[3]': "Les farines huileuses libèrent plus lentement en eau froide ; en mettre moins en hiver.",
    'comparisons[0].summary': "{{ingredient:salmon_meal}} a une teneur en huile semblable mais une odeur plus douce et plus sucrée ; la farine de maquereau est la plus forte des deux.",
}

PLAIN['mackerel_meal'] = {
    'whatIsIt': "Farine de poisson faite de maquereau. Environ 65 pour cent de protéines et 12 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de qualité\n• Odeur et goût de poisson savoureux\n• Huile de poisson pour l'énergie et une traînée huileuse",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent. Elle est tendre et un peu grasse au toucher.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent un goût de poisson longtemps. Film huileux en eau chaude.",
    'watchOut': "• Au frais et bien fermée : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour tenir\n• En mettre moins en eau froide",
    'comparedWith[0].text': "La farine de saumon est aussi huileuse mais plus douce ; la farine de maquereau est plus forte.",
}

TECHNICAL['maize_grits'] = {
    'identity.shortDefinition': "Gruau de maïs dégermé grossier ; croquant et lent à ramollir. Environ 8 pour cent de protéines et 1 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte un goût sucré de maïs et une couleur jaune vif.",
    'primaryFunctions[1]': "Ouvre la texture pour que l'appât prenne l'eau et se dégrade.",
    'primaryFunctions[2]': "Donne une texture croquante.",
    'mechanisms[0].summary': "Dans une cuisson normale, l'amidon de maïs ne gélatinise qu'à la surface des particules grossières : les particules restent distinctes et la liaison est faible à modérée.",
    'mechanisms[1].summary': "Le maïs contient des caroténoïdes jaunes et sa protéine est pauvre en lysine et en tryptophane.",
    'practicalUses.summary': "S'utilise à 3 à 40 pour cent du mélange sec dans les bases sucrées et de type graines.",
    'doughEffects.summary': "Les particules grossières prennent le liquide lentement et donnent une pâte friable ; la laisser reposer avant de rouler.",
    'cookingEffects.summary': "Les particules ramollissent en surface et restent distinctes ; l'appât se raffermit modérément.",
    'finishedBaitEffects.summary': "Appâts ouverts et friables qui se dégradent et libèrent vite les attractants.",
    'limitations[0]': "Liaison faible : les qualités grossières ont besoin d'œuf et de liants pour tenir.",
    'limitations[1]': "Pauvre en lysine : un support, pas une source de protéines.",
    'comparisons[0].summary': "{{ingredient:cornmeal_coarse}} est au grain entier et un peu plus fine ; le gruau est dégermé, plus dur et plus croquant.",
}

PLAIN['maize_grits'] = {
    'whatIsIt': "Particules de maïs dégermé grossières ; croquantes.",
    'whyUseIt': "• Goût sucré de maïs et couleur jaune\n• Ouvre la texture\n• Donne une texture croquante",
    'inTheDough': "Absorbe le liquide lentement et paraît friable ; la laisser reposer.",
    'duringCooking': "Les particules ramollissent à l'extérieur et restent distinctes.",
    'finishedBait': "Appâts ouverts qui se dégradent vite.",
    'watchOut': "• Il faut de l'œuf et des liants pour tenir\n• Protéines pauvres",
    'comparedWith[0].text': "La semoule de maïs grossière est plus tendre.",
}

TECHNICAL['maize_meal'] = {
    'identity.shortDefinition': "Maïs entier moulu ; support jaune vif et sucré, à la texture un peu ouverte. Environ 8,5 pour cent de protéines et 3,8 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte un goût sucré de maïs et une couleur jaune vif.",
    'primaryFunctions[1]': "Ouvre la texture pour que l'appât prenne l'eau et se dégrade.",
    'primaryFunctions[2]': "Sert de support familier et bon marché pour les appâts de type graines.",
    'mechanisms[0].summary': "Dans une cuisson normale, l'amidon de maïs ne gélatinise qu'à la surface des particules grossières : les particules restent distinctes et la liaison est faible à modérée.",
    'mechanisms[1].summary': "Le maïs contient des caroténoïdes jaunes et sa protéine est pauvre en lysine et en tryptophane.",
    'practicalUses.summary': "S'utilise à 3 à 40 pour cent du mélange sec : une petite part éclaircit et sucre un mélange à la farine de poisson ou à la pâtée pour oiseaux, une grande part forme la base ouverte et friable d'un appât de type graines.",
    'doughEffects.summary': "La mouture grossière prend l'œuf lentement et garde la pâte ouverte et un peu granuleuse, pour que l'appât cuise à cœur régulièrement ; sans gluten, elle apporte du corps, pas d'élasticité.",
    'cookingEffects.summary': "Les particules ramollissent en surface et restent distinctes ; l'appât se raffermit modérément.",
    'finishedBaitEffects.summary': "Appâts ouverts et friables qui se dégradent et libèrent vite les attractants.",
    'limitations[0]': "Liaison faible : les qualités grossières ont besoin d'œuf et de liants pour tenir.",
    'limitations[1]': "Pauvre en lysine : un support, pas une source de protéines.",
    'comparisons[0].summary': "{{ingredient:maize_flour}} est moulue plus fin et se roule plus lisse.",
}

PLAIN['maize_meal'] = {
    'whatIsIt': "Maïs entier moulu : jaune et sucré.",
    'whyUseIt': "• Goût sucré de maïs et couleur jaune\n• Ouvre la texture\n• Support familier et bon marché",
    'inTheDough': "Garde la pâte ouverte et un peu granuleuse ; il apporte du corps, pas d'élasticité.",
    'duringCooking': "Les particules ramollissent à l'extérieur et restent distinctes.",
    'finishedBait': "Appâts ouverts qui se dégradent vite.",
    'watchOut': "• Il faut de l'œuf et des liants pour tenir\n• Protéines pauvres",
    'comparedWith[0].text': "La farine de maïs est plus fine et plus lisse.",
}

TECHNICAL['malt_extract'] = {
    'identity.shortDefinition': "Extrait de malt : extrait concentré d'orge maltée, riche en maltose ; malté et sucré.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Apporte un arôme malté et un peu de protéines solubles.",
    'mechanisms[0].summary': "Le maltose et le glucose se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou s'utilise en trempages et en glugs.",
    'doughEffects.summary': "Visqueux et collant : il rend la pâte plus collante et plus lisse. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:barley_malt_syrup}} est pour l'essentiel le même produit ; l'étiquette indique la force et la couleur.",
}

PLAIN['malt_extract'] = {
    'whatIsIt': "Extrait de malt liquide ; malté et sucré.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Apporte un arôme malté et un peu de protéines solubles",
    'inTheDough': "Rend la pâte plus collante et plus lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le sirop de malt d'orge est pour l'essentiel le même.",
}

TECHNICAL['maltodextrin'] = {
    'identity.shortDefinition': "Maltodextrine : un amidon partiellement dégradé, séché par atomisation ; à peine sucrée et rapide à dissoudre.",
    'primaryFunctions[0]': "Porte les arômes en poudre et les liquides.",
    'primaryFunctions[1]': "Ajoute une masse soluble qui sort de l'appât en se dissolvant.",
    'mechanisms[0].summary': "Ses courtes chaînes de glucose se dissolvent vite : elle quitte donc tôt l'appât et l'ouvre.",
    'practicalUses.summary': "1 à 8 pour cent du mélange sec ; aussi le support habituel des arômes en poudre.",
    'doughEffects.summary': "Se dissout dans le liquide et rend la pâte un peu collante.",
    'cookingEffects.summary': "Une partie passe dans l'eau de cuisson en se dissolvant.",
    'finishedBaitEffects.summary': "Dégradation et diffusion un peu plus rapides.",
    'limitations[0]': "Peu de goût et peu de valeur nutritive au-delà de l'énergie.",
    'limitations[1]': "À forte dose, la pâte devient collante.",
    'comparisons[0].summary': "Le dextrose est sucré et un sucre simple ; {{ingredient:maltodextrin}} est à peine sucrée et surtout un support.",
}

PLAIN['maltodextrin'] = {
    'whatIsIt': "Une poudre d'amidon à peine sucrée, qui se dissout vite.",
    'whyUseIt': "• Porte les arômes en poudre\n• Aide les appâts à se dégrader\n• 1–8 % du mélange sec",
    'inTheDough': "Se dissout et rend la pâte un peu collante.",
    'duringCooking': "Une partie se dissout dans l'eau de cuisson.",
    'finishedBait': "Les appâts se dégradent et diffusent un peu plus vite.",
    'watchOut': "• Peu de goût propre\n• Trop rend la pâte collante",
    'comparedWith[0].text': "Le dextrose est sucré ; la maltodextrine l'est à peine.",
}

TECHNICAL['mango_flavour'] = {
    'identity.shortDefinition': "Arôme mangue : un arôme concentré de mangue tropicale.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à l'ananas et à la crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'ananas est plus acidulé ; {{ingredient:mango_flavour}} est plus rond et plus sucré.",
}

PLAIN['mango_flavour'] = {
    'whatIsIt': "Un arôme de mangue tropicale, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "L'ananas est plus acidulé.",
}

TECHNICAL['maple_syrup'] = {
    'identity.shortDefinition': "Sirop d'érable : sève d'érable concentrée, surtout du saccharose ; sucré façon caramel et aromatique.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Apporte un arôme de caramel et d'érable.",
    'mechanisms[0].summary': "Le saccharose se dissout et fixe l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec, avec les ingrédients liquides, ou s'utilise en trempages et en glugs.",
    'doughEffects.summary': "Visqueux et collant : il rend la pâte plus collante et plus lisse. Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:honey}} est plus épais et floral ; le sirop d'érable est plus fluide, avec une note de caramel et d'érable.",
}

PLAIN['maple_syrup'] = {
    'whatIsIt': "Sirop d'érable ; sucré façon caramel et aromatique.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Apporte un arôme de caramel et d'érable",
    'inTheDough': "Rend la pâte plus collante et plus lisse. Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le miel est plus épais et floral.",
}

TECHNICAL['marine_amino_blend'] = {
    'identity.shortDefinition': "Mélange d'acides aminés libres marins et de bétaïne.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût marin.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:marine_amino_compound}} n'a pas la bétaïne ajoutée.",
}

PLAIN['marine_amino_blend'] = {
    'whatIsIt': "Mélange d'acides aminés libres marins avec de la bétaïne.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil marin",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le complexe marin n'a pas de bétaïne ajoutée.",
}

TECHNICAL['marine_amino_compound'] = {
    'identity.shortDefinition': "Acides aminés libres issus d'hydrolysats marins, sous forme liquide.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût marin.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:marine_amino_blend}} ajoute de la bétaïne au même genre de base.",
}

PLAIN['marine_amino_compound'] = {
    'whatIsIt': "Acides aminés libres issus d'hydrolysats marins, sous forme liquide.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil marin",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le mélange marin ajoute de la bétaïne.",
}

TECHNICAL['marine_blend_oil'] = {
    'identity.shortDefinition': "Mélange d'huiles marines : un mélange d'huiles de poisson et de krill pour un profil marin complet.",
    'primaryFunctions[0]': "Apporte un arôme marin complet et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Les proportions du mélange dépendent du produit.",
    'comparisons[0].summary': "L'huile de poisson est une seule source ; {{ingredient:marine_blend_oil}} ajoute du krill.",
}

PLAIN['marine_blend_oil'] = {
    'whatIsIt': "Un mélange d'huiles de poisson et de krill.",
    'whyUseIt': "• Apporte un arôme marin complet\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Les mélanges diffèrent",
    'comparedWith[0].text': "L'huile de poisson est une seule source.",
}

TECHNICAL['marine_peptide_powder'] = {
    'identity.shortDefinition': "Poudre de peptides de poisson de faible poids moléculaire, issue d'une hydrolyse enzymatique. Environ 85 pour cent de protéines et 2 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Libère un goût de poisson rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:hydrolyzed_fish_protein}} est moins dégradée ; la poudre de peptides a des peptides plus petits, se dissout plus vite et peut être plus amère.",
}

PLAIN['marine_peptide_powder'] = {
    'whatIsIt': "Petits peptides de poisson issus d'une dégradation enzymatique. Environ 85 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de poisson rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "La protéine de poisson hydrolysée est moins dégradée ; les peptides diffusent plus vite mais peuvent être amers.",
}

TECHNICAL['marine_phytoplankton_extract'] = {
    'identity.shortDefinition': "Extrait liquide de microalgues marines ; une note marine et végétale.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble marin et végétal, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "L'extraction emporte les composés algaux solubles - acides aminés, sucres et sels - et la couleur.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:phytoplankton_powder}} est l'algue entière séchée, surtout pour la couleur ; l'extrait sert pour son goût soluble.",
}

PLAIN['marine_phytoplankton_extract'] = {
    'whatIsIt': "Un extrait liquide d'algues marines, à la note marine et végétale.",
    'whyUseIt': "• Goût marin et végétal rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "Le phytoplancton en poudre est l'algue entière séchée.",
}

TECHNICAL['marine_protein_concentrate'] = {
    'identity.shortDefinition': "Concentré raffiné de protéines de poisson, environ 82 pour cent de protéines, avec peu de matières grasses ou de cendres ; non hydrolysé.",
    'primaryFunctions[0]': "Augmente la protéine marine d'un mélange avec peu d'huile et de cendres.",
    'primaryFunctions[1]': "Lie mieux que la farine de poisson ou les hydrolysats.",
    'primaryFunctions[2]': "Diffuse un goût de poisson modéré.",
    'mechanisms[0].summary': "Les arêtes et la plus grande partie de l'huile sont retirées, ce qui laisse une protéine de poisson intacte ; une partie est soluble, la plupart ne l'est pas.",
    'mechanisms[1].summary': "La protéine intacte prend l'eau et prend avec l'œuf : elle renforce donc la liaison au lieu de l'affaiblir.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec pour renforcer un mélange marin sans le ramollir.",
    'doughEffects.summary': "Prend le liquide et donne une pâte lisse et cohésive.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBaitEffects.summary': "Appâts fermes à l'odeur nette, à la diffusion marine modérée et régulière.",
    'limitations[0]': "Coûteux pour son attraction, qui est modérée.",
    'limitations[1]': "Pas un attractant à libération rapide ; en ajouter un soluble si on le souhaite.",
    'comparisons[0].summary': "{{ingredient:hydrolyzed_fish_protein}} se dissout et diffuse aussitôt mais ramollit l'appât ; le concentré lie et diffuse lentement.",
}

PLAIN['marine_protein_concentrate'] = {
    'whatIsIt': "Protéine de poisson raffinée, environ 82 pour cent de protéines, non dégradée.",
    'whyUseIt': "• Protéine marine avec peu d'huile ou d'os\n• Lie mieux que la farine de poisson\n• Goût de poisson modéré",
    'inTheDough': "Absorbe le liquide et donne une pâte lisse qui se tient.",
    'duringCooking': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBait': "Appâts fermes à la diffusion de poisson régulière et modérée.",
    'watchOut': "• Cher pour son attraction\n• Ajouter un attractant à diffusion rapide si on en veut un",
    'comparedWith[0].text': "La protéine de poisson hydrolysée diffuse aussitôt mais ramollit l'appât ; celui-ci lie et diffuse lentement.",
}

TECHNICAL['mealworm_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique liquide de larves de ver de farine.",
    'primaryFunctions[0]': "Apporte le goût des larves d'insectes, une nourriture naturelle de la carpe et d'autres espèces.",
    'primaryFunctions[1]': "Diffuse vite dans les trempages et les pâtes.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides solubles et en acides aminés libres.",
    'mechanisms[1].summary': "Le goût des larves d'insectes est un goût que les poissons rencontrent dans leur propre eau.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides, ou en trempage.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion rapide d'une nourriture naturelle.",
    'limitations[0]': "Peu de produits indiquent leur composition ; sa force est incertaine.",
    'limitations[1]': "Le garder au frais et bien fermé une fois ouvert.",
    'comparisons[0].summary': "{{ingredient:worm_hydrolysate}} a le goût du ver de terre, une nourriture de carpe plus courante.",
}

PLAIN['mealworm_hydrolysate'] = {
    'whatIsIt': "Un hydrolysat liquide de larves de ver de farine.",
    'whyUseIt': "• Goût de larves d'insectes, une nourriture naturelle\n• Diffuse vite",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau.",
    'finishedBait': "Une diffusion rapide d'une nourriture naturelle.",
    'watchOut': "• Force incertaine : suivre l'étiquette\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "L'hydrolysat de vers a le goût du ver de terre.",
}

TECHNICAL['mealworm_meal'] = {
    'identity.shortDefinition': "Farine de vers de farine : larves de ténébrion meunier séchées et moulues, environ 52 pour cent de protéines et 28 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine d'insecte riche en matières grasses, à la note savoureuse et terreuse.",
    'primaryFunctions[1]': "Offre un signal alimentaire naturel d'invertébré.",
    'mechanisms[0].summary': "La farine d'insecte est faite de protéines, de matières grasses et d'un peu de chitine de la cuticule ; elle est insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "3 à 15 pour cent du mélange sec ; environ 52 pour cent de protéines et 28 pour cent de matières grasses telle que livrée.",
    'doughEffects.summary': "Grasse ; elle prend moins de liquide que les farines plus maigres.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts savoureux riches, à la texture tendre.",
    'limitations[0]': "Très grasse : surveiller l'huile totale de l'appât.",
    'limitations[1]': "Conserver au frais dans un emballage bien fermé : la matière grasse et l'odeur terreuse évoluent avec le temps.",
    'comparisons[0].summary': "La farine d'insectes dégraissée est plus maigre ; {{ingredient:mealworm_meal}} apporte bien plus de matière grasse.",
}

PLAIN['mealworm_meal'] = {
    'whatIsIt': "Vers de farine séchés et moulus.",
    'whyUseIt': "• Protéine d'insecte riche en matières grasses\n• Un signal alimentaire naturel\n• 3–15 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; peu d'autres changements.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux à la note terreuse.",
    'watchOut': "• Elle est très grasse\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine d'insectes est plus maigre.",
}

TECHNICAL['meat_and_bone_meal'] = {
    'identity.shortDefinition': "Farine de viande et d'os : viande et os fondus, environ 50 pour cent de protéines et 10 pour cent de matières grasses, riche en cendres et en calcium.",
    'primaryFunctions[0]': "Apporte des protéines savoureuses et des minéraux.",
    'primaryFunctions[1]': "Ajoute de la densité.",
    'mechanisms[0].summary': "Une grande part est du minéral osseux, qui ajoute poids et calcium mais aucune liaison.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec.",
    'doughEffects.summary': "Granuleuse ; prend le liquide lentement.",
    'cookingEffects.summary': "Peu de changement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts denses et savoureux.",
    'limitations[0]': "Beaucoup de cendres réduisent les protéines digestes.",
    'limitations[1]': "L'usage et le commerce sont restreints dans certains pays ; vérifier les règles locales.",
    'comparisons[0].summary': "La farine de volaille est plus riche en protéines et plus pauvre en cendres ; {{ingredient:meat_and_bone_meal}} apporte plus de minéraux.",
}

PLAIN['meat_and_bone_meal'] = {
    'whatIsIt': "Viande et os fondus, en farine.",
    'whyUseIt': "• Protéines savoureuses avec des minéraux\n• Ajoute du poids\n• 2–15 % du mélange sec",
    'inTheDough': "Granuleuse au toucher.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts denses et savoureux.",
    'watchOut': "• Beaucoup d'os, moins de vraies protéines\n• Restreinte dans certains pays",
    'comparedWith[0].text': "La farine de volaille a plus de protéines et moins d'os.",
}

TECHNICAL['meat_flavour'] = {
    'identity.shortDefinition': "Arôme viande : un arôme concentré de viande.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases à la viande et à la levure.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le foie est plus riche et plus sanguin ; {{ingredient:meat_flavour}} est une note de viande générale.",
}

PLAIN['meat_flavour'] = {
    'whatIsIt': "Un arôme viande, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur de viande",
    'comparedWith[0].text': "Le foie est plus riche.",
}

TECHNICAL['melon_flavour'] = {
    'identity.shortDefinition': "Arôme melon : un arôme concentré de melon miel frais.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Léger et frais.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La pastèque est plus verte et plus aqueuse ; {{ingredient:melon_flavour}} est plus sucré.",
}

PLAIN['melon_flavour'] = {
    'whatIsIt': "Un arôme de melon frais, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La pastèque est plus fraîche.",
}

TECHNICAL['menhaden_meal'] = {
    'identity.shortDefinition': "Farine de poisson américaine de menhaden, un poisson gras proche du hareng ; riche en matières grasses, à l'odeur forte. Environ 62 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (62 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 62 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} a plus de protéines et une odeur plus nette ; la farine de menhaden est moins chère, au goût plus huileux et plus forte.",
}

PLAIN['menhaden_meal'] = {
    'whatIsIt': "Farine de poisson américaine faite de menhaden. Environ 62 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de hareng a plus de protéines ; la farine de menhaden est moins chère et sent plus fort.",
}

TECHNICAL['micellar_casein'] = {
    'identity.shortDefinition': "Caséine micellaire : micelles de caséine natives séparées du lait écrémé par filtration, non par acide ni présure. Environ 85 pour cent de protéines et 1,5 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Construit des appâts fermes et durables, comme base dense de protéines de lait.",
    'primaryFunctions[1]': "Augmente la teneur en protéines (85 pour cent) presque sans matières grasses ni lactose.",
    'primaryFunctions[2]': "Lie une fois hydratée et tient une pâte pauvre en farine.",
    'mechanisms[0].summary': "Les micelles natives se dispersent lentement dans l'eau au lieu de rester en grains durs : la protéine s'hydrate donc peu à peu et épaissit la pâte.",
    'mechanisms[1].summary': "Les particules de caséine hydratées gonflent et se tassent en une masse dense et caoutchouteuse ; la caséine résiste à la chaleur et ne prend pas à la cuisson, mais l'œuf qui prend autour d'elle donne l'une des structures les plus fermes de la fabrication d'appâts.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les mélanges aux protéines de lait et pour esches dures, en général équilibrée par un caséinate soluble, du lactosérum ou un hydrolysat qui apporte l'attraction.",
    'doughEffects.summary': "Prend le liquide lentement : la pâte paraît sèche au début et durcit au repos ; la laisser reposer quelques minutes avant de corriger le liquide.",
    'cookingEffects.summary': "La cuisson fait prendre l'œuf autour de la caséine gonflée et donne une peau résistante et caoutchouteuse ; les cuissons longues durcissent nettement l'appât.",
    'finishedBaitEffects.summary': "Appâts durs et durables, qui résistent aux poissons indésirables et se dégradent lentement, avec peu de diffusion propre.",
    'limitations[0]': "À forte dose, les appâts deviennent très durs, caoutchouteux et lents à se dégrader.",
    'limitations[1]': "Fade à elle seule : elle apporte peu d'attraction et diffuse peu.",
    'limitations[2]': "Les qualités diffèrent par la granulométrie et les protéines ; les qualités fines se mélangent et se roulent plus facilement.",
    'comparisons[0].summary': "{{ingredient:casein}} précipitée par l'acide reste granuleuse et raffermit plus dur ; la caséine micellaire se disperse davantage et donne une prise plus lisse, un peu plus tendre.",
}

PLAIN['micellar_casein'] = {
    'whatIsIt': "Caséine micellaire native filtrée du lait ; douce et lentement soluble. Environ 85 pour cent de protéines, presque sans matières grasses.",
    'whyUseIt': "• Rend les appâts fermes et durables\n• Beaucoup de protéines, presque sans matières grasses\n• Lie une fois mouillée",
    'inTheDough': "Absorbe le liquide lentement. Laisser reposer la pâte avant d'ajouter du liquide.",
    'duringCooking': "L'œuf qui l'entoure prend ferme et caoutchouteux à la cuisson. Plus la cuisson est longue, plus l'appât durcit.",
    'finishedBait': "Appâts durs et résistants qui donnent du mal aux petits poissons ; peu de goût propre.",
    'watchOut': "• Trop donne des appâts durs comme de la pierre\n• Ajouter des attractants : elle n'a presque pas de goût\n• Les qualités fines se roulent plus facilement",
    'comparedWith[0].text': "La caséine ordinaire est plus granuleuse et prend plus dur.",
}

TECHNICAL['micro_glitter'] = {
    'identity.shortDefinition': "Micro-paillettes : fines paillettes comestibles qui scintillent.",
    'primaryFunctions[0]': "Fait scintiller les esches.",
    'primaryFunctions[1]': "Fait ressortir les esches parmi les appâts d'amorçage.",
    'mechanisms[0].summary': "Les paillettes plates reflètent la lumière comme de petits miroirs quand l'appât tourne.",
    'practicalUses.summary': "0,05 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Les mélanger aux poudres pour une répartition régulière ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Insensible à une cuisson normale.",
    'finishedBaitEffects.summary': "Esches scintillantes.",
    'limitations[0]': "N'utiliser que des paillettes comestibles.",
    'limitations[1]': "Visuel seulement : ni valeur nutritive ni goût.",
    'comparisons[0].summary': "Le mica nacré donne un éclat uniforme ; {{ingredient:micro_glitter}} des scintillements séparés.",
}

PLAIN['micro_glitter'] = {
    'whatIsIt': "Fines paillettes comestibles.",
    'whyUseIt': "• Scintillement\n• Les esches ressortent\n• 0,05–1 % du mélange sec",
    'inTheDough': "Les mélanger aux poudres.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Esches scintillantes.",
    'watchOut': "• Paillettes comestibles seulement\n• Visuel seulement : aucune valeur nutritive",
    'comparedWith[0].text': "Le mica donne un éclat uniforme.",
}

TECHNICAL['micronized_maize'] = {
    'identity.shortDefinition': "Maïs micronisé : maïs en flocons cuit aux infrarouges, dont l'amidon est déjà gélatinisé, pour une digestion plus rapide. Environ 8,5 pour cent de protéines et 3,8 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte un goût sucré de maïs et une couleur jaune vif.",
    'primaryFunctions[1]': "Ouvre la texture pour que l'appât prenne l'eau et se dégrade.",
    'primaryFunctions[2]': "L'amidon précuit se digère plus vite et lie un peu plus.",
    'mechanisms[0].summary': "Dans une cuisson normale, l'amidon de maïs ne gélatinise qu'à la surface des particules grossières : les particules restent distinctes et la liaison est faible à modérée.",
    'mechanisms[1].summary': "Le maïs contient des caroténoïdes jaunes et sa protéine est pauvre en lysine et en tryptophane.",
    'practicalUses.summary': "S'utilise à 3 à 40 pour cent du mélange sec dans les bases sucrées et de type graines.",
    'doughEffects.summary': "Les particules grossières prennent le liquide lentement et donnent une pâte friable ; la laisser reposer avant de rouler.",
    'cookingEffects.summary': "Les particules ramollissent en surface et restent distinctes ; l'appât se raffermit modérément.",
    'finishedBaitEffects.summary': "Appâts ouverts et friables qui se dégradent et libèrent vite les attractants.",
    'limitations[0]': "Liaison faible : les qualités grossières ont besoin d'œuf et de liants pour tenir.",
    'limitations[1]': "Pauvre en lysine : un support, pas une source de protéines.",
    'comparisons[0].summary': "{{ingredient:maize_meal}} est cru ; le maïs micronisé est précuit, lie un peu plus et se digère plus facilement.",
}

PLAIN['micronized_maize'] = {
    'whatIsIt': "Maïs en flocons cuit par chaleur infrarouge.",
    'whyUseIt': "• Goût sucré de maïs et couleur jaune\n• Ouvre la texture\n• L'amidon précuit se digère plus vite et lie un peu plus",
    'inTheDough': "Absorbe le liquide lentement et paraît friable ; la laisser reposer.",
    'duringCooking': "Les particules ramollissent à l'extérieur et restent distinctes.",
    'finishedBait': "Appâts ouverts qui se dégradent vite.",
    'watchOut': "• Il faut de l'œuf et des liants pour tenir\n• Protéines pauvres",
    'comparedWith[0].text': "Le maïs moulu cru lie moins et se digère plus lentement.",
}

TECHNICAL['milk_b'] = {
    'identity.shortDefinition': "Milk B : une poudre attractante de marque au lait sucré, pour appâts crémeux et fruités. Environ 20 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût crémeux, sucré par le lactose, qui diffuse bien.",
    'primaryFunctions[1]': "Apporte une matière grasse laitière qui attendrit l'appât et porte les arômes de crème.",
    'primaryFunctions[2]': "Brunit et caramélise un peu à la cuisson, avec une note de lait cuit.",
    'mechanisms[0].summary': "Surtout du lactose, avec 20 pour cent de protéines de lait et 10 pour cent de matière grasse laitière ; le lactose et les protéines de lactosérum se dissolvent et diffusent.",
    'mechanisms[1].summary': "Le lactose réagit avec les protéines du lait à la chaleur et donne la couleur brune et des notes de caramel.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les appâts sucrés, crémeux et fruités.",
    'doughEffects.summary': "Se dissout en partie et rend la pâte plus tendre et plus lisse ; il lie tout au plus modérément.",
    'cookingEffects.summary': "Brunit un peu et attendrit la prise ; les cuissons longues foncent l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion sucrée et crémeuse. La matière grasse donne une texture lisse et riche.",
    'limitations[0]': "Le lactose prend l'humidité et la matière grasse vieillit : à garder bien fermé et à utiliser frais.",
    'limitations[1]': "De fortes parts attendrissent l'appât et réduisent sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} est du lait séché ordinaire ; celui-ci est un mélange attractant sucré et aromatisé dont le fabricant fixe la recette.",
}

PLAIN['milk_b'] = {
    'whatIsIt': "Une poudre attractante de marque au lait sucré. Environ 20 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Goût crémeux et sucré qui diffuse bien\n• Matière grasse laitière pour une texture riche\n• Une note de lait cuit",
    'inTheDough': "Rend la pâte plus tendre et plus lisse.",
    'duringCooking': "Brunit un peu et attendrit la prise.",
    'finishedBait': "Appâts plus tendres à la diffusion sucrée et crémeuse.",
    'watchOut': "• Bien fermé et frais\n• Trop donne des appâts mous",
    'comparedWith[0].text': "Le lait en poudre est ordinaire ; celui-ci est un mélange sucré.",
}

TECHNICAL['milk_flavour'] = {
    'identity.shortDefinition': "Arôme lait : un arôme concentré de lait frais.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases aux protéines de lait.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'arôme crème est plus riche ; {{ingredient:milk_flavour}} est plus léger.",
}

PLAIN['milk_flavour'] = {
    'whatIsIt': "Un arôme de lait frais, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Note légère : facilement masquée",
    'comparedWith[0].text': "La crème est plus riche.",
}

TECHNICAL['milk_protein_concentrate'] = {
    'identity.shortDefinition': "Concentré de protéines de lait (MPC85) : protéine de lait écrémé ultrafiltrée, caséine et lactosérum dans les proportions du lait. Environ 85 pour cent de protéines et 1,5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Lie fermement et donne du corps, caséine et lactosérum agissant ensemble.",
    'primaryFunctions[1]': "Apporte une protéine de lait de haute qualité (85 pour cent) à la note crémeuse.",
    'mechanisms[0].summary': "Les micelles de caséine prennent l'eau et épaississent la pâte, et les protéines de lactosérum prennent à la chaleur ; ensemble, elles lient fermement.",
    'mechanisms[1].summary': "Caséine et lactosérum sont dans leur rapport naturel du lait, environ quatre pour un.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme base de protéines de lait : il apporte des protéines et une note crémeuse et raffermit l'appât davantage que le lactosérum.",
    'doughEffects.summary': "Le concentré prend l'œuf lentement et raffermit la pâte au repos ; juger le liquide après quelques minutes.",
    'cookingEffects.summary': "Prend ferme avec l'œuf sans la dureté extrême de la caséine présure.",
    'finishedBaitEffects.summary': "Appâts fermes à la douce diffusion crémeuse.",
    'limitations[0]': "Attraction douce.",
    'limitations[1]': "Prend beaucoup de liquide ; laisser reposer la pâte avant de la corriger.",
    'comparisons[0].summary': "{{ingredient:casein}} seule prend plus dur et diffuse moins ; le concentré ajoute la partie soluble du lactosérum.",
}

PLAIN['milk_protein_concentrate'] = {
    'whatIsIt': "Protéine de lait filtrée du lait écrémé (MPC85). Environ 85 pour cent de protéines.",
    'whyUseIt': "• Lie fermement\n• Protéine de lait de qualité à la note crémeuse",
    'inTheDough': "Se raffermit au repos ; juger le liquide après quelques minutes.",
    'duringCooking': "Prend ferme avec l'œuf, sans devenir dur comme de la pierre.",
    'finishedBait': "Appâts fermes à la douce diffusion crémeuse.",
    'watchOut': "• Goût doux\n• Assoiffé : laisser reposer la pâte avant d'ajouter du liquide",
    'comparedWith[0].text': "La caséine seule est plus dure ; le concentré contient aussi du lactosérum.",
}

TECHNICAL['milk_protein_isolate'] = {
    'identity.shortDefinition': "Isolat de protéines de lait à environ 89 pour cent de protéines, caséine et lactosérum ensemble. Environ 89 pour cent de protéines et 1,5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Lie fermement et donne du corps, caséine et lactosérum agissant ensemble.",
    'primaryFunctions[1]': "Apporte une protéine de lait de haute qualité (89 pour cent) à la note crémeuse.",
    'mechanisms[0].summary': "Les micelles de caséine prennent l'eau et épaississent la pâte, et les protéines de lactosérum prennent à la chaleur ; ensemble, elles lient fermement.",
    'mechanisms[1].summary': "Caséine et lactosérum sont dans leur rapport naturel du lait, environ quatre pour un.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme protéine de lait polyvalente.",
    'doughEffects.summary': "S'hydrate régulièrement et donne une pâte lisse et cohésive.",
    'cookingEffects.summary': "Prend ferme avec l'œuf sans la dureté extrême de la caséine présure.",
    'finishedBaitEffects.summary': "Appâts fermes à la douce diffusion crémeuse.",
    'limitations[0]': "Attraction douce.",
    'limitations[1]': "Prend beaucoup de liquide ; laisser reposer la pâte avant de la corriger.",
    'comparisons[0].summary': "{{ingredient:milk_protein_concentrate}} est un peu moins pur et moins cher ; ils se comportent de la même façon dans une pâte.",
}

PLAIN['milk_protein_isolate'] = {
    'whatIsIt': "Isolat de protéines de lait : caséine et lactosérum ensemble. Environ 89 pour cent de protéines.",
    'whyUseIt': "• Lie fermement\n• Protéine de lait de qualité à la note crémeuse",
    'inTheDough': "Absorbe le liquide régulièrement et donne une pâte lisse.",
    'duringCooking': "Prend ferme avec l'œuf, sans devenir dur comme de la pierre.",
    'finishedBait': "Appâts fermes à la douce diffusion crémeuse.",
    'watchOut': "• Goût doux\n• Assoiffé : laisser reposer la pâte avant d'ajouter du liquide",
    'comparedWith[0].text': "Le concentré se comporte de la même façon et coûte moins cher.",
}

TECHNICAL['minamino_syrup'] = {
    'identity.shortDefinition': "Minamino : un sirop d'acides aminés sucré de marque, avec des vitamines ; un additif classique pour trempages et pâtes.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût aminé sucré.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:amino_liquid_compounds}} est le type générique.",
}

PLAIN['minamino_syrup'] = {
    'whatIsIt': "Un sirop d'acides aminés sucré de marque, avec des vitamines.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil aminé sucré",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Les complexes aminés génériques sont du même type.",
}

TECHNICAL['mineral_premix_aquaculture'] = {
    'identity.shortDefinition': "Prémélange minéral (aquaculture) : un prémélange d'oligo-éléments formulé pour les aliments pour poissons.",
    'primaryFunctions[0]': "Apporte les minéraux pour lesquels les aliments pour poissons sont équilibrés.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Formulé selon les besoins minéraux des poissons d'élevage.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Les minéraux ne sont pas touchés par la cuisson.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "Respecter la dose de l'étiquette.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le prémélange combiné apporte aussi des vitamines ; {{ingredient:mineral_premix_aquaculture}} n'apporte que des minéraux.",
}

PLAIN['mineral_premix_aquaculture'] = {
    'whatIsIt': "Un prémélange minéral fait pour les aliments pour poissons.",
    'whyUseIt': "• Apporte les minéraux pour lesquels les aliments pour poissons sont équilibrés.\n• Complète la nutrition des appâts de longue durée\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• Respecter la dose de l'étiquette\n• Aucune attraction propre",
    'comparedWith[0].text': "Le prémélange combiné contient aussi des vitamines.",
}

TECHNICAL['mixed_tocopherols'] = {
    'identity.shortDefinition': "Tocophérols mélangés (vitamine E naturelle, E306) : un concentré antioxydant huileux d'environ 70 pour cent de tocophérols dans de l'huile végétale.",
    'primaryFunctions[0]': "Ralentit le rancissement des huiles de poisson et des farines grasses dans l'appât.",
    'primaryFunctions[1]': "Prolonge la conservation des appâts et des huiles riches en matières grasses.",
    'mechanisms[0].summary': "Les tocophérols cèdent un atome d'hydrogène aux radicaux des graisses et arrêtent la réaction d'oxydation en chaîne qui fait rancir les huiles insaturées.",
    'practicalUses.summary': "Comptés avec les ingrédients liquides, à 0,02 à 0,2 pour cent du mélange sec (0,2 à 2 ml par kg), de préférence incorporés à l'huile avant qu'elle rencontre les autres ingrédients.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Assez stables à la température d'ébullition.",
    'finishedBaitEffects.summary': "Les appâts huileux gardent plus longtemps leur odeur fraîche au stockage.",
    'limitations[0]': "Ralentissent le rancissement sans pouvoir l'inverser ; partir d'une huile fraîche.",
    'limitations[1]': "À forte dose, ils peuvent agir comme pro-oxydants dans certaines huiles.",
    'comparisons[0].summary': "L'extrait de romarin agit par un piégeage des radicaux voisin et les deux sont souvent combinés ; {{ingredient:mixed_tocopherols}} n'apportent pas de note d'herbes.",
}

PLAIN['mixed_tocopherols'] = {
    'whatIsIt': "Vitamine E naturelle dans l'huile ; protège les graisses du rancissement.",
    'whyUseIt': "• Garde les huiles de poisson fraîches plus longtemps\n• Prolonge la conservation des appâts huileux\n• 0,2–2 ml par kg de mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Les appâts huileux sentent le frais plus longtemps.",
    'watchOut': "• Ne sauve pas une huile déjà rance\n• Plus n'est pas toujours mieux",
    'comparedWith[0].text': "L'extrait de romarin fait un travail semblable et les deux s'accordent bien.",
}

TECHNICAL['molasses'] = {
    'identity.shortDefinition': "Mélasse de canne : le sirop sombre qui reste après la cristallisation du sucre ; sucré, à la pointe amère et riche en minéraux, surtout en potassium.",
    'primaryFunctions[0]': "Sucre l'appât et diffuse un signal sucré.",
    'primaryFunctions[1]': "Apporte un collant qui aide la pâte à se tenir.",
    'primaryFunctions[2]': "Apporte une couleur sombre et des minéraux.",
    'mechanisms[0].summary': "Le saccharose et les sucres invertis se dissolvent et fixent l'eau : le sirop garde l'appât humide et attire l'humidité de l'air.",
    'mechanisms[1].summary': "Les sucres dissous élèvent la température de gélatinisation de l'amidon : les pâtes sucrées prennent un peu plus tard et plus tendres à la cuisson.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 80 ml par kg de mélange sec aux appâts sucrés, à la pâtée pour oiseaux et aux graines, comptée comme liquide ; elle sert aussi d'enrobage collant pour l'amorce et les pellets.",
    'doughEffects.summary': "Épaisse et sombre : la mélasse colore la pâte en brun, la rend collante et compte comme liquide : retenir un peu d'œuf ; trop laisse une pâte qui ne se roule pas proprement.",
    'cookingEffects.summary': "Une partie du sucre passe dans l'eau ; la surface brunit légèrement et l'appât prend un peu plus tendre.",
    'finishedBaitEffects.summary': "Appâts sucrés qui restent souples et diffusent régulièrement des sucres.",
    'limitations[0]': "Trop donne des appâts collants et mous qui prennent mal.",
    'limitations[1]': "Attire l'humidité : les appâts sucrés peuvent moisir s'ils ne sont ni séchés ni conservés.",
    'comparisons[0].summary': "{{ingredient:glucose_syrup}} est net et neutre ; la mélasse apporte couleur, minéraux et un goût plus fort et plus terreux.",
}

PLAIN['molasses'] = {
    'whatIsIt': "Mélasse de canne sombre ; sucrée et riche en minéraux.",
    'whyUseIt': "• Douceur et diffusion sucrée\n• Un collant qui aide la pâte à se tenir\n• Apporte une couleur sombre et des minéraux",
    'inTheDough': "Épaisse et sombre : une pâte collante et brune ; retenir un peu d'œuf.",
    'duringCooking': "Un peu de sucre part à l'eau ; l'appât brunit un peu et prend plus tendre.",
    'finishedBait': "Appâts sucrés et souples à la diffusion sucrée régulière.",
    'watchOut': "• Trop donne des appâts collants et mous\n• Les appâts sucrés peuvent moisir",
    'comparedWith[0].text': "Le sirop de glucose est neutre ; la mélasse est plus sombre et plus forte.",
}

TECHNICAL['molasses_powder'] = {
    'identity.shortDefinition': "Mélasse en poudre : mélasse de canne séchée sur un support ; sucrée, sombre, soluble et riche en minéraux, environ 4 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte une diffusion sombre, sucrée et savoureuse.",
    'primaryFunctions[1]': "Apporte minéraux et couleur.",
    'mechanisms[0].summary': "Ses sucres, ses minéraux et ses composés colorés se dissolvent vite et diffusent hors de l'appât.",
    'practicalUses.summary': "1 à 8 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout et assombrit la pâte ; elle attire l'humidité.",
    'cookingEffects.summary': "Passe en partie dans l'eau ; assombrit la peau.",
    'finishedBaitEffects.summary': "Une diffusion sombre et sucrée.",
    'limitations[0]': "Très hygroscopique : garder l'emballage bien fermé, sinon elle motte.",
    'limitations[1]': "Nourrit les microbes dans les appâts humides.",
    'comparisons[0].summary': "La mélasse liquide apporte le même goût avec de l'eau ; {{ingredient:molasses_powder}} garde le mélange sec.",
}

PLAIN['molasses_powder'] = {
    'whatIsIt': "Mélasse séchée : sombre, sucrée et riche en minéraux.",
    'whyUseIt': "• Diffusion sombre et sucrée\n• Apporte minéraux et couleur\n• 1–8 % du mélange sec",
    'inTheDough': "Assombrit la pâte et attire l'humidité.",
    'duringCooking': "Une partie part à l'eau ; la peau fonce.",
    'finishedBait': "Une diffusion sombre et sucrée.",
    'watchOut': "• Garder l'emballage bien fermé, sinon elle motte\n• Nourrit la moisissure dans les appâts humides",
    'comparedWith[0].text': "La mélasse liquide a le même goût mais ajoute de l'eau.",
}

TECHNICAL['mollusc_extract_concentrate'] = {
    'identity.shortDefinition': "Extrait de cuisson concentré de moules et de palourdes. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de mollusque, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Le jus de cuisson ou de pressage emporte les petits composés solubles - acides aminés libres, nucléotides, bétaïne et sels - avec peu de protéines intactes.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_mussel_extract}} est plus faible et fait de moule seule.",
}

PLAIN['mollusc_extract_concentrate'] = {
    'whatIsIt': "Un extrait de cuisson concentré de moules et de palourdes.",
    'whyUseIt': "• Goût de mollusque rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'extrait de moule est plus faible et fait de moule seule.",
}

TECHNICAL['mono_diglycerides_emulsifier'] = {
    'identity.shortDefinition': "Mono- et diglycérides d'acides gras (E471) : un émulsifiant en poudre à base de graisses, environ 95 pour cent de matière de type graisse.",
    'primaryFunctions[0]': "Disperse les graisses et les arômes huileux dans la pâte.",
    'primaryFunctions[1]': "Attendrit la mie et ralentit le rassissement des appâts riches en amidon.",
    'mechanisms[0].summary': "Les glycérides partiels s'orientent aux interfaces graisse-eau et gardent la graisse finement dispersée.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec, fondu dans la phase huileuse.",
    'doughEffects.summary': "La matière grasse est retenue plus régulièrement ; la pâte se roule en graissant moins.",
    'cookingEffects.summary': "Stable à la température d'ébullition.",
    'finishedBaitEffects.summary': "Libération d'huile plus régulière et texture un peu plus tendre.",
    'limitations[0]': "Compté comme matière grasse (environ 95 pour cent).",
    'limitations[1]': "Peu d'effet dans les appâts pauvres en matières grasses.",
    'comparisons[0].summary': "Le GMS est le monoglycéride plus pur ; {{ingredient:mono_diglycerides_emulsifier}}, mélangé, est un peu plus faible par gramme.",
}

PLAIN['mono_diglycerides_emulsifier'] = {
    'whatIsIt': "Un émulsifiant alimentaire courant (E471) fait à partir de graisses.",
    'whyUseIt': "• Répartit la matière grasse régulièrement dans la pâte\n• Garde les appâts riches en amidon plus tendres\n• 0,2–1 % du mélange sec",
    'inTheDough': "Retient la matière grasse régulièrement.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Libération d'huile plus régulière.",
    'watchOut': "• Compte comme matière grasse\n• Peu d'intérêt dans les appâts pauvres en matières grasses",
    'comparedWith[0].text': "Le GMS est la forme plus pure, un peu plus forte.",
}

TECHNICAL['msg'] = {
    'identity.shortDefinition': "MSG (glutamate monosodique) : le sel de sodium de l'acide glutamique, un exhausteur de goût umami très soluble.",
    'primaryFunctions[0]': "Apporte un goût savoureux (umami) qui diffuse vite.",
    'primaryFunctions[1]': "Renforce les autres acides aminés et les nucléotides.",
    'mechanisms[0].summary': "Le glutamate libre donne le goût umami ; son effet est multiplié par les nucléotides comme l'IMP et le GMP.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Se dissout aussitôt ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Stable à la cuisson.",
    'finishedBaitEffects.summary': "Diffusion savoureuse rapide.",
    'limitations[0]': "Apporte du sodium ; surveiller le sel total.",
    'limitations[1]': "Seul, c'est un stimulant modéré pour la carpe.",
    'comparisons[0].summary': "L'acide glutamique est la forme acide peu soluble ; {{ingredient:msg}} se dissout et diffuse entièrement.",
    'comparisons[1].summary': "Les nucléotides amplifient le MSG ; les deux s'utilisent au mieux ensemble.",
}

PLAIN['msg'] = {
    'whatIsIt': "L'exhausteur de goût savoureux classique.",
    'whyUseIt': "• Goût savoureux qui diffuse vite\n• Renforce les acides aminés\n• 0,2–1 % du mélange sec",
    'inTheDough': "Se dissout aussitôt.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffusion savoureuse rapide.",
    'watchOut': "• Apporte du sel\n• Au mieux avec des nucléotides ou des acides aminés",
    'comparedWith[0].text': "L'acide glutamique se dissout à peine ; le MSG diffuse entièrement.",
    'comparedWith[1].text': "Les nucléotides multiplient l'effet du MSG.",
}

TECHNICAL['multi_vitamin_compound'] = {
    'identity.shortDefinition': "Complexe multivitaminé : un concentré liquide de vitamines pour appâts.",
    'primaryFunctions[0]': "Apporte des vitamines sous forme liquide.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Les vitamines dissoutes se répartissent régulièrement dans les ingrédients liquides.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,2 à 1 pour cent du mélange sec (2 à 10 ml par kg).",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Les vitamines sensibles à la chaleur perdent une partie de leur activité à la cuisson ; les autres ne sont pas touchées.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "Les vitamines en liquide se dégradent plus vite une fois ouvertes.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le prémélange sec se conserve plus longtemps ; {{ingredient:multi_vitamin_compound}} se mélange aux œufs.",
}

PLAIN['multi_vitamin_compound'] = {
    'whatIsIt': "Un concentré liquide de vitamines.",
    'whyUseIt': "• Apporte des vitamines sous forme liquide.\n• Complète la nutrition des appâts de longue durée\n• 2–10 ml par kg de mélange sec",
    'inTheDough': "Se mélange aux œufs.",
    'duringCooking': "Une partie des vitamines se perd à la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• L'utiliser vite une fois ouvert\n• Aucune attraction propre",
    'comparedWith[0].text': "Le prémélange sec se conserve plus longtemps.",
}

TECHNICAL['mussel_extract_sd'] = {
    'identity.shortDefinition': "Extrait de cuisson de moules séché par atomisation ; un extrait de cuisson, pas un hydrolysat. Environ 45 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût de moule immédiat qui sort de l'appât en se dissolvant.",
    'primaryFunctions[1]': "Renforce les bases aux crustacés et au poisson avec une petite part.",
    'mechanisms[0].summary': "La cuisson extrait les petits composés solubles de la chair - acides aminés libres, nucléotides, bétaïne et sels - sans beaucoup de protéines intactes : presque tout se dissout.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, ou dissous dans les liquides pour les trempages et les pâtes.",
    'doughEffects.summary': "Se dissout et rend la pâte un peu plus tendre et plus collante ; ne lie presque pas.",
    'cookingEffects.summary': "Ne prend pas ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts à diffusion du goût rapide et forte, qui s'estompe à mesure que l'extrait est lessivé.",
    'limitations[0]': "Attire l'humidité : la garder au sec dans un emballage bien fermé.",
    'limitations[1]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate_powder}} est de la chair digérée par des enzymes, plus riche en protéines ; l'extrait est le jus de cuisson, séché.",
}

PLAIN['mussel_extract_sd'] = {
    'whatIsIt': "Un extrait de cuisson de moules séché par atomisation.",
    'whyUseIt': "• Goût de moule immédiat\n• Renforce les appâts aux crustacés et au poisson",
    'inTheDough': "Se dissout et rend la pâte un peu plus tendre.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion du goût rapide et forte, qui s'estompe.",
    'watchOut': "• Le garder au sec dans un emballage bien fermé\n• Trop ramollit l'appât",
    'comparedWith[0].text': "L'hydrolysat a plus de protéines.",
}

TECHNICAL['mussel_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique liquide de moule ; un attractant de coquillage soluble. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de moule, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_mussel_extract}} est un extrait de cuisson avec moins de peptides ; l'hydrolysat apporte davantage de protéines digérées.",
}

PLAIN['mussel_hydrolysate'] = {
    'whatIsIt': "Un hydrolysat liquide de moule.",
    'whyUseIt': "• Goût de moule rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'extrait de moule est un jus de cuisson avec moins de peptides.",
}

TECHNICAL['mussel_hydrolysate_powder'] = {
    'identity.shortDefinition': "Hydrolysat enzymatique de moule séché par atomisation ; un attractant de coquillage soluble. Environ 60 pour cent de protéines et 6 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Libère un goût de moule rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} libère son goût lentement à partir de particules de chair insolubles ; l'hydrolysat se dissout aussitôt.",
}

PLAIN['mussel_hydrolysate_powder'] = {
    'whatIsIt': "Moule dégradée par des enzymes et séchée par atomisation. Environ 60 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût de moule rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "La farine de moule diffuse lentement ; l'hydrolysat aussitôt.",
}

TECHNICAL['mussel_meal'] = {
    'identity.shortDefinition': "Chair de moule bleue séchée et moulue ; une protéine de coquillage naturelle. Environ 55 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction de coquillage à faible dose.",
    'primaryFunctions[1]': "Apporte une protéine marine digeste (55 pour cent).",
    'primaryFunctions[2]': "Complète les farines de poisson et le krill dans les bases de type coquillages.",
    'mechanisms[0].summary': "La chair des mollusques est riche en acides aminés libres, surtout glycine, alanine, taurine et acide glutamique, et en bétaïne ; ils se dissolvent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 55 pour cent de protéines et 9 pour cent de lipides, avec un peu de fines de coquille qui apportent des minéraux.",
    'practicalUses.summary': "S'utilise à 2 à 12 pour cent du mélange sec ; quelques pour cent suffisent à donner à une base une nette note de coquillage.",
    'doughEffects.summary': "À ces doses, elle change peu la pâte : elle prend un peu de liquide et lie faiblement.",
    'cookingEffects.summary': "L'odeur et le goût résistent bien à la cuisson ; une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts à la diffusion nette de coquillage, qui complète les bases à la farine de poisson et aux protéines de lait.",
    'limitations[0]': "Chère : sa valeur est celle d'un attractant à faible dose, pas d'une protéine de masse.",
    'limitations[1]': "La matière grasse s'oxyde une fois ouverte ; la garder au frais dans un emballage bien fermé.",
    'limitations[2]': "La force varie selon la matière première et le séchage ; juger à l'odeur et aux données du fournisseur.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} de moule verte est plus forte et plus chère ; la farine de moule bleue est la farine de coquillage de tous les jours, au goût plus doux.",
}

PLAIN['mussel_meal'] = {
    'whatIsIt': "Chair de moule bleue séchée et moulue. Environ 55 pour cent de protéines.",
    'whyUseIt': "• Forte attraction de coquillage à petite dose\n• Protéine marine digeste\n• S'accorde avec les farines de poisson et de krill",
    'inTheDough': "À la petite part habituelle, elle change à peine la pâte.",
    'duringCooking': "L'odeur et le goût résistent à la cuisson ; une partie diffuse dans l'eau.",
    'finishedBait': "Appâts au goût net de coquillage dans l'eau.",
    'watchOut': "• Chère : l'utiliser comme attractant, pas comme masse\n• La garder au frais dans un emballage bien fermé\n• La force varie d'un lot à l'autre",
    'comparedWith[0].text': "La poudre de GLM est plus forte et plus chère ; la farine de moule est l'option de tous les jours.",
}

TECHNICAL['mussel_powder_vilsund'] = {
    'identity.shortDefinition': "Poudre de chair de moule bleue danoise séchée d'un producteur (Vilsund) ; une protéine de coquillage naturelle. Environ 58 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction de coquillage à faible dose.",
    'primaryFunctions[1]': "Apporte une protéine marine digeste (58 pour cent).",
    'primaryFunctions[2]': "Complète les farines de poisson et le krill dans les bases de type coquillages.",
    'mechanisms[0].summary': "La chair des mollusques est riche en acides aminés libres, surtout glycine, alanine, taurine et acide glutamique, et en bétaïne ; ils se dissolvent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 58 pour cent de protéines et 10 pour cent de lipides, avec un peu de fines de coquille qui apportent des minéraux.",
    'practicalUses.summary': "S'utilise à 1 à 8 pour cent du mélange sec ; quelques pour cent suffisent à donner à une base une nette note de coquillage.",
    'doughEffects.summary': "À ces doses, elle change peu la pâte : elle prend un peu de liquide et lie faiblement.",
    'cookingEffects.summary': "L'odeur et le goût résistent bien à la cuisson ; une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts à la diffusion nette de coquillage, qui complète les bases à la farine de poisson et aux protéines de lait.",
    'limitations[0]': "Chère : sa valeur est celle d'un attractant à faible dose, pas d'une protéine de masse.",
    'limitations[1]': "La matière grasse s'oxyde une fois ouverte ; la garder au frais dans un emballage bien fermé.",
    'limitations[2]': "La force varie selon la matière première et le séchage ; juger à l'odeur et aux données du fournisseur.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} est le produit générique ; cette poudre est la qualité spécifiée d'un producteur, fine et régulière, et la fiche technique du producteur s'applique.",
}

PLAIN['mussel_powder_vilsund'] = {
    'whatIsIt': "Poudre de chair de moule bleue danoise séchée, d'un producteur. Environ 58 pour cent de protéines.",
    'whyUseIt': "• Forte attraction de coquillage à petite dose\n• Protéine marine digeste\n• S'accorde avec les farines de poisson et de krill",
    'inTheDough': "À la petite part habituelle, elle change à peine la pâte.",
    'duringCooking': "L'odeur et le goût résistent à la cuisson ; une partie diffuse dans l'eau.",
    'finishedBait': "Appâts au goût net de coquillage dans l'eau.",
    'watchOut': "• Chère : l'utiliser comme attractant, pas comme masse\n• La garder au frais dans un emballage bien fermé\n• La force varie d'un lot à l'autre",
    'comparedWith[0].text': "La farine de moule est le produit générique ; celle-ci est la qualité régulière d'un producteur.",
}

TECHNICAL['natural_dye_blend'] = {
    'identity.shortDefinition': "Mélange de colorants naturels : un mélange de colorants alimentaires naturels pour des teintes sur mesure.",
    'primaryFunctions[0]': "Donne une teinte sur mesure toute prête.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Les pigments végétaux colorent la pâte ; le mélange fixe la teinte.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "La tenue à la chaleur dépend des pigments du mélange.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "La teinte et la tenue à la chaleur dépendent du mélange.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "Les colorants naturels isolés permettent de composer une teinte ; {{ingredient:natural_dye_blend}} est déjà mélangé.",
}

PLAIN['natural_dye_blend'] = {
    'whatIsIt': "Un mélange de colorants alimentaires naturels.",
    'whyUseIt': "• Donne une teinte sur mesure toute prête.\n• Distingue les appâts\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Les mélanges diffèrent\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "Les colorants isolés permettent de composer sa propre teinte.",
}

TECHNICAL['natural_dyes'] = {
    'identity.shortDefinition': "Colorants naturels : colorants alimentaires tirés de plantes, comme le rouge de betterave, le jaune de curcumine et le bleu de spiruline.",
    'primaryFunctions[0]': "Colore les appâts avec des colorants alimentaires naturels.",
    'primaryFunctions[1]': "Rend les appâts plus faciles à distinguer et à voir.",
    'mechanisms[0].summary': "Les pigments végétaux hydrosolubles ou liposolubles colorent la phase correspondante de la pâte.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec ; doser jusqu'à obtenir la teinte.",
    'doughEffects.summary': "Colore la pâte ; la mélanger d'abord aux liquides pour une teinte homogène.",
    'cookingEffects.summary': "Certaines couleurs végétales, comme le rouge de betterave, perdent une partie de leur couleur à la chaleur.",
    'finishedBaitEffects.summary': "Appâts colorés ; ni valeur nutritive ni goût à ces doses.",
    'limitations[0]': "Certaines couleurs naturelles, comme le rouge de betterave, pâlissent à la cuisson.",
    'limitations[1]': "Couleur seulement : elle n'apporte aucune attraction par le goût.",
    'comparisons[0].summary': "Les colorants fluo sont bien plus vifs ; {{ingredient:natural_dyes}} donnent des teintes plus douces et naturelles.",
}

PLAIN['natural_dyes'] = {
    'whatIsIt': "Colorants alimentaires d'origine végétale.",
    'whyUseIt': "• Colore les appâts avec des colorants alimentaires naturels.\n• Distingue les appâts\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Colore la pâte ; la mélanger d'abord aux œufs pour une teinte homogène.",
    'duringCooking': "Garde l'essentiel de sa couleur à la cuisson.",
    'finishedBait': "Appâts colorés.",
    'watchOut': "• Certaines teintes pâlissent à la cuisson\n• Couleur seulement, pas de goût",
    'comparedWith[0].text': "Les colorants fluo sont bien plus vifs.",
}

TECHNICAL['nectarblend'] = {
    'identity.shortDefinition': "Nectarblend : une pâtée molle de marque au miel et au sucre pour oiseaux nectarivores ; très sucrée et très soluble. Environ 9 pour cent de protéines et 6 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte douceur, couleur et une base tendre et digeste.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée et panée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} est moins sucré et plutôt un biscuit ; le Nectarblend se dissout vite et diffuse du sucre.",
}

PLAIN['nectarblend'] = {
    'whatIsIt': "Une pâtée molle de marque, sucrée au miel, pour oiseaux nectarivores. Environ 9 pour cent de protéines.",
    'whyUseIt': "• Douceur, couleur et une base tendre\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "Le biscuit aux œufs est moins sucré.",
}

TECHNICAL['neutral_buoyancy_base'] = {
    'identity.shortDefinition': "Base flottabilité neutre : une base complète pour des esches équilibrées à descente lente (wafters).",
    'primaryFunctions[0]': "Fournit une base complète pour des esches équilibrées à descente lente.",
    'primaryFunctions[1]': "Prend ferme avec l'œuf en une cuisson courte.",
    'mechanisms[0].summary': "La mie protéique prise à l'œuf est réglée sur une densité proche de celle de l'eau : les appâts coulent lentement.",
    'practicalUses.summary': "30 à 100 pour cent du mélange sec ; n'ajouter que les œufs et l'arôme.",
    'doughEffects.summary': "Se roule en une pâte lisse ; la laisser reposer avant de corriger le liquide.",
    'cookingEffects.summary': "Une cuisson normale la fait prendre ; l'équilibre se vérifie après la cuisson.",
    'finishedBaitEffects.summary': "Esches à descente lente qui se posent doucement sur le montage.",
    'limitations[0]': "L'équilibre change avec l'hameçon et la cuisson ; tester chaque lot de fabrication.",
    'limitations[1]': "Environ 45 pour cent de protéines et 6 pour cent de matières grasses telle que livrée ; la composition appartient au fabricant.",
    'comparisons[0].summary': "La base haute flottabilité flotte ; {{ingredient:neutral_buoyancy_base}} coule lentement.",
}

PLAIN['neutral_buoyancy_base'] = {
    'whatIsIt': "Une base prête pour des esches équilibrées à descente lente.",
    'whyUseIt': "• Une base prête pour des esches équilibrées à descente lente\n• Prend ferme en une cuisson courte\n• 30–100 % du mélange sec",
    'inTheDough': "Ajouter le liquide lentement ; la pâte se raffermit au repos.",
    'duringCooking': "Cuire brièvement pour garder la flottabilité.",
    'finishedBait': "Esches à descente lente qui se posent doucement sur le montage.",
    'watchOut': "• Tester l'équilibre sur votre hameçon\n• Recette du fabricant : vérifier l'étiquette",
    'comparedWith[0].text': "La base haute flottabilité flotte.",
}

TECHNICAL['nhdc_sweetener'] = {
    'identity.shortDefinition': "NHDC (néohespéridine dihydrochalcone) : un édulcorant intense tiré des agrumes qui masque aussi l'amertume.",
    'primaryFunctions[0]': "Sucre fortement l'appât (environ 1000 fois plus que le sucre, voire davantage) sans ajouter de volume.",
    'primaryFunctions[1]': "Arrondit les saveurs sucrées et fruitées.",
    'mechanisms[0].summary': "Les édulcorants intenses agissent sur les récepteurs du goût sucré à très faible concentration : ils sucrent donc sans ajouter de volume ; on ne sait pas bien à quel point les carpes réagissent aux édulcorants faits pour l'homme.",
    'practicalUses.summary': "0,01 à 0,05 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Résiste à une cuisson normale.",
    'finishedBaitEffects.summary': "Un goût sucré qui diffuse hors de l'appât avec la fraction soluble.",
    'limitations[0]': "Un surdosage donne un arrière-goût amer ou métallique.",
    'limitations[1]': "Un goût sucré lent à venir et persistant, à la note de réglisse et de menthol.",
    'comparisons[0].summary': "La thaumatine renforce aussi les arômes ; {{ingredient:nhdc_sweetener}} est apprécié pour masquer l'amertume, par exemple des épices ou des acides aminés.",
}

PLAIN['nhdc_sweetener'] = {
    'whatIsIt': "NHDC (néohespéridine dihydrochalcone) : un édulcorant très puissant.",
    'whyUseIt': "• Sucre fortement (environ 1000 fois plus que le sucre, voire davantage)\n• Arrondit les saveurs fruitées et sucrées\n• 0,01–0,05 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffusion sucrée hors de l'appât.",
    'watchOut': "• Trop en donne un goût amer\n• Arrière-goût persistant",
    'comparedWith[0].text': "Le NHDC est le meilleur pour masquer les goûts amers.",
}

TECHNICAL['nucleotides'] = {
    'identity.shortDefinition': "Nucléotides : un mélange des 5'-ribonucléotides IMP et GMP, un exhausteur umami.",
    'primaryFunctions[0]': "Renforce le goût savoureux (umami) avec les acides aminés libres.",
    'primaryFunctions[1]': "Apporte un signal savoureux qui diffuse vite.",
    'mechanisms[0].summary': "Les nucléotides comme l'IMP et le GMP donnent le goût umami et amplifient fortement le goût du glutamate et des autres acides aminés libres ; plusieurs poissons réagissent à l'IMP comme à un stimulant alimentaire.",
    'practicalUses.summary': "0,05 à 0,5 pour cent du mélange sec, avec des acides aminés ou une base savoureuse.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la température d'ébullition pendant la durée d'une cuisson.",
    'finishedBaitEffects.summary': "Un goût savoureux qui diffuse vite.",
    'limitations[0]': "Agit le mieux avec le glutamate ou les acides aminés ; peu d'effet seul.",
    'limitations[1]': "Coûteux ; de petites doses suffisent.",
    'comparisons[0].summary': "Le MSG apporte le glutamate ; {{ingredient:nucleotides}} multiplient son effet.",
}

PLAIN['nucleotides'] = {
    'whatIsIt': "Un mélange des deux nucléotides savoureux.",
    'whyUseIt': "• Renforce le goût savoureux\n• Agit avec les acides aminés\n• 0,05–0,5 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Goût savoureux qui diffuse vite.",
    'watchOut': "• Il lui faut des acides aminés ou du glutamate pour briller\n• Une petite quantité suffit",
    'comparedWith[0].text': "Le MSG donne le goût savoureux ; les nucléotides l'amplifient.",
}

TECHNICAL['nutmeg_powder'] = {
    'identity.shortDefinition': "Noix de muscade en poudre : muscade moulue ; une épice chaude et sucrée, environ 36 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une note épicée chaude et sucrée.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Ses composés aromatiques et piquants sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la note épicée chaude et sucrée durable.",
    'limitations[0]': "Contient de la myristicine : s'en tenir à des doses d'épice.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "La cannelle est plus sucrée et plus maigre ; {{ingredient:nutmeg_powder}} est plus riche et plus aromatique.",
}

PLAIN['nutmeg_powder'] = {
    'whatIsIt': "Muscade moulue.",
    'whyUseIt': "• Apporte une note épicée chaude et sucrée\n• Forte en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la note épicée chaude et sucrée.",
    'watchOut': "• S'en tenir à de petites doses\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La cannelle est plus sucrée.",
}

TECHNICAL['oat_flour'] = {
    'identity.shortDefinition': "Avoine finement moulue ; un support tendre, légèrement sucré, avec un peu de matières grasses. Environ 13 pour cent de protéines et 7 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Porte les autres ingrédients comme base de volume bon marché.",
    'primaryFunctions[1]': "Permet à la pâte de se rouler facilement et proprement.",
    'primaryFunctions[2]': "Apporte la matière grasse de l'avoine et une note douce et sucrée.",
    'mechanisms[0].summary': "Les grains d'amidon gonflent et se gélatinisent à la cuisson, fixant la peau et raffermissant l'intérieur quand l'appât refroidit.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support ; rester sous environ la moitié du mélange, car elle apporte peu de valeur nutritive ou d'attraction.",
    'doughEffects.summary': "La farine d'avoine boit le liquide et rend la pâte tendre et un peu collante ; ses gommes lui donnent un peu de cohésion mais pas d'élasticité.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les cuissons courtes laissent le cœur mou.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture fine qui se délitent régulièrement et portent les attractants ajoutés.",
    'limitations[0]': "Pauvre en protéines et en attraction : un support, pas un signal alimentaire.",
    'limitations[1]': "De fortes parts donnent des appâts pâteux et denses qui se délitent lentement.",
    'comparisons[0].summary': "{{ingredient:oatmeal}} sont plus grossiers et ouvrent la texture ; la farine d'avoine est lisse.",
}

PLAIN['oat_flour'] = {
    'whatIsIt': "Avoine finement moulue ; tendre et légèrement sucrée.",
    'whyUseIt': "• Masse bon marché qui porte tout le reste\n• Roulage facile\n• Apporte la matière grasse de l'avoine et une note douce et sucrée",
    'inTheDough': "Tendre et un peu collante ; un peu de cohésion, pas d'élasticité.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât ; cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': "Appâts fermes à texture fine qui portent vos arômes.",
    'watchOut': "• Un support, pas un attractant\n• Trop donne des appâts pâteux",
    'comparedWith[0].text': "Les flocons d'avoine moulus sont plus grossiers ; la farine d'avoine est lisse.",
}

TECHNICAL['oatmeal'] = {
    'identity.shortDefinition': "Avoine roulée et moulue grossièrement ; environ 13 pour cent de protéines et 7 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Ouvre la texture et absorbe l'humidité.",
    'primaryFunctions[1]': "Apporte la matière grasse de l'avoine, des fibres solubles et une note sucrée de céréale.",
    'primaryFunctions[2]': "Porte les attractants liquides.",
    'mechanisms[0].summary': "Le bêta-glucane de l'avoine prend l'eau et devient visqueux, tandis que les flocons grossiers gardent la structure ouverte.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support à texture ouverte.",
    'doughEffects.summary': "Absorbe le liquide et donne une pâte grossière, un peu collante.",
    'cookingEffects.summary': "Ramollit à la cuisson ; l'appât reste ouvert.",
    'finishedBaitEffects.summary': "Appâts ouverts qui se dégradent régulièrement et libèrent les attractants.",
    'limitations[0]': "Liaison faible.",
    'limitations[1]': "La matière grasse de l'avoine rassit : la garder fraîche.",
    'comparisons[0].summary': "{{ingredient:oat_flour}} est fine et lisse ; les flocons d'avoine moulus sont grossiers et ouvrent l'appât.",
}

PLAIN['oatmeal'] = {
    'whatIsIt': "Avoine moulue grossièrement.",
    'whyUseIt': "• Ouvre la texture\n• Matière grasse de l'avoine et note sucrée de céréale\n• Porte les attractants liquides",
    'inTheDough': "Absorbe le liquide ; la pâte est grossière et un peu collante.",
    'duringCooking': "Ramollit à la cuisson ; l'appât reste ouvert.",
    'finishedBait': "Appâts ouverts qui libèrent l'arôme régulièrement.",
    'watchOut': "• Lie faiblement\n• Rassit : la garder fraîche",
    'comparedWith[0].text': "La farine d'avoine est fine et lisse ; les flocons d'avoine moulus sont grossiers.",
}

TECHNICAL['octopus_meal'] = {
    'identity.shortDefinition': "Poulpe séché et moulu ; une protéine de céphalopode très proche du calmar. Environ 70 pour cent de protéines et 5 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une protéine marine très riche et très digeste (70 pour cent) avec peu d'huile.",
    'primaryFunctions[1]': "Donne un goût marin sucré et savoureux qui s'accorde bien avec les farines de coquillages et de poisson.",
    'primaryFunctions[2]': "Sert de base marine nette, pauvre en cendres, à côté ou à la place de la farine de poisson.",
    'mechanisms[0].summary': "Le muscle du calmar et du poulpe n'a presque pas d'os : la farine fait donc environ 70 pour cent de protéines pour seulement 5 pour cent de matières grasses et peu de cendres.",
    'mechanisms[1].summary': "Le muscle est riche en glycine, taurine, proline et bétaïne libres, qui donnent la note sucrée et stimulent l'alimentation en se dissolvant.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases à la farine de poisson et aux coquillages et dans les pâtes d'esches.",
    'doughEffects.summary': "Prend bien le liquide et lie modérément, pour une pâte plus lisse et plus cohésive qu'avec la farine de poisson.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit bien ; l'odeur marine sucrée passe la cuisson.",
    'finishedBaitEffects.summary': "Appâts fermes à la diffusion marine nette, sucrée et savoureuse, peu huileux : ils se conservent bien et marchent en eau froide.",
    'limitations[0]': "Coûte plus cher que la farine de poisson.",
    'limitations[1]': "Pauvre en huile : elle apporte peu de l'énergie ou de la traînée huileuse des farines de poisson gras.",
    'limitations[2]': "La qualité varie selon la matière première ; certaines qualités contiennent des viscères et sentent bien plus fort.",
    'comparisons[0].summary': "{{ingredient:squid_meal}} est la plus proche parente ; la farine de poulpe est semblable en protéines et en goût, un peu moins sucrée.",
}

PLAIN['octopus_meal'] = {
    'whatIsIt': "Poulpe séché et moulu. Environ 70 pour cent de protéines, peu de matières grasses.",
    'whyUseIt': "• Protéines très abondantes et faciles à digérer\n• Goût marin sucré et savoureux\n• Base marine nette, avec peu d'os",
    'inTheDough': "Absorbe bien le liquide et se tient mieux que la farine de poisson.",
    'duringCooking': "Prend ferme avec l'œuf ; l'odeur marine ressort.",
    'finishedBait': "Appâts marins fermes à l'odeur nette, qui se conservent bien et conviennent à l'eau froide.",
    'watchOut': "• Plus chère que la farine de poisson\n• Peu d'huile, donc peu de traînée huileuse\n• La force varie selon les qualités",
    'comparedWith[0].text': "La farine de calmar est très semblable et un peu plus sucrée.",
}

TECHNICAL['octopus_powder'] = {
    'identity.shortDefinition': "Chair de poulpe finement moulue pour des pâtes et des esches lisses. Environ 72 pour cent de protéines et 5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte une protéine marine très riche et très digeste (72 pour cent) avec peu d'huile.",
    'primaryFunctions[1]': "Donne un goût marin sucré et savoureux qui s'accorde bien avec les farines de coquillages et de poisson.",
    'primaryFunctions[2]': "Apporte liaison et lissé aux pâtes mieux que les farines de poisson riches en os.",
    'mechanisms[0].summary': "Le muscle du calmar et du poulpe n'a presque pas d'os : la farine fait donc environ 72 pour cent de protéines pour seulement 5 pour cent de matières grasses et peu de cendres.",
    'mechanisms[1].summary': "Le muscle est riche en glycine, taurine, proline et bétaïne libres, qui donnent la note sucrée et stimulent l'alimentation en se dissolvant.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases à la farine de poisson et aux coquillages et dans les pâtes d'esches.",
    'doughEffects.summary': "Prend bien le liquide et lie modérément, pour une pâte plus lisse et plus cohésive qu'avec la farine de poisson, surtout en mouture fine.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit bien ; l'odeur marine sucrée passe la cuisson.",
    'finishedBaitEffects.summary': "Appâts fermes à la diffusion marine nette, sucrée et savoureuse, peu huileux : ils se conservent bien et marchent en eau froide.",
    'limitations[0]': "Coûte plus cher que la farine de poisson.",
    'limitations[1]': "Pauvre en huile : elle apporte peu de l'énergie ou de la traînée huileuse des farines de poisson gras.",
    'limitations[2]': "La qualité varie selon la matière première ; certaines qualités contiennent des viscères et sentent bien plus fort.",
    'comparisons[0].summary': "{{ingredient:octopus_meal}} est la farine plus grossière ; la poudre se mélange plus lisse dans les pâtes.",
}

PLAIN['octopus_powder'] = {
    'whatIsIt': "Chair de poulpe finement moulue. Environ 72 pour cent de protéines, peu de matières grasses.",
    'whyUseIt': "• Protéines très abondantes et faciles à digérer\n• Goût marin sucré et savoureux\n• Pâte plus lisse qu'avec la farine de poisson",
    'inTheDough': "Absorbe bien le liquide et se tient mieux que la farine de poisson.",
    'duringCooking': "Prend ferme avec l'œuf ; l'odeur marine ressort.",
    'finishedBait': "Appâts marins fermes à l'odeur nette, qui se conservent bien et conviennent à l'eau froide.",
    'watchOut': "• Plus chère que la farine de poisson\n• Peu d'huile, donc peu de traînée huileuse\n• La force varie selon les qualités",
    'comparedWith[0].text': "La farine de poulpe est plus grossière ; la poudre est plus lisse.",
}

TECHNICAL['olive_oil'] = {
    'identity.shortDefinition': "Huile d'olive : une graisse support fruitée, surtout de l'acide oléique.",
    'primaryFunctions[0]': "Apporte une note fruitée et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Surtout mono-insaturée, elle résiste mieux au rancissement que les huiles de graines et reste liquide en eau fraîche.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts un peu plus tendres qui diffusent une légère pellicule d'huile.",
    'limitations[0]': "Se trouble et épaissit près du point de congélation.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation de l'appât.",
    'comparisons[0].summary': "L'huile de tournesol est neutre ; {{ingredient:olive_oil}} a une note fruitée et se conserve mieux.",
}

PLAIN['olive_oil'] = {
    'whatIsIt': "Huile d'olive.",
    'whyUseIt': "• Apporte une note fruitée\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Appâts un peu plus tendres à la légère diffusion d'huile.",
    'watchOut': "• Épaissit en eau très froide\n• Peu d'attraction propre",
    'comparedWith[0].text': "L'huile de tournesol est neutre.",
}

TECHNICAL['orange_flavour'] = {
    'identity.shortDefinition': "Arôme orange : un arôme concentré d'orange douce.",
    'primaryFunctions[0]': "Donne à l'appât une odeur d'agrume vive et fraîche.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes d'agrumes viennent surtout de terpènes comme le limonène et le citral, volatils, liposolubles et qui s'oxydent avec le temps.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à la crème et à un édulcorant.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le citron est plus vif ; {{ingredient:orange_flavour}} est plus doux.",
}

PLAIN['orange_flavour'] = {
    'whatIsIt': "Un arôme d'orange douce, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur d'agrume vive et fraîche\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les huiles d'agrumes s'altèrent une fois ouvertes",
    'comparedWith[0].text': "Le citron est plus vif.",
}

TECHNICAL['oyster_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysat d'huître liquide ; un attractant de coquillage sucré. Environ 8 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble et sucré de coquillage, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_oyster_extract}} est le jus de cuisson, plus pauvre en peptides.",
}

PLAIN['oyster_hydrolysate'] = {
    'whatIsIt': "Un hydrolysat d'huître liquide, à la note sucrée de coquillage.",
    'whyUseIt': "• Goût sucré de coquillage rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'extrait d'huître est le jus de cuisson, plus léger.",
}

TECHNICAL['oyster_hydrolysate_powder'] = {
    'identity.shortDefinition': "Hydrolysat d'huître séché par atomisation ; un attractant de coquillage soluble et sucré. Environ 55 pour cent de protéines et 5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Libère un goût sucré de coquillage rapide et fort à mesure que les peptides solubles et les acides aminés libres diffusent hors de l'appât.",
    'primaryFunctions[1]': "Apporte une protéine déjà dégradée, donc très facile à digérer.",
    'primaryFunctions[2]': "Renforce l'attraction en eau froide, où les protéines intactes libèrent peu.",
    'mechanisms[0].summary': "Les enzymes ont découpé la protéine en petits peptides et en acides aminés libres qui se dissolvent aussitôt dans l'eau : ils quittent donc vite l'appât et se répandent en traînée gustative.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec comme partie attractante soluble d'une base, ou dissous dans les liquides pour les glugs et les enrobages de pâte.",
    'doughEffects.summary': "Se dissout dans les œufs et le liquide et rend la pâte plus tendre et plus collante ; il lie très peu : réduire un peu le liquide et garder assez de protéines de structure.",
    'cookingEffects.summary': "Les peptides solubles ne prennent pas à la cuisson et une partie passe dans l'eau ; les cuissons courtes ou à la vapeur en gardent davantage dans l'appât.",
    'finishedBaitEffects.summary': "Appâts plus tendres qui diffusent vite et fort les premières heures, puis s'estompent ; ils se dégradent plus tôt que les appâts à base de farines entières.",
    'limitations[0]': "À forte dose, les appâts sont mous, collants et tiennent peu dans l'eau.",
    'limitations[1]': "Attire l'humidité de l'air : le garder au sec dans un emballage bien fermé, sinon il motte.",
    'limitations[2]': "Les qualités très hydrolysées sont amères à forte dose ; rester dans la fourchette du fournisseur.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate_powder}} est plus vif et un peu plus riche en protéines ; l'hydrolysat d'huître est plus sucré.",
}

PLAIN['oyster_hydrolysate_powder'] = {
    'whatIsIt': "Huître dégradée par des enzymes et séchée par atomisation ; sucrée et soluble. Environ 55 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Goût sucré de coquillage rapide et fort dans l'eau\n• Facile à digérer\n• Marche en eau froide",
    'inTheDough': "Se dissout et rend la pâte plus tendre et plus collante. Mettre un peu moins de liquide.",
    'duringCooking': "Ne prend pas, et une partie part à l'eau de cuisson. Les cuissons courtes en gardent davantage.",
    'finishedBait': "Appâts qui diffusent vite et fort au début et se dégradent plus tôt.",
    'watchOut': "• Trop donne des appâts mous et peu durables\n• Garder l'emballage bien fermé : il attire l'humidité\n• Peut être amer en grande quantité",
    'comparedWith[0].text': "L'hydrolysat de moule a un goût plus vif ; l'huître est plus sucrée.",
}

TECHNICAL['oyster_meal'] = {
    'identity.shortDefinition': "Chair d'huître séchée et moulue ; une protéine de coquillage riche en zinc, à la note sucrée. Environ 45 pour cent de protéines et 8 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte une forte attraction de coquillage à faible dose.",
    'primaryFunctions[1]': "Apporte une protéine marine digeste (45 pour cent).",
    'primaryFunctions[2]': "Complète les farines de poisson et le krill dans les bases de type coquillages.",
    'mechanisms[0].summary': "La chair des mollusques est riche en acides aminés libres, surtout glycine, alanine, taurine et acide glutamique, et en bétaïne ; ils se dissolvent hors de l'appât et stimulent l'alimentation.",
    'mechanisms[1].summary': "Environ 45 pour cent de protéines et 8 pour cent de lipides, avec un peu de fines de coquille qui apportent des minéraux.",
    'practicalUses.summary': "S'utilise à 2 à 10 pour cent du mélange sec ; quelques pour cent suffisent à donner à une base une nette note de coquillage.",
    'doughEffects.summary': "À ces doses, elle change peu la pâte : elle prend un peu de liquide et lie faiblement.",
    'cookingEffects.summary': "L'odeur et le goût résistent bien à la cuisson ; une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts à la diffusion nette de coquillage, qui complète les bases à la farine de poisson et aux protéines de lait.",
    'limitations[0]': "Chère : sa valeur est celle d'un attractant à faible dose, pas d'une protéine de masse.",
    'limitations[1]': "La matière grasse s'oxyde une fois ouverte ; la garder au frais dans un emballage bien fermé.",
    'limitations[2]': "La force varie selon la matière première et le séchage ; juger à l'odeur et aux données du fournisseur.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} a plus de protéines et un goût de coquillage plus vif ; la farine d'huître est plus sucrée et plus douce.",
}

PLAIN['oyster_meal'] = {
    'whatIsIt': "Chair d'huître séchée et moulue. Environ 45 pour cent de protéines.",
    'whyUseIt': "• Forte attraction de coquillage à petite dose\n• Protéine marine digeste\n• S'accorde avec les farines de poisson et de krill",
    'inTheDough': "À la petite part habituelle, elle change à peine la pâte.",
    'duringCooking': "L'odeur et le goût résistent à la cuisson ; une partie diffuse dans l'eau.",
    'finishedBait': "Appâts au goût net de coquillage dans l'eau.",
    'watchOut': "• Chère : l'utiliser comme attractant, pas comme masse\n• La garder au frais dans un emballage bien fermé\n• La force varie d'un lot à l'autre",
    'comparedWith[0].text': "La farine de moule a plus de protéines et un goût plus vif ; l'huître est plus sucrée.",
}

TECHNICAL['paprika'] = {
    'identity.shortDefinition': "Paprika en flocons : flocons de poivron doux séché, environ 14 pour cent de protéines et 13 pour cent de matières grasses ; doux et rouge.",
    'primaryFunctions[0]': "Apporte un goût doux de poivron et des paillettes rouges.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Ses composés aromatiques et piquants sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au goût doux de poivron et aux paillettes rouges durables.",
    'limitations[0]': "Les flocons peuvent affaiblir une peau fine.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "Le paprika en poudre colore tout l'appât ; {{ingredient:paprika}} donne des paillettes rouges visibles.",
}

PLAIN['paprika'] = {
    'whatIsIt': "Flocons de poivron doux séché.",
    'whyUseIt': "• Apporte un goût doux de poivron et des paillettes rouges\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au goût doux de poivron et aux paillettes rouges.",
    'watchOut': "• Les gros flocons affaiblissent les peaux fines\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La poudre colore tout l'appât.",
}

TECHNICAL['paprika_oleoresin'] = {
    'identity.shortDefinition': "Oléorésine de paprika : un extrait concentré de paprika à la couleur rouge intense, environ 90 pour cent de matière de type huile.",
    'primaryFunctions[0]': "Apporte une couleur rouge profond et un léger goût de poivron.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Les caroténoïdes rouges et les composés aromatiques sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "Comptée avec les ingrédients liquides, à 0,05 à 0,3 pour cent du mélange sec (0,5 à 3 ml par kg).",
    'doughEffects.summary': "La mélanger aux œufs ou à l'huile ; aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts à la couleur rouge profond et au léger goût de poivron durables.",
    'limitations[0]': "Comptée comme matière grasse (environ 90 pour cent).",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "Le paprika en poudre apporte du volume ; {{ingredient:paprika_oleoresin}} colore fortement à très petite dose.",
}

PLAIN['paprika_oleoresin'] = {
    'whatIsIt': "Extrait concentré de paprika.",
    'whyUseIt': "• Apporte une couleur rouge profond et un léger goût de poivron\n• Fort en petite quantité\n• 0,5–3 ml par kg de mélange sec",
    'inTheDough': "La mélanger aux œufs ou à l'huile.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts à la couleur rouge profond et au léger goût de poivron.",
    'watchOut': "• Tache fortement\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "La poudre est plus faible.",
}

TECHNICAL['paprika_powder'] = {
    'identity.shortDefinition': "Paprika en poudre : paprika doux moulu, environ 14 pour cent de protéines et 13 pour cent de matières grasses ; couleur rouge et goût chaud.",
    'primaryFunctions[0]': "Apporte un goût chaud et une couleur rouge.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "Ses composés aromatiques et piquants sont surtout liposolubles ; ils se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au goût chaud et à la couleur rouge durables.",
    'limitations[0]': "La couleur pâlit à la lumière.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "Le piment en poudre est piquant ; {{ingredient:paprika_powder}} est doux et sucré.",
}

PLAIN['paprika_powder'] = {
    'whatIsIt': "Paprika doux moulu.",
    'whyUseIt': "• Apporte un goût chaud et une couleur rouge\n• Fort en petite quantité\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au goût chaud et à la couleur rouge.",
    'watchOut': "• La couleur pâlit à la lumière\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "Le piment est piquant ; le paprika est doux.",
}

TECHNICAL['pdfm_100_fish_protein'] = {
    'identity.shortDefinition': "Protéine de farine de poisson prédigérée de marque (PDFM 100) ; protéine marine soluble à diffusion rapide. Environ 80 pour cent de protéines et 8 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "La prédigestion enzymatique laisse une grande partie de la protéine sous forme de peptides solubles et d'acides aminés libres ; la fiche technique du producteur indique dans quelle mesure.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte nettement plus tendre et plus collante que la même quantité de farine de poisson ; elle lie faiblement.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:pre_digested_fishmeal}} est le produit générique du même type.",
}

PLAIN['pdfm_100_fish_protein'] = {
    'whatIsIt': "Une protéine de farine de poisson prédigérée de marque (PDFM 100). Environ 80 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte plus tendre et plus collante qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson prédigérée générique agit de la même façon.",
}

TECHNICAL['pea_flour'] = {
    'identity.shortDefinition': "Farine de pois jaunes entiers ; une protéine végétale riche en amidon. Environ 22 pour cent de protéines, 1,5 pour cent de matières grasses et 6 pour cent de fibres telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine végétale bon marché (22 pour cent) et du corps.",
    'primaryFunctions[1]': "Aide à lier l'appât cuit grâce à son amidon et à ses protéines.",
    'primaryFunctions[2]': "Apporte de l'amidon pour une prise plus ferme.",
    'mechanisms[0].summary': "L'amidon des légumineuses gonfle et gélatinise à la cuisson, et les globulines prennent avec l'œuf ; ensemble ils donnent une liaison modérée.",
    'mechanisms[1].summary': "La protéine de légumineuse est riche en lysine mais pauvre en méthionine : elle complète les protéines de céréales et animales plutôt que de les remplacer.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec comme protéine et charge meilleur marché, associée à une protéine animale pour équilibrer les acides aminés.",
    'doughEffects.summary': "Prend facilement le liquide et donne une pâte lisse, un peu lourde.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les notes crues de légumineuse disparaissent à la cuisson.",
    'finishedBaitEffects.summary': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'limitations[0]': "Pauvre en méthionine : ce n'est pas une protéine complète à elle seule.",
    'limitations[1]': "En grande part, les appâts sont denses et lourds.",
    'limitations[2]': "La farine crue de légumineuses contient des inhibiteurs d'enzymes ; la cuisson de l'appât les réduit.",
    'comparisons[0].summary': "{{ingredient:pea_protein}} est la protéine extraite des pois, près de quatre fois plus concentrée ; la farine de pois est surtout de l'amidon.",
}

PLAIN['pea_flour'] = {
    'whatIsIt': "Pois jaunes entiers moulus. Environ 22 pour cent de protéines.",
    'whyUseIt': "• Protéine végétale bon marché et du corps\n• Aide l'appât cuit à se tenir\n• Apporte de l'amidon pour une prise plus ferme",
    'inTheDough': "Absorbe facilement le liquide ; la pâte est lisse et un peu lourde.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât.",
    'finishedBait': "Appâts moyennement fermes au goût doux et sucré de légumineuse.",
    'watchOut': "• L'associer à une protéine animale\n• Trop donne des appâts lourds\n• Doit être cuite pour être digeste",
    'comparedWith[0].text': "La protéine de pois est bien plus concentrée.",
}

TECHNICAL['pea_protein'] = {
    'identity.shortDefinition': "Concentré de protéine de pois à environ 80 pour cent de protéines. Environ 80 pour cent de protéines et 5 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Augmente les protéines (80 pour cent) avec peu d'amidon ou de matières grasses.",
    'primaryFunctions[1]': "Fixe l'eau et apporte une liaison modérée.",
    'primaryFunctions[2]': "Offre une alternative moins chère et au goût neutre aux protéines de lait.",
    'mechanisms[0].summary': "La protéine de pois raffinée prend plusieurs fois son poids d'eau et gonfle, ce qui épaissit la pâte.",
    'mechanisms[1].summary': "À la chaleur, les globulines du pois se déplient et prennent avec l'œuf, ce qui raffermit l'appât.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec pour augmenter les protéines des bases à la pâtée pour oiseaux, aux fruits secs et aux céréales.",
    'doughEffects.summary': "Assoiffée : prévoir un peu plus de liquide, sinon la pâte devient raide et friable.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBaitEffects.summary': "Appâts fermes au goût neutre, un peu terreux, avec peu de diffusion propre.",
    'limitations[0]': "Neutre : elle apporte peu d'attraction propre.",
    'limitations[1]': "Prend beaucoup de liquide ; ajuster les œufs ou les liquides.",
    'limitations[2]': "Pauvre en méthionine ; l'associer à une protéine animale.",
    'comparisons[0].summary': "{{ingredient:pea_protein_isolate}} est plus pur et un peu plus soluble ; le concentré est moins cher.",
}

PLAIN['pea_protein'] = {
    'whatIsIt': "Concentré de protéine de pois. Environ 80 pour cent de protéines.",
    'whyUseIt': "• Beaucoup de protéines, peu d'amidon ou de matières grasses\n• Fixe l'eau et lie la pâte\n• Moins chère que les protéines de lait",
    'inTheDough': "Assoiffée : ajouter un peu plus de liquide, sinon la pâte devient raide.",
    'duringCooking': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBait': "Appâts fermes au goût neutre et terreux.",
    'watchOut': "• N'a presque pas de goût\n• Ajuster le liquide\n• Pauvre en méthionine",
    'comparedWith[0].text': "L'isolat est plus pur ; le concentré moins cher.",
}

TECHNICAL['pea_protein_hydrolysate'] = {
    'identity.shortDefinition': "Protéine de pois hydrolysée ; peptides végétaux solubles. Environ 78 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Libère vite hors de l'appât des peptides de pois solubles et des acides aminés libres.",
    'primaryFunctions[1]': "Renforce le goût savoureux sans protéine animale.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; la protéine hydrolysée ne lie plus.",
    'mechanisms[1].summary': "Les acides aminés libres comme l'acide glutamique, l'alanine et la glycine sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 8 pour cent du mélange sec comme attractant soluble.",
    'doughEffects.summary': "Se dissout et ramollit légèrement la pâte ; aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie est lessivée pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse rapide, qui s'estompe en quelques heures.",
    'limitations[0]': "Trop ramollit l'appât.",
    'limitations[1]': "Prend l'humidité : à garder bien fermée.",
    'limitations[2]': "Notes amères à forte dose.",
    'comparisons[0].summary': "{{ingredient:soy_protein_hydrolysate}} est semblable et plus savoureux.",
}

PLAIN['pea_protein_hydrolysate'] = {
    'whatIsIt': "Protéine de pois dégradée par des enzymes. Environ 78 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion savoureuse rapide de pois\n• Renforce le goût sans protéine animale",
    'inTheDough': "Se dissout et ramollit un peu la pâte.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion savoureuse rapide qui s'estompe.",
    'watchOut': "• Trop ramollit l'appât\n• Garder l'emballage bien fermé\n• Amer en grande quantité",
    'comparedWith[0].text': "L'hydrolysat de protéine de soja est semblable et plus savoureux.",
}

TECHNICAL['pea_protein_isolate'] = {
    'identity.shortDefinition': "Isolat de protéine de pois à environ 85 pour cent de protéines. Environ 85 pour cent de protéines et 3 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Augmente les protéines (85 pour cent) avec peu d'amidon ou de matières grasses.",
    'primaryFunctions[1]': "Fixe l'eau et apporte une liaison modérée.",
    'primaryFunctions[2]': "Offre une alternative moins chère et au goût neutre aux protéines de lait.",
    'mechanisms[0].summary': "La protéine de pois raffinée prend plusieurs fois son poids d'eau et gonfle, ce qui épaissit la pâte.",
    'mechanisms[1].summary': "À la chaleur, les globulines du pois se déplient et prennent avec l'œuf, ce qui raffermit l'appât.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec pour augmenter les protéines des bases à la pâtée pour oiseaux, aux fruits secs et aux céréales.",
    'doughEffects.summary': "Assoiffée : prévoir un peu plus de liquide, sinon la pâte devient raide et friable.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBaitEffects.summary': "Appâts fermes au goût neutre, un peu terreux, avec peu de diffusion propre.",
    'limitations[0]': "Neutre : elle apporte peu d'attraction propre.",
    'limitations[1]': "Prend beaucoup de liquide ; ajuster les œufs ou les liquides.",
    'limitations[2]': "Pauvre en méthionine ; l'associer à une protéine animale.",
    'comparisons[0].summary': "{{ingredient:yellow_pea_protein_isolate}} est le même type de produit ; les deux se comportent de la même façon.",
}

PLAIN['pea_protein_isolate'] = {
    'whatIsIt': "Isolat de protéine de pois. Environ 85 pour cent de protéines.",
    'whyUseIt': "• Beaucoup de protéines, peu d'amidon ou de matières grasses\n• Fixe l'eau et lie la pâte\n• Moins chère que les protéines de lait",
    'inTheDough': "Assoiffée : ajouter un peu plus de liquide, sinon la pâte devient raide.",
    'duringCooking': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBait': "Appâts fermes au goût neutre et terreux.",
    'watchOut': "• N'a presque pas de goût\n• Ajuster le liquide\n• Pauvre en méthionine",
    'comparedWith[0].text': "L'isolat de protéine de pois jaune se comporte de la même façon.",
}

TECHNICAL['peach_flavour'] = {
    'identity.shortDefinition': "Arôme pêche : un arôme concentré de pêche juteuse.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe aux arômes crème.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La mangue est plus tropicale ; {{ingredient:peach_flavour}} est plus doux et plus crémeux.",
}

PLAIN['peach_flavour'] = {
    'whatIsIt': "Un arôme de pêche juteuse, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La mangue est plus tropicale.",
}

TECHNICAL['peanut_flavour'] = {
    'identity.shortDefinition': "Arôme cacahuète : un arôme concentré de cacahuète grillée.",
    'primaryFunctions[0]': "Donne à l'appât une odeur chaude et durable de fruits secs.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes de fruits secs et de torréfaction viennent surtout de pyrazines et de composés voisins formés à la torréfaction ; elles résistent assez bien à la chaleur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux bases aux fruits secs et aux graines.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La farine d'arachide apporte de vraies protéines et matières grasses de fruit sec ; {{ingredient:peanut_flavour}} seulement l'odeur.",
}

PLAIN['peanut_flavour'] = {
    'whatIsIt': "Un arôme de cacahuète grillée, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur chaude et durable de fruits secs\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Peut avoir un goût de brûlé",
    'comparedWith[0].text': "La farine d'arachide est un aliment ; celui-ci n'est qu'un arôme.",
}

TECHNICAL['peanut_hydrolysate'] = {
    'identity.shortDefinition': "Protéine d'arachide hydrolysée ; peptides solubles au goût sucré de fruit sec. Environ 70 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Libère vite hors de l'appât des peptides solubles au goût de fruit sec et des acides aminés libres.",
    'primaryFunctions[1]': "Renforce le goût savoureux sans protéine animale.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; la protéine hydrolysée ne lie plus.",
    'mechanisms[1].summary': "Les acides aminés libres comme l'acide glutamique, l'alanine et la glycine sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 8 pour cent du mélange sec comme attractant soluble.",
    'doughEffects.summary': "Se dissout et ramollit légèrement la pâte ; aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie est lessivée pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse rapide, qui s'estompe en quelques heures.",
    'limitations[0]': "Trop ramollit l'appât.",
    'limitations[1]': "Prend l'humidité : à garder bien fermée.",
    'limitations[2]': "Notes amères à forte dose.",
    'comparisons[0].summary': "{{ingredient:peanut_flour}} construit l'appât et diffuse lentement ; l'hydrolysat diffuse aussitôt le goût de fruit sec.",
}

PLAIN['peanut_hydrolysate'] = {
    'whatIsIt': "Protéine d'arachide dégradée par des enzymes ; sucrée, au goût de fruit sec. Environ 70 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion rapide, savoureuse, au goût de fruit sec\n• Renforce le goût sans protéine animale",
    'inTheDough': "Se dissout et ramollit un peu la pâte.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion savoureuse rapide qui s'estompe.",
    'watchOut': "• Trop ramollit l'appât\n• Garder l'emballage bien fermé\n• Amer en grande quantité",
    'comparedWith[0].text': "La farine d'arachide diffuse lentement ; celui-ci aussitôt.",
}

TECHNICAL['pear_flavour'] = {
    'identity.shortDefinition': "Arôme poire : un arôme concentré de bonbon à la poire ; sucré et estéré.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Une note forte et estérée ; doser avec soin.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La pomme est plus verte ; {{ingredient:pear_flavour}} est plus sucré, avec une pointe de solvant façon bonbon à la poire.",
}

PLAIN['pear_flavour'] = {
    'whatIsIt': "Un arôme sucré de bonbon à la poire, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur estérée en cas de surdosage",
    'comparedWith[0].text': "La pomme est plus fraîche.",
}

TECHNICAL['pearl_mica_powder'] = {
    'identity.shortDefinition': "Poudre de mica nacrée : un pigment de mica nacré pour un fini chatoyant.",
    'primaryFunctions[0]': "Donne aux esches un chatoiement nacré.",
    'primaryFunctions[1]': "Fait ressortir les esches parmi les appâts d'amorçage.",
    'mechanisms[0].summary': "De fines plaquettes de mica enrobées d'oxydes métalliques réfléchissent la lumière en couches et donnent un éclat nacré.",
    'practicalUses.summary': "0,05 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Les mélanger aux poudres pour une répartition régulière ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Insensible à une cuisson normale.",
    'finishedBaitEffects.summary': "Esches au chatoiement nacré.",
    'limitations[0]': "Un peu dense : un peu moins de flottabilité dans les pop-ups.",
    'limitations[1]': "Visuel seulement : ni valeur nutritive ni goût.",
    'comparisons[0].summary': "Les paillettes donnent des scintillements séparés ; {{ingredient:pearl_mica_powder}} un éclat uniforme.",
}

PLAIN['pearl_mica_powder'] = {
    'whatIsIt': "Une poudre de mica chatoyante.",
    'whyUseIt': "• Un chatoiement nacré\n• Les esches ressortent\n• 0,05–1 % du mélange sec",
    'inTheDough': "Les mélanger aux poudres.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Esches au chatoiement nacré.",
    'watchOut': "• Un peu lourde\n• Visuel seulement : aucune valeur nutritive",
    'comparedWith[0].text': "Les paillettes scintillent par points.",
}

TECHNICAL['pectin'] = {
    'identity.shortDefinition': "Pectine : pectine de fruit qui gélifie avec le sucre et l'acide.",
    'primaryFunctions[0]': "Lie et épaissit fortement à très faible dose.",
    'primaryFunctions[1]': "Tient ensemble les pâtes molles et les pâtes humides.",
    'primaryFunctions[2]': "Épaissit ; elle ne gélifie que dans les mélanges sucrés et acides.",
    'mechanisms[0].summary': "La pectine hautement méthylée ne gélifie qu'avec beaucoup de sucre à pH bas ; la pectine faiblement méthylée gélifie avec le calcium. Dans une pâte d'appât neutre, elle épaissit surtout.",
    'practicalUses.summary': "S'utilise à 0,3 à 2 pour cent du mélange sec, dispersé dans les poudres sèches avant d'ajouter le moindre liquide.",
    'doughEffects.summary': "Dans une pâte ordinaire, la pectine ne fait qu'épaissir ; elle gélifie là où il y a sucre et acide ou calcium, comme dans les pâtes de fruits sucrées.",
    'cookingEffects.summary': "Épaissit ; elle ne gélifie que dans les mélanges sucrés et acides.",
    'finishedBaitEffects.summary': "Appâts qui gardent bien leur forme, à la libération un peu plus lente.",
    'limitations[0]': "Une petite quantité suffit : un surdosage rend la pâte gluante et l'appât caoutchouteux.",
    'limitations[1]': "Des grumeaux se forment s'il rencontre le liquide avant d'être dispersé dans le mélange sec.",
    'comparisons[0].summary': "{{ingredient:sodium_alginate}} gélifie de façon fiable avec le calcium à tout pH ; la pectine a besoin de sucre et d'acide ou de calcium.",
}

PLAIN['pectin'] = {
    'whatIsIt': "Pectine de fruit qui gélifie avec le sucre et l'acide.",
    'whyUseIt': "• Lie fortement en très petite quantité\n• Tient les pâtes molles\n• Épaissit ; ne gélifie que dans les mélanges sucrés et acides",
    'inTheDough': "Ne fait qu'épaissir une pâte ordinaire ; elle gélifie avec le sucre et l'acide.",
    'duringCooking': "Épaissit ; ne gélifie que dans les mélanges sucrés et acides.",
    'finishedBait': "Appâts qui gardent leur forme ; libération un peu plus lente.",
    'watchOut': "• Une pincée suffit : trop devient gluant\n• Grumeaux s'il touche le liquide en premier",
    'comparedWith[0].text': "L'alginate gélifie de façon plus fiable.",
}

TECHNICAL['peruvian_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson séchée à la vapeur, d'anchois du Pérou, la qualité fourragère standard à 65 pour cent vendue dans le monde entier. Environ 65 pour cent de protéines et 9 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (65 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 65 pour cent de protéines et 9 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:chilean_fishmeal}} est faite d'anchois et de chinchard et se vend en général en qualité prime ; les deux sont des farines standard séchées à la vapeur de force semblable.",
}

PLAIN['peruvian_fishmeal'] = {
    'whatIsIt': "Farine de poisson standard séchée à la vapeur, d'anchois du Pérou. Environ 65 pour cent de protéines et 9 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine de poisson chilienne est très proche ; les deux sont des farines standard séchées à la vapeur.",
}

TECHNICAL['phenolic_microballoons'] = {
    'identity.shortDefinition': "Microballons phénoliques : microballons creux en résine phénolique (environ 0,12 g/ml) ; une charge de flottabilité légère et de couleur sombre.",
    'primaryFunctions[0]': "Fait flotter les esches ou les fait couler lentement.",
    'primaryFunctions[1]': "Donne de la flottabilité grâce à des sphères phénoliques creuses.",
    'mechanisms[0].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'mechanisms[1].summary': "De fines coques de résine emprisonnent du gaz ; la couleur sombre teinte les pâtes claires.",
    'practicalUses.summary': "2 à 8 pour cent du mélange sec. La densité du catalogue est un plancher : la matière réelle est plus légère, donc juger la flottabilité avec un appât d'essai dans un verre d'eau.",
    'doughEffects.summary': "Légers et poudreux ; teintent la pâte en brun.",
    'cookingEffects.summary': "Insensible à la cuisson.",
    'finishedBaitEffects.summary': "Esches flottantes ou à descente lente ; la matière n'apporte ni valeur nutritive ni attraction.",
    'limitations[0]': "Une charge industrielle, pas une matière alimentaire.",
    'limitations[1]': "Inerte : ni valeur nutritive ni attraction ; à réserver aux esches.",
    'comparisons[0].summary': "Les microballons alimentaires sont faits pour le contact alimentaire ; {{ingredient:phenolic_microballoons}} sont une charge industrielle.",
}

PLAIN['phenolic_microballoons'] = {
    'whatIsIt': "Minuscules ballons creux en résine.",
    'whyUseIt': "• Fait flotter les esches\n• Flottabilité grâce à des sphères phénoliques creuses\n• 2–8 % du mélange sec",
    'inTheDough': "La pâte devient plus légère et un peu plus sèche ; ajouter le liquide peu à peu.",
    'duringCooking': "Cuire brièvement pour garder le plus de flottabilité.",
    'finishedBait': "Esches flottantes ou à descente lente. En tester une dans un verre d'eau.",
    'watchOut': "• Matière industrielle, pas de qualité alimentaire\n• Aucune valeur nutritive : seulement pour les esches",
    'comparedWith[0].text': "Les microballons alimentaires sont faits pour l'alimentation.",
}

TECHNICAL['phosphorus_calcium_blend'] = {
    'identity.shortDefinition': "Mélange phosphore-calcium : un mélange de phosphates de calcium pour l'équilibre minéral.",
    'primaryFunctions[0]': "Équilibre calcium et phosphore.",
    'primaryFunctions[1]': "Complète la nutrition des mélanges pour amorçage de longue durée.",
    'mechanisms[0].summary': "Les phosphates de calcium apportent les deux minéraux sous une forme peu soluble.",
    'practicalUses.summary': "0,2 à 2 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Les minéraux ne sont pas touchés par la cuisson.",
    'finishedBaitEffects.summary': "Aucun changement notable de texture ou de goût à ces doses.",
    'limitations[0]': "La composition varie selon le produit.",
    'limitations[1]': "N'apporte aucune attraction propre.",
    'comparisons[0].summary': "Le phosphate bicalcique est le sel unique et défini ; {{ingredient:phosphorus_calcium_blend}} est un mélange dont le rapport dépend du produit.",
}

PLAIN['phosphorus_calcium_blend'] = {
    'whatIsIt': "Un mélange minéral de calcium et de phosphore.",
    'whyUseIt': "• Équilibre calcium et phosphore.\n• Complète la nutrition des appâts de longue durée\n• 0,2–2 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Aucun changement de goût ou de texture.",
    'watchOut': "• Les produits diffèrent\n• Aucune attraction propre",
    'comparedWith[0].text': "Le phosphate bicalcique est le sel unique et défini.",
}

TECHNICAL['phytoplankton_powder'] = {
    'identity.shortDefinition': "Microalgues marines séchées de type Nannochloropsis ; environ 42 pour cent de protéines et 16 pour cent de matières grasses tel que livré, vert profond.",
    'primaryFunctions[0]': "Colore les appâts d'un vert profond.",
    'primaryFunctions[1]': "Apporte à très faible dose une fine note marine et une huile d'algue riche en oméga-3.",
    'mechanisms[0].summary': "Les cellules contiennent protéines, chlorophylle, caroténoïdes et une huile riche en acide gras oméga-3 EPA ; leurs parois résistantes libèrent le contenu lentement.",
    'practicalUses.summary': "S'utilise à 0,2 à 2 pour cent du mélange sec ; moins de 2 pour cent suffit pour la couleur et une note marine.",
    'doughEffects.summary': "À ces doses, la pâte ne change que de couleur.",
    'cookingEffects.summary': "La couleur verte fonce légèrement à la cuisson.",
    'finishedBaitEffects.summary': "Appâts vert foncé à la légère note marine.",
    'limitations[0]': "À plus forte dose, l'appât devient amer.",
    'limitations[1]': "Cher ; son effet sur l'attraction au-delà de la couleur est mal documenté.",
    'limitations[2]': "L'huile d'algue s'oxyde ; la garder au frais dans un emballage bien fermé.",
    'comparisons[0].summary': "{{ingredient:spirulina_powder}} est une cyanobactérie d'eau douce, avec plus de protéines et moins d'huile, utilisée pour le même effet de couleur ; le phytoplancton apporte plus d'huile marine.",
}

PLAIN['phytoplankton_powder'] = {
    'whatIsIt': "Algues marines séchées : une poudre vert profond avec des protéines et une huile oméga-3.",
    'whyUseIt': "• Couleur vert profond\n• Une fine note marine",
    'inTheDough': "À petite dose, il ne fait que colorer la pâte.",
    'duringCooking': "Le vert fonce un peu.",
    'finishedBait': "Appâts vert foncé à la légère odeur marine.",
    'watchOut': "• Plus de 2 pour cent rend l'appât amer\n• Son attraction au-delà de la couleur n'est pas bien prouvée\n• Le garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La spiruline donne la même couleur avec plus de protéines ; le phytoplancton a plus d'huile marine.",
}

TECHNICAL['pineapple_flavour'] = {
    'identity.shortDefinition': "Arôme ananas : un arôme concentré d'ananas acidulé.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Un classique avec un peu de {{ingredient:citric_acid}} et un édulcorant.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La mangue est plus ronde ; {{ingredient:pineapple_flavour}} est plus acidulé.",
}

PLAIN['pineapple_flavour'] = {
    'whatIsIt': "Un arôme d'ananas acidulé, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La mangue est plus ronde.",
}

TECHNICAL['plankton_hydro_calanus_liquid'] = {
    'identity.shortDefinition': "Hydrolysat liquide du copépode Calanus finmarchicus, un attractant naturel de zooplancton. Environ 10 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de zooplancton, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:krill_hydrolysate}} est l'hydrolysat de crustacé le mieux documenté ; le Calanus donne un goût de zooplancton semblable avec plus d'huile.",
}

PLAIN['plankton_hydro_calanus_liquid'] = {
    'whatIsIt': "Un hydrolysat liquide de Calanus, un minuscule copépode marin.",
    'whyUseIt': "• Goût de zooplancton rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de krill est semblable et mieux connu.",
}

TECHNICAL['plum_flavour'] = {
    'identity.shortDefinition': "Arôme prune : un arôme concentré de prune sombre.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aux appâts sombres et sucrés.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le raisin est plus vif et plus sucré ; {{ingredient:plum_flavour}} est plus sombre et plus rond.",
}

PLAIN['plum_flavour'] = {
    'whatIsIt': "Un arôme de prune sombre, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "Le raisin est plus vif.",
}

TECHNICAL['polysorbate_20_emulsifier'] = {
    'identity.shortDefinition': "Polysorbate 20 (E432) : un émulsifiant liquide hydrosoluble qui disperse les arômes concentrés dans l'eau.",
    'primaryFunctions[0]': "Disperse les arômes huileux et les huiles essentielles dans les liquides aqueux et les trempages.",
    'primaryFunctions[1]': "Aide un arôme à former un nuage dans l'eau autour de l'appât.",
    'mechanisms[0].summary': "Sa grosse tête hydrophile et sa courte queue laurique en font un émulsifiant très hydrophile qui enveloppe les petites gouttelettes d'huile et les tient dans l'eau.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,05 à 0,5 pour cent du mélange sec (0,5 à 5 ml par kg) ; le mélanger à l'arôme avant d'ajouter l'eau.",
    'doughEffects.summary': "Aucun effet sur la liaison ; l'arôme se répartit régulièrement.",
    'cookingEffects.summary': "Stable à la température d'ébullition.",
    'finishedBaitEffects.summary': "Une libération de l'arôme dans l'eau plus trouble et plus rapide.",
    'limitations[0]': "Un surdosage donne un goût savonneux et de la mousse.",
    'limitations[1]': "Fait diffuser les arômes plus vite : l'appât les perd donc plus tôt.",
    'comparisons[0].summary': "Le polysorbate 80 convient aux huiles plus lourdes ; {{ingredient:polysorbate_20_emulsifier}} convient aux huiles aromatiques légères et aux huiles essentielles.",
}

PLAIN['polysorbate_20_emulsifier'] = {
    'whatIsIt': "Un émulsifiant liquide qui permet aux arômes huileux de se mélanger à l'eau.",
    'whyUseIt': "• Dissout les huiles aromatiques dans l'eau et les trempages\n• Fait sortir l'arôme de l'appât en nuage\n• 0,5–5 ml par kg de mélange sec",
    'inTheDough': "Aucun effet sur la pâte ; l'arôme se répartit régulièrement.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "L'arôme sort de l'appât en nuage plus vite.",
    'watchOut': "• Trop donne un goût savonneux\n• L'arôme s'épuise plus tôt",
    'comparedWith[0].text': "Le polysorbate 80 convient aux huiles plus lourdes ; le 20 aux huiles aromatiques légères.",
}

TECHNICAL['polysorbate_80_emulsifier'] = {
    'identity.shortDefinition': "Polysorbate 80 (E433) : un émulsifiant liquide hydrosoluble qui disperse graisses et arômes dans l'eau.",
    'primaryFunctions[0]': "Disperse huiles de poisson et arômes dans les glugs et les liquides aqueux.",
    'primaryFunctions[1]': "Transforme les pellicules d'huile en un fin nuage autour de l'appât.",
    'mechanisms[0].summary': "Sa queue d'acide oléique s'ancre dans les gouttelettes d'huile tandis que sa tête polyoxyéthylène les tient dans l'eau, ce qui donne une émulsion huile dans eau stable.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,05 à 0,5 pour cent du mélange sec (0,5 à 5 ml par kg) ; le mélanger à l'huile avant qu'elle ne rencontre l'eau.",
    'doughEffects.summary': "Aucun effet sur la liaison ; les huiles se dispersent régulièrement.",
    'cookingEffects.summary': "Stable à la température d'ébullition.",
    'finishedBaitEffects.summary': "Les huiles se libèrent en nuage laiteux au lieu d'une pellicule en surface.",
    'limitations[0]': "Un surdosage donne un goût savonneux.",
    'limitations[1]': "Accélère la perte d'huile de l'appât.",
    'comparisons[0].summary': "La lécithine liquide est un émulsifiant naturel plus doux ; {{ingredient:polysorbate_80_emulsifier}} disperse l'huile dans l'eau bien plus fortement.",
}

PLAIN['polysorbate_80_emulsifier'] = {
    'whatIsIt': "Un émulsifiant liquide qui mélange les huiles à l'eau.",
    'whyUseIt': "• Mélange les huiles de poisson aux glugs aqueux\n• L'huile sort en nuage au lieu de flotter\n• 0,5–5 ml par kg de mélange sec",
    'inTheDough': "Aucun effet sur la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "L'huile quitte l'appât en nuage laiteux.",
    'watchOut': "• Trop donne un goût savonneux\n• L'huile quitte l'appât plus tôt",
    'comparedWith[0].text': "La lécithine est plus douce ; le polysorbate 80 mélange l'huile à l'eau bien plus fortement.",
}

TECHNICAL['poppy_seed_meal'] = {
    'identity.shortDefinition': "Graines de pavot entières moulues ; riches en matières grasses, au goût doux de fruit sec. Environ 18 pour cent de protéines et 42 pour cent de matières grasses telles que livrées.",
    'primaryFunctions[0]': "Apporte huile de graine, énergie et un goût sucré de fruit sec.",
    'primaryFunctions[1]': "Attendrit l'appât et porte les arômes liposolubles.",
    'mechanisms[0].summary': "Graines entières moulues, pas un tourteau : environ 42 pour cent d'huile y restent et se libèrent à mesure que les cellules des graines sont brisées.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux fruits secs et aux graines.",
    'doughEffects.summary': "Rend la pâte riche, tendre et un peu huileuse ; lie faiblement.",
    'cookingEffects.summary': "Un peu d'huile sort à la cuisson ; l'appât prend plus tendre.",
    'finishedBaitEffects.summary': "Appâts plus tendres à la diffusion huileuse de fruit sec.",
    'limitations[0]': "L'huile rancit avec le temps : acheter frais, garder au frais.",
    'limitations[1]': "Trop donne des appâts mous et gras.",
    'comparisons[0].summary': "{{ingredient:sesame_seed_meal}} est un tourteau avec bien moins d'huile et plus de protéines.",
}

PLAIN['poppy_seed_meal'] = {
    'whatIsIt': "Graines de pavot moulues ; grasses et douces. Environ 42 pour cent de matières grasses.",
    'whyUseIt': "• Huile de graine et goût de fruit sec\n• Appât plus tendre, porte les arômes",
    'inTheDough': "Rend la pâte riche et un peu huileuse.",
    'duringCooking': "Un peu d'huile sort ; l'appât prend plus tendre.",
    'finishedBait': "Appâts plus tendres à la diffusion de fruit sec.",
    'watchOut': "• Rancit : garder au frais\n• Trop donne des appâts gras",
    'comparedWith[0].text': "Le tourteau de sésame a moins d'huile et plus de protéines.",
}

TECHNICAL['popup_plain_base_mix'] = {
    'identity.shortDefinition': "Mix de base pop-up nature : une base complète pour esches, de caséines, d'albumine d'œuf et de farines fines, sans œuf.",
    'primaryFunctions[0]': "Fournit une base complète pour les esches pop-up.",
    'primaryFunctions[1]': "Prend ferme avec l'œuf en une cuisson courte.",
    'mechanisms[0].summary': "L'albumine d'œuf et les œufs ajoutés prennent à la chaleur autour des caséines et des farines fines, et emprisonnent l'air dans une mie légère et ferme.",
    'mechanisms[1].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'practicalUses.summary': "30 à 100 pour cent du mélange sec : tout un pop-up, environ un tiers d'un wafter coupé avec un mix pour appâts de fond ; n'ajouter que les œufs et l'arôme.",
    'doughEffects.summary': "Se roule avec les œufs en une pâte lisse et légère ; la laisser reposer quelques minutes avant de juger le liquide.",
    'cookingEffects.summary': "Une cuisson courte ou à la vapeur fait prendre la peau tout en gardant l'intérieur léger.",
    'finishedBaitEffects.summary': "Esches légères et fermes qui remontent ; la flottabilité dépend de la cuisson.",
    'limitations[0]': "Les cuissons longues réduisent la flottabilité.",
    'limitations[1]': "Environ 40 pour cent de protéines et 5 pour cent de matières grasses tel que livré ; la composition appartient au fabricant.",
    'comparisons[0].summary': "La version à l'œuf contient déjà 20 pour cent d'œuf en poudre et ne demande que de l'eau ; {{ingredient:popup_plain_base_mix}} demande des œufs frais.",
}

PLAIN['popup_plain_base_mix'] = {
    'whatIsIt': "Un mix de base pop-up tout prêt ; vous ajoutez les œufs.",
    'whyUseIt': "• Une base prête pour les esches pop-up\n• Prend ferme en une cuisson courte\n• 30–100 % du mélange sec",
    'inTheDough': "Ajouter le liquide lentement ; la pâte se raffermit au repos.",
    'duringCooking': "Cuire brièvement pour garder la flottabilité.",
    'finishedBait': "Esches légères et fermes qui remontent.",
    'watchOut': "• Les cuissons longues réduisent la flottabilité\n• Recette du fabricant : vérifier l'étiquette",
    'comparedWith[0].text': "La version à l'œuf ne demande que de l'eau.",
}

TECHNICAL['popup_plain_base_mix_whole_egg_powder'] = {
    'identity.shortDefinition': "Mix de base pop-up nature à l'œuf entier en poudre : une base pop-up complète qui contient déjà 20 pour cent d'œuf entier en poudre.",
    'primaryFunctions[0]': "Fournit une base complète pour les esches pop-up.",
    'primaryFunctions[1]': "Prend ferme avec l'œuf en une cuisson courte.",
    'mechanisms[0].summary': "L'œuf entier en poudre et l'albumine déjà inclus prennent à la chaleur et emprisonnent l'air dans une mie légère et ferme.",
    'mechanisms[1].summary': "Une esche flotte quand sa densité globale passe sous celle de l'eau (1 g/ml) ; chaque gramme d'une matière très légère remplace de la pâte plus lourde par de l'air emprisonné et abaisse la densité de tout l'appât.",
    'practicalUses.summary': "30 à 100 pour cent du mélange sec : tout un pop-up, environ un tiers d'un wafter coupé avec un mix pour appâts de fond ; n'ajouter que l'eau et l'arôme.",
    'doughEffects.summary': "Mélanger à l'eau ; l'œuf en poudre s'hydrate et la pâte se raffermit au repos.",
    'cookingEffects.summary': "Une cuisson courte fait prendre la peau ; la matière grasse de l'œuf garde l'intérieur plus tendre.",
    'finishedBaitEffects.summary': "Esches légères et fermes ; un peu plus riches que le mix nature.",
    'limitations[0]': "La matière grasse de l'œuf la rend un peu moins flottante.",
    'limitations[1]': "Environ 42 pour cent de protéines et 12 pour cent de matières grasses tel que livré ; la composition appartient au fabricant.",
    'comparisons[0].summary': "Le mix nature demande des œufs frais ; {{ingredient:popup_plain_base_mix_whole_egg_powder}} seulement de l'eau.",
}

PLAIN['popup_plain_base_mix_whole_egg_powder'] = {
    'whatIsIt': "Une base pop-up toute prête qui contient déjà l'œuf.",
    'whyUseIt': "• Une base prête pour les esches pop-up\n• Prend ferme en une cuisson courte\n• 30–100 % du mélange sec",
    'inTheDough': "Ajouter le liquide lentement ; la pâte se raffermit au repos.",
    'duringCooking': "Cuire brièvement pour garder la flottabilité.",
    'finishedBait': "Esches légères et fermes.",
    'watchOut': "• Un peu moins de flottabilité que le mix nature\n• Recette du fabricant : vérifier l'étiquette",
    'comparedWith[0].text': "Le mix nature demande des œufs frais.",
}

TECHNICAL['potato_flour'] = {
    'identity.shortDefinition': "Farine de pomme de terre : pomme de terre cuite, séchée et moulue ; presque entièrement de l'amidon, déjà gélatinisé.",
    'primaryFunctions[0]': "Fixe fortement l'eau et donne une pâte tendre et lisse.",
    'primaryFunctions[1]': "Porte le mélange comme base de masse.",
    'mechanisms[0].summary': "L'amidon a été gélatinisé à la cuisson de la pomme de terre : la farine prend donc l'eau à froid et épaissit aussitôt.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support lisse et liant.",
    'doughEffects.summary': "Prend vite beaucoup de liquide et donne une pâte tendre et lisse.",
    'cookingEffects.summary': "Prend davantage à la cuisson et donne une peau lisse.",
    'finishedBaitEffects.summary': "Appâts lisses, moyennement fermes.",
    'limitations[0]': "Très assoiffée : ajuster le liquide.",
    'limitations[1]': "Pauvre en protéines : un support et un liant, pas un aliment.",
    'comparisons[0].summary': "{{ingredient:potato_starch}} est un amidon cru raffiné qui ne lie qu'une fois cuit ; la farine de pomme de terre est précuite et lie dans la pâte crue.",
}

PLAIN['potato_flour'] = {
    'whatIsIt': "Pomme de terre cuite, séchée et moulue : presque entièrement de l'amidon.",
    'whyUseIt': "• Fixe l'eau et donne une pâte lisse\n• Support de masse",
    'inTheDough': "Absorbe vite beaucoup de liquide ; la pâte est tendre et lisse.",
    'duringCooking': "Se raffermit davantage et donne une peau lisse.",
    'finishedBait': "Appâts lisses, assez fermes.",
    'watchOut': "• Très assoiffée : ajuster le liquide\n• Peu de protéines",
    'comparedWith[0].text': "La fécule de pomme de terre ne lie qu'une fois cuite ; la farine de pomme de terre lie tout de suite.",
}

TECHNICAL['potato_protein'] = {
    'identity.shortDefinition': "Concentré de protéine de pomme de terre, bien équilibré en acides aminés essentiels. Environ 78 pour cent de protéines et 2 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Augmente les protéines (78 pour cent) avec peu d'amidon ou de matières grasses.",
    'primaryFunctions[1]': "Fixe l'eau et lie bien la pâte.",
    'primaryFunctions[2]': "Offre une alternative moins chère et au goût neutre aux protéines de lait.",
    'mechanisms[0].summary': "La protéine de pomme de terre raffinée prend plusieurs fois son poids d'eau et gonfle, ce qui épaissit la pâte.",
    'mechanisms[1].summary': "À la chaleur, les globulines de la pomme de terre se déplient et prennent avec l'œuf, ce qui raffermit l'appât.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec pour augmenter les protéines des bases à la pâtée pour oiseaux, aux fruits secs et aux céréales.",
    'doughEffects.summary': "Assoiffée : prévoir un peu plus de liquide, sinon la pâte devient raide et friable.",
    'cookingEffects.summary': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBaitEffects.summary': "Appâts fermes au goût neutre, un peu terreux, avec peu de diffusion propre.",
    'limitations[0]': "Neutre : elle apporte peu d'attraction propre.",
    'limitations[1]': "Prend beaucoup de liquide ; ajuster les œufs ou les liquides.",
    'comparisons[0].summary': "{{ingredient:pea_protein}} est moins chère mais limitée en méthionine ; la protéine de pomme de terre a le meilleur équilibre en acides aminés et lie plus fermement.",
}

PLAIN['potato_protein'] = {
    'whatIsIt': "Concentré de protéine de pomme de terre au profil d'acides aminés bien équilibré. Environ 78 pour cent de protéines.",
    'whyUseIt': "• Beaucoup de protéines, peu d'amidon ou de matières grasses\n• Fixe l'eau et lie la pâte\n• Moins chère que les protéines de lait",
    'inTheDough': "Assoiffée : ajouter un peu plus de liquide, sinon la pâte devient raide.",
    'duringCooking': "Prend avec l'œuf et raffermit l'appât.",
    'finishedBait': "Appâts fermes au goût neutre et terreux.",
    'watchOut': "• N'a presque pas de goût\n• Ajuster le liquide",
    'comparedWith[0].text': "La protéine de pois est moins chère ; la protéine de pomme de terre est mieux équilibrée et lie davantage.",
}

TECHNICAL['potato_protein_hydrolysate'] = {
    'identity.shortDefinition': "Protéine de pomme de terre hydrolysée ; peptides solubles au spectre d'acides aminés équilibré. Environ 75 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Libère vite hors de l'appât des peptides de pomme de terre solubles et des acides aminés libres.",
    'primaryFunctions[1]': "Renforce le goût savoureux sans protéine animale.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; la protéine hydrolysée ne lie plus.",
    'mechanisms[1].summary': "Les acides aminés libres comme l'acide glutamique, l'alanine et la glycine sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 8 pour cent du mélange sec comme attractant soluble.",
    'doughEffects.summary': "Se dissout et ramollit légèrement la pâte ; aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie est lessivée pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse rapide, qui s'estompe en quelques heures.",
    'limitations[0]': "Trop ramollit l'appât.",
    'limitations[1]': "Prend l'humidité : à garder bien fermée.",
    'limitations[2]': "Notes amères à forte dose.",
    'comparisons[0].summary': "{{ingredient:pea_protein_hydrolysate}} est semblable ; les peptides de pomme de terre ont le meilleur équilibre en acides aminés.",
}

PLAIN['potato_protein_hydrolysate'] = {
    'whatIsIt': "Protéine de pomme de terre dégradée par des enzymes. Environ 75 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion savoureuse rapide de pomme de terre\n• Renforce le goût sans protéine animale",
    'inTheDough': "Se dissout et ramollit un peu la pâte.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion savoureuse rapide qui s'estompe.",
    'watchOut': "• Trop ramollit l'appât\n• Garder l'emballage bien fermé\n• Amer en grande quantité",
    'comparedWith[0].text': "L'hydrolysat de pois est semblable, moins équilibré.",
}

TECHNICAL['potato_starch'] = {
    'identity.shortDefinition': "Fécule de pomme de terre native ; gonfle fortement à la cuisson pour une peau lisse et serrée.",
    'primaryFunctions[0]': "Lie l'appât une fois gélatinisée à la cuisson.",
    'primaryFunctions[1]': "Donne une peau lisse et serrée.",
    'mechanisms[0].summary': "La fécule de pomme de terre a de gros grains qui gonflent fortement et gélatinisent vers 60 à 65 degrés Celsius, ce qui donne une pâte visqueuse et élastique.",
    'practicalUses.summary': "S'utilise à 2 à 10 pour cent du mélange sec comme liant.",
    'doughEffects.summary': "Soyeuse et sèche au toucher dans la pâte crue ; elle ne lie qu'une fois cuite.",
    'cookingEffects.summary': "Gonfle et gélatinise à la cuisson, puis prend quand l'appât refroidit.",
    'finishedBaitEffects.summary': "Appâts à peau lisse qui se tiennent bien.",
    'limitations[0]': "Ne lie qu'une fois cuite : elle n'aide pas une pâte crue qui s'effrite.",
    'limitations[1]': "Trop donne une peau vitreuse qui libère lentement.",
    'comparisons[0].summary': "{{ingredient:tapioca_starch}} donne une prise semblable, claire et élastique ; la fécule de pomme de terre gonfle et lie davantage.",
}

PLAIN['potato_starch'] = {
    'whatIsIt': "Fécule de pomme de terre native.",
    'whyUseIt': "• Lie une fois cuite\n• Peau lisse et serrée",
    'inTheDough': "Soyeuse et sèche au toucher dans la pâte crue ; elle ne lie qu'une fois cuite.",
    'duringCooking': "Gonfle à la cuisson et prend en refroidissant.",
    'finishedBait': "Appâts à peau lisse qui se tiennent.",
    'watchOut': "• Ne lie qu'une fois cuite\n• Trop donne une peau dure",
    'comparedWith[0].text': "L'amidon de tapioca est semblable, un peu plus faible.",
}

TECHNICAL['poultry_meal'] = {
    'identity.shortDefinition': "Farine de volaille : farine de sous-produits de volaille fondus, environ 65 pour cent de protéines et 12 pour cent de matières grasses.",
    'primaryFunctions[0]': "Apporte une protéine animale savoureuse à coût modeste.",
    'primaryFunctions[1]': "Remplace une partie de la farine de poisson dans les appâts non marins.",
    'mechanisms[0].summary': "La fonte cuit et sèche la protéine : elle est donc insoluble et sert de protéine de masse savoureuse.",
    'practicalUses.summary': "2 à 15 pour cent du mélange sec.",
    'doughEffects.summary': "Prend modérément le liquide ; sa matière grasse rend la pâte un peu grasse.",
    'cookingEffects.summary': "Peu de changement ; sa protéine est déjà cuite.",
    'finishedBaitEffects.summary': "Appâts savoureux de dureté moyenne.",
    'limitations[0]': "La qualité varie selon la matière première et la fonte.",
    'limitations[1]': "Sa matière grasse peut rancir ; la garder au frais dans un emballage bien fermé.",
    'comparisons[0].summary': "La farine de viande et d'os est plus pauvre en protéines et bien plus riche en cendres ; {{ingredient:poultry_meal}} est la protéine la plus riche.",
}

PLAIN['poultry_meal'] = {
    'whatIsIt': "Farine de volaille fondue et séchée.",
    'whyUseIt': "• Protéine animale savoureuse\n• Une option protéique hors poisson\n• 2–15 % du mélange sec",
    'inTheDough': "La pâte devient un peu grasse.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Appâts savoureux, moyennement fermes.",
    'watchOut': "• La qualité varie\n• Garder au frais dans un emballage bien fermé",
    'comparedWith[0].text': "La farine de viande et d'os a moins de protéines et plus d'os.",
}

TECHNICAL['prawn_meal'] = {
    'identity.shortDefinition': "Crevettes roses séchées et moulues avec leur carapace ; goût sucré de crustacé. Environ 48 pour cent de protéines, 6 pour cent de matières grasses et 8 pour cent de fibres, surtout de la chitine, telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût et une odeur naturels de crustacé que les carpes reconnaissent de leur nourriture.",
    'primaryFunctions[1]': "Donne aux appâts une texture plus grossière et plus croquante et une couleur naturelle brun-rouge.",
    'primaryFunctions[2]': "Apporte une quantité modérée de protéines (48 pour cent).",
    'mechanisms[0].summary': "La carapace est de la chitine liée au carbonate de calcium : une bonne part de la farine est donc des cendres et des fibres plutôt que des protéines ; la chair porte les protéines et la couleur caroténoïde.",
    'mechanisms[1].summary': "Les acides aminés libres comme la glycine, l'alanine et la taurine, avec la bétaïne et les nucléotides, se dissolvent lentement hors des particules de chair et de carapace.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les bases aux crustacés et à la farine de poisson, ou dans les pâtes et les stick mixes où sa texture est la bienvenue.",
    'doughEffects.summary': "Les particules de carapace prennent peu de liquide et ne lient pas : la pâte paraît grossière et courte ; les qualités fines se roulent plus facilement que les grossières.",
    'cookingEffects.summary': "La carapace ne change pas à la cuisson ; la couleur fonce légèrement et l'odeur de crustacé se renforce.",
    'finishedBaitEffects.summary': "Appâts croquants et mouchetés à la diffusion naturelle de crustacé ; la carapace les rend plus durs à entamer pour les petits poissons et plus lents à digérer.",
    'limitations[0]': "Beaucoup de cendres et de chitine réduisent les protéines digestes ; en garder une petite part du mélange.",
    'limitations[1]': "Les particules grossières peuvent gêner le roulage et fendre la peau.",
    'limitations[2]': "La qualité varie selon la part de carapace et la fraîcheur de la pêche.",
    'comparisons[0].summary': "{{ingredient:shrimp_powder}} est moulue plus fin, avec moins de carapace et plus de protéines ; la farine de crevettes roses est plus grossière et moins chère.",
}

PLAIN['prawn_meal'] = {
    'whatIsIt': "Crevettes roses séchées et moulues avec leur carapace. Environ 48 pour cent de protéines, avec beaucoup de carapace.",
    'whyUseIt': "• Goût et odeur naturels de crustacé\n• Texture croquante et couleur naturelle\n• Un peu de protéines",
    'inTheDough': "Absorbe peu de liquide et ne lie pas : la pâte paraît grossière. Les qualités fines se roulent mieux.",
    'duringCooking': "La carapace reste telle quelle ; la couleur fonce et l'odeur se renforce.",
    'finishedBait': "Appâts croquants et mouchetés qui diffusent un goût de crustacé.",
    'watchOut': "• Beaucoup de carapace : en garder une petite part\n• Les morceaux grossiers peuvent fendre l'appât\n• La qualité dépend de la part de carapace",
    'comparedWith[0].text': "La crevette en poudre est plus fine et plus riche en protéines ; la farine de crevettes roses est plus grossière.",
}

TECHNICAL['pre_cooked_semolina'] = {
    'identity.shortDefinition': "Semoule de blé dur cuite à la vapeur et séchée ; environ 12 pour cent de protéines. Son amidon est déjà en partie gélatinisé.",
    'primaryFunctions[0]': "Lie la pâte crue plus tôt que la semoule ordinaire.",
    'primaryFunctions[1]': "Donne du corps et une peau ferme.",
    'mechanisms[0].summary': "La cuisson à la vapeur a gélatinisé une partie de l'amidon : les particules prennent l'eau et lient dans la pâte crue ; la cuisson achève la prise.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support de structure.",
    'doughEffects.summary': "Prend le liquide plus vite que la semoule crue et tient la pâte plus tôt.",
    'cookingEffects.summary': "Prend vite ; des cuissons plus courtes suffisent.",
    'finishedBaitEffects.summary': "Appâts fermes à la peau lisse.",
    'limitations[0]': "Contient du gluten.",
    'limitations[1]': "Un support de structure, pas un attractant.",
    'comparisons[0].summary': "{{ingredient:semolina}} est crue et grossière, lie plus tard et prend davantage à la cuisson ; la qualité précuite lie plus tôt et davantage.",
}

PLAIN['pre_cooked_semolina'] = {
    'whatIsIt': "Semoule cuite à la vapeur et séchée.",
    'whyUseIt': "• Lie la pâte crue plus tôt\n• Du corps et une peau ferme",
    'inTheDough': "Absorbe le liquide plus vite que la semoule crue et se tient plus tôt.",
    'duringCooking': "Prend vite ; une cuisson plus courte suffit.",
    'finishedBait': "Appâts fermes à la peau lisse.",
    'watchOut': "• Contient du gluten\n• Pas un attractant",
    'comparedWith[0].text': "La semoule crue lie plus tard et prend davantage à la cuisson.",
}

TECHNICAL['pre_digested_fishmeal'] = {
    'identity.shortDefinition': "Concentré de protéines de poisson prédigérées par des enzymes, de peptides solubles et d'acides aminés libres. Environ 82 pour cent de protéines et 10 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "La prédigestion enzymatique laisse la plus grande partie de la protéine sous forme de peptides solubles et d'acides aminés libres, qui se dissolvent vite hors de l'appât.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, en remplacement d'une partie d'une farine de poisson standard quand on veut une diffusion plus rapide et plus forte, surtout en eau froide.",
    'doughEffects.summary': "Prend le liquide et rend la pâte nettement plus tendre et plus collante que la même quantité de farine de poisson ; elle lie faiblement.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:predigested_marine_meal}} est le produit de marque le plus connu de ce type, à solubilité déclarée ; les deux s'utilisent de la même façon.",
}

PLAIN['pre_digested_fishmeal'] = {
    'whatIsIt': "Protéine de poisson prédigérée par des enzymes. Environ 82 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Rend la pâte plus tendre et plus collante qu'une farine de poisson ordinaire.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "Le CPSP 90 est un produit de marque du même type, qui s'utilise de la même façon.",
}

TECHNICAL['predigested_fish_liquid'] = {
    'identity.shortDefinition': "Protéine de poisson liquide prédigérée par des enzymes ; des peptides solubles qui diffusent vite. Environ 14 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de poisson, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:liquid_predigested_fish}} est un produit très semblable fait de poisson entier.",
}

PLAIN['predigested_fish_liquid'] = {
    'whatIsIt': "Protéine de poisson liquide prédigérée par des enzymes.",
    'whyUseIt': "• Goût de poisson rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "Le poisson prédigéré liquide est presque le même.",
}

TECHNICAL['predigested_marine_meal'] = {
    'identity.shortDefinition': "Concentré soluble de protéines de poisson de marque (CPSP 90), prédigéré par des enzymes pour que la plus grande partie de sa protéine soit soluble. Environ 82 pour cent de protéines et 10 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Associe la protéine de farine de poisson à une fraction soluble qui diffuse vite hors de l'appât.",
    'primaryFunctions[1]': "Se digère plus facilement qu'une farine de poisson standard, car une partie de la protéine est déjà dégradée.",
    'primaryFunctions[2]': "Renforce l'attraction des bases à la farine de poisson avec une petite part.",
    'mechanisms[0].summary': "La prédigestion enzymatique laisse la plus grande partie de la protéine sous forme de peptides solubles et d'acides aminés libres ; le producteur indique la part soluble.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, à la place d'une partie de la farine de poisson quand l'appât doit diffuser vite ses protéines ; au-delà d'environ un dixième du mélange, la pâte ramollit et l'appât se dégrade vite.",
    'doughEffects.summary': "Une partie de la poudre se dissout dans les œufs : la pâte devient tendre et collante peu après le mélange et continue de ramollir au repos ; la rouler sans tarder et garder sa part modeste dans un mélange tendre.",
    'cookingEffects.summary': "La partie insoluble prend avec l'œuf comme une farine de poisson ; la partie soluble ne prend pas et une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts qui diffusent tôt un fort goût de poisson et gardent une diffusion plus lente par la partie farine ; ils se dégradent un peu plus vite que les appâts à la farine de poisson ordinaire.",
    'limitations[0]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'limitations[1]': "Attire l'humidité et contient de l'huile de poisson : la garder au frais et au sec dans un emballage bien fermé.",
    'limitations[2]': "Les produits aux noms semblables diffèrent par le degré de dégradation de la protéine ; le chiffre de solubilité du fournisseur fait foi.",
    'comparisons[0].summary': "{{ingredient:pre_digested_fishmeal}} est la forme générique de la même idée ; ce produit a une solubilité spécifiée et se comporte donc de façon plus prévisible.",
}

PLAIN['predigested_marine_meal'] = {
    'whatIsIt': "Un concentré de protéines de poisson de marque prédigéré par des enzymes (CPSP 90). Environ 82 pour cent de protéines.",
    'whyUseIt': "• Protéine de farine de poisson plus une partie à diffusion rapide\n• Plus digeste qu'une farine de poisson ordinaire\n• Renforce les appâts à la farine de poisson en petite quantité",
    'inTheDough': "Ramollit et colle en se dissolvant : rouler peu après le mélange.",
    'duringCooking': "La partie farine prend avec l'œuf ; la partie soluble part en partie à l'eau.",
    'finishedBait': "Forte diffusion de poisson au début, puis une plus lente ; se dégrade un peu plus vite.",
    'watchOut': "• Trop donne des appâts mous\n• La garder au frais et au sec dans un emballage bien fermé\n• Les produits diffèrent : vérifier l'étiquette",
    'comparedWith[0].text': "La farine de poisson prédigérée générique est la même idée, moins précisément spécifiée.",
}

TECHNICAL['propylene_glycol'] = {
    'identity.shortDefinition': "Propylène glycol (propane-1,2-diol, E1520) : un liquide clair, presque inodore, d'environ 1,04 g/ml, utilisé comme humectant et comme solvant et support d'arômes.",
    'primaryFunctions[0]': "Garde tendres les appâts de longue conservation en retenant l'eau.",
    'primaryFunctions[1]': "Dissout et porte les arômes concentrés, y compris huileux.",
    'primaryFunctions[2]': "Ajoute un léger effet antimicrobien à un système de conservation.",
    'mechanisms[0].summary': "Petit diol, il fixe l'eau et abaisse l'activité de l'eau de l'appât, ce qui ralentit les microbes et le dessèchement.",
    'mechanisms[1].summary': "Il se mélange à l'eau et dissout beaucoup de molécules aromatiques apolaires : un arôme porté par lui se répartit régulièrement dans la phase liquide de la pâte.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 2 à 10 pour cent du mélange sec (20 à 100 ml par kg) dans les appâts de longue conservation, en général avec du {{ingredient:potassium_sorbate}} ; la plupart des arômes d'appât du commerce l'utilisent déjà comme support.",
    'doughEffects.summary': "Fluidifie et attendrit la pâte et aide les arômes liquides à se mélanger régulièrement ; il n'apporte aucune liaison.",
    'cookingEffects.summary': "Son point d'ébullition est bien au-dessus de celui de l'eau : la plus grande partie reste donc dans l'appât pendant une cuisson normale ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts tendres, un peu humides, qui sèchent lentement ; goût légèrement aigre-doux à forte dose.",
    'limitations[0]': "Ne suffit pas seul à conserver un appât humide ; l'associer à un anti-moisissure et à un stockage bien fermé.",
    'limitations[1]': "À forte dose, il donne une note amère et une sensation humide et grasse.",
    'limitations[2]': "Les usages permis et les limites diffèrent entre règles alimentaires et fourragères ; suivre l'étiquette du produit.",
    'comparisons[0].summary': "{{ingredient:propylene_glycol}} est plus fluide, meilleur solvant d'arômes et un peu antimicrobien ; la glycérine est plus sucrée et garde l'appât plus tendre.",
}

PLAIN['propylene_glycol'] = {
    'whatIsIt': "Un liquide fluide et clair qui garde les appâts humides et porte les arômes.",
    'whyUseIt': "• Garde tendres les appâts de longue conservation\n• Répartit régulièrement les arômes liquides\n• Aide un peu contre la moisissure\n• 20–100 ml par kg de mélange sec",
    'inTheDough': "Attendrit la pâte et aide les arômes à se mélanger. Ne lie pas.",
    'duringCooking': "Reste en grande partie dans l'appât pendant la cuisson.",
    'finishedBait': "Appâts tendres qui sèchent lentement.",
    'watchOut': "• Pas un conservateur à lui seul\n• Trop donne un goût amer et une sensation grasse\n• Suivre la dose de l'étiquette",
    'comparedWith[0].text': "La glycérine est plus sucrée et plus tendre ; le propylène glycol est plus fluide et porte mieux les arômes.",
}

TECHNICAL['psyllium_husk_powder'] = {
    'identity.shortDefinition': "Tégument de psyllium moulu : une fibre mucilagineuse qui gonfle et fixe l'eau.",
    'primaryFunctions[0]': "Fixe l'eau en un gel visqueux qui tient la pâte.",
    'primaryFunctions[1]': "Apporte des fibres solubles.",
    'mechanisms[0].summary': "Le mucilage du tégument, un arabinoxylane, prend plusieurs fois son poids d'eau et gonfle en un gel collant.",
    'practicalUses.summary': "S'utilise à 0,5 à 3 pour cent du mélange sec, avec de l'eau en plus et un repos avant le roulage.",
    'doughEffects.summary': "Gonfle en quelques minutes et rend la pâte collante et cohésive.",
    'cookingEffects.summary': "Le gel tient pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts cohésifs qui retiennent l'eau.",
    'limitations[0]': "Demande de l'eau en plus et du temps pour gonfler.",
    'limitations[1]': "Trop rend la pâte visqueuse.",
    'comparisons[0].summary': "{{ingredient:guar_gum}} agit à plus petite dose et plus vite ; le psyllium gonfle lentement et demande plus d'eau.",
}

PLAIN['psyllium_husk_powder'] = {
    'whatIsIt': "Tégument de graines de psyllium moulu, une fibre qui gonfle.",
    'whyUseIt': "• Fixe l'eau en un gel collant\n• Fibres solubles",
    'inTheDough': "Gonfle en quelques minutes et rend la pâte collante. Ajouter de l'eau et laisser reposer.",
    'duringCooking': "Le gel tient pendant la cuisson.",
    'finishedBait': "Appâts qui se tiennent et gardent l'humidité.",
    'watchOut': "• Demande de l'eau en plus et un repos\n• Trop devient visqueux",
    'comparedWith[0].text': "La gomme de guar agit plus vite à plus petite dose.",
}

TECHNICAL['ptx'] = {
    'identity.shortDefinition': "PTX : un aliment tonique d'élevage pour oiseaux, de marque, épicé, à la note chaude et aromatique ; environ 14 pour cent de protéines et 7 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Apporte une note chaude, épicée et aromatique.",
    'primaryFunctions[1]': "Sert de part aromatique dans les appâts à la pâtée pour oiseaux et à la farine de poisson.",
    'mechanisms[0].summary': "Des épices sur une base de biscuit et de graines libèrent dans l'eau des composés aromatiques un peu piquants ; le mélange d'épices appartient au fabricant.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec, en général au bas de la fourchette comme part aromatique.",
    'doughEffects.summary': "Prend le liquide et lie faiblement ; en petite part, il change peu la pâte.",
    'cookingEffects.summary': "L'arôme résiste à la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion chaude et épicée.",
    'limitations[0]': "La recette appartient au fabricant et peut changer.",
    'limitations[1]': "En grande part, il ramollit l'appât et écrase les autres arômes.",
    'comparisons[0].summary': "{{ingredient:robin_red}} repose sur le capsicum et donne couleur rouge et piquant ; le PTX est plus aromatique que piquant et s'utilise pour sa note épicée.",
}

PLAIN['ptx'] = {
    'whatIsIt': "Un aliment tonique épicé de marque pour oiseaux.",
    'whyUseIt': "• Note chaude, épicée et aromatique\n• Une part aromatique du mélange",
    'inTheDough': "Lie faiblement ; en petite part, il change peu la pâte.",
    'duringCooking': "L'arôme résiste à la cuisson.",
    'finishedBait': "Appâts à la diffusion chaude et épicée.",
    'watchOut': "• Le fabricant fixe la recette\n• Trop écrase les autres arômes",
    'comparedWith[0].text': "Le Robin Red est rouge et piquant ; le PTX est plus aromatique.",
}

TECHNICAL['pumpkin_seed_flour'] = {
    'identity.shortDefinition': "Farine protéique de graines de courge dégraissée, finement moulue. Environ 60 pour cent de protéines, 8 pour cent de matières grasses et 5 pour cent de fibres telle que livrée.",
    'primaryFunctions[0]': "Apporte un fond végétal aux notes de fruits secs et une protéine végétale (60 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion végétale aux notes de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'comparisons[0].summary': "{{ingredient:pumpkin_seed_meal}} est le tourteau plus grossier, plus riche en huile.",
}

PLAIN['pumpkin_seed_flour'] = {
    'whatIsIt': "Farine protéique de graines de courge dégraissée, finement moulue. Environ 60 pour cent de protéines.",
    'whyUseIt': "• Un fond végétal aux notes de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion végétale aux notes de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec",
    'comparedWith[0].text': "Le tourteau de graines de courge est plus grossier et plus huileux.",
}

TECHNICAL['pumpkin_seed_meal'] = {
    'identity.shortDefinition': "Tourteau de graines de courge pressé ; végétal, aux notes de fruits secs et riche en protéines. Environ 55 pour cent de protéines, 10 pour cent de matières grasses et 5 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond végétal aux notes de fruits secs et une protéine végétale (55 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion végétale aux notes de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'comparisons[0].summary': "{{ingredient:pumpkin_seed_flour}} est moulue plus fin et a plus de protéines.",
}

PLAIN['pumpkin_seed_meal'] = {
    'whatIsIt': "Tourteau de graines de courge pressé ; végétal, aux notes de fruits secs. Environ 55 pour cent de protéines.",
    'whyUseIt': "• Un fond végétal aux notes de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion végétale aux notes de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec",
    'comparedWith[0].text': "La farine de graines de courge est plus fine et plus riche en protéines.",
}

TECHNICAL['pure_piperine'] = {
    'identity.shortDefinition': "Pipérine pure (95 pour cent) : le composé piquant isolé du poivre noir.",
    'primaryFunctions[0]': "Apporte le piquant du poivre.",
    'primaryFunctions[1]': "Donne à l'appât, en petite quantité, un caractère net et fort.",
    'mechanisms[0].summary': "La pipérine et les traces de composés aromatiques du poivre sont surtout liposolubles ; elles se répartissent dans la matière grasse de l'appât et diffusent lentement dans l'eau.",
    'practicalUses.summary': "0,005 à 0,05 pour cent du mélange sec.",
    'doughEffects.summary': "Se mélange aux poudres ; aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme volatil se perd avec la vapeur ; le piquant reste.",
    'finishedBaitEffects.summary': "Appâts au piquant de poivre durable.",
    'limitations[0]': "Extrêmement forte : peser les très petites quantités.",
    'limitations[1]': "Puissante : un surdosage peut rebuter les poissons.",
    'comparisons[0].summary': "L'oléorésine de poivre noir porte aussi l'arôme du poivre ; {{ingredient:pure_piperine}} n'est que du piquant.",
}

PLAIN['pure_piperine'] = {
    'whatIsIt': "La partie piquante du poivre noir, purifiée.",
    'whyUseIt': "• Apporte le piquant du poivre\n• Forte en petite quantité\n• 0,005–0,05 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'arôme se perd à la cuisson.",
    'finishedBait': "Appâts au piquant de poivre.",
    'watchOut': "• Peser les très petites quantités\n• Trop peut rebuter les poissons",
    'comparedWith[0].text': "L'oléorésine sent aussi le poivre.",
}

TECHNICAL['pva_fibers'] = {
    'identity.shortDefinition': "Fibres PVA : fibres courtes d'alcool polyvinylique à haute ténacité qui renforcent la pâte d'esche.",
    'primaryFunctions[0]': "Renforce la peau et le corps des esches.",
    'primaryFunctions[1]': "Aide la pâte à tenir autour de l'hameçon.",
    'mechanisms[0].summary': "Réparties dans la pâte, les fibres pontent les fissures et reprennent les efforts : l'appât résiste aux piquages et au lancer ; les qualités à haute ténacité se dissolvent à peine en eau froide.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec ; disperser une pincée régulièrement dans la pâte.",
    'doughEffects.summary': "Rend la pâte plus cohésive et un peu filandreuse ; fait des amas si on les ajoute d'un coup.",
    'cookingEffects.summary': "Les fibres restent intactes ; l'appât garde mieux sa forme à la cuisson.",
    'finishedBaitEffects.summary': "Esches plus résistantes qui tiennent plus longtemps face aux poissons indésirables.",
    'limitations[0]': "Aucune valeur nutritive.",
    'limitations[1]': "Fait des amas si elles sont mal dispersées.",
    'comparisons[0].summary': "La résine durcit tout l'appât ; {{ingredient:pva_fibers}} le renforcent sans le rendre dur.",
}

PLAIN['pva_fibers'] = {
    'whatIsIt': "Fibres courtes d'allure plastique qui renforcent les esches.",
    'whyUseIt': "• Peau d'esche plus résistante\n• Tient la pâte sur l'hameçon\n• 0,2–1 % du mélange sec",
    'inTheDough': "La pâte se tient mieux. Ajouter une pincée à la fois.",
    'duringCooking': "Les fibres restent intactes.",
    'finishedBait': "Esches plus résistantes qui tiennent face aux petits poissons.",
    'watchOut': "• Aucune valeur nutritive\n• Bien les répartir, sinon elles font des amas",
    'comparedWith[0].text': "La résine rend les appâts durs ; les fibres les rendent résistants.",
}

TECHNICAL['rapeseed_meal'] = {
    'identity.shortDefinition': "Tourteau de colza d'expeller ; riche en protéines, à la note un peu amère. Environ 35 pour cent de protéines, 3 pour cent de matières grasses et 12 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond terreux un peu amer et une protéine végétale (35 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion terreuse un peu amère.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'limitations[2]': "Un peu amer à cause de ses glucosinolates : en garder une petite part.",
    'comparisons[0].summary': "{{ingredient:sunflower_meal}} est plus doux et plus fibreux ; le tourteau de colza a plus de protéines mais une note amère.",
}

PLAIN['rapeseed_meal'] = {
    'whatIsIt': "Tourteau de colza pressé ; un peu amer. Environ 35 pour cent de protéines.",
    'whyUseIt': "• Un fond terreux un peu amer et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion terreuse un peu amère.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec\n• Un peu amer : en mettre peu",
    'comparedWith[0].text': "Le tourteau de tournesol est plus doux.",
}

TECHNICAL['raspberry_flavour'] = {
    'identity.shortDefinition': "Arôme framboise : un arôme concentré de framboise sucrée.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de fruit vive qui s'estompe vite.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes fruitées reposent surtout sur des esters, des aldéhydes et des lactones ; ce sont parmi les composés aromatiques les plus volatils : ils se répandent vite et se perdent en partie avec la vapeur.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'accorde avec la crème et les bases sucrées.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "La fraise fait plus confiture ; {{ingredient:raspberry_flavour}} est plus acidulé et plus parfumé.",
}

PLAIN['raspberry_flavour'] = {
    'whatIsIt': "Un arôme de framboise sucrée, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de fruit vive qui s'estompe vite\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les notes fruitées s'estompent le plus vite",
    'comparedWith[0].text': "La fraise fait plus confiture.",
}

TECHNICAL['red_biscuit_meal'] = {
    'identity.shortDefinition': "Biscuit sucré émietté coloré en rouge, au paprika. Environ 12 pour cent de protéines et 8 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Colore les appâts en rouge et ajoute une note épicée et sucrée.",
    'primaryFunctions[1]': "Se délite facilement et aide l'appât à libérer.",
    'primaryFunctions[2]': "Porte bien les arômes et les huiles.",
    'mechanisms[0].summary': "Biscotte et biscuit cuits avec œuf, miel ou sucre, farines de graines et vitamines : un amidon précuit qui prend le liquide aussitôt, avec des sucres solubles qui diffusent. Le paprika ou le capsicum donnent la couleur rouge et le piquant.",
    'mechanisms[1].summary': "L'amidon a été gélatinisé à la cuisson au four : la pâtée gonfle dans la pâte sans apporter beaucoup de prise supplémentaire à la cuisson.",
    'practicalUses.summary': "S'utilise à 5 à 25 pour cent du mélange sec dans les appâts à la pâtée pour oiseaux, à côté de semoule ou de farine pour la structure et de protéines de lait ou marines pour la valeur nutritive.",
    'doughEffects.summary': "Boit vite le liquide et donne une pâte tendre, facile à rouler ; il lie faiblement.",
    'cookingEffects.summary': "Apporte peu de prise ; l'appât se raffermit surtout grâce à l'œuf.",
    'finishedBaitEffects.summary': "Appâts tendres à moyens qui se délitent facilement, à la diffusion sucrée, panée et épicée.",
    'limitations[0]': "La composition varie d'un produit à l'autre : l'étiquette fait foi.",
    'limitations[1]': "De fortes parts donnent des appâts tendres qui se délitent vite.",
    'limitations[2]': "Sucres et graisses vieillissent ; à garder bien fermée.",
    'comparisons[0].summary': "{{ingredient:yellow_biscuit_meal}} est la version jaune nature.",
}

PLAIN['red_biscuit_meal'] = {
    'whatIsIt': "Biscuit sucré rouge émietté, au paprika. Environ 12 pour cent de protéines.",
    'whyUseIt': "• Couleur rouge et douceur épicée\n• Aide l'appât à se déliter\n• Porte arômes et huiles",
    'inTheDough': "Boit vite le liquide ; la pâte est tendre et se roule facilement.",
    'duringCooking': "Apporte peu de prise ; l'œuf fait le travail.",
    'finishedBait': "Appâts plus tendres qui se délitent facilement, à la diffusion rouge et épicée.",
    'watchOut': "• Les produits varient : lire l'étiquette\n• Trop donne des appâts mous\n• À garder bien fermée",
    'comparedWith[0].text': "La farine de biscuit jaune est la version nature.",
}

TECHNICAL['refined_cod_oil'] = {
    'identity.shortDefinition': "Huile de morue raffinée : huile de foie de morue désodorisée, à l'odeur plus douce que l'huile brute.",
    'primaryFunctions[0]': "Apporte un arôme marin doux et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "La désodorisation enlève une bonne partie de l'odeur.",
    'comparisons[0].summary': "L'huile de foie de morue brute sent bien plus fort ; {{ingredient:refined_cod_oil}} est plus douce.",
}

PLAIN['refined_cod_oil'] = {
    'whatIsIt': "Huile de foie de morue épurée.",
    'whyUseIt': "• Apporte un arôme marin doux\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Odeur plus douce",
    'comparedWith[0].text': "L'huile de foie de morue brute est plus forte.",
}

TECHNICAL['refined_krill_oil'] = {
    'identity.shortDefinition': "Huile de krill raffinée : huile de krill raffinée à l'odeur plus douce et à la couleur rouge profond.",
    'primaryFunctions[0]': "Apporte un arôme de crustacé doux, une couleur rouge et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Le raffinage enlève une partie de l'odeur.",
    'comparisons[0].summary': "L'huile de krill brute sent plus fort ; {{ingredient:refined_krill_oil}} est plus douce.",
}

PLAIN['refined_krill_oil'] = {
    'whatIsIt': "Huile de krill épurée.",
    'whyUseIt': "• Apporte un arôme de crustacé doux et une couleur rouge\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Odeur plus douce",
    'comparedWith[0].text': "L'huile de krill brute est plus forte.",
}

TECHNICAL['rennet_casein'] = {
    'identity.shortDefinition': "Caséine présure : protéine de lait coagulée à la présure, lavée et séchée ; riche en calcium, la plus coriace des caséines. Environ 86 pour cent de protéines et 1 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Construit des appâts fermes et durables, comme base dense de protéines de lait.",
    'primaryFunctions[1]': "Augmente la teneur en protéines (86 pour cent) presque sans matières grasses ni lactose.",
    'primaryFunctions[2]': "Lie une fois hydratée et tient une pâte pauvre en farine.",
    'mechanisms[0].summary': "Le caillage à la présure garde le calcium dans la caséine : les particules restent donc insolubles et prennent l'eau lentement.",
    'mechanisms[1].summary': "Les particules de caséine hydratées gonflent et se tassent en une masse dense et caoutchouteuse ; la caséine résiste à la chaleur et ne prend pas à la cuisson, mais l'œuf qui prend autour d'elle donne l'une des structures les plus fermes de la fabrication d'appâts.",
    'practicalUses.summary': "S'utilise à 5 à 30 pour cent du mélange sec dans les mélanges aux protéines de lait et pour esches dures, en général équilibrée par un caséinate soluble, du lactosérum ou un hydrolysat qui apporte l'attraction.",
    'doughEffects.summary': "Prend le liquide lentement : la pâte paraît sèche au début et durcit au repos ; la laisser reposer quelques minutes avant de corriger le liquide.",
    'cookingEffects.summary': "La cuisson fait prendre l'œuf autour de la caséine gonflée et donne une peau résistante et caoutchouteuse ; les cuissons longues durcissent nettement l'appât.",
    'finishedBaitEffects.summary': "Appâts durs et durables, qui résistent aux poissons indésirables et se dégradent lentement, avec peu de diffusion propre.",
    'limitations[0]': "À forte dose, les appâts deviennent très durs, caoutchouteux et lents à se dégrader.",
    'limitations[1]': "Fade à elle seule : elle apporte peu d'attraction et diffuse peu.",
    'limitations[2]': "Les qualités diffèrent par la granulométrie et les protéines ; les qualités fines se mélangent et se roulent plus facilement.",
    'comparisons[0].summary': "{{ingredient:casein}} acide ou lactique raffermit aussi les appâts ; la caséine présure retient plus de calcium et donne les appâts les plus coriaces et les plus caoutchouteux des deux.",
}

PLAIN['rennet_casein'] = {
    'whatIsIt': "Caséine caillée à la présure ; la plus coriace des caséines. Environ 86 pour cent de protéines, presque sans matières grasses.",
    'whyUseIt': "• Rend les appâts fermes et durables\n• Beaucoup de protéines, presque sans matières grasses\n• Lie une fois mouillée",
    'inTheDough': "Absorbe le liquide lentement. Laisser reposer la pâte avant d'ajouter du liquide.",
    'duringCooking': "L'œuf qui l'entoure prend ferme et caoutchouteux à la cuisson. Plus la cuisson est longue, plus l'appât durcit.",
    'finishedBait': "Appâts durs et résistants qui donnent du mal aux petits poissons ; peu de goût propre.",
    'watchOut': "• Trop donne des appâts durs comme de la pierre\n• Ajouter des attractants : elle n'a presque pas de goût\n• Les qualités fines se roulent plus facilement",
    'comparedWith[0].text': "La caséine ordinaire est un peu moins coriace.",
}

TECHNICAL['rice_flour'] = {
    'identity.shortDefinition': "Farine de riz blanc fine ; un support lisse et sans gluten qui se roule proprement. Environ 7 pour cent de protéines et 1,4 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Porte les autres ingrédients comme base de volume bon marché.",
    'primaryFunctions[1]': "Permet à la pâte de se rouler facilement et proprement.",
    'primaryFunctions[2]': "Lie modérément une fois l'amidon pris à la cuisson.",
    'mechanisms[0].summary': "Les grains d'amidon gonflent et se gélatinisent à la cuisson, fixant la peau et raffermissant l'intérieur quand l'appât refroidit.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support ; rester sous environ la moitié du mélange, car elle apporte peu de valeur nutritive ou d'attraction.",
    'doughEffects.summary': "La farine de riz fine prend facilement le liquide et se roule proprement ; sans gluten, elle donne une pâte lisse et courte que le blanc d'œuf tient.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les cuissons courtes laissent le cœur mou.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture fine qui se délitent régulièrement et portent les attractants ajoutés.",
    'limitations[0]': "Pauvre en protéines et en attraction : un support, pas un signal alimentaire.",
    'limitations[1]': "De fortes parts donnent des appâts pâteux et denses qui se délitent lentement.",
    'comparisons[0].summary': "{{ingredient:wheat_flour}} apporte l'élasticité du gluten ; la farine de riz est sans gluten, plus lisse et donne une prise un peu plus dure.",
}

PLAIN['rice_flour'] = {
    'whatIsIt': "Farine de riz blanc fine ; sans gluten.",
    'whyUseIt': "• Volume bon marché qui porte le reste\n• Se roule facilement\n• Lie modérément une fois cuite",
    'inTheDough': "Lisse et courte ; l'œuf la tient.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât ; cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': "Appâts fermes à texture fine qui portent vos arômes.",
    'watchOut': "• Un support, pas un attractant\n• Trop donne des appâts pâteux",
    'comparedWith[0].text': "La farine de blé est plus élastique ; la farine de riz est sans gluten.",
}

TECHNICAL['rice_protein_hydrolysate'] = {
    'identity.shortDefinition': "Protéine de riz hydrolysée ; peptides solubles doux. Environ 75 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Libère vite hors de l'appât des peptides de riz doux et solubles et des acides aminés libres.",
    'primaryFunctions[1]': "Renforce le goût savoureux sans protéine animale.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres qui se dissolvent aussitôt et quittent l'appât par diffusion ; la protéine hydrolysée ne lie plus.",
    'mechanisms[1].summary': "Les acides aminés libres comme l'acide glutamique, l'alanine et la glycine sont des stimulants gustatifs pour la carpe.",
    'practicalUses.summary': "S'utilise à 1 à 8 pour cent du mélange sec comme attractant soluble.",
    'doughEffects.summary': "Se dissout et ramollit légèrement la pâte ; aucune liaison.",
    'cookingEffects.summary': "Ne prend pas ; une partie est lessivée pendant la cuisson.",
    'finishedBaitEffects.summary': "Appâts à la diffusion savoureuse rapide, qui s'estompe en quelques heures.",
    'limitations[0]': "Trop ramollit l'appât.",
    'limitations[1]': "Prend l'humidité : à garder bien fermée.",
    'limitations[2]': "Notes amères à forte dose.",
    'comparisons[0].summary': "{{ingredient:soy_protein_hydrolysate}} est plus savoureux ; les peptides de riz sont plus doux.",
}

PLAIN['rice_protein_hydrolysate'] = {
    'whatIsIt': "Protéine de riz dégradée par des enzymes ; douce. Environ 75 pour cent de protéines, déjà dégradées.",
    'whyUseIt': "• Diffusion rapide, savoureuse et douce de riz\n• Renforce le goût sans protéine animale",
    'inTheDough': "Se dissout et ramollit un peu la pâte.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion savoureuse rapide qui s'estompe.",
    'watchOut': "• Trop ramollit l'appât\n• Garder l'emballage bien fermé\n• Amer en grande quantité",
    'comparedWith[0].text': "L'hydrolysat de soja est plus savoureux.",
}

TECHNICAL['river_crab_meal'] = {
    'identity.shortDefinition': "Farine de crabe d'eau douce avec sa carapace ; protéine de crustacé et minéraux de carapace. Environ 35 pour cent de protéines, 4 pour cent de matières grasses et 12 pour cent de fibres, surtout de la chitine, telle que livrée.",
    'primaryFunctions[0]': "Apporte un goût et une odeur naturels de crustacé que les carpes reconnaissent de leur nourriture.",
    'primaryFunctions[1]': "Donne aux appâts une texture plus grossière et plus croquante et une couleur naturelle brun-rouge.",
    'primaryFunctions[2]': "Apporte une quantité modérée de protéines (35 pour cent).",
    'mechanisms[0].summary': "La carapace est de la chitine liée au carbonate de calcium : une bonne part de la farine est donc des cendres et des fibres plutôt que des protéines ; la chair porte les protéines et la couleur caroténoïde.",
    'mechanisms[1].summary': "Les acides aminés libres comme la glycine, l'alanine et la taurine, avec la bétaïne et les nucléotides, se dissolvent lentement hors des particules de chair et de carapace.",
    'practicalUses.summary': "S'utilise à 3 à 15 pour cent du mélange sec dans les bases aux crustacés et à la farine de poisson, ou dans les pâtes et les stick mixes où sa texture est la bienvenue.",
    'doughEffects.summary': "Les particules de carapace prennent peu de liquide et ne lient pas : la pâte paraît grossière et courte ; les qualités fines se roulent plus facilement que les grossières.",
    'cookingEffects.summary': "La carapace ne change pas à la cuisson ; la couleur fonce légèrement et l'odeur de crustacé se renforce.",
    'finishedBaitEffects.summary': "Appâts croquants et mouchetés à la diffusion naturelle de crustacé ; la carapace les rend plus durs à entamer pour les petits poissons et plus lents à digérer.",
    'limitations[0]': "Beaucoup de cendres et de chitine réduisent les protéines digestes ; en garder une petite part du mélange.",
    'limitations[1]': "Les particules grossières peuvent gêner le roulage et fendre la peau.",
    'limitations[2]': "La qualité varie selon la part de carapace et la fraîcheur de la pêche.",
    'comparisons[0].summary': "{{ingredient:crab_meal}} de crabe marin est très semblable et un peu plus riche en carapace ; les deux sont des farines de texture et de goût à utiliser en petite part.",
}

PLAIN['river_crab_meal'] = {
    'whatIsIt': "Farine de crabe d'eau douce, avec la carapace. Environ 35 pour cent de protéines, avec beaucoup de carapace.",
    'whyUseIt': "• Goût et odeur naturels de crustacé\n• Texture croquante et couleur naturelle\n• Un peu de protéines",
    'inTheDough': "Absorbe peu de liquide et ne lie pas : la pâte paraît grossière. Les qualités fines se roulent mieux.",
    'duringCooking': "La carapace reste telle quelle ; la couleur fonce et l'odeur se renforce.",
    'finishedBait': "Appâts croquants et mouchetés qui diffusent un goût de crustacé.",
    'watchOut': "• Beaucoup de carapace : en garder une petite part\n• Les morceaux grossiers peuvent fendre l'appât\n• La qualité dépend de la part de carapace",
    'comparedWith[0].text': "La farine de crabe marin est très semblable et contient un peu plus de carapace.",
}

TECHNICAL['rna_yeast_extract'] = {
    'identity.shortDefinition': "Extrait de levure ARN : extrait de levure enrichi en acide ribonucléique et en nucléotides, environ 55 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte une attraction de levure savoureuse, riche en umami, efficace toute l'année.",
    'primaryFunctions[1]': "Augmente les protéines et les vitamines B.",
    'mechanisms[0].summary': "L'extrait de levure est l'intérieur soluble des cellules de levure : peptides, acides aminés libres (surtout le glutamate) et nucléotides, qui se dissolvent presque entièrement et donnent une diffusion savoureuse et forte.",
    'practicalUses.summary': "1 à 5 pour cent du mélange sec ; environ 55 pour cent de protéines et 0,5 pour cent de matières grasses tel que livré.",
    'doughEffects.summary': "Se dissout et rend la pâte collante.",
    'cookingEffects.summary': "Une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Forte diffusion savoureuse, surtout juste après le lancer.",
    'limitations[0]': "Hygroscopique : à garder bien fermé, sinon il forme un bloc dur.",
    'limitations[1]': "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
    'comparisons[0].summary': "Les nucléotides de levure sont la partie nucléotidique concentrée ; {{ingredient:rna_yeast_extract}} apporte aussi des peptides et des acides aminés.",
}

PLAIN['rna_yeast_extract'] = {
    'whatIsIt': "Extrait de levure avec des nucléotides en plus.",
    'whyUseIt': "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n• 1–5 % du mélange sec",
    'inTheDough': "Se dissout ; la pâte devient collante.",
    'duringCooking': "Une partie part à l'eau de cuisson.",
    'finishedBait': "Forte diffusion savoureuse.",
    'watchOut': "• Bien fermer : il motte\n• Tout son azote n'est pas de la protéine",
    'comparedWith[0].text': "Les nucléotides de levure sont plus concentrés.",
}

TECHNICAL['robin_red'] = {
    'identity.shortDefinition': "Robin Red : un aliment d'élevage rouge épicé de marque pour oiseaux, à base de capsicum ; un attractant classique d'eau chaude. Environ 12 pour cent de protéines et 8 pour cent de matières grasses tel que livré.",
    'primaryFunctions[0]': "Colore les appâts en rouge profond et diffuse un nuage rouge épicé.",
    'primaryFunctions[1]': "Apporte un goût chaud et épicé.",
    'primaryFunctions[2]': "Sert de part aromatique dans les appâts à la pâtée pour oiseaux et à la farine de poisson.",
    'mechanisms[0].summary': "Capsicum (paprika) et épices sur une base de biscuit ; les caroténoïdes rouges et les composés épicés donnent la couleur et le piquant.",
    'mechanisms[1].summary': "Les fines particules rouges et la couleur soluble passent dans l'eau et forment un nuage visible, plus fort en eau chaude.",
    'practicalUses.summary': "S'utilise à 1 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Une petite part de cette fine poudre rouge colore toute la pâte ; elle absorbe un peu d'œuf et se roule facilement.",
    'cookingEffects.summary': "La couleur et les épices résistent à la cuisson.",
    'finishedBaitEffects.summary': "Appâts rouges à la diffusion épicée, adaptés à l'eau chaude.",
    'limitations[0]': "La recette appartient au fabricant et peut changer.",
    'limitations[1]': "Lie faiblement ; en grande part, l'appât ramollit.",
    'limitations[2]': "Tache les mains et le matériel.",
    'comparisons[0].summary': "{{ingredient:haiths_super_red}} est un aliment colorant rouge plus intense, du même type et du même fabricant.",
}

PLAIN['robin_red'] = {
    'whatIsIt': "Une pâtée pour oiseaux rouge épicée de marque, à base de capsicum.",
    'whyUseIt': "• Couleur rouge profond et nuage épicé\n• Goût chaud et épicé\n• Une part aromatique du mélange",
    'inTheDough': "Un peu colore toute la pâte en rouge ; elle se roule facilement.",
    'duringCooking': "La couleur et les épices résistent à la cuisson.",
    'finishedBait': "Appâts rouges et épicés adaptés à l'eau chaude.",
    'watchOut': "• Le fabricant fixe la recette\n• Trop ramollit l'appât\n• Tache les mains",
    'comparedWith[0].text': "Le Super Red est d'un rouge plus intense.",
}

TECHNICAL['robin_red_liquid'] = {
    'identity.shortDefinition': "Attractant liquide rouge épicé dans le style de la pâtée pour oiseaux rouge ; sa recette appartient au fabricant.",
    'primaryFunctions[0]': "Colore les appâts en rouge et diffuse un nuage rouge épicé.",
    'primaryFunctions[1]': "Apporte un goût chaud et épicé dans les trempages et les pâtes.",
    'mechanisms[0].summary': "La couleur et les composés épicés du capsicum, dispersés dans le liquide, sortent de l'appât en nuage rouge.",
    'practicalUses.summary': "S'ajoute à raison de 5 à 60 ml par kg de mélange sec, avec les ingrédients liquides.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "La couleur et les épices résistent à la cuisson ; une partie est lessivée.",
    'finishedBaitEffects.summary': "Appâts rouges à la diffusion épicée.",
    'limitations[0]': "Le fabricant fixe la recette.",
    'limitations[1]': "Tache les mains et le matériel.",
    'comparisons[0].summary': "{{ingredient:robin_red}} est la pâtée pour oiseaux sèche ; le liquide donne sa couleur et ses épices sans le biscuit.",
}

PLAIN['robin_red_liquid'] = {
    'whatIsIt': "Un attractant liquide rouge épicé.",
    'whyUseIt': "• Couleur rouge et nuage épicé\n• Goût chaud et épicé",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "La couleur et les épices résistent à la cuisson.",
    'finishedBait': "Appâts rouges à la diffusion épicée.",
    'watchOut': "• Le fabricant fixe la recette\n• Tache les mains",
    'comparedWith[0].text': "Le Robin Red est la version sèche, avec biscuit.",
}

TECHNICAL['rock_salt'] = {
    'identity.shortDefinition': "Sel gemme grossier extrait des mines : chlorure de sodium presque pur en gros cristaux.",
    'primaryFunctions[0]': "Assaisonne l'appât.",
    'primaryFunctions[1]': "Abaisse légèrement l'activité de l'eau.",
    'mechanisms[0].summary': "Le chlorure de sodium dissous abaisse l'activité de l'eau et renforce le goût salé ; à 0,5 à 2 pour cent du mélange sec, son effet sur les microbes est faible face aux humectants et aux conservateurs.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec ; dissoudre d'abord les cristaux dans les œufs pour qu'ils ne laissent pas de poches granuleuses.",
    'doughEffects.summary': "Les gros cristaux se dissolvent lentement ; les grains non dissous peuvent laisser des points salés.",
    'cookingEffects.summary': "Reste dans l'appât ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Un goût salé qui diffuse vite dans l'eau.",
    'limitations[0]': "Rester sous 2 pour cent du mélange.",
    'limitations[1]': "Les gros cristaux se mélangent mal dans un mélange sec.",
    'comparisons[0].summary': "La poudre se dissout aussitôt ; {{ingredient:rock_salt}} grossier doit d'abord être dissous dans le liquide.",
}

PLAIN['rock_salt'] = {
    'whatIsIt': "Gros cristaux de sel issus des mines de sel.",
    'whyUseIt': "• Assaisonne l'appât\n• 0,5–2 % du mélange sec",
    'inTheDough': "Le dissoudre d'abord dans les œufs, sinon il laisse des points salés.",
    'duringCooking': "Reste surtout dans l'appât.",
    'finishedBait': "Un goût salé qui diffuse vite.",
    'watchOut': "• Rester sous 2 %\n• Les gros cristaux se mélangent mal",
    'comparedWith[0].text': "La forme en poudre se dissout tout de suite.",
}

TECHNICAL['rock_salt_powder'] = {
    'identity.shortDefinition': "Sel gemme finement moulu : chlorure de sodium presque pur qui se dissout vite.",
    'primaryFunctions[0]': "Assaisonne l'appât régulièrement.",
    'primaryFunctions[1]': "Abaisse légèrement l'activité de l'eau.",
    'mechanisms[0].summary': "Le chlorure de sodium dissous abaisse l'activité de l'eau et renforce le goût salé ; à 0,5 à 2 pour cent du mélange sec, son effet sur les microbes est faible face aux humectants et aux conservateurs.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, mélangé directement aux poudres.",
    'doughEffects.summary': "Se répartit régulièrement et se dissout aussitôt ; peu d'effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Reste dans l'appât ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Un goût salé régulier qui diffuse vite.",
    'limitations[0]': "Rester sous 2 pour cent du mélange.",
    'limitations[1]': "Le sel fin motte dans un stockage humide.",
    'comparisons[0].summary': "Le sel marin contient quelques minéraux de plus ; {{ingredient:rock_salt_powder}} est la forme simple qui se dissout vite.",
}

PLAIN['rock_salt_powder'] = {
    'whatIsIt': "Sel gemme finement moulu.",
    'whyUseIt': "• Assaisonne l'appât régulièrement\n• 0,5–2 % du mélange sec",
    'inTheDough': "Se mélange régulièrement et se dissout aussitôt.",
    'duringCooking': "Reste surtout dans l'appât.",
    'finishedBait': "Un goût salé régulier.",
    'watchOut': "• Rester sous 2 %\n• Le garder au sec, sinon il motte",
    'comparedWith[0].text': "Le sel marin a quelques minéraux en plus ; celui-ci est du sel ordinaire.",
}

TECHNICAL['rosemary_extract'] = {
    'identity.shortDefinition': "Extrait de romarin : un concentré antioxydant d'acide carnosique et de carnosol dans un support huileux liquide.",
    'primaryFunctions[0]': "Protège huiles et farines grasses du rancissement.",
    'primaryFunctions[1]': "Complète les tocophérols dans les appâts riches en huile.",
    'mechanisms[0].summary': "Ses diterpènes phénoliques piègent les radicaux libres qui entretiennent l'oxydation des graisses et fixent les ions métalliques.",
    'practicalUses.summary': "Compté avec les ingrédients liquides, à 0,05 à 0,3 pour cent du mélange sec (0,5 à 3 ml par kg), incorporé à l'huile.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte.",
    'cookingEffects.summary': "Stable à la chaleur ; utile pour les appâts cuits à l'eau ou au four.",
    'finishedBaitEffects.summary': "Les huiles restent fraîches plus longtemps ; à forte dose, une légère note d'herbes.",
    'limitations[0]': "Un surdosage ajoute un goût d'herbes amer.",
    'limitations[1]': "La force varie selon la teneur du produit en acide carnosique.",
    'comparisons[0].summary': "Les tocophérols sont le choix au goût neutre ; {{ingredient:rosemary_extract}} est très stable à la chaleur mais peut ajouter une note d'herbes.",
}

PLAIN['rosemary_extract'] = {
    'whatIsIt': "Un concentré de romarin qui protège les graisses.",
    'whyUseIt': "• Ralentit le rancissement des huiles\n• S'accorde bien avec la vitamine E\n• 0,5–3 ml par kg de mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste bien à la chaleur.",
    'finishedBait': "Les huiles restent fraîches plus longtemps.",
    'watchOut': "• Trop donne un goût d'herbes\n• Les produits diffèrent en force",
    'comparedWith[0].text': "La vitamine E a un goût neutre ; le romarin peut ajouter une note d'herbes.",
}

TECHNICAL['rye_flour'] = {
    'identity.shortDefinition': "Farine de seigle type moyen ; collante, dense et légèrement acide. Environ 9 pour cent de protéines et 1,5 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Porte les autres ingrédients comme base de volume bon marché.",
    'primaryFunctions[1]': "Permet à la pâte de se rouler facilement et proprement.",
    'primaryFunctions[2]': "Donne une pâte collante : ses gommes de pentosanes retiennent l'eau.",
    'mechanisms[0].summary': "Les grains d'amidon gonflent et se gélatinisent à la cuisson, fixant la peau et raffermissant l'intérieur quand l'appât refroidit.",
    'practicalUses.summary': "S'utilise à 3 à 50 pour cent du mélange sec comme support ; rester sous environ la moitié du mélange, car elle apporte peu de valeur nutritive ou d'attraction.",
    'doughEffects.summary': "La farine de seigle prend beaucoup de liquide et donne une pâte dense, un peu collante ; elle forme peu de gluten.",
    'cookingEffects.summary': "L'amidon prend à la cuisson et raffermit l'appât ; les cuissons courtes laissent le cœur mou.",
    'finishedBaitEffects.summary': "Appâts fermes à la texture fine qui se délitent régulièrement et portent les attractants ajoutés.",
    'limitations[0]': "Pauvre en protéines et en attraction : un support, pas un signal alimentaire.",
    'limitations[1]': "De fortes parts donnent des appâts pâteux et denses qui se délitent lentement.",
    'comparisons[0].summary': "{{ingredient:wheat_flour}} forme plus de gluten et se roule plus proprement ; la farine de seigle est plus collante, à cause de ses pentosanes, et donne un appât plus dense.",
}

PLAIN['rye_flour'] = {
    'whatIsIt': "Farine de seigle type moyen : collante, dense et légèrement acide.",
    'whyUseIt': "• Masse bon marché qui porte tout le reste\n• Roulage facile\n• Donne une pâte collante : ses gommes de pentosanes retiennent l'eau",
    'inTheDough': "Dense et un peu collante ; prend beaucoup de liquide.",
    'duringCooking': "Prend à la cuisson et raffermit l'appât ; cuire assez longtemps, sinon le cœur reste mou.",
    'finishedBait': "Appâts fermes à texture fine qui portent vos arômes.",
    'watchOut': "• Un support, pas un attractant\n• Trop donne des appâts pâteux",
    'comparedWith[0].text': "La farine de blé se roule plus proprement ; le seigle est plus collant.",
}

TECHNICAL['saccharin_blend'] = {
    'identity.shortDefinition': "Mélange de saccharine : saccharine diluée dans du dextrose pour doser plus facilement de petites quantités de goût sucré.",
    'primaryFunctions[0]': "Sucre fortement l'appât (saccharine dans du dextrose) sans ajouter de volume.",
    'primaryFunctions[1]': "Arrondit les saveurs sucrées et fruitées.",
    'mechanisms[0].summary': "Les édulcorants intenses agissent sur les récepteurs du goût sucré à très faible concentration : ils sucrent donc sans ajouter de volume ; on ne sait pas bien à quel point les carpes réagissent aux édulcorants faits pour l'homme.",
    'practicalUses.summary': "0,2 à 1 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Résiste à une cuisson normale.",
    'finishedBaitEffects.summary': "Un goût sucré qui diffuse hors de l'appât avec la fraction soluble.",
    'limitations[0]': "Un surdosage donne un arrière-goût amer ou métallique.",
    'limitations[1]': "Sa force dépend de la dilution du produit.",
    'comparisons[0].summary': "La saccharine sodique pure est plusieurs fois plus forte par gramme ; {{ingredient:saccharin_blend}} échange de la force contre une pesée plus facile.",
}

PLAIN['saccharin_blend'] = {
    'whatIsIt': "Mélange de saccharine : un édulcorant très puissant.",
    'whyUseIt': "• Sucre fortement (saccharine dans du dextrose)\n• Arrondit les saveurs fruitées et sucrées\n• 0,2–1 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffusion sucrée hors de l'appât.",
    'watchOut': "• Trop en donne un goût amer\n• Les produits diffèrent en force",
    'comparedWith[0].text': "La saccharine pure est bien plus forte par gramme.",
}

TECHNICAL['saccharin_sodium'] = {
    'identity.shortDefinition': "Saccharine sodique : un édulcorant intense environ 400 fois plus sucré que le sucre, très soluble et stable.",
    'primaryFunctions[0]': "Sucre fortement l'appât (environ 400 fois plus que le sucre) sans ajouter de volume.",
    'primaryFunctions[1]': "Arrondit les saveurs sucrées et fruitées.",
    'mechanisms[0].summary': "Les édulcorants intenses agissent sur les récepteurs du goût sucré à très faible concentration : ils sucrent donc sans ajouter de volume ; on ne sait pas bien à quel point les carpes réagissent aux édulcorants faits pour l'homme.",
    'practicalUses.summary': "0,05 à 0,3 pour cent du mélange sec.",
    'doughEffects.summary': "Aucun effet sur la tenue de la pâte à ces doses.",
    'cookingEffects.summary': "Résiste à une cuisson normale.",
    'finishedBaitEffects.summary': "Un goût sucré qui diffuse hors de l'appât avec la fraction soluble.",
    'limitations[0]': "Un surdosage donne un arrière-goût amer ou métallique.",
    'limitations[1]': "Un arrière-goût métallique marqué à plus forte dose.",
    'comparisons[0].summary': "Le mélange est de la saccharine diluée dans du dextrose pour un dosage plus facile ; {{ingredient:saccharin_sodium}} est l'édulcorant pur.",
}

PLAIN['saccharin_sodium'] = {
    'whatIsIt': "Saccharine sodique : un édulcorant très puissant.",
    'whyUseIt': "• Sucre fortement (environ 400 fois plus que le sucre)\n• Arrondit les saveurs fruitées et sucrées\n• 0,05–0,3 % du mélange sec",
    'inTheDough': "Aucun changement pour la pâte.",
    'duringCooking': "Résiste à la cuisson.",
    'finishedBait': "Diffusion sucrée hors de l'appât.",
    'watchOut': "• Trop en donne un goût amer\n• Arrière-goût métallique en cas de surdosage",
    'comparedWith[0].text': "Le mélange est dilué et plus facile à doser.",
}

TECHNICAL['salmon_flavour'] = {
    'identity.shortDefinition': "Arôme saumon : un arôme concentré de saumon.",
    'primaryFunctions[0]': "Donne à l'appât une odeur de viande ou marine.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes savoureuses et de fruits de mer associent des composés soufrés, des pyrazines et des notes de type amine ; plusieurs sont très puissants à faible concentration.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. S'associe à {{ingredient:salmon_oil}}.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "L'huile de saumon apporte de la matière grasse et une vraie note huileuse ; {{ingredient:salmon_flavour}} une odeur plus forte sans matière grasse.",
}

PLAIN['salmon_flavour'] = {
    'whatIsIt': "Un arôme saumon, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur de viande ou marine\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Forte odeur de poisson",
    'comparedWith[0].text': "L'huile de saumon apporte de la matière grasse.",
}

TECHNICAL['salmon_hydro_extract'] = {
    'identity.shortDefinition': "Hydrolysat liquide de protéines de saumon à l'arôme riche de saumon. Environ 12 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Porte dans l'appât un goût soluble de saumon, qui en diffuse vite.",
    'primaryFunctions[1]': "Sert au trempage des esches et renforce pâtes, stick mixes et amorces.",
    'primaryFunctions[2]': "Remplace une partie du liquide de la pâte tout en ajoutant de l'attraction.",
    'mechanisms[0].summary': "Les enzymes découpent la protéine en peptides et en acides aminés libres déjà dissous, qui sortent donc de l'appât avec l'eau par diffusion.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'ajoute à raison de 10 à 50 ml par kg de mélange sec, compté avec les ingrédients liquides, ou s'utilise pur ou dilué en trempage pour les esches.",
    'doughEffects.summary': "Compte comme liquide : réduire d'autant les œufs ou les autres liquides, sinon la pâte devient collante et molle.",
    'cookingEffects.summary': "Une grande partie est lessivée pendant la cuisson ; en ajouter une partie après la cuisson, en trempage ou en glug, garde davantage d'attraction.",
    'finishedBaitEffects.summary': "Appâts à la diffusion forte et immédiate, qui s'estompe en quelques heures ; les appâts trempés en portent le plus.",
    'limitations[0]': "Trop ramollit la pâte et peut empêcher les appâts de bien prendre.",
    'limitations[1]': "Une fois ouvert, il peut s'altérer : le garder au frais et bien fermé, et agiter avant l'emploi.",
    'limitations[2]': "La force varie selon les produits ; suivre l'étiquette.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} de poissons mélangés est le choix neutre ; la version saumon a une odeur plus riche et plus huileuse.",
}

PLAIN['salmon_hydro_extract'] = {
    'whatIsIt': "Un hydrolysat liquide de protéines de saumon à l'odeur riche de saumon.",
    'whyUseIt': "• Goût de saumon rapide dans l'eau\n• Pour trempages, glugs et pâtes\n• Ajoute de l'attraction en tant que liquide",
    'inTheDough': "Compte comme liquide : mettre moins d'œuf ou d'autre liquide, sinon la pâte colle.",
    'duringCooking': "Une grande partie part à l'eau de cuisson. En ajouter après la cuisson, en trempage.",
    'finishedBait': "Une forte diffusion immédiate qui s'estompe en quelques heures.",
    'watchOut': "• Trop empêche l'appât de prendre\n• Le garder au frais et bien fermé ; agiter avant l'emploi\n• Les produits diffèrent : suivre l'étiquette",
    'comparedWith[0].text': "L'hydrolysat de poisson est plus neutre ; le saumon sent plus riche.",
}

TECHNICAL['salmon_meal'] = {
    'identity.shortDefinition': "Farine de poisson issue des parures de la transformation du saumon ; grasse, teintée de rose et très aromatique. Environ 65 pour cent de protéines et 12 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (65 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Apporte de l'huile de poisson (12 pour cent) qui ajoute de l'énergie et une traînée huileuse qui se répand lentement.",
    'mechanisms[0].summary': "Environ 65 pour cent de protéines et 12 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse. L'huile de poisson rend la pâte tendre et un peu grasse au toucher.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui augmente à mesure que l'appât séjourne dans l'eau. L'huile donne un film en eau chaude mais ralentit la libération en eau froide.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'limitations[3]': "Les farines huileuses libèrent plus lentement en eau froide ; en mettre moins en hiver.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} est faite de poissons entiers et apporte plus de protéines et un peu moins d'huile ; la farine de saumon issue des parures est plus grasse, plus rose et varie davantage selon la matière première.",
}

PLAIN['salmon_meal'] = {
    'whatIsIt': "Farine de poisson faite de parures de saumon. Environ 65 pour cent de protéines et 12 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de qualité\n• Odeur et goût de poisson savoureux\n• Huile de poisson pour l'énergie et une traînée huileuse",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent. Elle est tendre et un peu grasse au toucher.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent un goût de poisson longtemps. Film huileux en eau chaude.",
    'watchOut': "• Au frais et bien fermée : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour tenir\n• En mettre moins en eau froide",
    'comparedWith[0].text': "La farine de hareng a plus de protéines et moins d'huile ; la farine de saumon est plus grasse et plus rose.",
}

TECHNICAL['salmon_oil'] = {
    'identity.shortDefinition': "Huile de saumon : huile pressée du saumon ; un arôme de poisson doux et riche.",
    'primaryFunctions[0]': "Apporte un arôme de poisson doux et riche et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Les sources d'élevage et sauvages diffèrent par l'odeur.",
    'comparisons[0].summary': "L'huile de poisson courante est plus vive ; {{ingredient:salmon_oil}} est plus douce et plus ronde.",
}

PLAIN['salmon_oil'] = {
    'whatIsIt': "Huile tirée du saumon.",
    'whyUseIt': "• Apporte un arôme de poisson doux et riche\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Les sources diffèrent",
    'comparedWith[0].text': "L'huile de poisson est plus vive.",
}

TECHNICAL['sardine_anchovy_meal'] = {
    'identity.shortDefinition': "Farine de poisson mélangée de sardine et d'anchois ; une qualité standard forte. Environ 65 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (65 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 65 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:sardine_meal}} et {{ingredient:anchovy_meal}} en sont les deux parties ; le mélange se situe entre elles et lisse les écarts entre lots.",
}

PLAIN['sardine_anchovy_meal'] = {
    'whatIsIt': "Une farine mélangée de sardine et d'anchois. Environ 65 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "Elle se situe entre la farine de sardine et la farine d'anchois.",
}

TECHNICAL['sardine_meal'] = {
    'identity.shortDefinition': "Farine de poisson de sardine de l'Atlantique ou du Pacifique (pilchard) ; forte et assez huileuse. Environ 64 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (64 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 64 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:anchovy_meal}} est très semblable : ce sont deux farines de poissons pélagiques gras ; la farine de sardine est en général un rien plus huileuse et plus forte.",
}

PLAIN['sardine_meal'] = {
    'whatIsIt': "Farine de poisson faite de sardine (pilchard). Environ 64 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La farine d'anchois est très semblable ; la farine de sardine est un rien plus huileuse et sent plus fort.",
}

TECHNICAL['sardine_oil'] = {
    'identity.shortDefinition': "Huile de sardine : huile tirée des sardines, à l'arôme marin fort et prononcé.",
    'primaryFunctions[0]': "Apporte un arôme marin fort et prononcé et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Une odeur très forte.",
    'comparisons[0].summary': "L'huile de hareng est plus douce ; {{ingredient:sardine_oil}} est plus forte.",
}

PLAIN['sardine_oil'] = {
    'whatIsIt': "Huile tirée des sardines.",
    'whyUseIt': "• Apporte un arôme marin fort et prononcé\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Odeur très forte",
    'comparedWith[0].text': "L'huile de hareng est plus douce.",
}

TECHNICAL['savoury_palatant_powder'] = {
    'identity.shortDefinition': "Poudre d'appétence salée : un renforçateur d'appétence à base de protéines hydrolysées et de levure, environ 30 pour cent de protéines.",
    'primaryFunctions[0]': "Apporte un goût savoureux de viande.",
    'primaryFunctions[1]': "Apporte un goût soluble qui diffuse vite.",
    'mechanisms[0].summary': "Ses composés gustatifs solubles se dissolvent et diffusent vite hors de l'appât ; peptides, acides aminés libres et nucléotides de levure ajoutent de la profondeur savoureuse.",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec, dosé selon l'étiquette.",
    'doughEffects.summary': "Se dissout dans les liquides ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Reste en grande partie stable à la cuisson ; une partie passe dans l'eau.",
    'finishedBaitEffects.summary': "Une libération rapide du goût dans les premières heures.",
    'limitations[0]': "La recette est fixée par le fabricant ; l'effet et la force ne se vérifient pas sur l'étiquette.",
    'limitations[1]': "Hygroscopique : à conserver au sec, dans un emballage bien fermé.",
    'comparisons[0].summary': "L'extrait de levure est la base savoureuse unique ; {{ingredient:savoury_palatant_powder}} l'associe à des hydrolysats de protéines.",
}

PLAIN['savoury_palatant_powder'] = {
    'whatIsIt': "Une poudre au goût savoureux.",
    'whyUseIt': "• Apporte un goût savoureux de viande.\n• Diffuse vite son goût\n• 0,5–3 % du mélange sec",
    'inTheDough': "Se dissout ; aucun changement pour la pâte.",
    'duringCooking': "Résiste en grande partie à la cuisson.",
    'finishedBait': "Libération rapide du goût.",
    'watchOut': "• Recette du fabricant : la force varie\n• Garder l'emballage bien fermé",
    'comparedWith[0].text': "L'extrait de levure est la base savoureuse simple.",
}

TECHNICAL['scandinavian_fishmeal'] = {
    'identity.shortDefinition': "Farine de poisson de hareng et de merlan bleu de la mer du Nord, séchée à basse température. Environ 70 pour cent de protéines et 10 pour cent de matières grasses telle que livrée.",
    'primaryFunctions[0]': "Apporte à un mix de base une protéine animale concentrée (70 pour cent) de haute valeur nutritive.",
    'primaryFunctions[1]': "Donne à l'appât un goût et une odeur de poisson savoureux que les poissons associent vite à la nourriture.",
    'primaryFunctions[2]': "Donne du corps à la pâte, en farine fine et surtout insoluble.",
    'mechanisms[0].summary': "Environ 70 pour cent de protéines et 10 pour cent d'huile de poisson, le reste surtout des minéraux osseux. La protéine a été cuite et séchée lors de la fabrication : elle est donc en grande partie insoluble et apporte masse et valeur nutritive plutôt que de se dissoudre.",
    'mechanisms[1].summary': "Les acides aminés libres, nucléotides, bétaïne et petits peptides restés du poisson cru diffusent lentement hors de l'appât ; ce sont les mélanges de tels composés qui stimulent l'alimentation des poissons.",
    'mechanisms[2].summary': "Le séchage à basse température limite les dégâts de la chaleur et l'oxydation de la protéine : elle est donc plus digeste que dans les qualités standard séchées à la vapeur.",
    'practicalUses.summary': "S'utilise à 5 à 40 pour cent du mélange sec comme cœur marin d'une base à la farine de poisson, en général à côté de protéines de lait, de pâtée pour oiseaux ou de semoule qui donnent de la structure à la pâte et la roulent plus facilement.",
    'doughEffects.summary': "Une farine fine qui prend une quantité modérée de liquide et ne lie que modérément : ce sont les œufs et les liants qui tiennent la pâte ; à forte dose, la pâte est courte et un peu granuleuse.",
    'cookingEffects.summary': "Elle prend peu d'elle-même : l'œuf coagule autour des particules. Une forte odeur de poisson se dégage à la cuisson et une partie de la fraction soluble passe dans l'eau.",
    'finishedBaitEffects.summary': "Appâts denses et fermes à la diffusion marine savoureuse et durable, qui s'amplifie au trempage.",
    'limitations[0]': "L'huile de poisson s'oxyde à l'air : la stocker au frais et bien fermée et écarter un lot qui sent le rance.",
    'limitations[1]': "Les lots varient en fraîcheur, protéines et huile : l'analyse du fournisseur et l'odeur décident, pas le nom.",
    'limitations[2]': "Elle ne lie que modérément ; les mélanges riches en farine de poisson demandent de l'œuf, des protéines de lait ou un liant pour se rouler et tenir.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} est une qualité norvégienne désignée à digestibilité déclarée ; la farine de poisson scandinave est de la même famille de farines basse température, sans ce classement.",
}

PLAIN['scandinavian_fishmeal'] = {
    'whatIsIt': "Farine de poisson basse température de hareng et de merlan bleu de la mer du Nord. Environ 70 pour cent de protéines et 10 pour cent de matières grasses.",
    'whyUseIt': "• Beaucoup de protéines de bonne qualité\n• Odeur et goût savoureux de poisson\n• Du corps pour la pâte",
    'inTheDough': "Absorbe pas mal de liquide et ne lie que modérément ; les œufs et les liants la tiennent.",
    'duringCooking': "Prend peu d'elle-même ; l'œuf coagule autour. Attendez-vous à une forte odeur de poisson dans la casserole.",
    'finishedBait': "Appâts fermes qui diffusent longtemps un goût de poisson.",
    'watchOut': "• Garder au frais dans un emballage bien fermé : une farine rance gâche les appâts\n• La qualité varie : vérifier l'odeur et les chiffres du fournisseur\n• Il faut de l'œuf ou des liants pour qu'elle tienne",
    'comparedWith[0].text': "La LT94 est une qualité désignée du même genre, séchée en douceur.",
}

TECHNICAL['scopex_flavour'] = {
    'identity.shortDefinition': "Arôme Scopex : un arôme concentré d'appât caramel au beurre et crème, l'un des arômes carpe les plus utilisés.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Un classique avec de la crème et un édulcorant.",
    'doughEffects.summary': "Son arôme de caramel au beurre est porté par une base de glycol ou d'alcool ; les quelques millilitres par kilo disparaissent dans les œufs et laissent la pâte inchangée, mais l'odeur envahit aussitôt le plan de travail.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le Scopex en poudre va dans le mélange sec ; {{ingredient:scopex_flavour}} dans les œufs.",
}

PLAIN['scopex_flavour'] = {
    'whatIsIt': "Un arôme d'appât caramel au beurre et crème, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "Quelques ml dans les œufs ; la pâte ne change pas, l'odeur est forte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les recettes diffèrent selon les fabricants",
    'comparedWith[0].text': "La poudre va dans le mélange sec.",
}

TECHNICAL['scopex_powder'] = {
    'identity.shortDefinition': "Scopex en poudre : arôme Scopex caramel au beurre et crème, en poudre sur un support.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "Le support se dissout dans le liquide de la pâte et libère l'arôme, qui diffuse ensuite avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "0,5 à 2 pour cent du mélange sec, mélangé aux poudres ; l'arôme est porté par un support de maltodextrine.",
    'doughEffects.summary': "Se mélange aux poudres et se dissout quand on ajoute le liquide ; aucun effet sur la liaison.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le liquide va dans les œufs ; {{ingredient:scopex_powder}} dans le mélange sec.",
}

PLAIN['scopex_powder'] = {
    'whatIsIt': "L'arôme Scopex en poudre.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 0,5–2 % du mélange sec",
    'inTheDough': "Le mélanger aux poudres ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les recettes diffèrent selon les fabricants",
    'comparedWith[0].text': "Le liquide va dans les œufs.",
}

TECHNICAL['scopex_squid_flavour'] = {
    'identity.shortDefinition': "Arôme Scopex calmar : du Scopex mélangé au calmar ; un concentré sucré-salé.",
    'primaryFunctions[0]': "Donne à l'appât une odeur sucrée ronde et durable.",
    'primaryFunctions[1]': "Signe un appât pour que les poissons apprennent à le reconnaître.",
    'mechanisms[0].summary': "L'arôme est porté par un support, en général du propylène glycol ou de l'éthanol, qui se mélange aux œufs et diffuse hors de l'appât avec la fraction soluble.",
    'mechanisms[1].summary': "Les notes sucrées et crémeuses reposent sur la vanilline, les lactones, le diacétyle et des composés de caramel, moins volatils que les esters fruités et qui tiennent mieux à la cuisson.",
    'practicalUses.summary': "2 à 6 ml par kg de mélange sec (0,2 à 0,6 pour cent), incorporé aux œufs avant les poudres. Convient aussi bien aux bases à la farine de poisson qu'aux protéines de lait.",
    'doughEffects.summary': "Se mélange aux œufs ; aucun effet sur la liaison à ces doses.",
    'cookingEffects.summary': "Une partie de l'arôme le plus volatil part avec la vapeur ; une cuisson courte en garde davantage.",
    'finishedBaitEffects.summary': "L'arôme diffuse régulièrement les premiers jours puis s'estompe à mesure que l'appât vieillit.",
    'limitations[0]': "La force et la composition varient selon les fabricants ; commencer bas et suivre l'étiquette.",
    'limitations[1]': "Un surdosage donne une odeur âpre et chimique qui peut rebuter les poissons.",
    'limitations[2]': "Un arôme n'apporte que l'odeur et le goût : aucune valeur nutritive.",
    'comparisons[0].summary': "Le Scopex seul est purement sucré et crémeux ; {{ingredient:scopex_squid_flavour}} ajoute une note savoureuse de calmar.",
}

PLAIN['scopex_squid_flavour'] = {
    'whatIsIt': "Du Scopex mélangé au calmar, en concentré liquide.",
    'whyUseIt': "• Donne à l'appât une odeur sucrée ronde et durable\n• Les poissons peuvent apprendre à le reconnaître\n• 2–6 ml par kg de mélange sec",
    'inTheDough': "L'incorporer aux œufs ; aucun changement pour la pâte.",
    'duringCooking': "Une partie de l'odeur part à la cuisson ; une cuisson courte en garde davantage.",
    'finishedBait': "L'odeur est la plus forte les premiers jours, puis s'estompe.",
    'watchOut': "• Les fabricants diffèrent : commencer bas\n• Trop donne une odeur âpre\n• Les recettes diffèrent selon les fabricants",
    'comparedWith[0].text': "Le Scopex seul est seulement sucré.",
}

TECHNICAL['scottish_salmon_oil'] = {
    'identity.shortDefinition': "Huile de saumon écossais : huile de saumon d'élevage écossais ; un arôme de saumon frais et net.",
    'primaryFunctions[0]': "Apporte un arôme de saumon frais et net et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Une source haut de gamme : le prix est plus élevé.",
    'comparisons[0].summary': "Le même genre d'huile ; {{ingredient:scottish_salmon_oil}} désigne une source haut de gamme à l'odeur plus nette.",
}

PLAIN['scottish_salmon_oil'] = {
    'whatIsIt': "Huile de saumon écossais.",
    'whyUseIt': "• Apporte un arôme de saumon frais et net\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Coûte plus cher",
    'comparedWith[0].text': "L'huile de saumon ordinaire est du même genre.",
}

TECHNICAL['seaweed_meal'] = {
    'identity.shortDefinition': "Farine d'algues : farine d'algues mélangées séchées.",
    'primaryFunctions[0]': "Apporte des oligo-éléments et une note marine et végétale.",
    'primaryFunctions[1]': "Donne une texture moyenne et un peu de corps.",
    'mechanisms[0].summary': "Le kelp contient des alginates et des oligo-éléments comme l'iode ; l'alginate gonfle avec l'eau et donne un peu de corps, tandis que les minéraux et les notes marines salées diffusent lentement.",
    'practicalUses.summary': "0,5 à 3 pour cent du mélange sec.",
    'doughEffects.summary': "Prend le liquide et gonfle ; la pâte se raffermit un peu.",
    'cookingEffects.summary': "L'alginate retient l'eau ; peu d'autres changements.",
    'finishedBaitEffects.summary': "Une note marine et minérale qui diffuse lentement.",
    'limitations[0]': "Très riche en iode : respecter la dose.",
    'limitations[1]': "Salé ; le compter avec les autres sels.",
    'comparisons[0].summary': "La farine de kelp est une seule espèce définie ; {{ingredient:seaweed_meal}} varie selon le mélange d'algues.",
}

PLAIN['seaweed_meal'] = {
    'whatIsIt': "Algues mélangées séchées.",
    'whyUseIt': "• Oligo-éléments et une note marine\n• Une texture moyenne\n• 0,5–3 % du mélange sec",
    'inTheDough': "Absorbe le liquide ; la pâte se raffermit un peu.",
    'duringCooking': "Change peu à la cuisson.",
    'finishedBait': "Une diffusion marine et minérale lente.",
    'watchOut': "• Très riche en iode\n• Salé",
    'comparedWith[0].text': "La farine de kelp est une seule algue définie.",
}

TECHNICAL['sesame_seed_meal'] = {
    'identity.shortDefinition': "Tourteau de sésame d'expeller ; toasté, aux notes de fruits secs et riche en méthionine. Environ 40 pour cent de protéines, 10 pour cent de matières grasses et 6 pour cent de fibres tel que livré.",
    'primaryFunctions[0]': "Apporte un fond toasté aux notes de fruits secs et une protéine végétale (40 pour cent).",
    'primaryFunctions[1]': "Ouvre la texture grâce à ses fibres.",
    'primaryFunctions[2]': "Apporte un reste d'huile de graine.",
    'mechanisms[0].summary': "Le pressage enlève la plus grande partie de l'huile et laisse protéines, fibres d'enveloppe et un peu d'huile dans un tourteau grossier ; les fibres prennent l'eau sans lier.",
    'practicalUses.summary': "S'utilise à 5 à 20 pour cent du mélange sec dans les bases aux graines, aux fruits secs et à la pâtée pour oiseaux.",
    'doughEffects.summary': "Prend une quantité modérée de liquide et donne une pâte un peu grossière ; il lie faiblement.",
    'cookingEffects.summary': "Se raffermit avec l'œuf ; les fibres gardent l'appât ouvert.",
    'finishedBaitEffects.summary': "Appâts à texture ouverte, à la diffusion toastée aux notes de fruits secs.",
    'limitations[0]': "Lie peu : il faut de l'œuf ou des liants.",
    'limitations[1]': "L'huile restante rassit : garder au frais et au sec.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} est plus fibreux ; le tourteau de sésame apporte plus de méthionine, qui complète les protéines de légumineuses.",
}

PLAIN['sesame_seed_meal'] = {
    'whatIsIt': "Tourteau de sésame pressé ; toasté, aux notes de fruits secs. Environ 40 pour cent de protéines.",
    'whyUseIt': "• Un fond toasté aux notes de fruits secs et une protéine végétale\n• Ouvre la texture\n• Un peu d'huile de graine",
    'inTheDough': "Absorbe un peu de liquide ; la pâte est un peu grossière et lie faiblement.",
    'duringCooking': "Se raffermit avec l'œuf et reste ouvert.",
    'finishedBait': "Appâts ouverts à la diffusion toastée aux notes de fruits secs.",
    'watchOut': "• Il faut de l'œuf ou des liants\n• Garder au frais et au sec",
    'comparedWith[0].text': "Le tourteau de chènevis est plus fibreux ; le sésame complète le soja.",
}

TECHNICAL['shell_powder'] = {
    'identity.shortDefinition': "Poudre de coquillage : coquilles marines moulues, surtout du carbonate de calcium ; dense et granuleuse.",
    'primaryFunctions[0]': "Fait couler les esches et les tient au fond.",
    'primaryFunctions[1]': "Équilibre la flottabilité des ingrédients pour pop-ups.",
    'mechanisms[0].summary': "La coquille moulue est un carbonate de calcium dense qui ajoute du poids et une texture granuleuse.",
    'practicalUses.summary': "1 à 10 pour cent du mélange sec.",
    'doughEffects.summary': "Alourdit la pâte et l'assèche un peu ; il ne lie pas.",
    'cookingEffects.summary': "Insensible à la cuisson.",
    'finishedBaitEffects.summary': "Esches plus lourdes qui coulent plus vite et reposent fermement sur le fond.",
    'limitations[0]': "Il neutralise les acides, ce qui affaiblit les conservateurs acides.",
    'limitations[1]': "Aucune valeur nutritive ; à réserver aux esches et aux petites doses.",
    'comparisons[0].summary': "Le carbonate de calcium fin est lisse ; {{ingredient:shell_powder}} est granuleuse.",
}

PLAIN['shell_powder'] = {
    'whatIsIt': "Coquilles marines moulues.",
    'whyUseIt': "• Fait couler les esches\n• Équilibre les pop-ups\n• 1–10 % du mélange sec",
    'inTheDough': "Rend la pâte plus lourde et un peu plus sèche.",
    'duringCooking': "Inchangé par la cuisson.",
    'finishedBait': "Appâts plus lourds qui coulent et restent en place.",
    'watchOut': "• Texture granuleuse\n• Aucune valeur nutritive",
    'comparedWith[0].text': "Le carbonate de calcium fin est plus lisse.",
}

TECHNICAL['shellfish_amino_compound'] = {
    'identity.shortDefinition': "Acides aminés libres d'origine coquillage, avec glycine et alanine.",
    'primaryFunctions[0]': "Diffuse des acides aminés libres qui stimulent l'alimentation, même en eau froide.",
    'primaryFunctions[1]': "Renforce les trempages d'esches, les glugs et les pâtes.",
    'primaryFunctions[2]': "Apporte un profil de goût sucré de coquillage.",
    'mechanisms[0].summary': "Les acides aminés libres comme l'alanine, la glycine, la proline et l'acide glutamique sont de puissants stimulants gustatifs pour la carpe ; dissous, ils quittent aussitôt l'appât.",
    'mechanisms[1].summary': "Petites molécules entièrement solubles, ils diffusent hors de l'appât plus vite que n'importe quelle protéine.",
    'practicalUses.summary': "S'ajoute à raison de 2 à 30 ml par kg de mélange sec, ou s'utilise en trempage à la dose indiquée sur l'étiquette.",
    'doughEffects.summary': "Une petite quantité de liquide fluide ; à ces doses, elle change à peine la pâte.",
    'cookingEffects.summary': "Une grande partie est lessivée ou se dégrade à la cuisson ; en ajouter une partie après la cuisson en garde davantage.",
    'finishedBaitEffects.summary': "Appâts à la diffusion d'acides aminés rapide et forte, qui s'estompe en quelques heures.",
    'limitations[0]': "La composition appartient au fabricant et est rarement indiquée ; doser selon l'étiquette.",
    'limitations[1]': "Un surdosage donne un goût âpre et peu naturel.",
    'limitations[2]': "Les produits sucrés peuvent fermenter une fois ouverts ; les garder au frais.",
    'comparisons[0].summary': "{{ingredient:fish_amino_compound}} est plus savoureux ; le profil coquillage est plus sucré grâce à la glycine et à l'alanine.",
}

PLAIN['shellfish_amino_compound'] = {
    'whatIsIt': "Acides aminés libres d'origine coquillage, avec glycine et alanine.",
    'whyUseIt': "• Diffusion rapide d'acides aminés, aussi en eau froide\n• Pour trempages, glugs et pâtes\n• Un profil sucré de coquillage",
    'inTheDough': "À la petite dose habituelle, il change à peine la pâte.",
    'duringCooking': "Une grande partie part à l'eau de cuisson ; en ajouter après la cuisson.",
    'finishedBait': "Une diffusion rapide et forte qui s'estompe en quelques heures.",
    'watchOut': "• Doser selon l'étiquette\n• Trop donne un goût âpre\n• Garder au frais une fois ouvert",
    'comparedWith[0].text': "Le complexe de poisson est plus savoureux.",
}

TECHNICAL['shellfish_extract_powder'] = {
    'identity.shortDefinition': "Extrait de cuisson de moules et de crevettes séché par atomisation ; un extrait de cuisson, pas un hydrolysat. Environ 50 pour cent de protéines tel que livré.",
    'primaryFunctions[0]': "Apporte un goût de coquillage immédiat qui sort de l'appât en se dissolvant.",
    'primaryFunctions[1]': "Renforce les bases aux crustacés et au poisson avec une petite part.",
    'mechanisms[0].summary': "La cuisson extrait les petits composés solubles de la chair - acides aminés libres, nucléotides, bétaïne et sels - sans beaucoup de protéines intactes : presque tout se dissout.",
    'mechanisms[1].summary': "Les récepteurs du goût de la carpe réagissent fortement aux acides aminés libres comme l'alanine, la glycine et la proline, et à leurs mélanges avec la bétaïne et les nucléotides : c'est ce que portent ces fractions solubles.",
    'practicalUses.summary': "S'utilise à 2 à 15 pour cent du mélange sec, ou dissous dans les liquides pour les trempages et les pâtes.",
    'doughEffects.summary': "Se dissout et rend la pâte un peu plus tendre et plus collante ; ne lie presque pas.",
    'cookingEffects.summary': "Ne prend pas ; une partie passe dans l'eau de cuisson.",
    'finishedBaitEffects.summary': "Appâts à diffusion du goût rapide et forte, qui s'estompe à mesure que l'extrait est lessivé.",
    'limitations[0]': "Attire l'humidité : la garder au sec dans un emballage bien fermé.",
    'limitations[1]': "Trop ramollit l'appât et raccourcit sa tenue dans l'eau.",
    'comparisons[0].summary': "{{ingredient:shrimp_hydrolysate_powder}} est obtenu par digestion enzymatique et apporte plus de peptides ; l'extrait de cuisson porte surtout les petits composés gustatifs.",
}

PLAIN['shellfish_extract_powder'] = {
    'whatIsIt': "Un extrait de cuisson de moules et de crevettes séché par atomisation.",
    'whyUseIt': "• Goût de coquillage immédiat\n• Renforce les appâts aux crustacés et au poisson",
    'inTheDough': "Se dissout et rend la pâte un peu plus tendre.",
    'duringCooking': "Ne prend pas ; une partie part à l'eau.",
    'finishedBait': "Une diffusion du goût rapide et forte, qui s'estompe.",
    'watchOut': "• Le garder au sec dans un emballage bien fermé\n• Trop ramollit l'appât",
    'comparedWith[0].text': "L'hydrolysat apporte plus de peptides ; l'extrait surtout des composés gustatifs.",
}

TECHNICAL['shellfish_oil_blend'] = {
    'identity.shortDefinition': "Mélange d'huiles aux coquillages : huile de poisson mélangée à des arômes d'extraits de crustacés et de moules.",
    'primaryFunctions[0]': "Apporte un arôme de coquillage et de l'énergie sous forme de matière grasse pure.",
    'primaryFunctions[1]': "Porte les arômes liposolubles et diffuse en une fine pellicule.",
    'mechanisms[0].summary': "L'huile enrobe les particules de poudre et dispute leur surface à l'eau : la pâte prend moins de liquide, paraît plus tendre et plus lisse, et l'appât cuit est un peu moins ferme.",
    'mechanisms[1].summary': "Les huiles marines sont riches en acides gras oméga-3 à longue chaîne qui restent liquides en eau froide ; elles diffusent hors de l'appât en gouttelettes et en une fine pellicule qui portent l'arôme de poisson de l'huile.",
    'mechanisms[2].summary': "Les nombreuses doubles liaisons des acides gras oméga-3 réagissent facilement avec l'oxygène : l'huile rancit à l'air, à la lumière et à la chaleur ; les antioxydants ralentissent ce processus sans l'arrêter.",
    'practicalUses.summary': "5 à 50 ml par kg de mélange sec (0,5 à 5 pour cent), fouettée dans les œufs ; en mettre moins en eau froide, quand les poissons mangent moins et qu'un appât riche en matières grasses diffuse plus lentement.",
    'doughEffects.summary': "La pâte devient plus tendre et plus lisse et demande un peu moins de liquide ; trop la rend grasse et difficile à rouler.",
    'cookingEffects.summary': "L'huile reste dans l'appât ; un peu remonte à la surface de l'eau de cuisson.",
    'finishedBaitEffects.summary': "Les appâts diffusent de l'huile et un arôme de poisson ; ils sont un peu plus tendres et plus légers que sans elle.",
    'limitations[0]': "S'oxyde : la garder bien fermée, au frais et à l'abri de la lumière, et l'utiliser avant sa date.",
    'limitations[1]': "Comptée à 100 pour cent de matières grasses ; à forte dose, elle ralentit la dégradation et la diffusion de l'appât.",
    'limitations[2]': "Le mélange dépend du produit.",
    'comparisons[0].summary': "L'huile de krill est une seule huile de crustacé ; {{ingredient:shellfish_oil_blend}} est une huile de poisson avec des notes de coquillage ajoutées.",
}

PLAIN['shellfish_oil_blend'] = {
    'whatIsIt': "Huile de poisson aux arômes de coquillage.",
    'whyUseIt': "• Apporte un arôme de coquillage\n• Porte les saveurs huileuses\n• 5–50 ml par kg de mélange sec",
    'inTheDough': "Rend la pâte plus tendre et plus lisse. Trop la rend grasse.",
    'duringCooking': "Reste dans l'appât ; un peu remonte à la surface.",
    'finishedBait': "Les appâts diffusent de l'huile et une odeur de poisson.",
    'watchOut': "• La garder bien fermée, au frais et à l'abri de la lumière\n• En mettre moins en eau froide\n• Les mélanges diffèrent",
    'comparedWith[0].text': "L'huile de krill est une seule huile de crustacé.",
}
