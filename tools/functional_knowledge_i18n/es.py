"""Spanish (usted): cebo, boilie, mix base, aglutinante, atracción, exudación (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Levadura autolizada: levadura entera descompuesta por sus propias enzimas; la fracción soluble y "
            "sabrosa junto con las paredes celulares, con alrededor de un 50 por ciento de proteína.",
        "primaryFunctions[0]": "Aporta una atracción de levadura intensa y sabrosa que funciona todo el año.",
        "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
        "mechanisms[0].summary":
            "Las células de levadura secas aportan proteína, vitaminas del grupo B y paredes celulares; la parte "
            "soluble y sabrosa exuda poco a poco, mientras que las paredes celulares permanecen en el cebo.",
        "practicalUses.summary":
            "Del 1 al 10 por ciento de la mezcla seca; tal como se suministra, alrededor de un 50 por ciento de "
            "proteína y un 1 por ciento de grasa.",
        "doughEffects.summary":
            "La parte soluble se disuelve en los huevos mientras las paredes celulares absorben líquido, de modo "
            "que la masa se afirma un poco al reposar.",
        "cookingEffects.summary": "Cambia poco durante la cocción.",
        "finishedBaitEffects.summary": "Cebos sabrosos, ricos en vitaminas del grupo B, con una exudación constante.",
        "limitations[0]": "De sabor intenso: por encima de un 10 por ciento aproximadamente domina el cebo.",
        "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
        "comparisons[0].summary":
            "El extracto de levadura no tiene paredes celulares y es totalmente soluble; "
            "{{ingredient:autolysed_yeast}} las conserva y libera más despacio.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Levadura descompuesta por sus propias enzimas.",
        "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n"
                    "• Use un 1–10 % de la mezcla seca",
        "inTheDough": "Se afirma un poco al reposar.",
        "duringCooking": "Cambia poco durante la cocción.",
        "finishedBait": "Cebos sabrosos con una exudación constante.",
        "watchOut": "• No se exceda con la dosis\n• No todo su nitrógeno es proteína",
        "comparedWith[0].text": "El extracto de levadura es totalmente soluble.",
    },
}

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Betaína anhidra (trimetilglicina) de remolacha azucarera: un estimulante alimentario muy soluble, de sabor dulce y sabroso.",
    "primaryFunctions[0]": "Estimula la alimentación: es uno de los aditivos para cebos más conocidos.",
    "primaryFunctions[1]": "Aporta un sabor dulce y sabroso que exuda rápido, también en agua fría.",
    "mechanisms[0].summary": "La betaína (trimetilglicina) es muy soluble y un estimulante alimentario bien documentado para muchos peces; exuda rápido del cebo y sigue actuando en agua fría.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, mezclada con los polvos o disuelta en los huevos.",
    "doughEffects.summary": "Se disuelve y atrae humedad; la masa puede ablandarse un poco.",
    "cookingEffects.summary": "Resiste la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Exudación rápida de sabor en el puesto; el efecto es más fuerte en las primeras horas.",
    "limitations[0]": "Higroscópica: consérvela bien cerrada.",
    "limitations[1]": "Se lava rápido; no permanece mucho tiempo en el cebo.",
    "comparisons[0].summary": "La betaína HCl es la sal ácida y baja el pH; {{ingredient:betaine}} es neutra.",
    "comparisons[1].summary": "La betaína líquida es el mismo activo en agua, para dips y pastas.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Sal marina evaporada: sobre todo cloruro sódico con pequeñas cantidades de sales de magnesio, calcio y potasio.",
    "primaryFunctions[0]": "Sazona el cebo y redondea los sabores dulces y sabrosos.",
    "primaryFunctions[1]": "Aporta minerales y reduce ligeramente la actividad de agua.",
    "mechanisms[0].summary": "El cloruro sódico disuelto reduce la actividad de agua y refuerza el sabor salado; al 0,5 a 2 por ciento de la mezcla seca su efecto sobre los microbios es pequeño frente a los humectantes y los conservantes.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca; no pase del 2 por ciento.",
    "doughEffects.summary": "Se disuelve en los huevos; a estas dosis apenas cambia el manejo de la masa.",
    "cookingEffects.summary": "Se queda en el cebo; una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Un sabor sazonado que sale rápido en el agua.",
    "limitations[0]": "Por encima de un 2 por ciento aproximadamente el cebo resulta áspero y la sal extrae agua de la piel.",
    "limitations[1]": "A las dosis de un cebo no es un conservante.",
    "comparisons[0].summary": "La sal gema es cloruro sódico casi puro; {{ingredient:sea_salt}} aporta algo más de los otros minerales marinos.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Extracto de levadura en polvo: la fracción soluble de la levadura secada por atomización, con alrededor de un 60 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una atracción de levadura intensa y sabrosa que funciona todo el año.",
    "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
    "mechanisms[0].summary": "El extracto de levadura es el interior soluble de las células de levadura: péptidos, aminoácidos libres (sobre todo glutamato) y nucleótidos, que se disuelven casi por completo y dan una exudación sabrosa e intensa.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca; tal como se suministra, alrededor de un 60 por ciento de proteína y un 0,5 por ciento de grasa.",
    "doughEffects.summary": "El polvo se disuelve en los huevos y vuelve la masa marrón y algo pegajosa; aporta sabor, no estructura.",
    "cookingEffects.summary": "Una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Exudación sabrosa e intensa, sobre todo justo después del lance.",
    "limitations[0]": "Higroscópico: consérvelo bien cerrado o se convierte en un bloque duro.",
    "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
    "comparisons[0].summary": "La levadura de cerveza libera despacio; {{ingredient:yeast_extract_powder}} se disuelve casi por completo.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Harina de chufa: tubérculos de Cyperus esculentus finamente molidos; dulce, con sabor a fruto seco y rica en fibra. Tal como se suministra, alrededor de un 24 por ciento de grasa y un 7 por ciento de fibra; dulce por naturaleza.",
    "primaryFunctions[0]": "Aporta un sabor dulce a fruto seco que las carpas aceptan fácilmente.",
    "primaryFunctions[1]": "Absorbe líquidos y sabores.",
    "primaryFunctions[2]": "Aporta textura y energía.",
    "mechanisms[0].summary": "Las chufas son tubérculos ricos en azúcares, almidón, fibra y un aceite muy parecido al de oliva; los azúcares se disuelven y exudan a medida que las partículas absorben agua.",
    "practicalUses.summary": "Del 5 al 20 por ciento de la mezcla seca en cebos de frutos secos, pasta para pájaros y partículas, por su sabor dulce a fruto seco; su fibra y su grasa mantienen el cebo abierto y blando.",
    "doughEffects.summary": "Fina y absorbente; absorbe líquido y liga poco.",
    "cookingEffects.summary": "Las partículas se ablandan en la cocción; el sabor dulce se nota.",
    "finishedBaitEffects.summary": "Cebos dulces, algo crujientes, con una exudación azucarada.",
    "limitations[0]": "Las partículas siguen absorbiendo líquido después de mezclar: juzgue la masa cuando haya reposado.",
    "limitations[1]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[2]": "El aceite se enrancia con el tiempo.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} es gruesa y crujiente; la harina se mezcla sin grumos y exuda más rápido.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Un estimulante alimentario natural de la remolacha azucarera.",
    "whyUseIt": "• Un estimulante alimentario probado\n• Funciona bien en agua fría\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve y puede ablandar un poco la masa.",
    "duringCooking": "Resiste la cocción; una parte se lava.",
    "finishedBait": "El sabor sale rápido, con más fuerza en las primeras horas.",
    "watchOut": "• Manténgala cerrada: absorbe humedad\n• Se lava rápido",
    "comparedWith[0].text": "La betaína HCl es la forma ácida.",
    "comparedWith[1].text": "La betaína líquida es lo mismo en agua.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Sal de agua de mar evaporada, con algunos minerales naturales.",
    "whyUseIt": "• Sazona el cebo\n• Redondea los sabores dulces y sabrosos\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve en los huevos; la masa se maneja igual.",
    "duringCooking": "Se queda casi toda en el cebo.",
    "finishedBait": "Un sabor sazonado que sale rápido.",
    "watchOut": "• No pase del 2 %\n• A estas dosis no conserva los cebos",
    "comparedWith[0].text": "La sal gema es sal casi pura; la sal marina tiene algunos minerales más.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "La parte soluble y sabrosa de la levadura, en polvo.",
    "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Vuelve la masa marrón y algo pegajosa; no liga.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación sabrosa e intensa.",
    "watchOut": "• Manténgalo cerrado: se apelmaza\n• No todo su nitrógeno es proteína",
    "comparedWith[0].text": "La levadura de cerveza libera despacio.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Chufas finamente molidas; dulces y ricas en fibra.",
    "whyUseIt": "• Sabor dulce a fruto seco que encanta a las carpas\n• Absorbe líquidos y sabores\n• Textura y energía",
    "inTheDough": "Fina y sedienta; liga poco.",
    "duringCooking": "Se ablanda en la cocción; el dulzor se nota.",
    "finishedBait": "Cebos dulces con una exudación azucarada.",
    "watchOut": "• Deje reposar la masa antes de añadir líquido\n• Necesita huevo o aglutinantes\n• Úsela fresca",
    "comparedWith[0].text": "La chufa molida es más gruesa.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Concentrado de proteína de suero con alrededor de un 80 por ciento de proteína; soluble, dulce y muy digestible. Tal como se suministra, alrededor de un 80 por ciento de proteína y un 6 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta proteína láctea soluble y muy digestible con una nota láctea dulce.',
    'primaryFunctions[1]': 'Cuaja con el calor y ayuda a ligar y afirmar el cebo.',
    'primaryFunctions[2]': 'Exuda una señal láctea suave.',
    'mechanisms[0].summary': 'Las proteínas del suero, sobre todo la beta-lactoglobulina, se disuelven en la masa y se despliegan por encima de unos 70 grados Celsius, uniéndose en un gel cuajado por el calor que ayuda a afirmar el cebo.',
    'mechanisms[1].summary': 'Las proteínas solubles y la lactosa restante se disuelven y se difunden fuera del cebo.',
    'practicalUses.summary': 'Del 3 al 20 por ciento de la mezcla seca como proteína láctea soluble y cremosa que liga un poco y exuda bien; compensa la dureza de la caseína o de una gran proporción de harina de pescado.',
    'doughEffects.summary': 'La proteína de suero se disuelve en los huevos y al principio vuelve pegajosa la masa; se afirma a medida que las harinas absorben el líquido, así que deje reposar la masa antes de añadir más mezcla seca.',
    'cookingEffects.summary': 'Cuaja con el huevo en la cocción; el cebo se afirma pero queda menos gomoso que con caseína.',
    'finishedBaitEffects.summary': 'Cebos digestibles con una exudación láctea suave y constante.',
    'limitations[0]': 'La atracción es suave; es una proteína de calidad más que un atrayente fuerte.',
    'limitations[1]': 'Atrae humedad: consérvela bien cerrada.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} sigue insoluble y aporta dureza; la proteína de suero se disuelve, exuda y cuaja más blanda.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dextrosa (glucosa monohidrato): un azúcar simple, con unas tres cuartas partes del dulzor de la sacarosa, que se disuelve rápido.',
    'primaryFunctions[0]': 'Endulza el cebo y añade una exudación de disolución rápida.',
    'primaryFunctions[1]': 'Ablanda la textura y ayuda a dorar la piel.',
    'mechanisms[0].summary': 'El azúcar se disuelve en el líquido de la masa, retiene agua y plastifica la red de proteína y almidón, lo que ablanda el cebo, y sale con facilidad en el agua.',
    'mechanisms[1].summary': 'Como azúcar reductor reacciona con la proteína durante la cocción (reacción de Maillard) y oscurece la piel.',
    'practicalUses.summary': 'Del 1 al 8 por ciento de la mezcla seca como edulcorante limpio y de disolución rápida que además alimenta la nota de levadura del cebo.',
    'doughEffects.summary': 'La dextrosa se disuelve en los huevos y deja la masa algo pegajosa; en proporciones pequeñas cambia poco más.',
    'cookingEffects.summary': 'Una parte pasa al agua; dora ligeramente la piel.',
    'finishedBaitEffects.summary': 'Una exudación dulce y soluble; los cebos quedan algo más blandos.',
    'limitations[0]': 'Atrae humedad: los cebos con mucha dextrosa pueden volverse pegajosos al almacenarlos.',
    'limitations[1]': 'Alimenta levaduras y mohos en cebos húmedos sin conservantes.',
    'comparisons[0].summary': 'La sacarosa es más dulce y no interviene en el dorado hasta que se descompone; {{ingredient:dextrose}} dora con más facilidad.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Hígado en polvo: hígado de vacuno y de cerdo secado y molido, con alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta una atracción intensa, sabrosa y de color rojo sangre.',
    'primaryFunctions[1]': 'Aumenta la proteína.',
    'mechanisms[0].summary': 'El hígado es rico en aminoácidos libres, nucleótidos y hierro, que dan su exudación sabrosa y de color rojo sangre.',
    'practicalUses.summary': 'Del 2 al 10 por ciento de la mezcla seca en cebos de harina de pescado y de carne, por su sabor sabroso y rico en hierro que exuda de forma constante.',
    'doughEffects.summary': 'Oscurece la masa; su grasa la vuelve algo grasienta.',
    'cookingEffects.summary': 'Se afirma un poco al cuajar sus proteínas solubles.',
    'finishedBaitEffects.summary': 'Cebos oscuros y sabrosos con olor a carne.',
    'limitations[0]': 'Su grasa se oxida: consérvelo fresco y bien cerrado.',
    'limitations[1]': 'Intenso: en exceso domina el cebo.',
    'comparisons[0].summary': 'La forma hidrolizada se disuelve y exuda mucho más rápido; {{ingredient:liver_powder}} libera despacio.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Harina de cacahuete tostado parcialmente desgrasada; alrededor de un 45 por ciento de proteína y un 15 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta proteína y un sabor dulce y sabroso a fruto seco tostado.',
    'primaryFunctions[1]': 'Aporta una cantidad moderada de aceite de cacahuete.',
    'mechanisms[0].summary': 'El desgrasado parcial concentra la proteína; el tostado aporta el aroma a fruto seco tostado de las reacciones de pardeamiento.',
    'practicalUses.summary': 'Del 5 al 20 por ciento de la mezcla seca en bases de frutos secos.',
    'doughEffects.summary': 'Absorbe líquido y da una masa fina; liga moderadamente.',
    'cookingEffects.summary': 'Se afirma con el huevo; el aroma tostado se mantiene.',
    'finishedBaitEffects.summary': 'Cebos moderadamente firmes con una exudación a fruto seco tostado.',
    'limitations[0]': 'Los cacahuetes pueden llevar mohos productores de aflatoxinas: cómprela de origen apto para alimentación.',
    'limitations[1]': 'El aceite se enrancia: consérvela en fresco.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} suelta el sabor a fruto seco de inmediato; la harina da cuerpo al cebo y exuda despacio.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Concentrado de proteína de suero; soluble, dulce y muy digestible. Alrededor de un 80 por ciento de proteína.',
    'whyUseIt': '• Proteína láctea soluble y fácil de digerir\n• Ayuda a ligar y afirmar el cebo\n• Exudación láctea suave',
    'inTheDough': 'Pegajosa al principio, más firme tras reposar.',
    'duringCooking': 'Cuaja con el huevo; firme pero no gomosa.',
    'finishedBait': 'Cebos digestibles con una exudación láctea suave.',
    'watchOut': '• Sabor suave: añada otros atrayentes\n• Consérvela bien cerrada',
    'comparedWith[0].text': 'La caseína ácida endurece los cebos; el suero se disuelve y exuda.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Azúcar de glucosa en polvo.',
    'whyUseIt': '• Endulza y exuda rápido\n• Ablanda el cebo\n• Use un 1–8 % de la mezcla seca',
    'inTheDough': 'Se disuelve en los huevos; la masa queda algo pegajosa.',
    'duringCooking': 'Una parte se lava; la piel se dora un poco.',
    'finishedBait': 'Cebos dulces y más blandos.',
    'watchOut': '• Puede volver pegajosos los cebos almacenados\n• Alimenta el moho en cebos húmedos',
    'comparedWith[0].text': 'El azúcar (sacarosa) es más dulce y dora menos.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Hígado secado y molido.',
    'whyUseIt': '• Atracción intensa y sabrosa\n• Aporta proteína\n• Use un 2–10 % de la mezcla seca',
    'inTheDough': 'La masa se oscurece y queda algo grasienta.',
    'duringCooking': 'Se afirma un poco en la cocción.',
    'finishedBait': 'Cebos oscuros con olor a carne.',
    'watchOut': '• Consérvelo fresco y cerrado\n• Intenso: no se exceda',
    'comparedWith[0].text': 'El hígado hidrolizado exuda mucho más rápido.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Harina de cacahuete tostado parcialmente desgrasada, con alrededor de un 45 por ciento de proteína.',
    'whyUseIt': '• Proteína y sabor a fruto seco tostado\n• Algo de aceite de cacahuete',
    'inTheDough': 'Absorbe líquido; la masa queda fina.',
    'duringCooking': 'Se afirma con el huevo; el olor tostado se mantiene.',
    'finishedBait': 'Cebos bastante firmes con una exudación a fruto seco tostado.',
    'watchOut': '• Cómprela apta para alimentación: riesgo de moho\n• Consérvela en fresco',
    'comparedWith[0].text': 'El hidrolizado de cacahuete suelta el sabor de inmediato; la harina da cuerpo al cebo.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Sémola gruesa molida de trigo duro: sobre todo almidón con alrededor de un 12 por ciento de proteína, incluidas proteínas que forman gluten.',
    'primaryFunctions[0]': 'Da cuerpo a un mix base y una textura gruesa y abierta.',
    'primaryFunctions[1]': 'Aporta almidón que cuaja durante la cocción y ayuda a mantener unido el cebo.',
    'mechanisms[0].summary': 'Su almidón se hincha y se gelatiniza al cocer el cebo, lo que fija la piel y afirma el interior.',
    'mechanisms[1].summary': 'Las proteínas del trigo forman algo de gluten al trabajar la masa, lo que añade elasticidad y cohesión.',
    'practicalUses.summary': 'Habitual del 10 al 30 por ciento en los mix base de pasta para pájaros y de tipo pan; el grano grueso evita que la masa quede demasiado densa.',
    'doughEffects.summary': 'Las partículas gruesas absorben el líquido despacio, así que una masa recién hecha puede parecer húmeda y endurecerse tras reposar.',
    'cookingEffects.summary': 'La gelatinización del almidón durante la cocción afirma el cebo; una cocción demasiado corta deja blando el centro.',
    'finishedBaitEffects.summary': 'Los cebos cocidos son firmes, con una miga abierta que deja entrar el agua y salir los atrayentes de forma constante.',
    'limitations.summary': 'Contiene gluten y su calidad proteica es modesta: es un relleno estructural, no un atrayente.',
    'comparisons[0].summary': 'La sémola precocida ya tiene el almidón gelatinizado, por lo que liga antes en la masa y cuaja menos en la cocción.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Extracto de levadura (Brocacel): un extracto de levadura hecho para cebos, con alrededor de un 58 por ciento de proteína.',
    'primaryFunctions[0]': 'Aporta una atracción de levadura intensa y sabrosa que funciona todo el año.',
    'primaryFunctions[1]': 'Aumenta la proteína y las vitaminas del grupo B.',
    'mechanisms[0].summary': 'El extracto de levadura es el interior soluble de las células de levadura: péptidos, aminoácidos libres (sobre todo glutamato) y nucleótidos, que se disuelven casi por completo y dan una exudación sabrosa e intensa.',
    'practicalUses.summary': 'Del 1 al 5 por ciento de la mezcla seca; tal como se suministra, alrededor de un 58 por ciento de proteína y un 1 por ciento de grasa.',
    'doughEffects.summary': 'Un polvo de levadura ligero y suelto que se reparte sin grumos; oscurece un poco la masa y absorbe algo de líquido.',
    'cookingEffects.summary': 'Una parte pasa al agua de cocción.',
    'finishedBaitEffects.summary': 'Exudación sabrosa e intensa, sobre todo justo después del lance.',
    'limitations[0]': 'Higroscópico: consérvelo bien cerrado o se convierte en un bloque duro.',
    'limitations[1]': 'Parte de su nitrógeno es ácido nucleico, no proteína.',
    'comparisons[0].summary': 'El extracto genérico es el mismo tipo de producto; {{ingredient:yeast_extract_brocacel}} es una calidad de marca.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Leche entera en polvo secada por atomización; cremosa, dulce y rica en grasa láctea. Tal como se suministra, alrededor de un 26 por ciento de proteína y un 26 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta un sabor cremoso y dulce de lactosa que exuda bien.',
    'primaryFunctions[1]': 'Aporta grasa láctea que ablanda el cebo y transporta los aromas de nata.',
    'primaryFunctions[2]': 'Se dora y carameliza un poco en la cocción, con una nota de leche cocida.',
    'mechanisms[0].summary': 'Sobre todo lactosa con un 26 por ciento de proteína láctea y un 26 por ciento de grasa láctea; la lactosa y las proteínas del suero se disuelven y exudan.',
    'mechanisms[1].summary': 'La lactosa reacciona con la proteína láctea al calentarse y da el color dorado y notas de caramelo.',
    'practicalUses.summary': 'Del 5 al 20 por ciento de la mezcla seca en cebos dulces, cremosos y afrutados, donde su lactosa y su grasa láctea dan un sabor cremoso; se disuelve y exuda en lugar de dar estructura.',
    'doughEffects.summary': 'La leche entera en polvo se disuelve en los huevos y deja la masa algo pegajosa y dulce; su grasa láctea la mantiene suave.',
    'cookingEffects.summary': 'Se dora un poco y ablanda el cuajado; las cocciones largas oscurecen el cebo.',
    'finishedBaitEffects.summary': 'Cebos más blandos con una exudación dulce y cremosa. La grasa da una textura suave y rica.',
    'limitations[0]': 'La lactosa atrae humedad y la grasa envejece con el tiempo: consérvela bien cerrada y úsela fresca.',
    'limitations[1]': 'En proporciones altas ablanda el cebo y acorta su duración en el agua.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} casi no tiene grasa y tiene más proteína; la leche entera en polvo es más cremosa y da un cebo más blando.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Sémola gruesa de trigo duro, sobre todo almidón.',
    'whyUseIt': '• Da cuerpo a la mezcla\n• Ayuda a que el cebo cuaje en la cocción',
    'inTheDough': 'Absorbe el líquido despacio, así que la masa se endurece al reposar.',
    'duringCooking': 'Su almidón cuaja en la cocción y afirma el cebo. Cueza lo suficiente o el centro queda blando.',
    'finishedBait': 'Cebos firmes con un interior abierto que suelta el sabor de forma constante.',
    'watchOut': '• Contiene gluten\n• Un relleno, no un atrayente',
    'comparedWith[0].text': 'La sémola precocida liga antes en la masa y se afirma menos en la cocción.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Un extracto de levadura de marca para cebos.',
    'whyUseIt': '• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–5 % de la mezcla seca',
    'inTheDough': 'Se mezcla sin grumos y oscurece un poco la masa.',
    'duringCooking': 'Una parte se lava en la cocción.',
    'finishedBait': 'Exudación sabrosa e intensa.',
    'watchOut': '• Manténgalo cerrado: se apelmaza\n• No todo su nitrógeno es proteína',
    'comparedWith[0].text': 'El extracto de levadura genérico es del mismo tipo.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Leche entera secada por atomización; cremosa y dulce. Alrededor de un 26 por ciento de proteína y un 26 por ciento de grasa.',
    'whyUseIt': '• Sabor cremoso y dulce que exuda bien\n• Grasa láctea para una textura rica\n• Una nota de leche cocida',
    'inTheDough': 'Deja la masa algo pegajosa, suave y dulce.',
    'duringCooking': 'Se dora un poco y ablanda el cuajado.',
    'finishedBait': 'Cebos más blandos con una exudación dulce y cremosa.',
    'watchOut': '• Consérvela cerrada y fresca\n• En exceso da cebos blandos',
    'comparedWith[0].text': 'La leche desnatada en polvo es más magra; la entera es más cremosa.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: una pasta de huevo amarilla belga de marca, con miel; dulce y muy fina. Tal como se suministra, alrededor de un 17 por ciento de proteína y un 12 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta dulzor, color y una base blanda y digestible.',
    'primaryFunctions[1]': 'Se deshace con facilidad y ayuda a que el cebo libere.',
    'primaryFunctions[2]': 'Transporta bien sabores y aceites.',
    'practicalUses.summary': 'Del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros y mixtos, como bizcocho blando y aceitoso con una nota de aceite de hígado de bacalao, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.',
    'doughEffects.summary': 'El bizcocho fino de una pasta blanda con aceite de hígado de bacalao absorbe el huevo rápido y da una masa blanda y fina que se rueda bien pero liga poco, así que necesita sémola o un aglutinante al lado.',
    'finishedBaitEffects.summary': 'Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} es una pasta de huevo genérica del mismo tipo; CLO es la receta fina y dulce de miel de un fabricante.',
    'mechanisms[0].summary': 'Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.',
    'mechanisms[1].summary': 'El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.',
    'cookingEffects.summary': 'Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.',
    'limitations[0]': 'La composición varía de un producto a otro: manda la etiqueta.',
    'limitations[1]': 'En proporciones grandes da cebos blandos que se deshacen rápido.',
    'limitations[2]': 'Los azúcares y las grasas se enrancian; consérvela bien cerrada.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Pasta de color para canarios de factor rojo; rica en capsicum, picante y de un rojo intenso. Tal como se suministra, alrededor de un 15 por ciento de proteína y un 9 por ciento de grasa.',
    'primaryFunctions[0]': 'Colorea los cebos de rojo y añade una nota dulce y picante.',
    'primaryFunctions[1]': 'Se deshace con facilidad y ayuda a que el cebo libere.',
    'primaryFunctions[2]': 'Transporta bien sabores y aceites.',
    'practicalUses.summary': 'Del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros y de harina de pescado, por el color y una nota picante y dulce, junto a sémola o harina que llevan la estructura.',
    'doughEffects.summary': 'La pasta blanda de factor rojo absorbe el huevo rápido y tiñe la masa de un rojo anaranjado intenso; se rueda bien pero se desmenuza una vez seca, así que la sémola y el huevo llevan la estructura.',
    'finishedBaitEffects.summary': 'Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce, a pan y picante.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} es una pasta de bizcocho con menos capsicum.',
    'mechanisms[1].summary': 'El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.',
    'cookingEffects.summary': 'Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.',
    'limitations[0]': 'La composición varía de un producto a otro: manda la etiqueta.',
    'limitations[1]': 'En proporciones grandes da cebos blandos que se deshacen rápido.',
    'limitations[2]': 'Los azúcares y las grasas se enrancian; consérvela bien cerrada.',
    'mechanisms[0].summary': 'Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan. El pimentón o el capsicum dan el color rojo y el picante.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Una pasta de huevo amarilla belga de marca, con miel. Alrededor de un 17 por ciento de proteína.',
    'whyUseIt': '• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites',
    'inTheDough': 'Absorbe el huevo rápido y se rueda bien, pero liga poco.',
    'finishedBait': 'Cebos más blandos que se deshacen con facilidad.',
    'comparedWith[0].text': 'La pasta de huevo fina es el tipo genérico.',
    'duringCooking': 'Aporta poco cuajado; el huevo hace el trabajo.',
    'watchOut': '• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Pasta de color para canarios de factor rojo. Alrededor de un 15 por ciento de proteína.',
    'whyUseIt': '• Color rojo y dulzor picante\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites',
    'inTheDough': 'Absorbe el huevo y tiñe la masa de rojo anaranjado; liga poco.',
    'finishedBait': 'Cebos más blandos que se deshacen con facilidad, con una exudación roja y picante.',
    'comparedWith[0].text': 'La pasta roja para pájaros tiene menos capsicum.',
    'duringCooking': 'Aporta poco cuajado; el huevo hace el trabajo.',
    'watchOut': '• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Harina de pescado noruega secada a baja temperatura, clasificada con una digestibilidad proteica del 94 por ciento; la calidad premium de las harinas de pescado para cebos. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 11 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta a un mix base proteína animal concentrada (70 por ciento) de alto valor nutritivo.',
    'primaryFunctions[1]': 'Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden pronto a asociar con comida.',
    'primaryFunctions[2]': 'Aporta aceite de pescado (11 por ciento), que añade energía y un rastro aceitoso que se extiende despacio.',
    'mechanisms[0].summary': 'Alrededor de un 70 por ciento de proteína y un 11 por ciento de aceite de pescado; casi todo el resto son minerales óseos. La proteína se coció y secó en el proceso, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.',
    'mechanisms[1].summary': 'Los aminoácidos libres, nucleótidos, betaína y pequeños péptidos que quedan del pescado crudo salen despacio del cebo; las mezclas de estos compuestos son las que estimulan la alimentación de los peces.',
    'mechanisms[2].summary': 'El secado a baja temperatura limita el daño por calor y la oxidación de la proteína, por lo que es más digestible que en las calidades estándar secadas al vapor.',
    'practicalUses.summary': 'Del 5 al 40 por ciento de la mezcla seca como núcleo marino de un cebo de cebado premium; al secarse a baja temperatura conserva más aminoácidos libres que una harina estándar, por lo que encaja en campañas largas en las que los peces deben seguir encontrando valor nutritivo.',
    'doughEffects.summary': 'La harina fina secada a baja temperatura absorbe el huevo de forma constante y da una masa firme, algo aceitosa, que se rueda limpia; a partir de una cuarta parte de la mezcla necesita sémola y huevo al lado para mantenerse.',
    'cookingEffects.summary': 'Cuaja poco por sí misma: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.',
    'finishedBaitEffects.summary': 'Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta cuanto más tiempo pasa el cebo en el agua. El aceite deja una mancha en agua templada pero frena la liberación en agua fría.',
    'limitations[0]': 'El aceite de pescado se oxida al contacto con el aire: consérvela fresca y bien cerrada y descarte el género que huela a rancio.',
    'limitations[1]': 'Los lotes varían en frescura, proteína y aceite: mandan el análisis del proveedor y el olor, no el nombre.',
    'limitations[2]': 'Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y mantenerse.',
    'limitations[3]': 'Las harinas aceitosas liberan más despacio en agua fría; use menos en invierno.',
    'comparisons[0].summary': 'La {{ingredient:fishmeal}} estándar se seca al vapor a mayor temperatura y es menos digestible y más variable; la LT94 cuesta más pero da una base marina más limpia y digestible.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Harina de krill entero, una proteína marina con aminoácidos libres y color rosa natural. Tal como se suministra, alrededor de un 58 por ciento de proteína y un 12 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta una atracción natural e intensa de crustáceo, rica en aminoácidos libres.',
    'primaryFunctions[1]': 'Aporta proteína marina (58 por ciento) y aceite rico en ácidos grasos omega-3.',
    'primaryFunctions[2]': 'Colorea los cebos de rosa a naranja gracias a su astaxantina natural.',
    'mechanisms[0].summary': 'El krill contiene cantidades inusualmente altas de aminoácidos libres como glicina, alanina y prolina, junto con betaína y nucleótidos, que salen del cebo y estimulan la alimentación.',
    'mechanisms[1].summary': 'Alrededor de un 58 por ciento de proteína y un 12 por ciento de aceite, en buena parte como fosfolípidos, además de quitina del exoesqueleto y el carotenoide rojo astaxantina.',
    'mechanisms[2].summary': 'Su aceite poliinsaturado se oxida con facilidad en cuanto se abre el envase; la astaxantina solo lo frena en parte.',
    'practicalUses.summary': 'Del 2 al 20 por ciento de la mezcla seca; unos pocos por ciento ya dan una señal de krill, y proporciones mayores añaden color de astaxantina y valor nutritivo al precio de una harina de krill.',
    'doughEffects.summary': 'La harina rosa gruesa absorbe el líquido despacio: la masa parece seca al principio y se afirma al reposar, y los finos del caparazón dan una textura algo arenosa y abierta.',
    'cookingEffects.summary': 'El color y la mayor parte del olor resisten la cocción; algunos aminoácidos solubles pasan al agua.',
    'finishedBaitEffects.summary': 'Cebos de rosa a naranja que dan una fuerte señal de crustáceo tanto en agua templada como fría.',
    'limitations[0]': 'El aceite se enrancia rápido una vez abierto: compre poca cantidad y consérvela cerrada y fresca.',
    'limitations[1]': 'El caparazón rico en flúor y la quitina limitan la cantidad razonable; es una proteína rica en atrayentes, no una base de volumen.',
    'limitations[2]': 'Cara en comparación con la harina de pescado.',
    'comparisons[0].summary': 'La {{ingredient:fishmeal}} da más proteína de volumen por el dinero; la harina de krill da muchos más aminoácidos libres y color con una proporción menor.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Harina de pescado noruega premium secada a baja temperatura. Alrededor de un 70 por ciento de proteína y un 11 por ciento de grasa.',
    'whyUseIt': '• Mucha proteína de calidad\n• Olor y sabor sabrosos a pescado\n• Aceite de pescado para energía y un rastro aceitoso',
    'inTheDough': 'Absorbe el huevo de forma constante y se rueda limpia; necesita harina y huevo para mantenerse.',
    'duringCooking': 'Cuaja poco por sí misma; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.',
    'finishedBait': 'Cebos firmes que exudan sabor a pescado durante mucho tiempo. Deja una mancha aceitosa en agua templada.',
    'watchOut': '• Consérvela fresca y cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y los datos del proveedor\n• Necesita huevo o aglutinantes para mantenerse\n• Use menos en agua fría',
    'comparedWith[0].text': 'La harina de pescado normal es más barata y variable; la LT94 se seca con más cuidado y se digiere mejor.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Harina de krill entero, con aminoácidos libres y un color rosa natural. Alrededor de un 58 por ciento de proteína y un 12 por ciento de grasa.',
    'whyUseIt': '• Fuerte atracción natural de marisco\n• Proteína marina y aceite omega-3\n• Color rosa natural',
    'inTheDough': 'Parece seca al principio y se afirma al reposar; algo arenosa.',
    'duringCooking': 'El color y el olor resisten la cocción; algo de sabor pasa al agua.',
    'finishedBait': 'Cebos rosados con una fuerte atracción de marisco, en agua templada y fría.',
    'watchOut': '• Se enrancia rápido una vez abierta\n• Una proteína atrayente, no una base de volumen\n• Cuesta más que la harina de pescado',
    'comparedWith[0].text': 'La harina de pescado es la proteína de volumen más barata; el krill aporta más atracción y color con menos cantidad.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Sorbato potásico (E202): la sal potásica hidrosoluble del ácido sórbico, un inhibidor de mohos y levaduras.',
    'primaryFunctions[0]': 'Frena el crecimiento de mohos y levaduras en cebos de larga conservación.',
    'primaryFunctions[1]': 'Actúa junto con humectantes y un pH ligeramente ácido en un sistema de conservación.',
    'mechanisms[0].summary': 'El ácido sórbico no disociado (pKa de unos 4,8) atraviesa las membranas de mohos y levaduras y altera su metabolismo; cuanto más bajo es el pH, más hay en esa forma activa, y por encima de un pH de unos 6,5 pierde casi todo su efecto.',
    'practicalUses.summary': 'Del 0,1 al 0,3 por ciento de la mezcla seca, disuelto en los huevos o los líquidos; junto con glicerina o propylene_glycol y un poco de {{ingredient:citric_acid}} para bajar el pH; funciona mejor por debajo de un pH de unos 6.',
    'doughEffects.summary': 'Se disuelve con facilidad y a estas dosis no tiene un efecto apreciable en la masa.',
    'cookingEffects.summary': 'Resiste una cocción normal.',
    'finishedBaitEffects.summary': 'Los cebos húmedos guardados cerrados duran mucho más antes de que aparezca moho; el efecto es débil en un cebo neutro.',
    'limitations[0]': 'Necesita un cebo ligeramente ácido: en un cebo neutro a base de huevo se pierde buena parte del efecto.',
    'limitations[1]': 'No salva un cebo húmedo guardado en caliente y abierto; la actividad de agua y la higiene siguen decidiendo.',
    'limitations[2]': 'Por encima de la dosis de la etiqueta añade un sabor extraño sin mucha más protección.',
    'comparisons[0].summary': 'El benzoato sódico necesita un cebo más ácido (por debajo de un pH de unos 4,5) y es más fuerte contra las levaduras; {{ingredient:potassium_sorbate}} sigue actuando hasta un pH de unos 6 y es más fuerte contra los mohos.',
    'comparisons[1].summary': 'El propionato cálcico es el inhibidor de mohos de panadería; el sorbato también frena las levaduras.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Harina de soja entera tratada térmicamente; proteína vegetal dulce y rica en grasa. Tal como se suministra, alrededor de un 37 por ciento de proteína y un 20 por ciento de grasa.',
    'primaryFunctions[0]': 'Aporta proteína vegetal (37 por ciento) con el mejor equilibrio de aminoácidos de las legumbres comunes.',
    'primaryFunctions[1]': 'Aporta aceite de soja para energía y un sabor rico, dulce y a fruto seco.',
    'primaryFunctions[2]': 'Liga moderadamente y absorbe bien el agua.',
    'mechanisms[0].summary': 'La proteína de soja es rica en lisina pero limitada en metionina; el aceite se queda en la harina.',
    'mechanisms[1].summary': 'La soja cruda contiene inhibidores de tripsina y un sabor verde a legumbre; el tratamiento térmico en la fabricación desactiva la mayoría de los inhibidores y endulza el sabor.',
    'practicalUses.summary': 'Del 5 al 25 por ciento de la mezcla seca, casi siempre junto a una parte igual de sémola en la clásica base mitad y mitad: la soja aporta proteína y grasa; la sémola, la estructura.',
    'doughEffects.summary': 'Su grasa mantiene la masa suave y flexible; absorbe bien el huevo y se rueda bien, aunque en cantidad deja la pasta quebradiza y blanda.',
    'cookingEffects.summary': 'Se afirma con el huevo en la cocción.',
    'finishedBaitEffects.summary': 'Cebos moderadamente firmes con una exudación dulce a fruto seco y legumbre y un poco de aceite.',
    'limitations[0]': 'Pobre en metionina: combínela con proteína animal.',
    'limitations[1]': 'El aceite envejece con el tiempo: consérvela en fresco.',
    'limitations[2]': 'En proporciones grandes da cebos densos y pesados.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} se tuesta más para un sabor más a fruto seco; por lo demás son iguales.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Maíz entero molido fino; un soporte suave y dulce. Tal como se suministra, alrededor de un 7 por ciento de proteína y un 3 por ciento de grasa.',
    'primaryFunctions[0]': 'Sirve de soporte a los demás ingredientes como base de volumen económica.',
    'primaryFunctions[1]': 'Hace que la masa se ruede fácil y limpia.',
    'primaryFunctions[2]': 'Liga moderadamente cuando el almidón cuaja en la cocción.',
    'mechanisms[0].summary': 'Los gránulos de almidón se hinchan y gelatinizan durante la cocción, fijando la piel y afirmando el interior a medida que el cebo se enfría.',
    'practicalUses.summary': 'Del 3 al 40 por ciento de la mezcla seca como soporte; por debajo de la mitad de la mezcla, ya que aporta poca nutrición o atracción.',
    'doughEffects.summary': 'La harina fina absorbe bien el huevo y alisa la masa; sin gluten da cuerpo pero no elasticidad, así que se apoya en la sémola o el huevo para mantenerse.',
    'cookingEffects.summary': 'El almidón cuaja en la cocción y afirma el cebo; las cocciones cortas dejan blando el centro.',
    'finishedBaitEffects.summary': 'Cebos firmes de textura fina que se deshacen de forma constante y llevan los atrayentes añadidos.',
    'limitations[0]': 'Pobre en proteína y atracción: un soporte, no una señal de alimento.',
    'limitations[1]': 'En proporciones grandes da cebos pesados y densos que se deshacen despacio.',
    'comparisons[0].summary': 'La {{ingredient:corn_flour}} es almidón de maíz puro y liga mucho más; la harina de maíz es el grano entero, más suave al ligar y más dulce.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Un conservante alimentario común que frena mohos y levaduras.',
    'whyUseIt': '• Ayuda a que los cebos de larga conservación no se enmohezcan\n• Funciona con glicerina y un poco de ácido\n• Use un 0,1–0,3 % de la mezcla seca',
    'inTheDough': 'Se disuelve en los huevos y no cambia la masa.',
    'duringCooking': 'Resiste la cocción.',
    'finishedBait': 'Los cebos cerrados duran más sin moho.',
    'watchOut': '• Funciona mejor si el cebo es algo ácido\n• No arregla cebos guardados húmedos y en caliente\n• Más de la dosis de la etiqueta solo añade mal sabor',
    'comparedWith[0].text': 'El benzoato sódico necesita un cebo más ácido y va mejor contra las levaduras; el sorbato, contra el moho.',
    'comparedWith[1].text': 'El propionato cálcico frena sobre todo el moho; el sorbato también las levaduras.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Harina de soja entera tratada térmicamente. Alrededor de un 37 por ciento de proteína y un 20 por ciento de grasa.',
    'whyUseIt': '• Proteína vegetal económica\n• Aceite de soja y un sabor rico a fruto seco\n• Liga moderadamente',
    'inTheDough': 'Mantiene la masa suave y flexible; en exceso la ablanda.',
    'duringCooking': 'Se afirma con el huevo.',
    'finishedBait': 'Cebos moderadamente firmes con una exudación dulce a fruto seco.',
    'watchOut': '• Combínela con proteína animal\n• Consérvela en fresco: el aceite envejece\n• En mucha cantidad da cebos densos',
    'comparedWith[0].text': 'La harina de soja tostada se tuesta para un sabor más a fruto seco.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Maíz entero molido fino; suave y dulce.',
    'whyUseIt': '• Volumen barato que lleva todo lo demás\n• Se rueda con facilidad\n• Liga moderadamente una vez cocida',
    'inTheDough': 'Alisa la masa; necesita sémola o huevo para mantenerse.',
    'duringCooking': 'Cuaja en la cocción y afirma el cebo; cueza lo suficiente o el centro queda blando.',
    'finishedBait': 'Cebos firmes de textura fina que llevan sus sabores.',
    'watchOut': '• Un soporte, no un atrayente\n• En exceso da cebos pesados',
    'comparedWith[0].text': 'La maicena es almidón puro y liga más.',
}
