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
