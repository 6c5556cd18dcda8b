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
