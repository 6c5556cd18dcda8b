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

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfamo K: un edulcorante intenso en forma de sal potásica, unas 200 veces más dulce que el azúcar, muy soluble y estable al calor.",
    "primaryFunctions[0]": "Endulza el cebo de forma intensa (unas 200 veces más que el azúcar) sin aportar volumen.",
    "primaryFunctions[1]": "Redondea los sabores dulces y afrutados.",
    "mechanisms[0].summary": "Los edulcorantes intensos actúan sobre los receptores del sabor dulce a concentraciones mínimas, de modo que endulzan sin aportar volumen; no se sabe con certeza con qué fuerza responde la carpa a los edulcorantes pensados para las personas.",
    "practicalUses.summary": "Del 0,05 al 0,3 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "Resiste una cocción normal.",
    "finishedBaitEffects.summary": "Un sabor dulce que sale del cebo con la fracción soluble.",
    "limitations[0]": "Una sobredosis deja un regusto amargo o metálico.",
    "limitations[1]": "Pese con precisión las cantidades pequeñas; un poco de más ya se nota.",
    "comparisons[0].summary": "La sucralosa es unas tres veces más potente y de sabor más limpio; {{ingredient:acesulfame_k}} amarga antes.",
}

PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfamo K: un edulcorante muy potente.",
    "whyUseIt": "• Endulza mucho (unas 200 veces más que el azúcar)\n• Redondea los sabores afrutados y dulces\n• Use un 0,05–0,3 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exudación dulce desde el cebo.",
    "watchOut": "• En exceso sabe amargo\n• Péselo con cuidado",
    "comparedWith[0].text": "La sucralosa es más potente y de sabor más limpio.",
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Proteína láctea precipitada de la leche desnatada con ácido, lavada y secada; alrededor de un 85 a 90 por ciento de proteína, casi sin grasa ni lactosa.",
    "primaryFunctions[0]": "Aumenta la proteína de un mix base aportando muy poca grasa.",
    "primaryFunctions[1]": "Da cuerpo y firmeza al cebo cocido.",
    "primaryFunctions[2]": "Sirve de proteína de volumen neutra y de lenta disgregación en las mezclas de proteína láctea.",
    "mechanisms[0].summary": "En su forma ácida la caseína no se disuelve al pH de una masa de cebo; solo liga cuando sus partículas hinchadas se compactan en una masa densa, no como un pegamento.",
    "mechanisms[1].summary": "Las partículas toman agua de los huevos y se hinchan; bien compactadas y sujetas por el huevo cuajado, dan un cebo denso y firme. La caseína en sí no cuaja con el calor como la clara de huevo.",
    "practicalUses.summary": "Se usa alrededor del 5 al 30 por ciento de la mezcla seca en bases de proteína láctea, normalmente junto a un caseinato soluble o suero que aporte la atracción que le falta. Las calidades finas se mezclan y se ruedan mejor que las gruesas.",
    "doughEffects.summary": "Absorbe el líquido despacio: una masa rica en caseína ácida parece seca al principio y se afirma al reposar, así que juzgue el líquido tras unos minutos de reposo.",
    "cookingEffects.summary": "La cocción cuaja el huevo alrededor de las partículas de caseína y da una piel firme y gomosa; las cocciones largas endurecen mucho el cebo.",
    "finishedBaitEffects.summary": "Cebos duros y duraderos que resisten a los peces pequeños y se deshacen despacio; por sí sola suelta poco sabor al agua.",
    "limitations[0]": "En proporciones altas da cebos muy duros que se deshacen despacio.",
    "limitations[1]": "Insípida por sí misma: no aporta atracción propia.",
    "limitations[2]": "Las calidades difieren en granulometría y proteína; manda la ficha técnica del proveedor.",
    "comparisons[0].summary": "El caseinato sódico es la forma neutralizada y soluble en agua de la caseína: es pegajoso, liga y exuda, mientras que {{ingredient:acid_casein}} sigue insoluble y firme.",
    "comparisons[0].note": "Cambiar una por otro cambia el ligado y la dureza, no solo la proteína.",
    "comparisons[1].summary": "Las bases de proteína láctea se diferencian sobre todo en cuánta proteína se disuelve: los caseinatos se disuelven y ligan, mientras que acid_casein y rennet_casein siguen insolubles y dan firmeza.",
}

PLAIN["acid_casein"] = {
    "whatIsIt": "Una proteína láctea en polvo que se obtiene cuajando leche desnatada con ácido. Casi toda es proteína, casi sin grasa.",
    "whyUseIt": "• Aumenta la proteína de un mix base\n• Hace los cebos más firmes y duraderos\n• Volumen neutro para mezclas de proteína láctea",
    "inTheDough": "Absorbe el líquido despacio. Deje reposar la masa unos minutos antes de añadir más líquido.",
    "duringCooking": "El huevo que la rodea cuaja firme y gomoso en la cocción. Cuanto más larga la cocción, más duro el cebo.",
    "finishedBait": "Cebos duros y duraderos que a los peces pequeños les cuesta romper. Por sí solos sueltan poco sabor.",
    "watchOut": "• En exceso da cebos duros como piedras\n• Añada atrayentes: apenas tiene sabor propio",
    "comparedWith[0].text": "El caseinato sódico se disuelve y pega la masa; la caseína ácida sigue granulosa y la afirma.",
}

TECHNICAL["agar_agar"] = {
    "identity.shortDefinition": "Agar: un gelificante de algas que forma geles firmes que mantienen la forma en agua templada.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Se afirma a medida que el cebo se enfría tras la cocción.",
    "mechanisms[0].summary": "El agar solo se disuelve cerca de la ebullición, forma un gel firme al enfriarse a unos 35 a 40 grados Celsius y solo vuelve a fundirse por encima de unos 85 grados, de modo que el gel aguanta el agua templada.",
    "practicalUses.summary": "Se usa del 0,3 al 2 por ciento de la mezcla seca, repartido entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "En la masa fría el agar hace poco; solo se disuelve cerca de la ebullición y cuaja al enfriarse el cebo, así que su firmeza se nota después de la cocción.",
    "cookingEffects.summary": "Se afirma a medida que el cebo se enfría tras la cocción.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "{{ingredient:gelatin}} también gelifica al enfriarse, pero se funde cerca de la temperatura corporal; el gel de agar sigue firme en agua templada.",
}

PLAIN["agar_agar"] = {
    "whatIsIt": "Un gelificante de algas rojas.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Se afirma al enfriarse el cebo",
    "inTheDough": "En la masa cruda hace poco; cuaja al enfriarse el cebo.",
    "duringCooking": "Se afirma al enfriarse el cebo.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "La gelatina se funde en agua templada; el agar sigue firme.",
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Polvo Airball: microesferas de polímero expandido ultraligeras molidas en polvo para una gran flotabilidad.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Da flotabilidad con microesferas de polímero expandido.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las microesferas expandidas son sobre todo aire dentro de finas paredes de polímero y casi no absorben agua.",
    "practicalUses.summary": "Del 2 al 10 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Las partículas huecas no absorben líquido y dejan la pasta ligera y seca; amase con suavidad, porque al trabajarla con fuerza se aplastan algunas.",
    "cookingEffects.summary": "Una cocción normal no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "El polímero y su resistencia al calor dependen del producto.",
    "limitations[1]": "Inerte: sin valor nutritivo ni atracción; resérvelo para cebos de anzuelo.",
    "comparisons[0].summary": "El corcho es natural y absorbe agua poco a poco; {{ingredient:airball_powder}} flota más y se mantiene seco.",
}

PLAIN["airball_powder"] = {
    "whatIsIt": "Polvo de plástico expandido muy ligero.",
    "whyUseIt": "• Hace flotar los cebos de anzuelo\n• Flotabilidad gracias a microesferas de polímero expandido\n• Use un 2–10 % de la mezcla seca",
    "inTheDough": "Ligero y seco; amase con suavidad para no aplastar las partículas.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Los productos varían\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El corcho es natural pero flota menos.",
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanina: un único aminoácido libre en forma de polvo cristalino puro; muy soluble, unos 165 g/l; de sabor dulce.",
    "primaryFunctions[0]": "Actúa como uno de los estimulantes alimentarios aminoácidos más potentes para la carpa.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; a menudo combinada con glicina y {{ingredient:l_proline}} en cebos dulces y de pescado.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Una sobredosis no aporta nada y puede dejar el cebo de sabor plano.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La glicina es más barata y también dulce; {{ingredient:alanine}} suele considerarse el estimulante más potente.",
}

PLAIN["alanine"] = {
    "whatIsIt": "L-alanina: un aminoácido puro en polvo.",
    "whyUseIt": "• Actúa como uno de los estimulantes alimentarios aminoácidos más potentes para la carpa\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Más no es mejor\n• No cuenta como proteína",
    "comparedWith[0].text": "La glicina es más barata; la alanina suele ser el estimulante más potente.",
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Aminoácidos libres y betaínas extraídos de algas.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor marino y verde.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} es el extracto completo de kelp con minerales; el extracto aminoácido se concentra en aminoácidos y betaínas.",
}

PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Aminoácidos libres y betaínas extraídos de algas.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil marino y verde",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El kelp líquido es el extracto más completo.",
}

TECHNICAL["almond_flavour"] = {
    "identity.shortDefinition": "Aroma de almendra: un aroma concentrado de almendra estilo mazapán.",
    "primaryFunctions[0]": "Da al cebo un olor cálido y duradero a fruto seco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas de fruto seco y de tostado proceden en gran parte de pirazinas y compuestos afines que se forman al tostar; son bastante estables al calor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con cereza y nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de avellana es tostado; {{ingredient:almond_flavour}} es mazapán dulce (benzaldehído).",
}

PLAIN["almond_flavour"] = {
    "whatIsIt": "Un aroma de almendra tipo mazapán, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cálido y duradero a fruto seco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• La nota de mazapán es intensa",
    "comparedWith[0].text": "El de avellana es tostado.",
}

TECHNICAL["almond_flour"] = {
    "identity.shortDefinition": "Almendras peladas molidas finas; dulces, ricas y grasas. Tal como se suministra, alrededor de un 21 por ciento de proteína y un 50 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a almendra y aceite de fruto seco que salen despacio.",
    "primaryFunctions[1]": "Aporta energía y una textura rica y suave.",
    "primaryFunctions[2]": "Va bien en bases de frutos secos y dulces.",
    "mechanisms[0].summary": "Alrededor de un 50 por ciento de aceite de fruto seco retenido en las almendras molidas; el calor y la cocción liberan una parte, que lleva el aroma liposoluble al agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Deja la masa rica, suave y algo grasienta; liga poco.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce a almendra.",
    "limitations[0]": "Se enrancia con el tiempo: cómprela fresca y consérvela en fresco y bien cerrada.",
    "limitations[1]": "En proporciones altas da cebos grasientos y blandos.",
    "limitations[2]": "Cara en comparación con las harinas de semillas.",
    "comparisons[0].summary": "{{ingredient:almond_meal}} se muele con la piel y es más gruesa.",
}

PLAIN["almond_flour"] = {
    "whatIsIt": "Almendras peladas molidas finas. Alrededor de un 50 por ciento de grasa.",
    "whyUseIt": "• Sabor dulce a almendra y aceite de fruto seco\n• Energía y una textura rica\n• Va bien en cebos de frutos secos y dulces",
    "inTheDough": "Deja la masa rica y algo grasienta; liga poco.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación dulce a almendra.",
    "watchOut": "• Se enrancia: consérvela en fresco y bien cerrada\n• En exceso da cebos grasientos\n• Es cara",
    "comparedWith[0].text": "La almendra triturada es más gruesa, con piel.",
}

TECHNICAL["almond_meal"] = {
    "identity.shortDefinition": "Almendras enteras molidas con la piel; gruesas y grasas. Tal como se suministra, alrededor de un 21 por ciento de proteína y un 50 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a almendra y aceite de fruto seco que salen despacio.",
    "primaryFunctions[1]": "Aporta energía y una textura rica y suave.",
    "primaryFunctions[2]": "Va bien en bases de frutos secos y dulces.",
    "mechanisms[0].summary": "Alrededor de un 50 por ciento de aceite de fruto seco retenido en las almendras molidas; el calor y la cocción liberan una parte, que lleva el aroma liposoluble al agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Deja la masa rica, suave y algo grasienta; liga poco y las partículas gruesas abren la textura.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce a almendra.",
    "limitations[0]": "Se enrancia con el tiempo: cómprela fresca y consérvela en fresco y bien cerrada.",
    "limitations[1]": "En proporciones altas da cebos grasientos y blandos.",
    "limitations[2]": "Cara en comparación con las harinas de semillas.",
    "comparisons[0].summary": "{{ingredient:almond_flour}} está pelada y es más fina, y da una masa más lisa.",
}

PLAIN["almond_meal"] = {
    "whatIsIt": "Almendras enteras molidas con la piel. Alrededor de un 50 por ciento de grasa.",
    "whyUseIt": "• Sabor dulce a almendra y aceite de fruto seco\n• Energía y una textura rica\n• Va bien en cebos de frutos secos y dulces",
    "inTheDough": "Deja la masa rica y algo grasienta; liga poco.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación dulce a almendra.",
    "watchOut": "• Se enrancia: consérvela en fresco y bien cerrada\n• En exceso da cebos grasientos\n• Es cara",
    "comparedWith[0].text": "La harina de almendra es más fina y lisa.",
}

TECHNICAL["amino_liquid_compounds"] = {
    "identity.shortDefinition": "Compuesto líquido de aminoácidos libres, vitaminas y azúcares; la receta exacta varía según el producto.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor aminoácido general.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, batido con los huevos o como glug; en el extremo bajo redondea el sabor del cebo, en el alto se convierte en un atrayente principal.",
    "doughEffects.summary": "Dosificado por mililitros, desaparece en los huevos; sus azúcares vuelven la masa un poco más pegajosa, pero el agua para rodar no necesita cambios.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} es un conocido compuesto de marca de este tipo.",
}

PLAIN["amino_liquid_compounds"] = {
    "whatIsIt": "Un compuesto líquido de aminoácidos libres, vitaminas y azúcares.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil aminoácido general",
    "inTheDough": "Unos ml en los huevos; la masa no cambia.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "Minamino es un conocido compuesto de marca de este tipo.",
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Péptidos solubles y aminoácidos libres en forma líquida; tal como se suministra, alrededor de un 15 por ciento de proteína.",
    "primaryFunctions[0]": "Exuda péptidos y aminoácidos libres con rapidez.",
    "primaryFunctions[1]": "Refuerza los remojos, los glugs y la pasta.",
    "mechanisms[0].summary": "Los péptidos y aminoácidos libres disueltos se difunden fuera del cebo y actúan como estimulantes del gusto.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer.",
    "finishedBaitEffects.summary": "Cebos con una exudación rápida que se apaga en unas horas.",
    "limitations[0]": "No se indican el origen ni la composición; dosifique según la etiqueta.",
    "limitations[1]": "En exceso ablanda la masa.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} tiene un origen de pescado declarado; el de este líquido no se indica.",
}

PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Péptidos y aminoácidos libres en líquido.",
    "whyUseIt": "• Exudación rápida de péptidos y aminoácidos\n• Para remojos, glugs y pasta",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida que se apaga en unas horas.",
    "watchOut": "• Origen no indicado: dosifique según la etiqueta\n• En exceso ablanda la masa",
    "comparedWith[0].text": "El hidrolizado de proteína de pescado tiene un origen de pescado declarado.",
}

TECHNICAL["aminol_powder"] = {
    "identity.shortDefinition": "Aminol en polvo: un potenciador del sabor en polvo de marca, con aminoácidos libres y vitaminas.",
    "primaryFunctions[0]": "Aporta una mezcla de aminoácidos libres y vitaminas.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; los aminoácidos libres son los principales activos.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "Los aminoácidos sueltos como {{ingredient:glycine}} son cantidades conocidas; {{ingredient:aminol_powder}} es una mezcla ya hecha.",
}

PLAIN["aminol_powder"] = {
    "whatIsIt": "Un polvo de marca de aminoácidos y vitaminas.",
    "whyUseIt": "• Aporta una mezcla de aminoácidos libres y vitaminas.\n• Suelta sabor rápido\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "Un aminoácido suelto es una cantidad conocida.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "Harina de pescado de anchoa entera secada al vapor, la especie detrás de la mayor parte de la harina para piensos de Sudamérica. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (65 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 65 por ciento de proteína y un 9 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} es sobre todo harina de anchoa vendida por su origen; las dos se comportan igual y la calidad del proveedor importa más que el nombre.",
}

PLAIN["anchovy_meal"] = {
    "whatIsIt": "Harina de pescado hecha de anchoa entera. Alrededor de un 65 por ciento de proteína y un 9 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado peruana también suele ser harina de anchoa; elija por calidad y frescura.",
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Aceite de anchoa: aceite de anchoa crudo; penetrante y rico en omega-3.",
    "primaryFunctions[0]": "Aporta un aroma penetrante a pescado y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "El aceite crudo se estropea antes.",
    "comparisons[0].summary": "El aceite de pescado refinado es más suave; el {{ingredient:anchovy_oil}} crudo es más penetrante.",
}

PLAIN["anchovy_oil"] = {
    "whatIsIt": "Aceite crudo de anchoa.",
    "whyUseIt": "• Aporta un aroma penetrante a pescado\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Crudo: se estropea antes",
    "comparedWith[0].text": "El aceite de pescado es más suave.",
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Aroma de anís: un aroma concentrado de anís con una marcada nota de regaliz.",
    "primaryFunctions[0]": "Da al cebo una nota especiada cálida y persistente.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas especiadas proceden de compuestos de aceites esenciales como el anetol y el eugenol y de extractos de tipo capsaicinoide o piperina, que son liposolubles y persistentes.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Un clásico en cebos dulces y especiados.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El anís estrellado en polvo es la especia entera; {{ingredient:aniseed_flavour}} es un líquido concentrado.",
}

PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Un aroma de anís que recuerda al regaliz, en concentrado líquido.",
    "whyUseIt": "• Da al cebo una nota especiada cálida y persistente\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Muy intenso: use poco",
    "comparedWith[0].text": "El anís estrellado es la especia entera.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Harina de krill antártico entero (Euphausia superba), la calidad superior de krill. Tal como se suministra, alrededor de un 60 por ciento de proteína y un 14 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una atracción natural e intensa de crustáceo, rica en aminoácidos libres.",
    "primaryFunctions[1]": "Aporta proteína marina (60 por ciento) y aceite rico en ácidos grasos omega-3.",
    "primaryFunctions[2]": "Colorea los cebos de rosa a naranja gracias a su astaxantina natural.",
    "mechanisms[0].summary": "El krill contiene cantidades inusualmente altas de aminoácidos libres como glicina, alanina y prolina, junto con betaína y nucleótidos, que salen del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 60 por ciento de proteína y un 14 por ciento de aceite, buena parte en forma de fosfolípidos, además de quitina del exoesqueleto y del carotenoide rojo astaxantina.",
    "mechanisms[2].summary": "Su aceite poliinsaturado se oxida con facilidad en cuanto se abre el envase; la astaxantina solo lo frena en parte.",
    "practicalUses.summary": "Se usa del 2 al 20 por ciento de la mezcla seca para reforzar bases de harina de pescado y de marisco; a menudo se combina con otras harinas marinas en lugar de usarse como única proteína.",
    "doughEffects.summary": "Una harina fina y algo fibrosa que absorbe una cantidad moderada de líquido y liga solo moderadamente; tiñe la pasta de rosa y huele mucho.",
    "cookingEffects.summary": "El color y la mayor parte del olor resisten la cocción; algunos aminoácidos solubles pasan al agua.",
    "finishedBaitEffects.summary": "Cebos de rosa a naranja que dan una fuerte señal de crustáceo tanto en agua templada como fría.",
    "limitations[0]": "El aceite se enrancia rápido una vez abierto: compre poca cantidad y consérvela cerrada y fresca.",
    "limitations[1]": "El caparazón rico en flúor y la quitina limitan la cantidad razonable; es una proteína rica en atrayentes, no una base de volumen.",
    "limitations[2]": "Cara en comparación con la harina de pescado.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} es la harina general de krill entero, con algo menos de proteína y aceite; la calidad antártica es el producto superior, mejor especificado.",
}

PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Harina de krill antártico entero, rica en aminoácidos libres y en astaxantina rosa. Alrededor de un 60 por ciento de proteína y un 14 por ciento de grasa.",
    "whyUseIt": "• Fuerte atracción natural de marisco\n• Proteína marina y aceite omega-3\n• Color rosa natural",
    "inTheDough": "Absorbe una cantidad moderada de líquido y liga solo un poco. Tiñe la masa de rosa.",
    "duringCooking": "El color y el olor resisten la cocción; algo de sabor pasa al agua.",
    "finishedBait": "Cebos rosados con una fuerte atracción de marisco, en agua templada y fría.",
    "watchOut": "• Se enrancia rápido una vez abierta\n• Una proteína atrayente, no una base de volumen\n• Cuesta más que la harina de pescado",
    "comparedWith[0].text": "La harina de krill es la calidad general; esta es la más rica y mejor especificada.",
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Aroma de manzana: un aroma concentrado de manzana verde fresca.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Ligero y fresco; va bien en cebos de verano.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El pear drop es más dulce y más a éster; {{ingredient:apple_flavour}} es más fresco y más verde.",
}

PLAIN["apple_flavour"] = {
    "whatIsIt": "Un aroma de manzana verde fresca, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de pera es más dulce.",
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Almidón fino de arrurruz; liga de forma brillante y elástica a baja temperatura.",
    "primaryFunctions[0]": "Liga el cebo una vez gelatinizado en la cocción.",
    "primaryFunctions[1]": "Da una piel lisa y cerrada.",
    "mechanisms[0].summary": "El almidón de arrurruz gelatiniza a menor temperatura que los almidones de cereal y da un gel brillante y más blando.",
    "practicalUses.summary": "Se usa del 2 al 10 por ciento de la mezcla seca como aglutinante.",
    "doughEffects.summary": "Tacto sedoso; empieza a ligar pronto en la cocción.",
    "cookingEffects.summary": "Se hincha y gelatiniza en la cocción y luego cuaja al enfriarse el cebo.",
    "finishedBaitEffects.summary": "Cebos de piel lisa que se mantienen bien unidos.",
    "limitations[0]": "Solo liga una vez cocido: no ayuda a una masa cruda que se desmigaja.",
    "limitations[1]": "En exceso da una piel vítrea que libera despacio.",
    "comparisons[0].summary": "{{ingredient:corn_flour}} necesita más calor y cuaja más firme y más opaca; el arrurruz cuaja antes y más blando.",
}

PLAIN["arrowroot"] = {
    "whatIsIt": "Almidón fino de arrurruz.",
    "whyUseIt": "• Liga una vez cocido\n• Piel lisa y cerrada",
    "inTheDough": "Tacto sedoso; empieza a ligar pronto en la cocción.",
    "duringCooking": "Se hincha en la cocción y cuaja al enfriarse.",
    "finishedBait": "Cebos de piel lisa que se mantienen unidos.",
    "watchOut": "• Solo liga una vez cocido\n• En exceso da una piel dura",
    "comparedWith[0].text": "La maicena cuaja más firme; el arrurruz, antes y más blando.",
}

TECHNICAL["ascorbic_acid"] = {
    "identity.shortDefinition": "Ácido ascórbico (vitamina C, E300): una vitamina hidrosoluble que además es antioxidante y un ácido suave.",
    "primaryFunctions[0]": "Protege aromas y pigmentos de la oxidación en la parte acuosa del cebo.",
    "primaryFunctions[1]": "Aporta vitamina C y baja ligeramente el pH.",
    "mechanisms[0].summary": "Se oxida él mismo con facilidad, captando oxígeno y radicales en la fase acuosa y regenerando los tocoferoles en la superficie de la grasa.",
    "practicalUses.summary": "Del 0,1 al 0,5 por ciento de la mezcla seca, disuelto en los líquidos; a menudo junto a {{ingredient:mixed_tocopherols}} en cebos ricos en aceite de pescado.",
    "doughEffects.summary": "Se disuelve con facilidad; no influye en el manejo.",
    "cookingEffects.summary": "El calor y el aire lo destruyen en parte durante la cocción, así que su valor vitamínico baja.",
    "finishedBaitEffects.summary": "Algo más de estabilidad de color y aroma durante el almacenamiento.",
    "limitations[0]": "Gran parte se pierde en la cocción y el almacenamiento.",
    "limitations[1]": "No lo combine con benzoato sódico en líquidos ácidos.",
    "comparisons[0].summary": "Los tocoferoles protegen el aceite; {{ingredient:ascorbic_acid}} actúa en la fase acuosa, y los dos se refuerzan entre sí.",
    "comparisons[1].summary": "La forma fosfato es estable al calor y aporta mejor la vitamina C a través de la cocción.",
}

PLAIN["ascorbic_acid"] = {
    "whatIsIt": "Vitamina C en polvo: una vitamina, un antioxidante y un ácido suave.",
    "whyUseIt": "• Ayuda a mantener frescos los aromas\n• Aporta vitamina C\n• Use un 0,1–0,5 % de la mezcla seca",
    "inTheDough": "Se disuelve y no cambia la masa.",
    "duringCooking": "Gran parte se descompone en la cocción.",
    "finishedBait": "Colores y aromas aguantan algo más.",
    "watchOut": "• Se pierde en la cocción y el almacenamiento\n• No lo mezcle con benzoato sódico en líquidos",
    "comparedWith[0].text": "Los tocoferoles protegen el aceite; la vitamina C protege la parte acuosa.",
    "comparedWith[1].text": "El fosfato de vitamina C resiste mejor la cocción.",
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "Ácido L-aspártico: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 5 g/l; ácido de sabor.",
    "primaryFunctions[0]": "Aporta una nota ácida y un estímulo gustativo débil.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve mal, así que sale poco del cebo; actúa sobre todo como nutriente.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; más para equilibrar el perfil que para atraer.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Se queda casi todo dentro del cebo y solo se libera a medida que el cebo se deshace.",
    "limitations[0]": "Estimulante débil y ácido: no es un atrayente principal.",
    "limitations[1]": "El catálogo no lo cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "El ácido glutámico es su gemelo sabroso; los dos se disuelven mal en su forma ácida.",
}

PLAIN["aspartic_acid"] = {
    "whatIsIt": "Ácido L-aspártico: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta una nota ácida y un estímulo gustativo débil\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Se queda en el cebo; apenas sale nada.",
    "watchOut": "• Un atrayente débil\n• No cuenta como proteína",
    "comparedWith[0].text": "El ácido glutámico es sabroso; los dos se disuelven mal.",
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaxantina (calidad para piensos al 10 por ciento): el pigmento carotenoide rojo del salmón, el krill y la gamba.",
    "primaryFunctions[0]": "Colorea los cebos de rojo rosado.",
    "primaryFunctions[1]": "Hace que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Un carotenoide liposoluble que se disuelve en la fase grasa y la colorea de rojo; también es antioxidante.",
    "practicalUses.summary": "Del 0,01 al 0,1 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorea la masa; mézclela primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "Los carotenoides son bastante estables al calor en una cocción corta.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "Cara; el tono se apaga con la luz y el aire.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "La cantaxantina es más anaranjada; {{ingredient:astaxanthin}} es más roja y además antioxidante.",
}

PLAIN["astaxanthin"] = {
    "whatIsIt": "Un pigmento rojo, el color del salmón y el krill.",
    "whyUseIt": "• Colorea los cebos de rojo rosado.\n• Distingue unos cebos de otros\n• Use un 0,01–0,1 % de la mezcla seca",
    "inTheDough": "Colorea la masa; mézclela primero en los huevos para un tono uniforme.",
    "duringCooking": "Conserva casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Se apaga con la luz y el aire\n• Solo color, sin sabor",
    "comparedWith[0].text": "La cantaxantina es más anaranjada.",
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Polvo de madera de balsa: balsa molida, un material natural muy ligero para dar flotabilidad.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Da flotabilidad con madera de balsa.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "La balsa tiene células de pared fina llenas de aire; es muy ligera pero más abierta que el corcho, así que el agua entra antes.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Absorbe algo de líquido; la masa queda más seca.",
    "cookingEffects.summary": "Absorbe algo de agua en la cocción; cueza poco tiempo.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "Absorbe agua más rápido que el corcho: la flotabilidad se pierde antes.",
    "limitations[1]": "Inerte: sin valor nutritivo ni atracción; resérvelo para cebos de anzuelo.",
    "comparisons[0].summary": "El corcho resiste mejor el agua; {{ingredient:balsa_wood_powder}} pierde flotabilidad antes una vez mojado.",
}

PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Madera de balsa molida.",
    "whyUseIt": "• Hace flotar los cebos de anzuelo\n• Flotabilidad gracias a la madera de balsa\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Pierde flotabilidad antes que el corcho\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El corcho conserva la flotabilidad más tiempo.",
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Aroma de plátano: un aroma concentrado de plátano maduro; cremoso y dulce.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con nata y toffee.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El tutti frutti es una nota de frutas variadas; {{ingredient:banana_flavour}} es una sola, cremosa.",
}

PLAIN["banana_flavour"] = {
    "whatIsIt": "Un aroma de plátano maduro, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El tutti frutti es una mezcla de frutas.",
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Jarabe de malta de cebada: extracto de cebada malteada con algo de proteína soluble; dulce y malteado.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Aporta un aroma a malta y un poco de proteína soluble.",
    "mechanisms[0].summary": "La maltosa y la glucosa se disuelven y retienen agua, así que el jarabe mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o se usa en remojos y glugs.",
    "doughEffects.summary": "Viscoso y pegajoso: deja la masa más pegajosa y más lisa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "{{ingredient:malt_extract}} es en esencia el mismo producto.",
}

PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Jarabe de extracto de malta de cebada; dulce y malteado.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Aporta un aroma a malta y un poco de proteína soluble",
    "inTheDough": "Deja la masa más pegajosa y más lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El extracto de malta es lo mismo.",
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Extracto líquido de hígado de vacuno; sabroso, soluble y rojo sangre. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor rico, sabroso y a sangre que exuda con fuerza.",
    "primaryFunctions[1]": "Refuerza los cebos sabrosos, cárnicos y de harina de pescado.",
    "primaryFunctions[2]": "Colorea los cebos de marrón rojizo oscuro.",
    "mechanisms[0].summary": "La extracción con agua arrastra los compuestos solubles del hígado: aminoácidos libres, nucleótidos, péptidos y pigmentos hemo.",
    "mechanisms[1].summary": "Los nucleótidos como el inosín monofosfato y los aminoácidos libres son potentes estimulantes del gusto para los peces.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer para una exudación más intensa.",
    "finishedBaitEffects.summary": "Cebos oscuros con una exudación sabrosa intensa.",
    "limitations[0]": "Se estropea rápido una vez abierto: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Intenso: una sobredosis domina el cebo.",
    "limitations[2]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:tuna_liver_extract_liquid}} aporta una nota marina y un poco de aceite.",
}

PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Un extracto líquido de hígado de vacuno.",
    "whyUseIt": "• Sabor rico, sabroso y a sangre\n• Refuerza los cebos cárnicos y de harina de pescado\n• Color marrón rojizo oscuro",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Cebos oscuros con una exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• Intenso: no se exceda\n• Los productos varían",
    "comparedWith[0].text": "El extracto de hígado de atún es marino.",
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: pasta de gamba fermentada de Malasia, prensada en bloques y secada; penetrante y sabrosa. Tal como se suministra, alrededor de un 30 por ciento de proteína; salada.",
    "primaryFunctions[0]": "Aporta una nota de gamba fermentada penetrante y sabrosa en una proporción muy pequeña.",
    "primaryFunctions[1]": "Refuerza los perfiles de sabor de crustáceo y especiados.",
    "mechanisms[0].summary": "Las gambas saladas fermentan durante semanas; sus propias enzimas y microbios descomponen la proteína en aminoácidos libres, sobre todo glutamato, y producen aminas de olor fuerte.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 0,5 al 3 por ciento de la mezcla seca; desmenúcela y repártala en los huevos o los líquidos antes de mezclar, o deja grumos.",
    "doughEffects.summary": "Se reparte en el líquido y, en cantidades tan pequeñas, apenas cambia la masa.",
    "cookingEffects.summary": "El olor se suaviza un poco en la cocción, pero sigue siendo fuerte.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa y penetrante.",
    "limitations[0]": "Muy salada y penetrante: una sobredosis deja el cebo áspero.",
    "limitations[1]": "Los grumos dejan puntos concentrados si no se reparte antes.",
    "comparisons[0].summary": "{{ingredient:fermented_shrimp_paste}} es más blanda y algo menos concentrada; el belachan es la forma en bloque, más seca e intensa.",
}

PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Pasta de gamba fermentada de Malasia, penetrante y sabrosa.",
    "whyUseIt": "• Nota de gamba penetrante y sabrosa\n• Refuerza los cebos de marisco y especiados",
    "inTheDough": "Mézclela primero en los huevos; en pequeñas cantidades no cambia la masa.",
    "duringCooking": "El olor se suaviza un poco, pero sigue siendo fuerte.",
    "finishedBait": "Una exudación sabrosa y penetrante.",
    "watchOut": "• Muy salada e intensa: use poca\n• Deshaga los grumos antes de mezclar",
    "comparedWith[0].text": "La pasta de gamba fermentada es más blanda y algo más suave.",
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-alanina (ácido 3-aminopropanoico): un único aminoácido libre en forma de polvo cristalino puro; muy soluble, unos 500 g/l; dulce.",
    "primaryFunctions[0]": "Aporta un estímulo gustativo dulce moderado.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; combinada con otros aminoácidos dulces.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Un estimulante moderado; no sustituye a la L-alanina.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-alanina es el estimulante más potente; {{ingredient:beta_alanine}} es una molécula emparentada, pero distinta.",
}

PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-alanina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un estímulo gustativo dulce moderado\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• No es lo mismo que la L-alanina\n• No cuenta como proteína",
    "comparedWith[0].text": "La L-alanina suele ser más potente.",
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Colorante betacaroteno (dispersable al 10 por ciento): un pigmento carotenoide naranja.",
    "primaryFunctions[0]": "Colorea los cebos de naranja a amarillo.",
    "primaryFunctions[1]": "Hace que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Una formulación dispersable de carotenoide que se reparte por la fase acuosa y la colorea de naranja.",
    "practicalUses.summary": "Del 0,02 al 0,2 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorea la masa; mézclelo primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "Los carotenoides son bastante estables al calor en una cocción corta.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "Se apaga con la luz y el aire.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "La cantaxantina da un naranja más rojizo; {{ingredient:beta_carotene_colour}}, uno más amarillento.",
}

PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Un pigmento naranja.",
    "whyUseIt": "• Colorea los cebos de naranja a amarillo.\n• Distingue unos cebos de otros\n• Use un 0,02–0,2 % de la mezcla seca",
    "inTheDough": "Colorea la masa; mézclelo primero en los huevos para un tono uniforme.",
    "duringCooking": "Conserva casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Se apaga con la luz y el aire\n• Solo color, sin sabor",
    "comparedWith[0].text": "La cantaxantina es más rojiza.",
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta Stim: una mezcla de marca de estimulantes del gusto basada en la betaína; la composición exacta depende del producto.",
    "primaryFunctions[0]": "Estimula la alimentación con betaína y otros estimulantes que la acompañan.",
    "primaryFunctions[1]": "Aporta un sabor que exuda rápido, también en agua fría.",
    "mechanisms[0].summary": "La betaína (trimetilglicina) es muy soluble y un estimulante alimentario bien documentado para muchos peces; exuda rápido del cebo y sigue actuando en agua fría.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, dosificado por peso.",
    "doughEffects.summary": "Se disuelve; puede ablandar un poco la masa.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Exudación rápida de sabor.",
    "limitations[0]": "La composición la fija el fabricante y puede cambiar.",
    "limitations[1]": "Higroscópico; guarde el envase bien cerrado.",
    "comparisons[0].summary": "La betaína sola es un activo conocido; {{ingredient:beta_stim}} es una mezcla cuyos acompañantes fija el fabricante.",
}

PLAIN["beta_stim"] = {
    "whatIsIt": "Una mezcla de marca a base de betaína que incita a comer.",
    "whyUseIt": "• Incita a comer gracias a la betaína\n• Exuda rápido, también en invierno\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; la masa puede ablandarse un poco.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "El sabor sale rápido.",
    "watchOut": "• La receta es del fabricante\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "La betaína sola es el ingrediente único y conocido.",
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Betaína HCl (clorhidrato de betaína): la forma de sal ácida de la betaína.",
    "primaryFunctions[0]": "Estimula la alimentación como la betaína.",
    "primaryFunctions[1]": "Baja ligeramente el pH del cebo.",
    "mechanisms[0].summary": "La betaína (trimetilglicina) es muy soluble y un estimulante alimentario bien documentado para muchos peces; exuda rápido del cebo y sigue actuando en agua fría.",
    "mechanisms[1].summary": "Al disolverse libera ácido clorhídrico, así que acidifica el cebo, lo que puede ayudar a los conservantes de ácido débil.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve con facilidad; una masa muy ácida cuaja algo menos firme.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Exudación rápida de sabor con una nota más viva que la de la betaína normal.",
    "limitations[0]": "Ácida: a dosis altas puede debilitar el ligado del huevo.",
    "limitations[1]": "Higroscópico; guarde el envase bien cerrado.",
    "comparisons[0].summary": "La betaína normal es neutra; {{ingredient:betaine_hcl}} lleva además ácido y aporta algo menos de betaína por gramo.",
}

PLAIN["betaine_hcl"] = {
    "whatIsIt": "La forma agria y ácida de la betaína.",
    "whyUseIt": "• Incita a comer\n• Vuelve el cebo ligeramente agrio\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; una masa muy agria cuaja algo más blanda.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor de exudación rápida con un toque más vivo.",
    "watchOut": "• En exceso ablanda los cebos ligados con huevo\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "La betaína normal no es agria y es algo más potente por gramo.",
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Bizcocho de huevo para canarios y pájaros insectívoros; amarillo, dulce y muy digestible. Tal como se suministra, alrededor de un 18 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvelo bien cerrado.",
    "comparisons[0].summary": "{{ingredient:egg_biscuit}} es el mismo tipo de bizcocho desmenuzado con algo menos de proteína.",
}

PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Bizcocho de huevo amarillo para canarios y pájaros insectívoros. Alrededor de un 18 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El bizcocho de huevo es del mismo tipo con algo menos de proteína.",
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Mezcla general de pasta blanda para pájaros con bizcocho, semillas y miel; la composición varía según el producto. Tal como se suministra, alrededor de un 15 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:coarse_birdfood}} tiene trozos de semilla y de bizcocho más grandes.",
}

PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Una mezcla general de pasta blanda para pájaros. Alrededor de un 15 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada",
    "comparedWith[0].text": "La pasta gruesa para pájaros tiene trozos más grandes.",
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Pasta roja de bizcocho para pájaros con pimentón; dulce y picante, y de color vivo. Tal como se suministra, alrededor de un 16 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Colorea los cebos de rojo y añade una nota dulce y picante.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan. El pimentón o el capsicum dan el color rojo y el picante.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce, a pan y picante.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:robin_red}} es la pasta roja para pájaros de marca más conocida, más picante y más rica en capsicum.",
}

PLAIN["birdfood_red"] = {
    "whatIsIt": "Pasta roja de bizcocho para pájaros con pimentón. Alrededor de un 16 por ciento de proteína.",
    "whyUseIt": "• Color rojo y dulzor picante\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad, con una exudación roja y picante.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada",
    "comparedWith[0].text": "Robin Red es más picante.",
}

TECHNICAL["biscuit_meal"] = {
    "identity.shortDefinition": "Galleta dulce molida; un soporte azucarado y mantecoso. Tal como se suministra, alrededor de un 9 por ciento de proteína y un 12 por ciento de grasa.",
    "primaryFunctions[0]": "Aligera la mezcla y ayuda a que el cebo se deshaga rápido.",
    "primaryFunctions[1]": "Aporta una nota dulce a horneado.",
    "primaryFunctions[2]": "Absorbe los atrayentes líquidos.",
    "mechanisms[0].summary": "El almidón se gelatinizó al hornear, así que la miga absorbe el agua al instante y se hincha sin necesidad de cocción; la estructura horneada es abierta y se deshace con facilidad.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en cebos que se deshacen rápido, pastas y mezclas tipo engodo.",
    "doughEffects.summary": "Bebe el líquido rápido y deja la masa blanda y ligera; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado en la cocción; el cebo queda de blando a medio.",
    "finishedBaitEffects.summary": "Cebos ligeros que absorben agua y se deshacen rápido.",
    "limitations[0]": "Se deshace rápido: no sirve para sesiones largas ni contra peces pequeños.",
    "limitations[1]": "Liga poco; en proporciones grandes los cebos se desmigajan.",
    "limitations[2]": "Azucarada y grasa: se pone rancia.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} es menos dulce y grasa; la harina de galleta aporta notas de azúcar y mantequilla.",
}

PLAIN["biscuit_meal"] = {
    "whatIsIt": "Galleta dulce molida.",
    "whyUseIt": "• Ayuda a que los cebos se deshagan rápido\n• Una nota dulce a horneado\n• Absorbe los líquidos",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y ligera.",
    "duringCooking": "Cuaja poco en la cocción.",
    "finishedBait": "Cebos ligeros que se deshacen rápido.",
    "watchOut": "• Se deshace rápido\n• En exceso los cebos se desmigajan\n• Se pone rancia",
    "comparedWith[0].text": "El pan rallado es más neutro.",
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Aroma de pimienta negra: un aroma concentrado de pimienta negra.",
    "primaryFunctions[0]": "Da al cebo una nota especiada cálida y persistente.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas especiadas proceden de compuestos de aceites esenciales como el anetol y el eugenol y de extractos de tipo capsaicinoide o piperina, que son liposolubles y persistentes.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con bases especiadas y de pasta para pájaros.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La oleorresina aporta el picor real de la pimienta; {{ingredient:black_pepper_flavour}}, sobre todo el aroma.",
}

PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Un aroma de pimienta negra, en concentrado líquido.",
    "whyUseIt": "• Da al cebo una nota especiada cálida y persistente\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas especiadas son persistentes",
    "comparedWith[0].text": "La oleorresina pica más.",
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Oleorresina de pimienta negra: un extracto concentrado de pimienta negra rico en piperina, con alrededor de un 60 por ciento de materia oleosa.",
    "primaryFunctions[0]": "Aporta el picor y el aroma de la pimienta.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "La piperina y los aceites de la pimienta son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,02 al 0,2 por ciento de la mezcla seca (de 0,2 a 2 ml por kg).",
    "doughEffects.summary": "Mézclela en los huevos o en el aceite; no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un picor y un aroma de pimienta que duran.",
    "limitations[0]": "Cuenta como grasa (alrededor de un 60 por ciento).",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "El aroma de pimienta negra es un aroma concentrado más ligero; {{ingredient:black_pepper_oleoresin}} es el extracto real, con un picor fuerte.",
}

PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Extracto concentrado de pimienta negra.",
    "whyUseIt": "• Aporta el picor y el aroma de la pimienta\n• Intensa en pequeñas cantidades\n• Use 0,2–2 ml por kg de mezcla seca",
    "inTheDough": "Mézclela en los huevos o en el aceite.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con picor y aroma de pimienta.",
    "watchOut": "• Muy intensa\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "El aroma de pimienta es más suave.",
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado de mosca soldado negra: proteína de larva hidrolizada en polvo, con alrededor de un 60 por ciento de proteína y un 6 por ciento de grasa; soluble y sabrosa.",
    "primaryFunctions[0]": "Aporta proteína de insecto soluble con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La hidrólisis corta la proteína del insecto en péptidos solubles y aminoácidos libres que se disuelven y exudan rápido.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 60 por ciento de proteína y un 6 por ciento de grasa.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "No cuaja nada; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Cebos sabrosos de exudación rápida.",
    "limitations[0]": "No aporta ligado.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina libera despacio; {{ingredient:black_soldier_fly_hydrolysate}} exuda rápido.",
}

PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Proteína soluble de larvas de mosca soldado negra.",
    "whyUseIt": "• Proteína de insecto soluble\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Se disuelve y deja la masa pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• No liga\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina exuda despacio.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Harina de mosca soldado negra: harina de larvas de Hermetia illucens parcialmente desgrasada, con alrededor de un 50 por ciento de proteína y un 15 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto sabrosa con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 50 por ciento de proteína y un 15 por ciento de grasa.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada; la grasa la deja algo grasienta.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos de firmeza media.",
    "limitations[0]": "A dosis altas la quitina reduce la digestibilidad.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina de pescado es más rica en aminoácidos y aceites marinos; {{ingredient:black_soldier_fly_meal}} da una proteína terrosa, no marina.",
}

PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Larvas de mosca soldado negra molidas y parcialmente desgrasadas.",
    "whyUseIt": "• Proteína de insecto sabrosa\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Quitina: no se exceda\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina de pescado es marina; esta es terrosa.",
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Aroma de grosella negra: un aroma concentrado de grosella negra, ácido.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en cebos oscuros y dulces y en mezclas de fruta ácida.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El arándano es más suave y más dulce; {{ingredient:blackcurrant_flavour}} es ácido y profundo.",
}

PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Un aroma ácido de grosella negra, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El arándano es más suave y más dulce.",
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Harina de sangre atomizada: una proteína animal oscura y rica en hierro, con alrededor de un 88 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Sube mucho la proteína con pequeñas dosis.",
    "primaryFunctions[1]": "Oscurece el cebo y aporta una nota sabrosa a sangre.",
    "mechanisms[0].summary": "Su proteína es sobre todo hemoglobina y proteínas del suero sanguíneo que cuajaron con el calor del secado, así que se disuelve mal y actúa como relleno proteico denso.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca; normalmente en el extremo bajo, para reforzar el color y la proteína.",
    "doughEffects.summary": "Poco soluble; absorbe el líquido despacio y oscurece la masa.",
    "cookingEffects.summary": "Cambia poco: sus proteínas ya están desnaturalizadas, así que aporta poco al cuajado.",
    "finishedBaitEffects.summary": "Cebos oscuros y firmes con olor sabroso; por sí sola exuda poco.",
    "limitations[0]": "Pobre en isoleucina: no debe ser la proteína principal.",
    "limitations[1]": "Manténgala seca: absorbe humedad y se estropea.",
    "comparisons[0].summary": "La hemoglobina en polvo es la fracción de glóbulos rojos, más roja y más soluble; {{ingredient:blood_meal}} es más oscura y se disuelve mal.",
}

PLAIN["blood_meal"] = {
    "whatIsIt": "Sangre seca: muy rica en proteína y de color oscuro.",
    "whyUseIt": "• Mucha proteína en poca cantidad\n• Oscurece el cebo\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Absorbe el líquido despacio y oscurece la masa.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos oscuros y firmes con olor sabroso.",
    "watchOut": "• No la use como proteína principal\n• Manténgala seca",
    "comparedWith[0].text": "La hemoglobina en polvo es más roja y se disuelve mejor.",
}

TECHNICAL["blood_plasma_powder"] = {
    "identity.shortDefinition": "Plasma sanguíneo porcino o bovino atomizado; alrededor de un 78 por ciento de proteína, soluble y que cuaja con el calor.",
    "primaryFunctions[0]": "Liga mucho y cuaja firme en la cocción.",
    "primaryFunctions[1]": "Aporta proteína animal soluble y muy digestible.",
    "primaryFunctions[2]": "Lleva una nota sabrosa suave.",
    "mechanisms[0].summary": "La albúmina y las globulinas del plasma se disuelven en la masa y cuajan en un gel firme al calentarse, igual que la clara de huevo.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, totalmente hidratado antes de rodar.",
    "doughEffects.summary": "Se disuelve y deja la masa lisa y cohesiva.",
    "cookingEffects.summary": "Cuaja firme en la cocción.",
    "finishedBaitEffects.summary": "Cebos firmes con una exudación sabrosa suave.",
    "limitations[0]": "Hidrátelo por completo antes de rodar o deja puntos secos.",
    "limitations[1]": "En exceso los cebos quedan gomosos.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} cuaja algo más duro y se usa más; el plasma aporta una nota sabrosa y cuesta menos.",
}

PLAIN["blood_plasma_powder"] = {
    "whatIsIt": "Plasma sanguíneo seco, alrededor de un 78 por ciento de proteína.",
    "whyUseIt": "• Liga mucho y cuaja en la cocción\n• Proteína animal digestible\n• Nota sabrosa suave",
    "inTheDough": "Se disuelve y deja la masa lisa.",
    "duringCooking": "Cuaja firme en la cocción.",
    "finishedBait": "Cebos firmes con una exudación sabrosa suave.",
    "watchOut": "• Déjelo hidratarse por completo antes\n• En exceso da cebos gomosos",
    "comparedWith[0].text": "La albúmina de huevo cuaja algo más dura; el plasma es más sabroso.",
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Hidrolizado enzimático líquido de larva de quironómido.",
    "primaryFunctions[0]": "Aporta el sabor de la larva de quironómido, un alimento natural de la carpa y de otras especies.",
    "primaryFunctions[1]": "Exuda rápido en remojos y pasta.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos solubles y aminoácidos libres.",
    "mechanisms[1].summary": "El sabor de la larva de quironómido es uno que los peces encuentran en su propia agua.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación rápida de alimento natural.",
    "limitations[0]": "Pocos productos indican su composición; su potencia es incierta.",
    "limitations[1]": "Una vez abierto, guarde el envase cerrado y en fresco.",
    "comparisons[0].summary": "{{ingredient:liquid_bloodworm_extract}} es un extracto más ligero.",
}

PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Un hidrolizado líquido de larva de quironómido.",
    "whyUseIt": "• Sabor de larva de quironómido, un alimento natural\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua.",
    "finishedBait": "Una exudación rápida de alimento natural.",
    "watchOut": "• Potencia incierta: siga la etiqueta\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El extracto es más ligero.",
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Harina de pescado de bacaladilla, un pescado blanco magro del Atlántico Norte; olor suave y poco aceite. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (70 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Aporta proteína marina con poco aceite, para cebos que se conservan bien y liberan de forma limpia en agua fría.",
    "mechanisms[0].summary": "Alrededor de un 70 por ciento de proteína y un 6 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo. Con poco aceite se conservan bien y liberan de forma uniforme en agua fría.",
    "limitations[0]": "Las harinas magras llevan más ceniza de hueso, que hace los cebos más densos sin aportar atracción.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} también es magra y suave, pero suele tener menos proteína y más ceniza de hueso; la harina de bacaladilla se hace con pescado entero y no con restos del fileteado.",
}

PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Harina de pescado hecha de bacaladilla, un pescado blanco magro. Alrededor de un 70 por ciento de proteína y un 6 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Proteína con poco aceite, buena en agua fría",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo. Se mantienen frescos y liberan bien en agua fría.",
    "watchOut": "• Mucho hueso: aporte la atracción con otros ingredientes\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado blanco es parecida pero con más hueso; la de bacaladilla tiene más proteína.",
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Aroma de arándano: un aroma concentrado de arándano, dulce.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases dulces y cremosas.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La grosella negra es más ácida; {{ingredient:blueberry_flavour}} es más suave y más dulce.",
}

PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Un aroma dulce de arándano, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "La grosella negra es más ácida.",
}

TECHNICAL["brazil_nut_meal"] = {
    "identity.shortDefinition": "Nueces de Brasil molidas; muy grasas y ricas en metionina y selenio. Tal como se suministra, alrededor de un 14 por ciento de proteína y un 66 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor cremoso a fruto seco y aceite de fruto seco que salen despacio.",
    "primaryFunctions[1]": "Aporta energía y una textura rica y suave.",
    "primaryFunctions[2]": "Va bien en bases de frutos secos y dulces.",
    "mechanisms[0].summary": "Alrededor de un 66 por ciento de aceite de fruto seco retenido en las nueces molidas; el calor y la cocción liberan una parte, que lleva el aroma liposoluble al agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Deja la masa rica, suave y algo grasienta; liga poco.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación cremosa a fruto seco.",
    "limitations[0]": "Se enrancia con el tiempo: cómprela fresca y consérvela en fresco y bien cerrada.",
    "limitations[1]": "En proporciones altas da cebos grasientos y blandos.",
    "limitations[2]": "Cara en comparación con las harinas de semillas.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} tiene una grasa parecida; la nuez de Brasil es más cremosa y aporta más metionina.",
}

PLAIN["brazil_nut_meal"] = {
    "whatIsIt": "Nueces de Brasil molidas; muy grasas. Alrededor de un 66 por ciento de grasa.",
    "whyUseIt": "• Sabor cremoso a fruto seco y aceite de fruto seco\n• Energía y una textura rica\n• Va bien en cebos de frutos secos y dulces",
    "inTheDough": "Deja la masa rica y algo grasienta; liga poco.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación cremosa a fruto seco.",
    "watchOut": "• Se enrancia: consérvela en fresco y bien cerrada\n• En exceso da cebos grasientos\n• Es cara",
    "comparedWith[0].text": "La nuez es parecida; la nuez de Brasil es más cremosa.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Levadura de cerveza: levadura seca e inactiva procedente de la elaboración de cerveza; alrededor de un 45 por ciento de proteína y rica en vitaminas del grupo B.",
    "primaryFunctions[0]": "Aporta una atracción de levadura sabrosa y algo amarga que funciona todo el año.",
    "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
    "mechanisms[0].summary": "Las células de levadura secas aportan proteína, vitaminas del grupo B y paredes celulares; la parte soluble y sabrosa exuda poco a poco, mientras que las paredes celulares permanecen en el cebo.",
    "practicalUses.summary": "Del 1 al 10 por ciento de la mezcla seca; tal como se suministra, alrededor de un 45 por ciento de proteína y un 2 por ciento de grasa.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada; no liga realmente.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos, ricos en vitaminas del grupo B, con una exudación constante.",
    "limitations[0]": "De sabor intenso: por encima de un 10 por ciento aproximadamente domina el cebo.",
    "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
    "comparisons[0].summary": "El extracto de levadura es la fracción soluble y exuda mucho más rápido; {{ingredient:brewers_yeast}} libera despacio.",
}

PLAIN["brewers_yeast"] = {
    "whatIsIt": "Levadura seca de la elaboración de cerveza.",
    "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–10 % de la mezcla seca",
    "inTheDough": "Absorbe algo de líquido.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una exudación constante.",
    "watchOut": "• No se exceda con la dosis\n• No todo su nitrógeno es proteína",
    "comparedWith[0].text": "El extracto de levadura exuda mucho más rápido.",
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Levadura de cerveza Excell: una levadura de cerveza superior y desamargada, de calidad ligera y fina, con alrededor de un 48 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una atracción de levadura suave y sabrosa que funciona todo el año.",
    "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
    "mechanisms[0].summary": "Las células de levadura secas aportan proteína, vitaminas del grupo B y paredes celulares; la parte soluble y sabrosa exuda poco a poco, mientras que las paredes celulares permanecen en el cebo.",
    "practicalUses.summary": "Del 1 al 10 por ciento de la mezcla seca; tal como se suministra, alrededor de un 48 por ciento de proteína y un 2 por ciento de grasa.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada; no liga realmente.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos, ricos en vitaminas del grupo B, con una exudación constante.",
    "limitations[0]": "De sabor intenso: por encima de un 10 por ciento aproximadamente domina el cebo.",
    "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
    "comparisons[0].summary": "La levadura de cerveza normal es más amarga; {{ingredient:brewers_yeast_excell}} es más suave y más fina.",
}

PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Una levadura de cerveza fina y desamargada.",
    "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–10 % de la mezcla seca",
    "inTheDough": "Absorbe algo de líquido.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una exudación constante.",
    "watchOut": "• No se exceda con la dosis\n• No todo su nitrógeno es proteína",
    "comparedWith[0].text": "La levadura de cerveza normal es más amarga.",
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Harina de trigo sarraceno sin gluten, con una nota terrosa y a fruto seco. Tal como se suministra, alrededor de un 12,5 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Sirve de soporte a los demás ingredientes como base de volumen económica.",
    "primaryFunctions[1]": "Hace que la masa se ruede fácil y limpia.",
    "primaryFunctions[2]": "Liga moderadamente cuando el almidón cuaja en la cocción.",
    "mechanisms[0].summary": "Los gránulos de almidón se hinchan y gelatinizan durante la cocción, fijando la piel y afirmando el interior a medida que el cebo se enfría.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte; por debajo de la mitad de la mezcla, ya que aporta poca nutrición o atracción.",
    "doughEffects.summary": "La harina de trigo sarraceno absorbe el líquido con facilidad y da una masa corta y oscura que se rueda limpia, pero por sí sola liga poco.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las cocciones cortas dejan blando el centro.",
    "finishedBaitEffects.summary": "Cebos firmes de textura fina que se deshacen de forma constante y llevan los atrayentes añadidos.",
    "limitations[0]": "Pobre en proteína y atracción: un soporte, no una señal de alimento.",
    "limitations[1]": "En proporciones grandes da cebos pesados y densos que se deshacen despacio.",
    "comparisons[0].summary": "{{ingredient:rice_flour}} es más suave y más fina; el trigo sarraceno aporta un sabor terroso y a fruto seco y más proteína.",
}

PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Harina de trigo sarraceno sin gluten, con una nota terrosa y a fruto seco.",
    "whyUseIt": "• Volumen barato que lleva todo lo demás\n• Se rueda con facilidad\n• Liga moderadamente una vez cocida",
    "inTheDough": "Oscura y corta; por sí sola liga poco.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo; cueza lo suficiente o el centro queda blando.",
    "finishedBait": "Cebos firmes de textura fina que llevan sus sabores.",
    "watchOut": "• Un soporte, no un atrayente\n• En exceso da cebos pesados",
    "comparedWith[0].text": "La harina de arroz es más suave; el trigo sarraceno sabe más a fruto seco.",
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Ácido butírico (ácido butanoico): un ácido graso de cadena corta con un olor penetrante a mantequilla rancia y a queso, usado como atrayente líquido en dosis mínimas.",
    "primaryFunctions[0]": "Aporta una fuerte nota a queso y mantequilla rancia que los carpistas usan como atrayente.",
    "primaryFunctions[1]": "Realza los aromas lácteos y de queso.",
    "mechanisms[0].summary": "Es a la vez soluble en agua y volátil, así que se difunde del cebo al agua y da un olor fuerte a concentraciones muy bajas.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,02 al 0,2 por ciento de la mezcla seca (de 0,2 a 2 ml por kg), a menudo con aromas de queso o de nata.",
    "doughEffects.summary": "Se disuelve en los ingredientes húmedos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Una parte se pierde con el vapor durante la cocción.",
    "finishedBaitEffects.summary": "Un olor penetrante a queso que exuda de forma constante.",
    "limitations[0]": "Corrosivo en concentrado y muy difícil de quitar de la piel y la ropa: manéjelo con guantes.",
    "limitations[1]": "Una sobredosis repele en vez de atraer.",
    "comparisons[0].summary": "Un estimulante de queso en polvo da un sabor lácteo más redondo; {{ingredient:butyric_acid}} da la nota alta viva y penetrante.",
}

PLAIN["butyric_acid"] = {
    "whatIsIt": "Un ácido de olor fuerte, a queso y mantequilla rancia.",
    "whyUseIt": "• Un atrayente clásico a queso\n• Refuerza los aromas lácteos\n• Use 0,2–2 ml por kg de mezcla seca",
    "inTheDough": "Se mezcla con los líquidos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir.",
    "finishedBait": "Los cebos desprenden un fuerte olor a queso.",
    "watchOut": "• Use guantes: el olor se pega a todo\n• Unas gotas cunden mucho",
    "comparedWith[0].text": "Los estimulantes de queso en polvo saben más redondos; el ácido butírico es el olor vivo.",
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Carbonato cálcico: piedra caliza molida; una fuente de calcio y un relleno denso e inerte.",
    "primaryFunctions[0]": "Aporta calcio y relleno denso.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Es insoluble al pH del cebo y actúa como relleno fino y denso; en un cebo ácido neutraliza parte del ácido y libera dióxido de carbono.",
    "practicalUses.summary": "Del 0,5 al 5 por ciento de la mezcla seca.",
    "doughEffects.summary": "Seca un poco la masa y le da peso.",
    "cookingEffects.summary": "La cocción no afecta a los minerales.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "Neutraliza los ácidos, lo que debilita los conservantes ácidos.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "El fosfato dicálcico aporta además fósforo; {{ingredient:calcium_carbonate}} solo aporta calcio y neutraliza el ácido.",
}

PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Piedra caliza molida: una fuente de calcio y un relleno denso.",
    "whyUseIt": "• Aporta calcio y relleno denso.\n• Redondea la nutrición en cebos a largo plazo\n• Use un 0,5–5 % de la mezcla seca",
    "inTheDough": "Deja la masa algo más seca y pesada.",
    "duringCooking": "La cocción no lo cambia.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Anula los conservantes ácidos\n• Sin atracción propia",
    "comparedWith[0].text": "El fosfato dicálcico aporta también fósforo.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Caseinato cálcico: caseína neutralizada con hidróxido cálcico y secada; se dispersa en agua y cuaja más firme que el caseinato sódico. Tal como se suministra, alrededor de un 90 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Liga mucho la masa y afirma la piel de los cebos cocidos.",
    "primaryFunctions[1]": "Emulsiona los aceites y los atrayentes líquidos en la masa.",
    "primaryFunctions[2]": "Aporta proteína láctea soluble que exuda una nota cremosa.",
    "mechanisms[0].summary": "Al neutralizar la caseína con calcio se vuelve soluble en agua; disuelta en los huevos forma una fase pegajosa y viscosa que une las partículas y cuaja firme al calentarse con el huevo.",
    "mechanisms[1].summary": "Las proteínas del caseinato se sitúan en la interfase entre aceite y agua y mantienen separadas las gotitas de aceite, de modo que los aceites se reparten por igual en lugar de sudar.",
    "practicalUses.summary": "Se usa del 3 al 20 por ciento de la mezcla seca como aglutinante y emulsionante en mezclas de proteína láctea y de harina de pescado.",
    "doughEffects.summary": "Se disuelve rápido y deja la masa pegajosa y elástica; un poco cunde mucho, y en exceso da una masa gomosa difícil de rodar.",
    "cookingEffects.summary": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBaitEffects.summary": "Cebos firmes de piel lisa que liberan de forma constante una nota cremosa a leche.",
    "limitations[0]": "En exceso deja la masa gomosa y los cebos correosos.",
    "limitations[1]": "Forma grumos si se añade al líquido de una vez; mézclelo primero con los polvos secos.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} se disuelve más por completo y es más pegajoso; el caseinato cálcico da una masa más firme y menos gomosa.",
}

PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Caseína vuelta dispersable con calcio; cuaja más firme que el caseinato sódico. Alrededor de un 90 por ciento de proteína.",
    "whyUseIt": "• Liga mucho la masa\n• Integra los aceites en la masa\n• Aporta una exudación cremosa a leche",
    "inTheDough": "Se disuelve rápido y deja la masa pegajosa y elástica. Un poco cunde mucho.",
    "duringCooking": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBait": "Cebos firmes de piel lisa con una exudación cremosa constante.",
    "watchOut": "• En exceso deja la masa gomosa\n• Mézclelo primero con los polvos secos para evitar grumos",
    "comparedWith[0].text": "El caseinato sódico es más pegajoso; el cálcico, más firme.",
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Propionato cálcico (E282): la sal cálcica del ácido propiónico, el inhibidor de moho habitual en panadería.",
    "primaryFunctions[0]": "Frena el moho en los cebos de larga conservación.",
    "primaryFunctions[1]": "A su dosis de uso apenas aporta sabor.",
    "mechanisms[0].summary": "El ácido propiónico no disociado (pKa de alrededor de 4,9) frena los mohos; es más eficaz por debajo de un pH de alrededor de 5,5 y tiene poco efecto sobre las levaduras.",
    "practicalUses.summary": "Del 0,1 al 0,3 por ciento de la mezcla seca, mezclado con los polvos; se usa en cebos de larga conservación con un humectante y un pH algo rebajado.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "Estable al calor; resiste la cocción.",
    "finishedBaitEffects.summary": "Retrasa el moho visible en los cebos almacenados.",
    "limitations[0]": "Débil contra las levaduras, así que en cebos dulces y húmedos aún puede haber fermentación.",
    "limitations[1]": "Pierde efecto en un cebo neutro.",
    "comparisons[0].summary": "El sorbato potásico frena además las levaduras y actúa a un pH algo más alto; {{ingredient:calcium_propionate}} es sobre todo un inhibidor de moho.",
}

PLAIN["calcium_propionate"] = {
    "whatIsIt": "El antimoho que se usa en el pan.",
    "whyUseIt": "• Retrasa el moho en los cebos almacenados\n• Apenas tiene sabor\n• Use un 0,1–0,3 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los cebos almacenados tardan más en enmohecerse.",
    "watchOut": "• Hace poco contra las levaduras\n• Funciona mejor en cebos algo ácidos",
    "comparedWith[0].text": "El sorbato potásico frena también las levaduras; el propionato sirve sobre todo contra el moho.",
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Cantaxantina (calidad para piensos al 10 por ciento): un pigmento carotenoide rojo anaranjado.",
    "primaryFunctions[0]": "Colorea los cebos de rojo anaranjado.",
    "primaryFunctions[1]": "Hace que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Un carotenoide liposoluble que colorea la fase grasa.",
    "practicalUses.summary": "Del 0,01 al 0,1 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorea la masa; mézclela primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "Los carotenoides son bastante estables al calor en una cocción corta.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "Se apaga con la luz y el aire.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "La astaxantina es más roja; {{ingredient:canthaxanthin}} es más anaranjada.",
}

PLAIN["canthaxanthin"] = {
    "whatIsIt": "Un pigmento rojo anaranjado.",
    "whyUseIt": "• Colorea los cebos de rojo anaranjado.\n• Distingue unos cebos de otros\n• Use un 0,01–0,1 % de la mezcla seca",
    "inTheDough": "Colorea la masa; mézclela primero en los huevos para un tono uniforme.",
    "duringCooking": "Conserva casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Se apaga con la luz y el aire\n• Solo color, sin sabor",
    "comparedWith[0].text": "La astaxantina es más roja.",
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Harina de pescado de capelán de las pesquerías de Islandia y Noruega, normalmente secada a baja temperatura; rica en proteína, con un aceite moderado. Tal como se suministra, alrededor de un 68 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (68 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 68 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "mechanisms[2].summary": "El secado a baja temperatura limita el daño por calor y la oxidación de la proteína, por lo que es más digestible que en las calidades estándar secadas al vapor.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} es una pariente cercana con un nivel de aceite parecido; la harina de capelán se vende sobre todo en calidad de baja temperatura y es algo más suave.",
}

PLAIN["capelin_meal"] = {
    "whatIsIt": "Harina de pescado islandesa y noruega hecha de capelán. Alrededor de un 68 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de arenque es parecida; la de capelán suele ser la calidad secada con más suavidad.",
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Oleorresina de capsicum: un extracto concentrado de guindilla, picante y rojo, con alrededor de un 90 por ciento de materia oleosa.",
    "primaryFunctions[0]": "Aporta un picor fuerte y color rojo.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "La capsaicina y los pigmentos rojos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,02 al 0,2 por ciento de la mezcla seca (de 0,2 a 2 ml por kg).",
    "doughEffects.summary": "Mézclela en los huevos o en el aceite; no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un picor fuerte y un color rojo que duran.",
    "limitations[0]": "Irrita la piel y los ojos: use guantes.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La guindilla en polvo es más suave y aporta volumen; {{ingredient:capsicum_oleoresin}} está muy concentrada.",
}

PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Extracto concentrado de guindilla.",
    "whyUseIt": "• Aporta un picor fuerte y color rojo\n• Intensa en pequeñas cantidades\n• Use 0,2–2 ml por kg de mezcla seca",
    "inTheDough": "Mézclela en los huevos o en el aceite.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con picor fuerte y color rojo.",
    "watchOut": "• Use guantes\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La guindilla en polvo es más suave.",
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Aroma de caramelo: un aroma concentrado de caramelo, intenso.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con aromas de nata y de frutos secos.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El toffee es más mantecoso; {{ingredient:caramel_flavour}} sabe más a azúcar quemado.",
}

PLAIN["caramel_flavour"] = {
    "whatIsIt": "Un aroma intenso de caramelo, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis puede saber a quemado",
    "comparedWith[0].text": "El toffee es más mantecoso.",
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Cardamomo en polvo: cardamomo molido; una especia aromática y dulce.",
    "primaryFunctions[0]": "Aporta una nota especiada dulce y aromática.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Sus compuestos aromáticos y picantes son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota especiada dulce y aromática que dura.",
    "limitations[0]": "Una vez molido, su aroma se apaga rápido.",
    "limitations[1]": "Intenso: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "El anís estrellado sabe a regaliz; {{ingredient:cardamom_powder}} es más floral.",
}

PLAIN["cardamom_powder"] = {
    "whatIsIt": "Cardamomo molido.",
    "whyUseIt": "• Aporta una nota especiada dulce y aromática\n• Intenso en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota especiada dulce y aromática.",
    "watchOut": "• El aroma se apaga una vez abierto\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "El anís estrellado sabe a regaliz.",
}

TECHNICAL["carrageenan"] = {
    "identity.shortDefinition": "Carragenano: un hidrocoloide de algas rojas que espesa y gelifica al enfriarse.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Gelifica a medida que el cebo se enfría tras la cocción.",
    "mechanisms[0].summary": "El carragenano se disuelve en caliente y, al enfriarse, sus formas kappa e iota gelifican con los iones de potasio y de calcio; la forma lambda solo espesa.",
    "practicalUses.summary": "Se usa del 0,2 al 1,5 por ciento de la mezcla seca, repartido entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "El carragenano espesa un poco la masa en frío y gelifica a medida que el cebo cocido se enfría, con más firmeza donde hay proteínas lácteas.",
    "cookingEffects.summary": "Gelifica a medida que el cebo se enfría tras la cocción.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} da un gel más firme y quebradizo; el carragenano gelifica más blando y elástico.",
}

PLAIN["carrageenan"] = {
    "whatIsIt": "Una goma de algas rojas que espesa y gelifica al enfriarse.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Gelifica al enfriarse el cebo",
    "inTheDough": "Espesa un poco en crudo y gelifica al enfriarse el cebo.",
    "duringCooking": "Gelifica al enfriarse el cebo.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "El agar cuaja más firme; el carragenano, más blando y elástico.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Caseína láctica: proteína láctea precipitada de la leche desnatada por acidificación natural, lavada y secada; la proteína láctea endurecedora clásica de las mezclas para cebos. Tal como se suministra, alrededor de un 88 por ciento de proteína y un 1,2 por ciento de grasa.",
    "primaryFunctions[0]": "Da cebos firmes y duraderos como base densa de proteína láctea.",
    "primaryFunctions[1]": "Sube la proteína (88 por ciento) casi sin grasa ni lactosa.",
    "primaryFunctions[2]": "Liga una vez hidratada y sostiene una masa con poca harina.",
    "mechanisms[0].summary": "La caseína en su forma precipitada con ácido no se disuelve al pH de una masa de cebo; sus partículas toman agua de los huevos y se hinchan despacio.",
    "mechanisms[1].summary": "Las partículas de caseína hidratadas se hinchan y se compactan en una masa densa y gomosa; la caseína es estable al calor y no cuaja en la cocción, pero el huevo que cuaja a su alrededor da una de las estructuras más firmes en la fabricación de cebos.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en mezclas de proteína láctea y de cebos de anzuelo duros, normalmente equilibrada con un caseinato soluble, suero o un hidrolizado que aporte atracción.",
    "doughEffects.summary": "Absorbe el líquido despacio: la masa parece seca al principio y se endurece al reposar, así que déjela reposar unos minutos antes de ajustar el líquido.",
    "cookingEffects.summary": "La cocción cuaja el huevo alrededor de la caseína hinchada y da una piel resistente y gomosa; las cocciones largas endurecen mucho el cebo.",
    "finishedBaitEffects.summary": "Cebos duros y muy duraderos que resisten a los peces pequeños y se deshacen despacio, con poca exudación propia.",
    "limitations[0]": "En proporciones altas da cebos muy duros y gomosos que se deshacen despacio.",
    "limitations[1]": "Insípida por sí sola: aporta poca atracción y exuda poco.",
    "limitations[2]": "Las calidades difieren en granulometría y proteína; las finas se mezclan y se ruedan mejor.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} es la forma neutralizada y soluble en agua: se disuelve, exuda y emulsiona, mientras que la caseína sigue insoluble y aporta dureza.",
}

PLAIN["casein"] = {
    "whatIsIt": "Caseína láctica, la proteína láctea endurecedora clásica. Alrededor de un 88 por ciento de proteína, casi sin grasa.",
    "whyUseIt": "• Hace los cebos firmes y duraderos\n• Mucha proteína, casi sin grasa\n• Liga una vez mojada",
    "inTheDough": "Absorbe el líquido despacio. Deje reposar la masa antes de añadir más líquido.",
    "duringCooking": "El huevo que la rodea cuaja resistente y gomoso en la cocción. Cuanto más larga la cocción, más duro queda.",
    "finishedBait": "Cebos duros y duraderos que se les resisten a los peces pequeños; poco sabor propio.",
    "watchOut": "• En exceso da cebos duros como piedras\n• Añada atrayentes: apenas sabe a nada\n• Las calidades finas se ruedan mejor",
    "comparedWith[0].text": "El caseinato sódico se disuelve y exuda; la caseína sigue granulosa y endurece los cebos.",
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Caseína hidrolizada con enzimas; péptidos solubles y aminoácidos libres. Tal como se suministra, alrededor de un 80 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido péptidos y aminoácidos lácteos solubles, para atraer en agua fría.",
    "primaryFunctions[1]": "Ablanda las mezclas firmes de proteína láctea y acelera su disgregación.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína láctea en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; ya no ligan ni cuajan.",
    "mechanisms[1].summary": "Los aminoácidos libres y los péptidos pequeños son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 10 por ciento de la mezcla seca, a menudo para equilibrar mezclas ricas en caseína.",
    "doughEffects.summary": "Se disuelve y ablanda la masa; no aporta ligado.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos que exudan una señal rápida, láctea y sabrosa, y se deshacen antes.",
    "limitations[0]": "Amargo en proporciones altas.",
    "limitations[1]": "En exceso deja los cebos blandos y de corta duración.",
    "limitations[2]": "Atrae humedad: consérvelo bien cerrado.",
    "comparisons[0].summary": "{{ingredient:casein}} aporta dureza y exuda poco; el hidrolizado hace lo contrario.",
}

PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Caseína descompuesta por enzimas. Alrededor de un 80 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación láctea rápida, también en agua fría\n• Ablanda las mezclas duras de proteína láctea",
    "inTheDough": "Se disuelve y ablanda la masa; no liga.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación rápida y una disgregación más rápida.",
    "watchOut": "• Amargo si usa mucho\n• En exceso da cebos blandos\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "La caseína endurece los cebos; el hidrolizado los hace exudar.",
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Mezcla de caseinatos sódico y cálcico que equilibra la solubilidad y el cuajado. Tal como se suministra, alrededor de un 88 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Liga mucho la masa y afirma la piel de los cebos cocidos.",
    "primaryFunctions[1]": "Emulsiona los aceites y los atrayentes líquidos en la masa.",
    "primaryFunctions[2]": "Aporta proteína láctea soluble que exuda una nota cremosa.",
    "mechanisms[0].summary": "Al neutralizar la caseína con sodio y calcio se vuelve soluble en agua; disuelta en los huevos forma una fase pegajosa y viscosa que une las partículas y cuaja firme al calentarse con el huevo.",
    "mechanisms[1].summary": "Las proteínas del caseinato se sitúan en la interfase entre aceite y agua y mantienen separadas las gotitas de aceite, de modo que los aceites se reparten por igual en lugar de sudar.",
    "practicalUses.summary": "Se usa del 3 al 20 por ciento de la mezcla seca como aglutinante y emulsionante en mezclas de proteína láctea y de harina de pescado.",
    "doughEffects.summary": "Se disuelve rápido y deja la masa pegajosa y elástica; un poco cunde mucho, y en exceso da una masa gomosa difícil de rodar.",
    "cookingEffects.summary": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBaitEffects.summary": "Cebos firmes de piel lisa que liberan de forma constante una nota cremosa a leche.",
    "limitations[0]": "En exceso deja la masa gomosa y los cebos correosos.",
    "limitations[1]": "Forma grumos si se añade al líquido de una vez; mézclelo primero con los polvos secos.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} solo es más pegajoso y más soluble; la mezcla cuaja algo más firme.",
}

PLAIN["caseinate_blend"] = {
    "whatIsIt": "Una mezcla de caseinatos sódico y cálcico. Alrededor de un 88 por ciento de proteína.",
    "whyUseIt": "• Liga mucho la masa\n• Integra los aceites en la masa\n• Aporta una exudación cremosa a leche",
    "inTheDough": "Se disuelve rápido y deja la masa pegajosa y elástica. Un poco cunde mucho.",
    "duringCooking": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBait": "Cebos firmes de piel lisa con una exudación cremosa constante.",
    "watchOut": "• En exceso deja la masa gomosa\n• Mézclelo primero con los polvos secos para evitar grumos",
    "comparedWith[0].text": "El caseinato sódico solo es más pegajoso.",
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Celulosa purificada en polvo: alrededor de un 95 por ciento de fibra insoluble, un agente de volumen inerte.",
    "primaryFunctions[0]": "Abre la textura de las pastas y cebos densos.",
    "primaryFunctions[1]": "Aporta volumen sin valor nutritivo.",
    "mechanisms[0].summary": "Las fibras insolubles de celulosa absorben agua en sus poros y mantienen separadas las partículas, lo que da una estructura abierta y menos compacta.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe algo de líquido y deja la masa más seca y más corta.",
    "cookingEffects.summary": "La cocción no la cambia.",
    "finishedBaitEffects.summary": "Un cebo más abierto que toma agua y se deshace algo más rápido.",
    "limitations[0]": "Sin valor nutritivo ni ligado.",
    "limitations[1]": "En exceso la masa se desmigaja.",
    "comparisons[0].summary": "El salvado de trigo también aporta fibra, pero añade almidón y proteína; {{ingredient:cellulose_powder}} es fibra pura e inerte.",
}

PLAIN["cellulose_powder"] = {
    "whatIsIt": "Polvo de fibra vegetal pura sin valor nutritivo.",
    "whyUseIt": "• Abre los cebos densos\n• Aporta volumen\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Bebe algo de líquido; la masa queda más seca.",
    "duringCooking": "La cocción no lo cambia.",
    "finishedBait": "Un cebo más abierto que se deshace algo más rápido.",
    "watchOut": "• No aporta valor nutritivo\n• En exceso la masa se desmigaja",
    "comparedWith[0].text": "El salvado de trigo también aporta algo de alimento; la celulosa es solo fibra.",
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Aroma de cereza: un aroma concentrado de cereza dulce con un toque de almendra.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con aromas de almendra y de nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El aroma de almendra es solo la nota de mazapán; {{ingredient:cherry_flavour}} añade la fruta.",
}

PLAIN["cherry_flavour"] = {
    "whatIsIt": "Un aroma de cereza dulce con un toque de almendra, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de almendra es solo la nota de mazapán.",
}

TECHNICAL["chickpea_flour"] = {
    "identity.shortDefinition": "Harina de garbanzo molida de garbanzos secos; dulce, a legumbre, y liga una vez cocida. Tal como se suministra, alrededor de un 22 por ciento de proteína, un 6 por ciento de grasa y un 2,5 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta a un mix base proteína vegetal económica (22 por ciento) y cuerpo.",
    "primaryFunctions[1]": "Ayuda a ligar el cebo cocido gracias a su almidón y su proteína.",
    "primaryFunctions[2]": "Aporta una nota dulce, a fruto seco y a legumbre.",
    "mechanisms[0].summary": "El almidón de legumbre se hincha y gelatiniza en la cocción, y las globulinas cuajan con el huevo; juntos dan un ligado moderado.",
    "mechanisms[1].summary": "La proteína de legumbre es rica en lisina pero pobre en metionina, así que complementa a las proteínas de cereal y animales en lugar de sustituirlas.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como proteína más barata y relleno, junto a proteína animal para equilibrar los aminoácidos.",
    "doughEffects.summary": "Absorbe el líquido con facilidad y da una masa lisa, algo pesada.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las notas crudas de legumbre desaparecen al cocer.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "limitations[0]": "Pobre en metionina: por sí sola no es una proteína completa.",
    "limitations[1]": "En proporciones grandes da cebos densos y pesados.",
    "limitations[2]": "La harina de legumbre cruda lleva inhibidores enzimáticos; la cocción del cebo los reduce.",
    "comparisons[0].summary": "{{ingredient:pea_flour}} tiene una proteína parecida, pero es más magra y tiene más almidón; la harina de garbanzo lleva más grasa y tiene un sabor más dulce.",
}

PLAIN["chickpea_flour"] = {
    "whatIsIt": "Harina molida de garbanzos. Alrededor de un 22 por ciento de proteína.",
    "whyUseIt": "• Proteína vegetal barata y cuerpo\n• Ayuda a que el cebo cocido aguante\n• Aporta una nota dulce, a fruto seco y a legumbre",
    "inTheDough": "Absorbe el líquido con facilidad; la masa resulta lisa y algo pesada.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo.",
    "finishedBait": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "watchOut": "• Combínela con proteína animal\n• En exceso da cebos pesados\n• Necesita cocción para ser digestible",
    "comparedWith[0].text": "La harina de guisante es más magra; la de garbanzo, más dulce.",
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado chilena de anchoa y jurel, normalmente una calidad prime secada al vapor. Tal como se suministra, alrededor de un 66 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (66 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 66 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} se hace casi solo con anchoa; las dos se comportan igual, y la frescura y la calidad importan más que el origen.",
}

PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Harina de pescado de anchoa y jurel chilenos. Alrededor de un 66 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado peruana se comporta igual; elija por frescura y calidad.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Guindilla en polvo: guindilla picante molida, con alrededor de un 13 por ciento de proteína y un 14 por ciento de grasa; picor y color rojo.",
    "primaryFunctions[0]": "Aporta picor y un color rojo.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "La capsaicina y los compuestos aromáticos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un picor y un color rojo que duran.",
    "limitations[0]": "El picor varía de una partida a otra.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La oleorresina de capsicum es el extracto concentrado; {{ingredient:chili_powder}} aporta además color y volumen.",
}

PLAIN["chili_powder"] = {
    "whatIsIt": "Guindilla picante molida.",
    "whyUseIt": "• Aporta picor y un color rojo\n• Intensa en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con picor y color rojo.",
    "watchOut": "• El picor varía\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La oleorresina es mucho más fuerte.",
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Aroma de guindilla: un aroma concentrado de guindilla picante.",
    "primaryFunctions[0]": "Da al cebo una nota especiada cálida y persistente.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas especiadas proceden de compuestos de aceites esenciales como el anetol y el eugenol y de extractos de tipo capsaicinoide o piperina, que son liposolubles y persistentes.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con bases especiadas y de pasta para pájaros.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La oleorresina de capsicum pica más y es más roja; {{ingredient:chilli_flavour}} es la versión en aroma.",
}

PLAIN["chilli_flavour"] = {
    "whatIsIt": "Un aroma de guindilla picante, en concentrado líquido.",
    "whyUseIt": "• Da al cebo una nota especiada cálida y persistente\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas especiadas son persistentes",
    "comparedWith[0].text": "La oleorresina pica más.",
}

TECHNICAL["chlorella_powder"] = {
    "identity.shortDefinition": "Chlorella seca, una microalga verde; proteína rica en vitaminas. Tal como se suministra, alrededor de un 58 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Colorea los cebos de un verde intenso.",
    "primaryFunctions[1]": "Aporta proteína digestible, pigmentos y vitaminas en una proporción pequeña.",
    "primaryFunctions[2]": "Da una nota fina, marina y verde.",
    "mechanisms[0].summary": "Las células llevan proteína, clorofila y carotenoides dentro de una pared celular resistente que los libera despacio.",
    "practicalUses.summary": "Se usa del 1 al 5 por ciento de la mezcla seca para el color y una nota verde.",
    "doughEffects.summary": "Colorea mucho la masa; a estas dosis apenas cambia la textura.",
    "cookingEffects.summary": "El verde se oscurece un poco en la cocción.",
    "finishedBaitEffects.summary": "Cebos verde oscuro con una ligera exudación marina y verde.",
    "limitations[0]": "A dosis más altas el cebo amarga.",
    "limitations[1]": "Color intenso: un poco cunde mucho.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} no tiene una pared celular resistente y es más digestible; la chlorella es más verde y menos azulada.",
}

PLAIN["chlorella_powder"] = {
    "whatIsIt": "Alga chlorella seca. Alrededor de un 58 por ciento de proteína.",
    "whyUseIt": "• Color verde intenso\n• Proteína, pigmentos y vitaminas\n• Una nota fina, verde y marina",
    "inTheDough": "Colorea mucho la masa; poco más cambia.",
    "duringCooking": "El verde se oscurece un poco.",
    "finishedBait": "Cebos verde oscuro con una ligera exudación.",
    "watchOut": "• En exceso el cebo amarga\n• Un poco cunde mucho",
    "comparedWith[0].text": "La espirulina se digiere con más facilidad.",
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Aroma de chocolate: un aroma concentrado de chocolate.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con aromas de frutos secos y de nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El caramelo es más dulce; {{ingredient:chocolate_flavour}} es más profundo y algo amargo.",
}

PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Un aroma de chocolate, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis puede saber amargo",
    "comparedWith[0].text": "El caramelo es más dulce.",
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Canela en polvo: corteza de canela molida; una especia dulce y cálida.",
    "primaryFunctions[0]": "Aporta una nota especiada dulce y cálida.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "El cinamaldehído y los demás compuestos aromáticos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota especiada dulce y cálida que dura.",
    "limitations[0]": "Su fibra absorbe un poco de líquido.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La nuez moscada es más cálida y más grasa; {{ingredient:cinnamon_powder}} es más dulce.",
}

PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Canela molida.",
    "whyUseIt": "• Aporta una nota especiada dulce y cálida\n• Intensa en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota especiada dulce y cálida.",
    "watchOut": "• Absorbe un poco de líquido\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La nuez moscada es más cálida.",
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Ácido cítrico (E330): un ácido de fruta cristalino que se disuelve con facilidad y tiene un sabor agrio y vivo.",
    "primaryFunctions[0]": "Baja el pH de un cebo para que los conservantes de ácido débil funcionen mejor.",
    "primaryFunctions[1]": "Aviva los aromas afrutados.",
    "mechanisms[0].summary": "Como ácido triprótico (valores de pKa de alrededor de 3,1, 4,8 y 6,4) baja el pH de la fase líquida, lo que desplaza el sorbato y el benzoato a su forma activa no disociada.",
    "mechanisms[1].summary": "Fija los iones metálicos como el hierro y el cobre, que aceleran el enranciamiento de las grasas.",
    "practicalUses.summary": "Del 0,1 al 0,5 por ciento de la mezcla seca, disuelto en los líquidos; habitual en cebos afrutados y en sistemas de larga conservación.",
    "doughEffects.summary": "Se disuelve por completo; una masa muy ácida puede notarse algo más blanda, porque las proteínas del huevo ligan menos a pH bajo.",
    "cookingEffects.summary": "Estable al calor; resiste la cocción.",
    "finishedBaitEffects.summary": "Un sabor más fresco y vivo en los cebos afrutados y conservantes que funcionan mejor.",
    "limitations[0]": "En exceso el cebo resulta áspero y agrio.",
    "limitations[1]": "Un pH bajo debilita el cuajado de los cebos ligados con huevo.",
    "comparisons[0].summary": "El ácido ascórbico es un ácido más débil y sobre todo un antioxidante; {{ingredient:citric_acid}} es la mejor opción para bajar el pH.",
}

PLAIN["citric_acid"] = {
    "whatIsIt": "El ácido agrio del limón, en polvo.",
    "whyUseIt": "• Hace que los conservantes funcionen mejor\n• Aviva los aromas afrutados\n• Use un 0,1–0,5 % de la mezcla seca",
    "inTheDough": "Se disuelve por completo. Una masa muy agria puede quedar algo más blanda.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los cebos afrutados saben más frescos.",
    "watchOut": "• En exceso sabe áspero\n• Los cebos muy agrios cuajan algo menos firmes",
    "comparedWith[0].text": "La vitamina C es un ácido más débil y sobre todo protege las grasas; use ácido cítrico para dar acidez a un cebo.",
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Clavo en polvo: clavo molido, rico en eugenol; una especia intensa y cálida.",
    "primaryFunctions[0]": "Aporta una nota de clavo intensa y cálida.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "El eugenol y los demás compuestos aromáticos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota de clavo intensa y cálida que dura.",
    "limitations[0]": "El eugenol es un anestésico local (el aceite de clavo se usa para sedar peces): limítese a dosis pequeñas.",
    "limitations[1]": "Intenso: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La canela es más dulce y suave; {{ingredient:clove_powder}} es mucho más intenso y adormece un poco.",
}

PLAIN["clove_powder"] = {
    "whatIsIt": "Clavo molido.",
    "whyUseIt": "• Aporta una nota de clavo intensa y cálida\n• Intenso en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota de clavo intensa y cálida.",
    "watchOut": "• Muy intenso: use poco\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La canela es más suave.",
}

TECHNICAL["cmc_binder"] = {
    "identity.shortDefinition": "Carboximetilcelulosa (CMC): una goma de celulosa que espesa el agua y mantiene unidas las pastas blandas.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Sigue viscosa durante la cocción sin gelificar.",
    "mechanisms[0].summary": "Las cadenas de celulosa con carga se disuelven en agua fría y dan una solución viscosa y pegajosa que recubre y une las partículas; no gelifica.",
    "practicalUses.summary": "Se usa del 0,2 al 2 por ciento de la mezcla seca, repartida entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "La CMC se hincha al instante en agua fría y deja la masa lisa y pastosa; forma grumos si toca los huevos antes que la mezcla seca.",
    "cookingEffects.summary": "Sigue viscosa durante la cocción sin gelificar.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} espesa de forma parecida; la CMC da una película más clara y más resbaladiza.",
}

PLAIN["cmc_binder"] = {
    "whatIsIt": "Goma de celulosa (CMC) que espesa el agua.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Sigue pegajosa durante la cocción",
    "inTheDough": "Se hincha al instante en una pasta lisa; añádala con la mezcla seca.",
    "duringCooking": "Sigue pegajosa durante la cocción.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "La goma guar espesa de forma muy parecida.",
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Pasta blanda gruesa para pájaros con trozos de semilla y de bizcocho; la composición varía según el producto. Tal como se suministra, alrededor de un 15 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} es más fina y se rueda con más facilidad.",
}

PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Una pasta blanda gruesa para pájaros con trozos de semilla y de bizcocho. Alrededor de un 15 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada",
    "comparedWith[0].text": "La mezcla general es más fina.",
}

TECHNICAL["coarse_bread_crumb"] = {
    "identity.shortDefinition": "Pan rallado grueso tostado; abre la textura. Tal como se suministra, alrededor de un 11 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Aligera la mezcla y ayuda a que el cebo se deshaga rápido.",
    "primaryFunctions[1]": "Sirve de soporte ligero y barato.",
    "primaryFunctions[2]": "Absorbe los atrayentes líquidos.",
    "mechanisms[0].summary": "El almidón se gelatinizó al hornear, así que la miga absorbe el agua al instante y se hincha sin necesidad de cocción; la estructura horneada es abierta y se deshace con facilidad.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en cebos que se deshacen rápido, pastas y mezclas tipo engodo.",
    "doughEffects.summary": "Bebe el líquido rápido y deja la masa blanda y ligera; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado en la cocción; el cebo queda de blando a medio.",
    "finishedBaitEffects.summary": "Cebos ligeros que absorben agua y se deshacen rápido.",
    "limitations[0]": "Se deshace rápido: no sirve para sesiones largas ni contra peces pequeños.",
    "limitations[1]": "Liga poco; en proporciones grandes los cebos se desmigajan.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} es más fino y se mantiene mejor unido.",
}

PLAIN["coarse_bread_crumb"] = {
    "whatIsIt": "Pan rallado grueso tostado.",
    "whyUseIt": "• Ayuda a que los cebos se deshagan rápido\n• Soporte ligero y barato\n• Absorbe los líquidos",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y ligera.",
    "duringCooking": "Cuaja poco en la cocción.",
    "finishedBait": "Cebos ligeros que se deshacen rápido.",
    "watchOut": "• Se deshace rápido\n• En exceso los cebos se desmigajan",
    "comparedWith[0].text": "El pan rallado fino aguanta mejor.",
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Aroma de coco: un aroma concentrado de coco, cremoso.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con piña y nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El aceite de coco aporta grasa y una nota suave de coco; {{ingredient:coconut_flavour}}, un olor intenso sin grasa.",
}

PLAIN["coconut_flavour"] = {
    "whatIsIt": "Un aroma cremoso de coco, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Puede resultar empalagoso",
    "comparedWith[0].text": "El aceite de coco aporta grasa; este solo aporta olor.",
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Coco desgrasado y molido fino; alrededor de un 18 por ciento de proteína, un 12 por ciento de grasa y un 14 por ciento de fibra.",
    "primaryFunctions[0]": "Absorbe mucho líquido.",
    "primaryFunctions[1]": "Aporta una nota suave y dulce de coco y fibra.",
    "mechanisms[0].summary": "La fibra de coco absorbe varias veces su peso en líquido, lo que seca y afirma la masa.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Muy sedienta: la masa se endurece rápido; añada el líquido poco a poco.",
    "cookingEffects.summary": "Sigue absorbiendo; el cebo se afirma de forma moderada.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con una exudación suave de coco.",
    "limitations[0]": "Absorbe mucho líquido; ajuste los huevos.",
    "limitations[1]": "Liga poco.",
    "comparisons[0].summary": "{{ingredient:grated_dry_coconut_flakes}} conserva su grasa y da algo que masticar; la harina es magra y absorbente.",
}

PLAIN["coconut_flour"] = {
    "whatIsIt": "Coco desgrasado y molido fino.",
    "whyUseIt": "• Absorbe mucho líquido\n• Nota suave de coco y fibra",
    "inTheDough": "Muy sedienta: añada el líquido poco a poco.",
    "duringCooking": "Se afirma de forma moderada.",
    "finishedBait": "Cebos bastante firmes con una exudación suave de coco.",
    "watchOut": "• Ajuste el líquido\n• Liga poco",
    "comparedWith[0].text": "El coco rallado conserva su grasa y da algo que masticar.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Aceite de coco: una grasa de olor dulce, rica en ácido láurico, que se solidifica por debajo de unos 24 grados Celsius.",
    "primaryFunctions[0]": "Aporta una nota dulce de coco y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Sus grasas saturadas se funden en agua templada pero se solidifican en agua fría, lo que encierra el aceite en el cebo.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos. Fúndalo antes; solo para el verano.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos algo más blandos que sueltan una ligera película de aceite.",
    "limitations[0]": "Se solidifica en agua fría: solo para el verano.",
    "limitations[1]": "Fúndalo antes de mezclar o forma grumos.",
    "limitations[2]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación del cebo.",
    "comparisons[0].summary": "El aceite de girasol sigue líquido en agua fría; {{ingredient:coconut_oil}} se solidifica y solo exuda en agua templada.",
}

PLAIN["coconut_oil"] = {
    "whatIsIt": "Grasa de coco, sólida en frío.",
    "whyUseIt": "• Aporta una nota dulce de coco\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Cebos algo más blandos con una ligera exudación de aceite.",
    "watchOut": "• Sólido por debajo de unos 24 °C: solo en verano\n• Fúndalo antes de mezclar",
    "comparedWith[0].text": "El aceite de girasol sigue líquido en frío.",
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Aceite de hígado de bacalao: aceite de hígados de bacalao, rico en vitaminas A y D y con una marcada nota marina.",
    "primaryFunctions[0]": "Aporta un fuerte aroma marino, vitaminas A y D y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Rico en vitaminas A y D: no pase de las dosis normales.",
    "comparisons[0].summary": "El aceite de bacalao refinado está desodorizado y es más suave; {{ingredient:cod_liver_oil}} conserva el olor intenso.",
}

PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Aceite de hígados de bacalao.",
    "whyUseIt": "• Aporta un fuerte aroma marino y vitaminas A y D\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Vitaminas concentradas: no pase de la dosis",
    "comparedWith[0].text": "El aceite de bacalao refinado huele más suave.",
}

TECHNICAL["condensed_milk"] = {
    "identity.shortDefinition": "Leche condensada azucarada: leche concentrada con azúcar añadido; alrededor de un 8 por ciento de proteína y un 8 por ciento de grasa, cremosa y muy dulce.",
    "primaryFunctions[0]": "Aporta un sabor a leche cremoso y dulce.",
    "primaryFunctions[1]": "Aporta pegajosidad y humedad a la masa.",
    "mechanisms[0].summary": "Su azúcar retiene agua y mantiene el cebo flexible.",
    "mechanisms[1].summary": "La proteína láctea y los azúcares se tuestan con el calor y dan una nota de caramelo.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Espesa y pegajosa: deja la masa lisa y pegajosa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Se dora un poco; el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces, cremosos y flexibles.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos.",
    "limitations[1]": "Se estropea una vez abierta: úsela fresca.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} aporta la leche en seco; la leche condensada aporta a la vez leche, azúcar y humedad.",
}

PLAIN["condensed_milk"] = {
    "whatIsIt": "Leche condensada azucarada: cremosa y muy dulce.",
    "whyUseIt": "• Sabor a leche cremoso y dulce\n• Pegajosidad y humedad",
    "inTheDough": "Espesa y pegajosa; deja la masa lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Se dora un poco; el cebo cuaja más blando.",
    "finishedBait": "Cebos dulces, cremosos y flexibles.",
    "watchOut": "• En exceso da cebos pegajosos\n• Una vez abierta, úsela fresca",
    "comparedWith[0].text": "La leche en polvo es seca; la leche condensada aporta también azúcar y humedad.",
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Aroma de leche condensada: un aroma concentrado dulce de leche condensada.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de proteína láctea.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La leche condensada de verdad aporta azúcar y sólidos lácteos; {{ingredient:condensed_milk_flavour}}, solo el olor.",
}

PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Un aroma dulce de leche condensada, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Puede resultar empalagoso",
    "comparedWith[0].text": "La leche condensada de verdad es alimento; esto es solo aroma.",
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Bolas de corcho para envolver: bolas de corcho ya formadas (alrededor de 0,25 g/ml) que se envuelven en pasta para cebos críticamente equilibrados.",
    "primaryFunctions[0]": "Hacen que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Dan flotabilidad con un núcleo de corcho.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Un núcleo macizo de corcho da una flotabilidad fija y previsible que la capa de pasta que lo rodea equilibra.",
    "practicalUses.summary": "Del 5 al 30 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "No se mezclan: envuelva la bola con la pasta.",
    "cookingEffects.summary": "Resisten la cocción; la capa de pasta cuaja a su alrededor.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "La capa de pasta debe ser uniforme o el cebo queda torcido.",
    "limitations[1]": "Inertes: sin valor nutritivo ni atracción; resérvelas para cebos de anzuelo.",
    "comparisons[0].summary": "El polvo de corcho reparte la flotabilidad por la pasta; {{ingredient:cork_balls_paste_wrap}} la concentran en el centro, lo que facilita el equilibrado.",
}

PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Bolitas de corcho para envolver en pasta.",
    "whyUseIt": "• Hacen flotar los cebos de anzuelo\n• Flotabilidad gracias a un núcleo de corcho\n• Use un 5–30 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Envuelva la pasta de forma uniforme\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El polvo de corcho reparte la flotabilidad por la pasta.",
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Polvo de corcho: corcho en polvo fino (alrededor de 0,18 g/ml suelto), un material natural de flotabilidad que se rueda en la pasta de los cebos de anzuelo.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Da flotabilidad con corcho natural.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "El corcho es una corteza formada por células cerradas llenas de aire con paredes cerosas, así que sigue ligero y solo absorbe agua despacio.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "El polvo de corcho fino casi no absorbe líquido y aligera la pasta; la masa queda más seca y más desmigajable, así que añada el líquido poco a poco y apóyese en la albúmina de huevo o el caseinato para que aguante.",
    "cookingEffects.summary": "Resiste la cocción; una cocción corta conserva la mayor flotabilidad, porque la pasta que lo rodea absorbe menos agua.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "Absorbe agua despacio: los pop-ups pierden flotabilidad tras días en el agua.",
    "limitations[1]": "Inerte: sin valor nutritivo ni atracción; resérvelo para cebos de anzuelo.",
    "comparisons[0].summary": "El granulado de corcho es más grueso y da una superficie más áspera; {{ingredient:cork_dust}} se rueda liso.",
}

PLAIN["cork_dust"] = {
    "whatIsIt": "Corcho en polvo fino.",
    "whyUseIt": "• Hace flotar los cebos de anzuelo\n• Flotabilidad gracias al corcho natural\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Deja la pasta ligera y algo desmigajable; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Pierde flotabilidad despacio en el agua\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El granulado es más grueso.",
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Granulado de corcho: pequeños gránulos de corcho (alrededor de 0,22 g/ml suelto); flotabilidad natural con una textura gruesa.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Da flotabilidad con corcho grueso.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las células de corcho cerradas y llenas de aire mantienen ligeros los gránulos.",
    "practicalUses.summary": "Del 3 al 20 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Los gránulos gruesos quedan en la pasta como migas visibles; dan buena flotabilidad pero abren la superficie, así que ruédelos en una pasta que ligue con firmeza.",
    "cookingEffects.summary": "Resiste la cocción.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "Los gránulos gruesos pueden atravesar la piel y dejar entrar el agua.",
    "limitations[1]": "Inerte: sin valor nutritivo ni atracción; resérvelo para cebos de anzuelo.",
    "comparisons[0].summary": "El polvo de corcho se rueda más liso; {{ingredient:cork_granules}} deja una superficie gruesa y picada.",
}

PLAIN["cork_granules"] = {
    "whatIsIt": "Gránulos pequeños de corcho.",
    "whyUseIt": "• Hace flotar los cebos de anzuelo\n• Flotabilidad gracias al corcho grueso\n• Use un 3–20 % de la mezcla seca",
    "inTheDough": "Migas gruesas que dan buena flotabilidad pero abren la superficie.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Grueso: puede debilitar la piel\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El polvo de corcho se rueda más liso.",
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Microgranulado de corcho: gránulos de corcho muy finos de 0,2 a 0,5 mm (alrededor de 0,20 g/ml suelto) para una pasta flotante lisa.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Da flotabilidad con corcho fino.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las células de corcho cerradas y llenas de aire mantienen ligeros los gránulos.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Entre el polvo y el granulado: el microgranulado se mezcla de forma uniforme, flota bien y deja una piel más lisa que el granulado grueso.",
    "cookingEffects.summary": "Resiste la cocción; una cocción corta conserva la mayor flotabilidad.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "Absorbe agua despacio a lo largo de los días.",
    "limitations[1]": "Inerte: sin valor nutritivo ni atracción; resérvelo para cebos de anzuelo.",
    "comparisons[0].summary": "El polvo de corcho es aún más fino; {{ingredient:cork_microgranules}} da algo más de textura.",
}

PLAIN["cork_microgranules"] = {
    "whatIsIt": "Gránulos de corcho muy finos.",
    "whyUseIt": "• Hace flotar los cebos de anzuelo\n• Flotabilidad gracias al corcho fino\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Se mezcla de forma uniforme y deja una piel lisa.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Pierde flotabilidad despacio en el agua\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "El polvo de corcho es más fino.",
}

TECHNICAL["corn_flour"] = {
    "identity.shortDefinition": "Maicena: almidón de maíz refinado, casi sin proteína ni grasa.",
    "primaryFunctions[0]": "Liga mucho una vez gelatinizada en la cocción.",
    "primaryFunctions[1]": "Cierra la piel y afirma el cebo a medida que se enfría.",
    "primaryFunctions[2]": "Espesa los glugs y la pasta a dosis pequeñas.",
    "mechanisms[0].summary": "Los gránulos de almidón de maíz se hinchan y gelatinizan a unos 62 a 72 grados Celsius, y al enfriarse la amilosa forma un gel firme que mantiene el cebo unido.",
    "practicalUses.summary": "Se usa del 2 al 10 por ciento de la mezcla seca como aglutinante.",
    "doughEffects.summary": "En la masa cruda se comporta como un polvo fino y seco y apenas liga hasta que se cuece.",
    "cookingEffects.summary": "Gelatiniza en la cocción y cuaja firme a medida que el cebo se enfría.",
    "finishedBaitEffects.summary": "Cebos firmes de piel cerrada.",
    "limitations[0]": "No hace nada hasta que se calienta: no puede salvar una masa cruda que se desmigaja.",
    "limitations[1]": "En exceso da una piel dura y vítrea que libera despacio.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} se hincha más y da un cuajado más liso y elástico; la maicena cuaja más firme y opaca.",
}

PLAIN["corn_flour"] = {
    "whatIsIt": "Almidón de maíz puro.",
    "whyUseIt": "• Liga mucho una vez cocida\n• Cierra la piel\n• Espesa los glugs",
    "inTheDough": "En la masa cruda se nota como un polvo seco; solo liga una vez cocida.",
    "duringCooking": "Se hincha en la cocción y cuaja firme al enfriarse.",
    "finishedBait": "Cebos firmes de piel cerrada.",
    "watchOut": "• No arregla una masa cruda que se desmigaja\n• En exceso da una piel dura",
    "comparedWith[0].text": "La fécula de patata da un cuajado más liso y elástico; la maicena cuaja más firme.",
}

TECHNICAL["corn_gluten"] = {
    "identity.shortDefinition": "Gluten de maíz: la fracción proteica que queda de la molienda húmeda del maíz, con alrededor de un 60 por ciento de proteína; amarillo y rico en xantofilas.",
    "primaryFunctions[0]": "Aporta proteína vegetal concentrada de forma económica.",
    "primaryFunctions[1]": "Colorea los cebos de amarillo.",
    "primaryFunctions[2]": "Da firmeza sin pegajosidad.",
    "mechanisms[0].summary": "Sobre todo zeína, una proteína insoluble del maíz muy pobre en lisina y triptófano, con pigmentos amarillos de xantofila.",
    "mechanisms[1].summary": "La zeína repele el agua, así que la harina absorbe poco líquido y liga poco.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como proteína barata y color amarillo.",
    "doughEffects.summary": "Absorbe poco líquido; da una masa seca y corta.",
    "cookingEffects.summary": "Sigue en forma de partículas firmes durante la cocción.",
    "finishedBaitEffects.summary": "Cebos amarillos y firmes con poca exudación.",
    "limitations[0]": "Muy pobre en lisina: nunca como proteína principal.",
    "limitations[1]": "Liga poco; necesita aglutinantes.",
    "limitations[2]": "Poca atracción propia.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} tiene un equilibrio de aminoácidos mucho mejor y liga bien; el gluten de maíz es más barato, pobre en lisina y liga poco.",
}

PLAIN["corn_gluten"] = {
    "whatIsIt": "Harina de proteína de maíz, alrededor de un 60 por ciento de proteína, de un amarillo vivo.",
    "whyUseIt": "• Proteína vegetal barata\n• Color amarillo\n• Firmeza sin pegajosidad",
    "inTheDough": "Absorbe poco líquido; la masa resulta seca y corta.",
    "duringCooking": "Sigue en forma de trocitos firmes durante la cocción.",
    "finishedBait": "Cebos amarillos y firmes que exudan poco.",
    "watchOut": "• Proteína mal equilibrada\n• Necesita aglutinantes\n• Poca atracción",
    "comparedWith[0].text": "El aislado de soja es mejor proteína y liga; el gluten de maíz es más barato y amarillo.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Agua de maceración de maíz líquida, con alrededor de un 50 por ciento de sólidos; ácida, soluble y fermentada. Tal como se suministra, alrededor de un 22 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor ácido y fermentado, rico en aminoácidos y péptidos solubles.",
    "primaryFunctions[1]": "Exuda con fuerza, también en agua fría.",
    "primaryFunctions[2]": "Acidifica ligeramente el cebo.",
    "mechanisms[0].summary": "Al macerar el maíz en agua templada sulfitada, las bacterias lácticas fermentan la materia soluble; el líquido es ácido y rico en aminoácidos libres, péptidos, ácido láctico y minerales.",
    "mechanisms[1].summary": "Sus aminoácidos libres y su ácido láctico se disuelven y exudan al instante.",
    "practicalUses.summary": "Se añade a razón de 5 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; la acidez se suaviza.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa y ácida.",
    "limitations[0]": "Ácida e intensa: en exceso da un cebo agrio y áspero.",
    "limitations[1]": "Espesa y variable: agítela bien y compruebe los sólidos.",
    "comparisons[0].summary": "{{ingredient:csl}} es el mismo producto con su nombre abreviado.",
}

PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Agua de maceración de maíz líquida, con alrededor de un 50 por ciento de sólidos.",
    "whyUseIt": "• Sabor ácido y fermentado con aminoácidos\n• Exudación intensa, también en agua fría\n• Acidifica ligeramente el cebo",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; la acidez se suaviza.",
    "finishedBait": "Cebos con una exudación intensa y ácida.",
    "watchOut": "• En exceso los cebos quedan agrios\n• Agítela bien: se posa",
    "comparedWith[0].text": "El CSL es lo mismo.",
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Agua de maceración de maíz en polvo: el agua de remojo fermentada de la molienda del maíz, secada; ácida y rica en nitrógeno soluble, con alrededor de un 45 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una exudación soluble, ácida y fermentada.",
    "primaryFunctions[1]": "Funciona bien en agua fría.",
    "mechanisms[0].summary": "La fermentación láctica durante la maceración libera péptidos, aminoácidos y ácidos orgánicos que se disuelven y exudan rápido.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve y deja la masa algo pegajosa y ácida.",
    "cookingEffects.summary": "Una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Exudación rápida y ácida.",
    "limitations[0]": "Higroscópica: consérvela bien cerrada.",
    "limitations[1]": "A dosis altas su acidez debilita un poco el cuajado del huevo.",
    "comparisons[0].summary": "El CSL líquido aporta los mismos solubles con agua; {{ingredient:corn_steep_liquor_powder}} mantiene seca la mezcla.",
}

PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Agua de maceración de maíz secada: solubles de maíz ácidos y fermentados.",
    "whyUseIt": "• Exudación rápida y ácida\n• Buena en agua fría\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Deja la masa algo pegajosa y agria.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación rápida y ácida.",
    "watchOut": "• Guarde el envase bien cerrado\n• En exceso ablanda el cuajado",
    "comparedWith[0].text": "El CSL líquido es lo mismo con agua.",
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Maíz amarillo molido grueso; da una textura abierta y desmigajable que se deshace. Tal como se suministra, alrededor de un 8,5 por ciento de proteína y un 3,6 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a maíz y un color amarillo vivo.",
    "primaryFunctions[1]": "Abre la textura para que el cebo tome agua y se deshaga.",
    "primaryFunctions[2]": "Sirve de soporte barato y conocido para cebos de tipo partícula.",
    "mechanisms[0].summary": "En una cocción normal el almidón de maíz solo gelatiniza en la superficie de las partículas gruesas, así que estas siguen separadas y el ligado es de débil a moderado.",
    "mechanisms[1].summary": "El maíz lleva carotenoides amarillos y su proteína es pobre en lisina y triptófano.",
    "practicalUses.summary": "Se usa del 3 al 40 por ciento de la mezcla seca en bases dulces y de tipo partícula.",
    "doughEffects.summary": "Las partículas gruesas absorben el líquido despacio y dan una masa desmigajable; déjela reposar antes de rodar.",
    "cookingEffects.summary": "Las partículas se ablandan en la superficie y siguen separadas; el cebo se afirma de forma moderada.",
    "finishedBaitEffects.summary": "Cebos abiertos y desmigajables que se deshacen y liberan rápido los atrayentes.",
    "limitations[0]": "Liga poco: las calidades gruesas necesitan huevo y aglutinantes para aguantar.",
    "limitations[1]": "Pobre en lisina: un soporte, no una fuente de proteína.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} es más fino y se mantiene mejor unido.",
}

PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Maíz amarillo molido grueso.",
    "whyUseIt": "• Sabor dulce a maíz y color amarillo\n• Abre la textura\n• Soporte barato y conocido",
    "inTheDough": "Absorbe el líquido despacio y resulta desmigajable; déjela reposar.",
    "duringCooking": "Las partículas se ablandan por fuera y siguen separadas.",
    "finishedBait": "Cebos abiertos que se deshacen rápido.",
    "watchOut": "• Necesita huevo y aglutinantes para aguantar\n• Proteína pobre",
    "comparedWith[0].text": "El maíz molido es más fino.",
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Extracto líquido de huevas de cangrejo, rico en aminoácidos libres y carotenoides. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a cangrejo al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "La extracción arrastra los compuestos solubles de las huevas: aminoácidos libres, nucleótidos y color carotenoide.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} es el extracto más amplio de gamba y cangrejo; el de huevas es más específico y está menos documentado.",
}

PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Un extracto líquido de huevas de cangrejo.",
    "whyUseIt": "• Sabor rápido a cangrejo en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto de crustáceos es la opción más amplia y mejor conocida.",
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Aroma de cangrejo: un aroma concentrado de cangrejo.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de marisco.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de gamba es más salino; {{ingredient:crab_flavour}}, más dulce.",
}

PLAIN["crab_flavour"] = {
    "whatIsIt": "Un aroma de cangrejo, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor marino",
    "comparedWith[0].text": "El de gamba es más salino.",
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Cangrejo seco y molido con el caparazón; rico en quitina y calcio y de textura gruesa. Tal como se suministra, alrededor de un 32 por ciento de proteína, un 3 por ciento de grasa y un 14 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (32 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} lleva más proteína y menos caparazón; la harina de cangrejo es la más gruesa y la más rica en ceniza de las harinas de crustáceos.",
}

PLAIN["crab_meal"] = {
    "whatIsIt": "Cangrejo seco y molido con el caparazón: grueso y rico en quitina y calcio. Alrededor de un 32 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La harina de gamba tiene más proteína; la de cangrejo es la que más caparazón lleva.",
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Hidrolizado líquido de cangrejo de río; un atrayente de crustáceo para remojos y pasta. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a cangrejo de río al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate}} es su equivalente marino; el cangrejo de río es un crustáceo de agua dulce.",
}

PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Un hidrolizado líquido de cangrejo de río.",
    "whyUseIt": "• Sabor rápido a cangrejo de río en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de gamba es su equivalente marino.",
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Cangrejo de río seco y molido con el caparazón; un atrayente de crustáceo con carotenoides naturales. Tal como se suministra, alrededor de un 40 por ciento de proteína, un 6 por ciento de grasa y un 12 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (40 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} tiene algo más de proteína y menos caparazón; la harina de cangrejo de río es más gruesa y más rica en ceniza.",
}

PLAIN["crayfish_meal"] = {
    "whatIsIt": "Cangrejo de río seco y molido con el caparazón. Alrededor de un 40 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La harina de gamba tiene algo más de proteína y menos caparazón.",
}

TECHNICAL["cream_flavour"] = {
    "identity.shortDefinition": "Aroma de nata: un aroma concentrado de nata dulce con una suave nota láctea.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con casi cualquier fruta.",
    "doughEffects.summary": "Los pocos mililitros van a los huevos y dejan la masa como estaba; la nota cremosa casa con las proteínas lácteas y el suero de la misma mezcla.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de nata dulce es más dulce; {{ingredient:cream_flavour}} es más suave.",
}

PLAIN["cream_flavour"] = {
    "whatIsIt": "Un aroma de nata dulce, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Unos ml en los huevos; la masa se rueda como antes.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis puede resultar empalagoso",
    "comparedWith[0].text": "El de nata dulce es más dulce.",
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Aroma de nata en polvo (mezcla en polvo): una mezcla de aroma de nata en polvo sobre un soporte de maltodextrina.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El soporte se disuelve en el líquido de la masa y libera el aroma, que luego sale con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, mezclado con los polvos; el aroma va sobre un soporte de maltodextrina.",
    "doughEffects.summary": "Se mezcla con los polvos y se disuelve al añadir el líquido; no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El concentrado líquido va a los huevos; {{ingredient:cream_flavours}} va a la mezcla seca.",
}

PLAIN["cream_flavours"] = {
    "whatIsIt": "Aroma de nata en polvo.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Mézclelo con los polvos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Puede resultar empalagoso",
    "comparedWith[0].text": "El líquido va a los huevos.",
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Extracto concentrado soluble en agua de gamba y cangrejo para dips y pasta. Tal como se suministra, alrededor de un 20 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a crustáceo al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} es la versión más suave, lista para usar.",
}

PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Un extracto soluble concentrado de gamba y cangrejo.",
    "whyUseIt": "• Sabor rápido a crustáceo en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto líquido de crustáceos es más suave.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Agua de maceración de maíz (CSL): agua ácida y fermentada de la maceración del maíz en la molienda húmeda, rica en proteínas solubles y aminoácidos. Tal como se suministra, alrededor de un 22 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor ácido y fermentado, rico en aminoácidos y péptidos solubles.",
    "primaryFunctions[1]": "Exuda con fuerza, también en agua fría.",
    "primaryFunctions[2]": "Acidifica ligeramente el cebo.",
    "mechanisms[0].summary": "Al macerar el maíz en agua templada sulfitada, las bacterias lácticas fermentan la materia soluble; el líquido es ácido y rico en aminoácidos libres, péptidos, ácido láctico y minerales.",
    "mechanisms[1].summary": "Sus aminoácidos libres y su ácido láctico se disuelven y exudan al instante.",
    "practicalUses.summary": "Se añade a razón de 5 a 80 ml por kg de mezcla seca a cebos dulces, de pasta para pájaros y de partícula como atrayente agrio y fermentado, contado con los ingredientes húmedos; también se usa para remojar partículas.",
    "doughEffects.summary": "Espesa, agria y marrón: el agua de maceración de maíz deja la masa pegajosa y más oscura, y como es alrededor de la mitad agua, sustituye parte del huevo o del agua.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; la acidez se suaviza.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa y ácida.",
    "limitations[0]": "Ácida e intensa: en exceso da un cebo agrio y áspero.",
    "limitations[1]": "Espesa y variable: agítela bien y compruebe los sólidos.",
    "comparisons[0].summary": "{{ingredient:corn_steep_liquor_liquid}} es el mismo producto con su nombre completo, vendido con alrededor de un 50 por ciento de sólidos.",
}

PLAIN["csl"] = {
    "whatIsIt": "Agua de maceración de maíz: agua de remojo del maíz fermentada.",
    "whyUseIt": "• Sabor ácido y fermentado con aminoácidos\n• Exudación intensa, también en agua fría\n• Acidifica ligeramente el cebo",
    "inTheDough": "Espesa y agria: la masa queda pegajosa y oscura; use algo menos de huevo.",
    "duringCooking": "Gran parte se va en el agua; la acidez se suaviza.",
    "finishedBait": "Cebos con una exudación intensa y ácida.",
    "watchOut": "• En exceso los cebos quedan agrios\n• Agítela bien: se posa",
    "comparedWith[0].text": "El agua de maceración de maíz es lo mismo.",
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Aroma de natillas: un aroma concentrado de natillas de vainilla.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases ricas en huevo y leche.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La vainilla es una sola nota; {{ingredient:custard_flavour}} añade un cuerpo cremoso, a huevo.",
}

PLAIN["custard_flavour"] = {
    "whatIsIt": "Un aroma de natillas de vainilla, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Puede resultar empalagoso",
    "comparedWith[0].text": "La vainilla es más simple.",
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Mezcla atomizada de nata y jarabe de glucosa; rica en grasa y cremosa. Tal como se suministra, alrededor de un 5 por ciento de proteína y un 30 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor cremoso y dulce de lactosa que exuda bien.",
    "primaryFunctions[1]": "Aporta grasa láctea que ablanda el cebo y transporta los aromas de nata.",
    "primaryFunctions[2]": "Se dora y carameliza un poco en la cocción, con una nota de leche cocida.",
    "mechanisms[0].summary": "Sobre todo lactosa, con un 5 por ciento de proteína láctea y un 30 por ciento de grasa láctea; la lactosa y las proteínas del suero se disuelven y exudan.",
    "mechanisms[1].summary": "La lactosa reacciona con la proteína láctea al calentarse y da el color dorado y notas de caramelo.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en cebos dulces, cremosos y afrutados.",
    "doughEffects.summary": "Se disuelve en parte y deja la masa más blanda y lisa; como mucho liga moderadamente.",
    "cookingEffects.summary": "Se dora un poco y ablanda el cuajado; las cocciones largas oscurecen el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce y cremosa. La grasa da una textura suave y rica.",
    "limitations[0]": "La lactosa atrae humedad y la grasa envejece con el tiempo: consérvela bien cerrada y úsela fresca.",
    "limitations[1]": "En proporciones altas ablanda el cebo y acorta su duración en el agua.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} tiene mucha más proteína; la crema es sobre todo grasa y azúcar y sirve sobre todo para llevar aromas de nata.",
}

PLAIN["dairy_creamer"] = {
    "whatIsIt": "Nata y glucosa atomizadas; rica en grasa y cremosa. Alrededor de un 5 por ciento de proteína y un 30 por ciento de grasa.",
    "whyUseIt": "• Sabor cremoso y dulce que exuda bien\n• Grasa láctea para una textura rica\n• Una nota de leche cocida",
    "inTheDough": "Deja la masa más blanda y lisa.",
    "duringCooking": "Se dora un poco y ablanda el cuajado.",
    "finishedBait": "Cebos más blandos con una exudación dulce y cremosa.",
    "watchOut": "• Consérvela cerrada y fresca\n• En exceso da cebos blandos",
    "comparedWith[0].text": "La leche en polvo tiene más proteína; la crema es sobre todo grasa y azúcar.",
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado danesa de baja temperatura, de lanzón y espadín; una calidad superior muy digestible. Tal como se suministra, alrededor de un 71 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (71 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 71 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "mechanisms[2].summary": "El secado a baja temperatura limita el daño por calor y la oxidación de la proteína, por lo que es más digestible que en las calidades estándar secadas al vapor.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:scandinavian_fishmeal}} es el mismo tipo de harina del mar del Norte de baja temperatura, hecha de arenque y bacaladilla en lugar de lanzón y espadín.",
}

PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Harina de pescado danesa de baja temperatura, de lanzón y espadín. Alrededor de un 71 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado escandinava es el mismo tipo de harina secada con suavidad, de otras especies.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "Harina de soja desgrasada por extracción con disolvente, con alrededor de un 50 por ciento de proteína. Tal como se suministra, alrededor de un 50 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína vegetal (50 por ciento) con el mejor equilibrio de aminoácidos de las legumbres comunes.",
    "primaryFunctions[1]": "Aporta cuerpo y una nota de fondo dulce, a legumbre.",
    "primaryFunctions[2]": "Liga moderadamente y absorbe bien el agua.",
    "mechanisms[0].summary": "La proteína de soja es rica en lisina pero limitada en metionina; se ha eliminado la mayor parte del aceite.",
    "mechanisms[1].summary": "La soja cruda contiene inhibidores de tripsina y un sabor verde a legumbre; la cocción del cebo reduce los inhibidores y el sabor a legumbre.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases de harina de pescado, de pasta para pájaros y de frutos secos como proteína más barata.",
    "doughEffects.summary": "Absorbe bastante líquido y da una masa lisa.",
    "cookingEffects.summary": "Se afirma con el huevo en la cocción.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con una exudación dulce a fruto seco y legumbre.",
    "limitations[0]": "Pobre en metionina: combínela con proteína animal.",
    "limitations[1]": "La harina sin tostar sabe verde, a legumbre, hasta que se cuece.",
    "limitations[2]": "En proporciones grandes da cebos densos y pesados.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} conserva el aceite, así que tiene menos proteína y más energía; la harina desgrasada es más magra y se conserva más tiempo.",
}

PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Harina de soja a la que se ha extraído el aceite. Alrededor de un 50 por ciento de proteína y un 1,5 por ciento de grasa.",
    "whyUseIt": "• Proteína vegetal a buen precio\n• Una nota dulce a legumbre\n• Liga moderadamente",
    "inTheDough": "Absorbe bastante líquido; la masa queda lisa.",
    "duringCooking": "Se afirma con el huevo.",
    "finishedBait": "Cebos moderadamente firmes con una exudación dulce a fruto seco.",
    "watchOut": "• Combínela con proteína animal\n• La harina cruda sabe a legumbre hasta que se cuece\n• En mucha cantidad da cebos densos",
    "comparedWith[0].text": "La soja entera conserva el aceite; la desgrasada es más magra.",
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Lastre para cebos de anzuelo: un polvo mineral inerte (alrededor de 1,4 g/ml suelto) que hace que los cebos de anzuelo se hundan y se queden en el fondo.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo se hundan y se queden en el fondo.",
    "primaryFunctions[1]": "Compensa la flotabilidad de los ingredientes para pop-ups.",
    "mechanisms[0].summary": "Un mineral denso e insoluble eleva la densidad del cebo por encima de la del agua.",
    "practicalUses.summary": "Del 1 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Aporta peso y seca un poco la masa; no liga.",
    "cookingEffects.summary": "La cocción no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo más pesados que se hunden más rápido y se asientan firmes en el fondo.",
    "limitations[0]": "La composición depende del producto.",
    "limitations[1]": "Sin valor nutritivo; resérvelo para cebos de anzuelo y dosis pequeñas.",
    "comparisons[0].summary": "La concha en polvo aporta además calcio y arenilla; {{ingredient:dense_hookbait_weighting_agent}} es más denso.",
}

PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Un polvo mineral pesado para cebos de anzuelo.",
    "whyUseIt": "• Hace que los cebos de anzuelo se hundan\n• Equilibra los cebos pop-up\n• Use un 1–10 % de la mezcla seca",
    "inTheDough": "Deja la masa más pesada y algo más seca.",
    "duringCooking": "La cocción no lo cambia.",
    "finishedBait": "Cebos más pesados que se hunden y no se mueven.",
    "watchOut": "• Los productos varían\n• Sin valor nutritivo",
    "comparedWith[0].text": "La concha en polvo es más ligera y arenosa.",
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Fosfato dicálcico: un fosfato para piensos que aporta calcio y fósforo.",
    "primaryFunctions[0]": "Aporta calcio y fósforo.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Un fosfato cálcico poco soluble que aporta ambos minerales.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "La cocción no afecta a los minerales.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "Las mezclas ricas en harina de pescado ya llevan de sobra ambos minerales.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "El carbonato cálcico solo aporta calcio; {{ingredient:dicalcium_phosphate}} aporta además fósforo.",
}

PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Un mineral para piensos con calcio y fósforo.",
    "whyUseIt": "• Aporta calcio y fósforo.\n• Redondea la nutrición en cebos a largo plazo\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "La cocción no lo cambia.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Las mezclas con harina de pescado rara vez lo necesitan\n• Sin atracción propia",
    "comparedWith[0].text": "El carbonato cálcico solo aporta calcio.",
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Guanilato disódico (E627): la sal sódica del guanosín monofosfato, un potente potenciador del sabor umami.",
    "primaryFunctions[0]": "Refuerza el sabor sabroso (umami) junto con los aminoácidos libres.",
    "primaryFunctions[1]": "Aporta una señal sabrosa de exudación rápida.",
    "mechanisms[0].summary": "Los nucleótidos como el IMP y el GMP dan sabor umami y amplifican mucho el sabor del glutamato y de otros aminoácidos libres; varios peces responden al IMP como estimulante alimentario.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca, junto con aminoácidos o una base sabrosa.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición durante el tiempo de una cocción.",
    "finishedBaitEffects.summary": "Un sabor sabroso que sale rápido.",
    "limitations[0]": "Funciona mejor con glutamato o aminoácidos; solo tiene poco efecto.",
    "limitations[1]": "Caro; bastan dosis pequeñas.",
    "comparisons[0].summary": "El inosinato es el nucleótido más suave y típico del pescado; {{ingredient:disodium_guanylate_e627}} es más potente.",
}

PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Un potente potenciador umami (E627).",
    "whyUseIt": "• Refuerza el sabor sabroso\n• Funciona con aminoácidos\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor sabroso que sale rápido.",
    "watchOut": "• Necesita aminoácidos o glutamato monosódico para lucirse\n• Basta con poco",
    "comparedWith[0].text": "El inosinato es más suave y típico del pescado.",
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Inosinato disódico (E631): la sal sódica del inosín monofosfato, un potenciador del sabor umami.",
    "primaryFunctions[0]": "Refuerza el sabor sabroso (umami) junto con los aminoácidos libres.",
    "primaryFunctions[1]": "Aporta una señal sabrosa de exudación rápida.",
    "mechanisms[0].summary": "Los nucleótidos como el IMP y el GMP dan sabor umami y amplifican mucho el sabor del glutamato y de otros aminoácidos libres; varios peces responden al IMP como estimulante alimentario.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca, junto con aminoácidos o una base sabrosa.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición durante el tiempo de una cocción.",
    "finishedBaitEffects.summary": "Un sabor sabroso que sale rápido.",
    "limitations[0]": "Funciona mejor con glutamato o aminoácidos; solo tiene poco efecto.",
    "limitations[1]": "Caro; bastan dosis pequeñas.",
    "comparisons[0].summary": "El guanilato es más potente por gramo; los dos suelen venderse juntos como {{ingredient:nucleotides}}.",
}

PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Un potenciador umami (E631).",
    "whyUseIt": "• Refuerza el sabor sabroso\n• Funciona con aminoácidos\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor sabroso que sale rápido.",
    "watchOut": "• Necesita aminoácidos o glutamato monosódico para lucirse\n• Basta con poco",
    "comparedWith[0].text": "El guanilato es más potente; a menudo se usan juntos.",
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (dimetilpropiotetina): un compuesto de azufre de las algas marinas, vendido como estimulante alimentario en polvo muy soluble.",
    "primaryFunctions[0]": "Actúa como un potente estimulante alimentario a dosis bajas.",
    "primaryFunctions[1]": "Aporta una nota marina y sulfurosa.",
    "mechanisms[0].summary": "Como la betaína, es un compuesto metilado muy soluble; los ensayos en acuicultura muestran respuestas alimentarias más fuertes en varios peces, aunque lo que se sabe de la carpa en cebos procede sobre todo de la práctica.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Señal de sabor de exudación rápida y olor marino.",
    "limitations[0]": "Lo que se sabe de la carpa procede sobre todo de la práctica; tome con cautela lo que se afirma.",
    "limitations[1]": "Huele mucho si se sobredosifica.",
    "comparisons[0].summary": "La betaína es el clásico bien estudiado; {{ingredient:dmpt}} se usa a dosis más bajas y huele más.",
}

PLAIN["dmpt"] = {
    "whatIsIt": "Un estimulante de azufre de las algas marinas que incita a comer.",
    "whyUseIt": "• Un potente estimulante que incita a comer a dosis pequeñas\n• Aporta una nota marina\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor marino de exudación rápida.",
    "watchOut": "• Para la carpa, la prueba es sobre todo la experiencia de los pescadores\n• Huele mucho si se sobredosifica",
    "comparedWith[0].text": "La betaína es la opción mejor estudiada.",
}

TECHNICAL["dried_bread_powder"] = {
    "identity.shortDefinition": "Pan seco molido fino; un soporte ligero que se deshace rápido. Tal como se suministra, alrededor de un 12 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Aligera la mezcla y ayuda a que el cebo se deshaga rápido.",
    "primaryFunctions[1]": "Sirve de soporte ligero y barato.",
    "primaryFunctions[2]": "Absorbe los atrayentes líquidos.",
    "mechanisms[0].summary": "El almidón se gelatinizó al hornear, así que la miga absorbe el agua al instante y se hincha sin necesidad de cocción; la estructura horneada es abierta y se deshace con facilidad.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en cebos que se deshacen rápido, pastas y mezclas tipo engodo.",
    "doughEffects.summary": "Bebe el líquido rápido y deja la masa blanda y ligera; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado en la cocción; el cebo queda de blando a medio.",
    "finishedBaitEffects.summary": "Cebos ligeros que absorben agua y se deshacen rápido.",
    "limitations[0]": "Se deshace rápido: no sirve para sesiones largas ni contra peces pequeños.",
    "limitations[1]": "Liga poco; en proporciones grandes los cebos se desmigajan.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} está tostado; el pan seco en polvo es más claro y más suave.",
}

PLAIN["dried_bread_powder"] = {
    "whatIsIt": "Pan seco molido fino.",
    "whyUseIt": "• Ayuda a que los cebos se deshagan rápido\n• Soporte ligero y barato\n• Absorbe los líquidos",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y ligera.",
    "duringCooking": "Cuaja poco en la cocción.",
    "finishedBait": "Cebos ligeros que se deshacen rápido.",
    "watchOut": "• Se deshace rápido\n• En exceso los cebos se desmigajan",
    "comparedWith[0].text": "El pan rallado fino está tostado.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Clara de huevo seca: proteína de huevo casi pura, sobre todo ovoalbúmina, vendida como polvo fino.",
    "primaryFunctions[0]": "Liga la masa y la cuaja firme al calentarse.",
    "primaryFunctions[1]": "Endurece los cebos y su piel.",
    "primaryFunctions[2]": "Ayuda a retener aire en las masas ligeras para pop-ups.",
    "mechanisms[0].summary": "Las proteínas de la clara se despliegan y se unen entre sí al calentarse a unos 60 a 80 grados Celsius, y forman un gel firme que fija la mezcla.",
    "practicalUses.summary": "Se usa alrededor del 3 al 15 por ciento de la mezcla seca para endurecer cebos de anzuelo o afirmar una base que se desmigaja; un poco cunde mucho.",
    "doughEffects.summary": "Se disuelve en el líquido y deja la masa algo pegajosa y más cohesiva.",
    "cookingEffects.summary": "Cuaja rápido en la cocción y da una piel dura y gomosa; las cocciones más largas endurecen aún más el cebo.",
    "finishedBaitEffects.summary": "Cebos duros y duraderos que resisten a los cangrejos de río y a los peces pequeños, a costa de una disgregación más lenta.",
    "limitations[0]": "En exceso los cebos quedan gomosos y tardan en liberar la atracción.",
    "comparisons[0].summary": "La albúmina cuaja con el calor y liga mucho a dosis pequeñas, mientras que {{ingredient:acid_casein}} aporta firmeza como proteína de volumen insoluble.",
}

PLAIN["egg_albumin"] = {
    "whatIsIt": "Clara de huevo seca: proteína de huevo casi pura.",
    "whyUseIt": "• Liga la masa\n• Endurece el cebo y su piel\n• Ayuda a que las masas para pop-ups retengan aire",
    "inTheDough": "Se disuelve en el líquido y deja la masa algo pegajosa.",
    "duringCooking": "Cuaja rápido en la cocción en una piel dura y gomosa.",
    "finishedBait": "Cebos duros y duraderos que los cangrejos de río y los peces pequeños dejan en paz.",
    "watchOut": "• En exceso los cebos quedan gomosos y tardan en soltar la atracción",
    "comparedWith[0].text": "La albúmina pega y cuaja con el calor a dosis pequeñas; la caseína ácida aporta volumen firme.",
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Bizcocho de huevo desmenuzado; un alimento de acondicionamiento para pájaros, dulce y amarillo. Tal como se suministra, alrededor de un 14 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvelo bien cerrado.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} es del mismo tipo con algo más de proteína.",
}

PLAIN["egg_biscuit"] = {
    "whatIsIt": "Bizcocho de huevo dulce desmenuzado. Alrededor de un 14 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El bizcocho de huevo para pájaros es del mismo tipo, algo más rico.",
}

TECHNICAL["egg_compound"] = {
    "identity.shortDefinition": "Huevo entero seco enriquecido con clara para un mayor poder de cuajado; alrededor de un 55 por ciento de proteína y un 30 por ciento de grasa.",
    "primaryFunctions[0]": "Liga y cuaja el cebo con más firmeza que el huevo entero solo.",
    "primaryFunctions[1]": "Emulsiona los aceites y aporta grasa y proteína de huevo.",
    "mechanisms[0].summary": "La clara añadida eleva la proporción de proteína que cuaja con el calor, así que el gel que se forma en la cocción es más firme que con huevo entero solo.",
    "mechanisms[1].summary": "La parte de yema retiene los aceites en la masa.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca, hidratado en los huevos antes de rodar.",
    "doughEffects.summary": "Deja la masa lisa y cohesiva.",
    "cookingEffects.summary": "Cuaja firme en la cocción.",
    "finishedBaitEffects.summary": "Cebos firmes de piel lisa.",
    "limitations[0]": "Hidrátelo por completo antes de rodar.",
    "limitations[1]": "La grasa envejece: guarde el envase bien cerrado.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} tiene más grasa y cuaja menos firme; el compuesto cuaja más duro.",
}

PLAIN["egg_compound"] = {
    "whatIsIt": "Huevo entero seco con clara añadida.",
    "whyUseIt": "• Cuaja más firme que el huevo entero\n• Integra los aceites, aporta proteína",
    "inTheDough": "Mézclelo primero en los huevos; la masa queda lisa.",
    "duringCooking": "Cuaja firme.",
    "finishedBait": "Cebos firmes de piel lisa.",
    "watchOut": "• Hidrátelo por completo\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "El huevo entero en polvo es más graso y cuaja menos firme.",
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado de proteína de huevo: clara de huevo hidrolizada con enzimas, con alrededor de un 80 por ciento de proteína, vendida como péptidos solubles.",
    "primaryFunctions[0]": "Aporta péptidos de huevo solubles que exudan rápido.",
    "primaryFunctions[1]": "Sube la proteína sin afirmar el cebo.",
    "mechanisms[0].summary": "Las enzimas cortan las proteínas del huevo en péptidos cortos que se disuelven y ya no cuajan con el calor, así que exuda pero no liga.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve y deja la masa algo pegajosa.",
    "cookingEffects.summary": "No cuaja nada: a diferencia de la clara, no afirma el cebo.",
    "finishedBaitEffects.summary": "Exudación rápida de péptidos; el cebo queda más blando que con clara.",
    "limitations[0]": "No liga: mantenga en la mezcla suficiente proteína que cuaje.",
    "limitations[1]": "Higroscópico; guarde el envase bien cerrado.",
    "comparisons[0].summary": "La albúmina de huevo cuaja dura en la cocción; {{ingredient:egg_protein_hydrolysate}}, en cambio, exuda.",
}

PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Clara de huevo descompuesta en fragmentos solubles.",
    "whyUseIt": "• Péptidos de huevo de exudación rápida\n• Proteína sin dureza añadida\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Se disuelve y deja la masa algo pegajosa.",
    "duringCooking": "No cuaja en la cocción.",
    "finishedBait": "Cebos más blandos que exudan mucho.",
    "watchOut": "• No liga\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "La albúmina de huevo cuaja dura; esto exuda.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Clara de huevo de gallina atomizada; alrededor de un 80 por ciento de proteína, se disuelve con facilidad.",
    "primaryFunctions[0]": "Liga muchísimo y endurece el cebo en la cocción.",
    "primaryFunctions[1]": "Endurece los cebos de anzuelo y su piel.",
    "primaryFunctions[2]": "Retiene aire en las masas ligeras para pop-ups.",
    "mechanisms[0].summary": "La ovoalbúmina y las demás proteínas de la clara se despliegan y se unen en un gel firme al calentarse a unos 62 a 80 grados Celsius.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para endurecer cebos o afirmar una base que se desmigaja.",
    "doughEffects.summary": "Se disuelve rápido y deja la masa pegajosa y cohesiva.",
    "cookingEffects.summary": "Cuaja rápido y duro en la cocción.",
    "finishedBaitEffects.summary": "Cebos duros y duraderos que resisten a los peces pequeños.",
    "limitations[0]": "En exceso los cebos quedan gomosos y liberan despacio.",
    "limitations[1]": "Aglutinante potente: ajuste en pasos pequeños.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} es la misma proteína de la clara; el polvo atomizado se disuelve con más facilidad que algunas calidades granuladas de albúmina.",
}

PLAIN["egg_white_powder"] = {
    "whatIsIt": "Clara de huevo seca, alrededor de un 80 por ciento de proteína.",
    "whyUseIt": "• Liga muchísimo\n• Endurece los cebos y la piel\n• Ayuda a que las masas para pop-ups retengan aire",
    "inTheDough": "Se disuelve rápido; la masa queda pegajosa y se mantiene unida.",
    "duringCooking": "Cuaja rápido y duro.",
    "finishedBait": "Cebos duros y duraderos.",
    "watchOut": "• En exceso da cebos gomosos\n• Ajuste en pasos pequeños",
    "comparedWith[0].text": "La albúmina de huevo es la misma proteína; el polvo se disuelve con más facilidad.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Yema de huevo atomizada; alrededor de un 33 por ciento de proteína y un 58 por ciento de grasa, emulsionante por naturaleza.",
    "primaryFunctions[0]": "Emulsiona los aceites en la masa.",
    "primaryFunctions[1]": "Colorea el cebo de amarillo y lo enriquece con grasa.",
    "primaryFunctions[2]": "Cuaja solo débilmente.",
    "mechanisms[0].summary": "Los fosfolípidos (lecitina) y las lipoproteínas de la yema mantienen las gotitas de aceite dispersas en el agua de la masa.",
    "mechanisms[1].summary": "Las proteínas de la yema cuajan al calentarse, pero la gran proporción de grasa mantiene blando el gel.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en cebos oleosos y cremosos.",
    "doughEffects.summary": "Deja la masa rica, flexible y algo grasienta.",
    "cookingEffects.summary": "Cuaja blanda en la cocción.",
    "finishedBaitEffects.summary": "Cebos amarillos, blandos y ricos.",
    "limitations[0]": "Cuajado débil: combínela con un aglutinante.",
    "limitations[1]": "Rica en grasa: envejece; consérvela bien cerrada y en fresco.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} liga mucho mejor; la yema en polvo se usa para emulsionar y enriquecer.",
}

PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Yema de huevo seca: alrededor de un 58 por ciento de grasa.",
    "whyUseIt": "• Integra los aceites en la masa\n• Color amarillo y riqueza\n• Solo un cuajado ligero",
    "inTheDough": "Deja la masa rica, flexible y algo grasienta.",
    "duringCooking": "Cuaja blanda.",
    "finishedBait": "Cebos amarillos, blandos y ricos.",
    "watchOut": "• Combínela con un aglutinante\n• Envejece: consérvela bien cerrada",
    "comparedWith[0].text": "El huevo entero en polvo liga mucho mejor.",
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Pasta de huevo gruesa y desmigajable para pájaros de jaula: miel, huevo y bizcocho. Tal como se suministra, alrededor de un 16 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_fine}} es más fina y se rueda más lisa.",
}

PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Pasta de huevo gruesa y desmigajable para pájaros de jaula. Alrededor de un 16 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "La calidad fina se rueda más lisa.",
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Pasta de huevo fina y húmeda para pájaros de jaula: miel, huevo y bizcocho. Tal como se suministra, alrededor de un 17 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_coarse}} es la calidad gruesa y desmigajable, y da un cebo más abierto.",
}

PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Pasta de huevo fina y húmeda para pájaros de jaula. Alrededor de un 17 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "La calidad gruesa es más abierta.",
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Mezcla mineral de electrolitos: cloruros solubles de sodio, potasio y magnesio.",
    "primaryFunctions[0]": "Aporta minerales solubles y una exudación salada.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Las sales se disuelven, exudan rápido y bajan un poco la actividad de agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "La cocción no afecta a los minerales.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "Cuenta para la sal total del cebo.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "La sal marina es sobre todo cloruro sódico; {{ingredient:electrolyte_mineral_blend}} aporta más potasio y magnesio.",
}

PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Sales minerales solubles.",
    "whyUseIt": "• Aporta minerales solubles y una exudación salada.\n• Redondea la nutrición en cebos a largo plazo\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "La cocción no la cambia.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Aporta sal\n• Sin atracción propia",
    "comparedWith[0].text": "La sal marina es sobre todo sal común.",
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Proteína marina en polvo predigerida con enzimas (PPD), de marca, para una liberación rápida de aminoácidos. Tal como se suministra, alrededor de un 75 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La predigestión enzimática deja buena parte de la proteína en forma de péptidos solubles y aminoácidos libres; la ficha técnica del fabricante indica hasta qué punto.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa claramente más blanda y pegajosa que la misma cantidad de harina de pescado; liga poco.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} es una proteína de pescado predigerida de marca comparable, con algo más de proteína; las dos se usan igual.",
}

PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Una proteína marina en polvo predigerida con enzimas (PPD), de marca. Alrededor de un 75 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa más blanda y pegajosa que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "CPSP 90 es un producto comparable.",
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado tratada con proteasas para abrir la proteína; exuda y se digiere más rápido. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "El tratamiento con proteasas rompe parte de la proteína en péptidos; la solubilidad sigue siendo moderada, así que la mayor parte de la harina se sigue comportando como harina de pescado.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa algo más blanda que la misma cantidad de harina de pescado; liga solo moderadamente.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:hydrolysed_fishmeal}} está más descompuesta y es más soluble; la harina tratada con enzimas se queda más cerca de la harina de pescado normal.",
}

PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Harina de pescado tratada con enzimas para abrir la proteína. Alrededor de un 70 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa algo más blanda que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado hidrolizada es más soluble.",
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Hígado tratado con enzimas: hígado en polvo tratado con proteasas; alrededor de un 65 por ciento de proteína y un 10 por ciento de grasa, más soluble que el hígado normal.",
    "primaryFunctions[0]": "Aporta una atracción sabrosa de hígado con una liberación más rápida que el hígado normal.",
    "primaryFunctions[1]": "Aumenta la proteína.",
    "mechanisms[0].summary": "El tratamiento parcial con proteasas libera péptidos y aminoácidos, así que se disuelve más que el hígado normal, mientras que una parte sigue cuajando.",
    "practicalUses.summary": "Del 2 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve en parte; la masa queda algo pegajosa.",
    "cookingEffects.summary": "Una parte cuaja; otra pasa al agua.",
    "finishedBaitEffects.summary": "Cebos sabrosos que exudan más rápido que con hígado normal.",
    "limitations[0]": "La grasa se oxida: guarde el envase en fresco y cerrado.",
    "limitations[1]": "La intensidad del tratamiento varía entre productos.",
    "comparisons[0].summary": "El hígado en polvo normal libera despacio; {{ingredient:enzyme_treated_liver}} queda entre él y un hidrolizado completo.",
}

PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Hígado en polvo descompuesto en parte por enzimas.",
    "whyUseIt": "• Atracción sabrosa de hígado\n• Exuda más rápido que el hígado normal\n• Use un 2–10 % de la mezcla seca",
    "inTheDough": "Algo pegajoso.",
    "duringCooking": "Cuaja en parte y en parte se va en el agua.",
    "finishedBait": "Cebos sabrosos con una exudación más rápida.",
    "watchOut": "• Guarde el envase en fresco y cerrado\n• Los productos varían",
    "comparedWith[0].text": "El hígado en polvo normal exuda más despacio.",
}

TECHNICAL["ethanol_feed_grade"] = {
    "identity.shortDefinition": "Etanol de calidad alimentaria o para piensos, un disolvente volátil (alrededor de 0,79 g/ml) que se usa para disolver y transportar aromas concentrados.",
    "primaryFunctions[0]": "Disuelve los compuestos aromáticos que no se mezclan con el agua.",
    "primaryFunctions[1]": "Reparte un aroma de forma uniforme por los ingredientes húmedos antes de añadir los polvos.",
    "mechanisms[0].summary": "El etanol disuelve tanto las moléculas aromáticas polares como las apolares y se mezcla con el agua, así que lleva el aroma liposoluble a la parte acuosa de la masa.",
    "mechanisms[1].summary": "Hierve a unos 78 grados Celsius, así que la mayor parte sale del cebo durante la cocción o el secado.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,2 al 1 por ciento de la mezcla seca (de 2 a 10 ml por kg), normalmente como soporte de un aroma y no solo.",
    "doughEffects.summary": "Aclara un poco el líquido y dispersa los aromas; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Se evapora casi todo en la cocción y se lleva parte del aroma más volátil.",
    "finishedBaitEffects.summary": "En un cebo cocido y secado al aire queda poco etanol.",
    "limitations[0]": "Inflamable: manténgalo lejos de llamas y placas calientes.",
    "limitations[1]": "Un fuerte olor a alcohol si se sobredosifica en una pasta sin cocer.",
    "comparisons[0].summary": "El propilenglicol es un soporte que se queda en el cebo; {{ingredient:ethanol_feed_grade}} se evapora y deja el aroma.",
}

PLAIN["ethanol_feed_grade"] = {
    "whatIsIt": "Alcohol puro de calidad alimentaria, que se usa para disolver aromas.",
    "whyUseIt": "• Disuelve los aromas que no se mezclan con el agua\n• Reparte el aroma de forma uniforme\n• Use 2–10 ml por kg de mezcla seca",
    "inTheDough": "Ayuda a que el aroma se reparta por igual; no cambia el ligado.",
    "duringCooking": "Se evapora casi todo al hervir y deja el aroma.",
    "finishedBait": "En un cebo cocido apenas queda alcohol.",
    "watchOut": "• Inflamable\n• En exceso huele a alcohol en los cebos de pasta",
    "comparedWith[0].text": "El propilenglicol se queda en el cebo; el etanol se evapora al hervir.",
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Etil maltol: un compuesto aromático cristalino con un fuerte olor a algodón de azúcar y caramelo, usado como potenciador del aroma dulce.",
    "primaryFunctions[0]": "Aporta y redondea un aroma dulce a caramelo y golosina.",
    "primaryFunctions[1]": "Refuerza los aromas afrutados y de nata a dosis muy bajas.",
    "mechanisms[0].summary": "Es un compuesto aromático potente que las personas perciben como dulce; realza los sabores dulces sin aportar azúcar.",
    "practicalUses.summary": "Del 0,02 al 0,2 por ciento de la mezcla seca, disuelto en los líquidos.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Bastante estable al calor; algo de aroma se pierde con el vapor.",
    "finishedBaitEffects.summary": "Un aroma dulce, de golosina.",
    "limitations[0]": "Una sobredosis da una nota empalagosa a azúcar quemado.",
    "limitations[1]": "Se disuelve solo moderadamente en agua fría; disuélvalo en líquido templado o en el aroma.",
    "comparisons[0].summary": "La sucralosa aporta sabor dulce; {{ingredient:ethyl_maltol}}, olor dulce.",
}

PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Un potenciador del aroma dulce, con olor a algodón de azúcar.",
    "whyUseIt": "• Aporta un olor dulce a caramelo\n• Refuerza los aromas afrutados y de nata\n• Use un 0,02–0,2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir.",
    "finishedBait": "Un olor dulce, de golosina.",
    "watchOut": "• En exceso huele a quemado y empalaga\n• Disuélvalo en líquido templado",
    "comparedWith[0].text": "La sucralosa endulza el sabor; el etil maltol endulza el olor.",
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Harina de soja integral extrusionada; cocida a presión, digestible y rica en grasa. Tal como se suministra, alrededor de un 36 por ciento de proteína y un 19 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína vegetal (36 por ciento) con el mejor equilibrio de aminoácidos de las legumbres comunes.",
    "primaryFunctions[1]": "Aporta aceite de soja para energía y un sabor rico, dulce y a fruto seco.",
    "primaryFunctions[2]": "Liga moderadamente y absorbe bien el agua.",
    "mechanisms[0].summary": "La proteína de soja es rica en lisina pero limitada en metionina; el aceite se queda en la harina.",
    "mechanisms[1].summary": "La soja cruda contiene inhibidores de tripsina y un sabor verde a legumbre; el tratamiento térmico por extrusión desactiva la mayoría de los inhibidores y endulza el sabor.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases de harina de pescado, de pasta para pájaros y de frutos secos como proteína más barata.",
    "doughEffects.summary": "Absorbe bastante líquido y da una masa lisa que resulta rica y algo oleosa.",
    "cookingEffects.summary": "Se afirma con el huevo en la cocción.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con una exudación dulce a fruto seco y legumbre y un poco de aceite.",
    "limitations[0]": "Pobre en metionina: combínela con proteína animal.",
    "limitations[1]": "El aceite envejece con el tiempo: consérvela en fresco.",
    "limitations[2]": "En proporciones grandes da cebos densos y pesados.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} es una harina más fina de la misma composición; la harina extrusionada es más gruesa y está más cocida.",
}

PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Harina de soja integral extrusionada: cocida y digestible. Alrededor de un 36 por ciento de proteína y un 19 por ciento de grasa.",
    "whyUseIt": "• Proteína vegetal económica\n• Aceite de soja y un sabor rico a fruto seco\n• Liga moderadamente",
    "inTheDough": "Absorbe bastante líquido; la masa queda lisa y algo oleosa.",
    "duringCooking": "Se afirma con el huevo.",
    "finishedBait": "Cebos moderadamente firmes con una exudación dulce a fruto seco.",
    "watchOut": "• Combínela con proteína animal\n• Consérvela en fresco: el aceite envejece\n• En mucha cantidad da cebos densos",
    "comparedWith[0].text": "La harina de soja entera es más fina.",
}

TECHNICAL["fenugreek"] = {
    "identity.shortDefinition": "Semilla entera de fenogreco con un aroma a arce y curry. Tal como se suministra, alrededor de un 23 por ciento de proteína y un 10 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fuerte aroma a arce y curry que exuda bien.",
    "primaryFunctions[1]": "Da un carácter especiado y sabroso a los cebos de pasta para pájaros y especiados.",
    "mechanisms[0].summary": "Su aroma procede sobre todo del sotolón, que huele a arce y curry a concentraciones mínimas y se disuelve en el agua.",
    "mechanisms[1].summary": "La cubierta de la semilla contiene goma de galactomanano, que se hincha en el agua.",
    "practicalUses.summary": "Se usa del 1 al 10 por ciento de la mezcla seca; remoje o hierva antes la semilla entera.",
    "doughEffects.summary": "La semilla entera sigue en forma de partículas; se hincha y se ablanda en remojo.",
    "cookingEffects.summary": "El aroma se intensifica en la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa, especiada y dulce.",
    "limitations[0]": "Aroma fuerte: una sobredosis domina todo lo demás.",
    "limitations[1]": "Algo amargo a dosis altas.",
    "comparisons[0].summary": "{{ingredient:fenugreek_powder}} libera su aroma más rápido y se mezcla por igual; la semilla entera exuda más despacio y aporta partículas.",
}

PLAIN["fenugreek"] = {
    "whatIsIt": "Semilla entera de fenogreco con un aroma a arce y curry.",
    "whyUseIt": "• Fuerte olor a arce y curry que exuda bien\n• Carácter especiado y sabroso",
    "inTheDough": "Remoje antes la semilla entera; se ablanda y se hincha.",
    "duringCooking": "El olor se intensifica en la cocción.",
    "finishedBait": "Cebos con una exudación intensa, especiada y dulce.",
    "watchOut": "• Un poco cunde mucho\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "El polvo exuda más rápido y se mezcla por igual.",
}

TECHNICAL["fenugreek_powder"] = {
    "identity.shortDefinition": "Semilla de fenogreco molida; fuerte aroma a arce y curry. Tal como se suministra, alrededor de un 23 por ciento de proteína y un 10 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fuerte aroma a arce y curry que exuda bien.",
    "primaryFunctions[1]": "Da un carácter especiado y sabroso a los cebos de pasta para pájaros y especiados.",
    "mechanisms[0].summary": "Su aroma procede sobre todo del sotolón, que huele a arce y curry a concentraciones mínimas y se disuelve en el agua.",
    "mechanisms[1].summary": "La cubierta de la semilla contiene goma de galactomanano, que se hincha en el agua.",
    "practicalUses.summary": "Se usa del 1 al 5 por ciento de la mezcla seca; un poco cunde mucho.",
    "doughEffects.summary": "Absorbe algo de líquido y espesa un poco; a dosis bajas influye poco.",
    "cookingEffects.summary": "El aroma se intensifica en la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa, especiada y dulce.",
    "limitations[0]": "Aroma fuerte: una sobredosis domina todo lo demás.",
    "limitations[1]": "Algo amargo a dosis altas.",
    "comparisons[0].summary": "La semilla entera de {{ingredient:fenugreek}} exuda más despacio y aporta partículas.",
}

PLAIN["fenugreek_powder"] = {
    "whatIsIt": "Semilla de fenogreco molida con un fuerte aroma a arce y curry.",
    "whyUseIt": "• Fuerte olor a arce y curry que exuda bien\n• Carácter especiado y sabroso",
    "inTheDough": "A dosis pequeñas influye poco en la masa.",
    "duringCooking": "El olor se intensifica en la cocción.",
    "finishedBait": "Cebos con una exudación intensa, especiada y dulce.",
    "watchOut": "• Un poco cunde mucho\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "La semilla entera exuda más despacio.",
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Extracto líquido de pescado fermentado; penetrante, sabroso y muy soluble. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble y sabroso a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "La fermentación rompe la proteína del pescado en aminoácidos libres y forma aminas y ácidos de olor fuerte, todo disuelto.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:fish_sauce_powder}} es su equivalente seco y salado para la mezcla seca.",
}

PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Un extracto líquido y penetrante de pescado fermentado.",
    "whyUseIt": "• Sabor rápido y sabroso a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "La salsa de pescado en polvo es su equivalente seco.",
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Pescado fermentado seco, con la proteína en parte predigerida y un aroma muy fuerte. Tal como se suministra, alrededor de un 60 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La fermentación rompe parte de la proteína en aminoácidos libres y da aminas y ácidos de olor fuerte.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa algo más blanda que la misma cantidad de harina de pescado; liga poco.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:fermented_fishmeal}} es una harina fermentada más suave; el polvo huele más y es más soluble.",
}

PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Pescado fermentado seco con un aroma muy fuerte. Alrededor de un 60 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa algo más blanda que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado fermentada es más suave.",
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado fermentada con bacterias lácticas; ácida, con la proteína en parte predigerida. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "Las bacterias lácticas bajan el pH y sus enzimas descomponen en parte la proteína, lo que da aminoácidos libres y una nota ácida.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa algo más blanda que la misma cantidad de harina de pescado; liga solo moderadamente.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "La {{ingredient:fishmeal}} estándar es de sabor neutro y exuda despacio; la harina fermentada es ácida y exuda más rápido.",
}

PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Harina de pescado fermentada con bacterias lácticas. Alrededor de un 65 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa algo más blanda que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado normal es más suave y lenta; esta es ácida y más rápida.",
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Líquido de cereales fermentados; agrio, a levadura y soluble.",
    "primaryFunctions[0]": "Aporta un sabor fermentado, agrio y a levadura.",
    "primaryFunctions[1]": "Exuda rápido del cebo.",
    "mechanisms[0].summary": "Las levaduras y las bacterias lácticas fermentan los azúcares del cereal en ácidos, alcoholes y compuestos aromáticos y liberan algunos aminoácidos.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación fermentada, agria y a levadura.",
    "limitations[0]": "A menudo salado: en exceso deja los cebos ásperos.",
    "limitations[1]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:csl}} es un agua de maceración de maíz más rica en proteína; el líquido de cereal es más ligero y sabe más a levadura.",
}

PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Líquido de cereales fermentados; agrio y a levadura.",
    "whyUseIt": "• Sabor fermentado, agrio y a levadura\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Cebos con una exudación fermentada, agria y a levadura.",
    "watchOut": "• A menudo salado: use poco\n• Los productos varían",
    "comparedWith[0].text": "El CSL es más rico en proteína.",
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Gamba molida, fermentada y salada, en forma de pasta; muy penetrante. Tal como se suministra, alrededor de un 25 por ciento de proteína; salada.",
    "primaryFunctions[0]": "Aporta una nota de gamba fermentada penetrante y sabrosa en una proporción muy pequeña.",
    "primaryFunctions[1]": "Refuerza los perfiles de sabor de crustáceo y especiados.",
    "mechanisms[0].summary": "Las gambas saladas fermentan durante semanas; sus propias enzimas y microbios descomponen la proteína en aminoácidos libres, sobre todo glutamato, y producen aminas de olor fuerte.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 0,5 al 3 por ciento de la mezcla seca; desmenúcela y repártala en los huevos o los líquidos antes de mezclar, o deja grumos.",
    "doughEffects.summary": "Se reparte en el líquido y, en cantidades tan pequeñas, apenas cambia la masa.",
    "cookingEffects.summary": "El olor se suaviza un poco en la cocción, pero sigue siendo fuerte.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa y penetrante.",
    "limitations[0]": "Muy salada y penetrante: una sobredosis deja el cebo áspero.",
    "limitations[1]": "Los grumos dejan puntos concentrados si no se reparte antes.",
    "comparisons[0].summary": "{{ingredient:belachan_shrimp_paste}} es la forma en bloque seco, con más proteína y un olor más fuerte.",
}

PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Gamba molida y fermentada en forma de pasta.",
    "whyUseIt": "• Nota de gamba penetrante y sabrosa\n• Refuerza los cebos de marisco y especiados",
    "inTheDough": "Mézclela primero en los huevos; en pequeñas cantidades no cambia la masa.",
    "duringCooking": "El olor se suaviza un poco, pero sigue siendo fuerte.",
    "finishedBait": "Una exudación sabrosa y penetrante.",
    "watchOut": "• Muy salada e intensa: use poca\n• Deshaga los grumos antes de mezclar",
    "comparedWith[0].text": "El belachan es la forma en bloque, más seca e intensa.",
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Extracto líquido de soja fermentada; una nota umami profunda y sabrosa.",
    "primaryFunctions[0]": "Aporta un sabor fermentado, sabroso y umami.",
    "primaryFunctions[1]": "Exuda rápido del cebo.",
    "mechanisms[0].summary": "Los mohos y las bacterias rompen la proteína de soja en aminoácidos libres, sobre todo glutamato, que dan el sabor umami.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación fermentada, sabrosa y umami.",
    "limitations[0]": "A menudo salado: en exceso deja los cebos ásperos.",
    "limitations[1]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:koji_fermented_grain_extract}} añade arroz fermentado para una nota más dulce.",
}

PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Un extracto líquido de soja fermentada; umami profundo.",
    "whyUseIt": "• Sabor fermentado, sabroso y umami\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Cebos con una exudación fermentada, sabrosa y umami.",
    "watchOut": "• A menudo salado: use poco\n• Los productos varían",
    "comparedWith[0].text": "El extracto de koji es más dulce.",
}

TECHNICAL["fermented_soybean_powder"] = {
    "identity.shortDefinition": "Harina de soja fermentada con bacterias; en parte predigerida y ácida. Tal como se suministra, alrededor de un 48 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta proteína vegetal que se digiere más fácilmente que la harina de soja normal.",
    "primaryFunctions[1]": "Aporta una nota fermentada, ácida y sabrosa que exuda más rápido.",
    "mechanisms[0].summary": "La fermentación bacteriana rompe parte de la proteína en péptidos y aminoácidos libres y descompone buena parte de los inhibidores de tripsina y de los azúcares indigestibles de la soja cruda.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases sabrosas y de harina de pescado.",
    "doughEffects.summary": "Absorbe líquido y da una masa algo más blanda que la harina de soja normal.",
    "cookingEffects.summary": "Se afirma con el huevo; la nota ácida se suaviza en la cocción.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con una exudación sabrosa y ácida.",
    "limitations[0]": "Pobre en metionina, como toda la soja.",
    "limitations[1]": "El olor a fermentado no gusta a todos en los cebos dulces.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} es soja tostada normal; la harina fermentada es más digestible, más soluble y más sabrosa.",
}

PLAIN["fermented_soybean_powder"] = {
    "whatIsIt": "Harina de soja fermentada: ácida y más fácil de digerir. Alrededor de un 48 por ciento de proteína.",
    "whyUseIt": "• Más fácil de digerir que la soja normal\n• Exudación sabrosa y ácida",
    "inTheDough": "Da una masa algo más blanda que la harina de soja.",
    "duringCooking": "Se afirma con el huevo; la acidez se suaviza.",
    "finishedBait": "Cebos firmes con una exudación sabrosa y ácida.",
    "watchOut": "• Combínela con proteína animal\n• Va mejor en cebos sabrosos que en dulces",
    "comparedWith[0].text": "La harina de soja es normal; esta es más digestible y sabrosa.",
}

TECHNICAL["fine_bread_meal"] = {
    "identity.shortDefinition": "Pan rallado fino tostado; un soporte que se deshace rápido para mezclas tipo engodo. Tal como se suministra, alrededor de un 11 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Aligera la mezcla y ayuda a que el cebo se deshaga rápido.",
    "primaryFunctions[1]": "Sirve de soporte ligero y barato.",
    "primaryFunctions[2]": "Absorbe los atrayentes líquidos.",
    "mechanisms[0].summary": "El almidón se gelatinizó al hornear, así que la miga absorbe el agua al instante y se hincha sin necesidad de cocción; la estructura horneada es abierta y se deshace con facilidad.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en cebos que se deshacen rápido, pastas y mezclas tipo engodo.",
    "doughEffects.summary": "Bebe el líquido rápido y deja la masa blanda y ligera; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado en la cocción; el cebo queda de blando a medio.",
    "finishedBaitEffects.summary": "Cebos ligeros que absorben agua y se deshacen rápido.",
    "limitations[0]": "Se deshace rápido: no sirve para sesiones largas ni contra peces pequeños.",
    "limitations[1]": "Liga poco; en proporciones grandes los cebos se desmigajan.",
    "comparisons[0].summary": "{{ingredient:coarse_bread_crumb}} abre más la textura y liga menos.",
}

PLAIN["fine_bread_meal"] = {
    "whatIsIt": "Pan rallado fino tostado.",
    "whyUseIt": "• Ayuda a que los cebos se deshagan rápido\n• Soporte ligero y barato\n• Absorbe los líquidos",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y ligera.",
    "duringCooking": "Cuaja poco en la cocción.",
    "finishedBait": "Cebos ligeros que se deshacen rápido.",
    "watchOut": "• Se deshace rápido\n• En exceso los cebos se desmigajan",
    "comparedWith[0].text": "El pan rallado grueso es más abierto.",
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Carbonato cálcico fino: carbonato cálcico micronizado; un relleno mineral blanco y denso.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo se hundan y se queden en el fondo.",
    "primaryFunctions[1]": "Compensa la flotabilidad de los ingredientes para pop-ups.",
    "mechanisms[0].summary": "El carbonato cálcico micronizado es denso e insoluble al pH del cebo; en un cebo ácido neutraliza el ácido.",
    "practicalUses.summary": "Del 1 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Aporta peso y seca un poco la masa; no liga.",
    "cookingEffects.summary": "La cocción no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo más pesados que se hunden más rápido y se asientan firmes en el fondo.",
    "limitations[0]": "Neutraliza los ácidos, lo que debilita los conservantes ácidos.",
    "limitations[1]": "Sin valor nutritivo; resérvelo para cebos de anzuelo y dosis pequeñas.",
    "comparisons[0].summary": "La concha en polvo es más gruesa; {{ingredient:fine_calcium_carbonate}} es liso y blanquea la pasta.",
}

PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Un polvo mineral blanco y fino.",
    "whyUseIt": "• Hace que los cebos de anzuelo se hundan\n• Equilibra los cebos pop-up\n• Use un 1–10 % de la mezcla seca",
    "inTheDough": "Deja la masa más pesada y algo más seca.",
    "duringCooking": "La cocción no lo cambia.",
    "finishedBait": "Cebos más pesados que se hunden y no se mueven.",
    "watchOut": "• Anula los conservantes ácidos\n• Sin valor nutritivo",
    "comparedWith[0].text": "La concha en polvo es arenosa.",
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Aminoácidos libres de origen pesquero en forma líquida.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor a pescado.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} lleva péptidos además de aminoácidos y se dosifica más alto; el compuesto está más concentrado en aminoácidos libres.",
}

PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Aminoácidos libres de origen pesquero en forma líquida.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil de pescado",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El hidrolizado de pescado lleva también péptidos.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado líquido de pescado entero estabilizado con ácido, un aditivo clásico para remojos y pasta. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} es la forma seca, que se dosifica con la mezcla seca y es mucho más potente por gramo.",
}

PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido clásico de pescado entero, conservado con ácido.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El polvo va en la mezcla seca y es más potente por gramo.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado enzimático atomizado de proteína de pescado; péptidos muy solubles. Tal como se suministra, alrededor de un 80 por ciento de proteína y un 4 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a pescado rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} es la forma líquida y cuenta como parte de los ingredientes húmedos; el polvo está más concentrado y se dosifica con la mezcla seca.",
}

PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Proteína de pescado atomizada y descompuesta por enzimas. Alrededor de un 80 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a pescado rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado líquido va con los ingredientes húmedos; el polvo es más potente por gramo.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Aceite de pescado: aceite refinado de anchoa y sardina, rico en los ácidos grasos omega-3 EPA y DHA.",
    "primaryFunctions[0]": "Aporta un aroma general a pescado y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "Se añade a razón de 5 a 50 ml por kg de mezcla seca, batido con los huevos, como aceite de energía y de transporte de los cebos marinos; quédese en el extremo bajo en agua fría, cuando los peces comen menos y un cebo oleoso exuda más despacio.",
    "doughEffects.summary": "Con aproximadamente un uno por ciento de la mezcla, recubre las partículas, deja la masa más lisa y algo resbaladiza y hace que necesite algo menos de huevo; mucho más y la pasta se embadurna y se agrieta al rodarla.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "El refinado elimina parte del olor.",
    "comparisons[0].summary": "El aceite de salmón tiene un olor más dulce; {{ingredient:fish_oil}} es el aceite marino general y económico.",
}

PLAIN["fish_oil"] = {
    "whatIsIt": "Aceite refinado de pescados pequeños como la anchoa y la sardina.",
    "whyUseIt": "• Aporta un aroma general a pescado\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Lisa y algo resbaladiza; mucho más y la masa se embadurna.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Refinado: olor más suave",
    "comparedWith[0].text": "El aceite de salmón huele más dulce.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado enzimático líquido de proteína de pescado; péptidos solubles que exudan rápido. Tal como se suministra, alrededor de un 16 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca con los huevos en cebos marinos, contado como ingrediente húmedo, o se usa puro como remojo que da a un cebo de anzuelo una exudación rápida a pescado.",
    "doughEffects.summary": "Un líquido fluido y salado que va con los huevos; a la dosis habitual afloja claramente la masa, así que reserve algo de huevo, y sus péptidos dejan la pasta algo pegajosa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} se hace con pescado entero y tiene algo menos de proteína; los dos se usan igual.",
}

PLAIN["fish_protein_hydrolysate"] = {
    "whatIsIt": "Una proteína de pescado líquida descompuesta por enzimas.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Fluido y salado: añádalo a los huevos y reserve algo de huevo.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de pescado es la versión de pescado entero, algo más suave.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Salsa de pescado fermentada y seca; intensamente sabrosa y muy sazonada. Tal como se suministra, alrededor de un 25 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor sabroso inmediato a pescado que se disuelve fuera del cebo.",
    "primaryFunctions[1]": "Refuerza las bases de marisco y de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La cocción extrae los compuestos solubles pequeños de la carne (aminoácidos libres, nucleótidos, betaína y sales) sin mucha proteína intacta, así que casi todo se disuelve.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 0,5 al 2 por ciento de la mezcla seca, o disuelta en los líquidos para remojos y pasta.",
    "doughEffects.summary": "Se disuelve y deja la masa algo más blanda y pegajosa; apenas liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos con una exudación de sabor rápida e intensa que se apaga a medida que el extracto se lava.",
    "limitations[0]": "Capta humedad: guarde el envase cerrado y seco.",
    "limitations[1]": "Muy salada y muy sazonada; en exceso deja los cebos ásperos.",
    "comparisons[0].summary": "{{ingredient:fermented_fish_extract}} es su equivalente líquido y cuenta como parte de los ingredientes húmedos.",
}

PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Salsa de pescado fermentada y seca: intensamente sabrosa y salada.",
    "whyUseIt": "• Sabor sabroso a pescado al instante\n• Refuerza los cebos de marisco y de pescado",
    "inTheDough": "Se disuelve y deja la masa algo más blanda.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación de sabor rápida e intensa que se apaga.",
    "watchOut": "• Guarde el envase cerrado y seco\n• Muy salada: use poca",
    "comparedWith[0].text": "El extracto líquido de pescado es su equivalente húmedo.",
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Solubles de pescado condensados con alrededor de un 50 por ciento de sólidos; espesos, penetrantes y muy solubles. Tal como se suministra, alrededor de un 30 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "La fase acuosa que se prensa del pescado cocido al fabricar la harina, condensada; contiene péptidos, aminoácidos libres, aminas y nucleótidos.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} es el mismo material secado, que se dosifica con la mezcla seca.",
}

PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Solubles de pescado condensados: espesos, penetrantes y muy solubles.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "Los solubles de pescado en polvo son lo mismo, secados.",
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Solubles de pescado condensados y secados: péptidos solubles, aminas y aminoácidos libres. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a pescado rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Los solubles son la fase acuosa que se prensa del pescado cocido al fabricar la harina, condensada y secada: péptidos, aminoácidos libres, aminas y nucleótidos que se disuelven al instante y salen rápido del cebo.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_liquid}} es el mismo material antes del secado y cuenta como parte de los ingredientes húmedos.",
}

PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Solubles de pescado condensados y secados. Alrededor de un 65 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a pescado rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "Los solubles de pescado líquidos son lo mismo sin secar.",
}

TECHNICAL["fish_stim"] = {
    "identity.shortDefinition": "Fish Stim: un estimulante del gusto en polvo derivado del pescado.",
    "primaryFunctions[0]": "Aporta una señal de sabor sabrosa a pescado.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; los péptidos y aminoácidos derivados del pescado llevan una señal marina.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "El Squid Stim da una nota de calamar más dulce; {{ingredient:fish_stim}}, una general a pescado.",
}

PLAIN["fish_stim"] = {
    "whatIsIt": "Un potenciador del sabor a pescado en polvo.",
    "whyUseIt": "• Aporta una señal de sabor sabrosa a pescado.\n• Suelta sabor rápido\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El Squid Stim es más dulce.",
}

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado de calidad general: pescado entero y recortes de pescado de especies variadas, cocidos, prensados, secados y molidos. Tal como se suministra, alrededor de un 64 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (64 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 64 por ciento de proteína y un 9 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} se seca a baja temperatura y se vende según su digestibilidad; la harina de pescado general es la calidad diaria más barata y varía más de una partida a otra.",
}

PLAIN["fishmeal"] = {
    "whatIsIt": "Harina de pescado general de especies variadas, la base marina de todos los días. Alrededor de un 64 por ciento de proteína y un 9 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La LT94 es una calidad superior secada con suavidad y más digestible; esta es la harina diaria, más barata.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Mezcla de colorantes flúor: una mezcla de colorantes fluorescentes vivos de calidad alimentaria.",
    "primaryFunctions[0]": "Da colores vivos y muy visibles.",
    "primaryFunctions[1]": "Hace que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Los colorantes fluorescentes absorben la luz y la reemiten más brillante, así que los cebos destacan en el agua.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorea la masa; mézclela primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "La mayoría de los colorantes fluorescentes resisten una cocción corta; las cocciones largas los apagan.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "Los tonos se apagan con las cocciones largas y la luz del sol.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "Los colorantes flúor para cebos de anzuelo son la versión de un solo tono; {{ingredient:fluoro_dye_blend}} es una mezcla ya hecha.",
}

PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Colorantes fluorescentes vivos.",
    "whyUseIt": "• Da colores vivos y muy visibles.\n• Distingue unos cebos de otros\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "Colorea la masa; mézclela primero en los huevos para un tono uniforme.",
    "duringCooking": "Conserva casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Se apaga con el sol y las cocciones largas\n• Solo color, sin sabor",
    "comparedWith[0].text": "Los colorantes flúor son de un solo tono.",
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Colorantes flúor: colorantes fluorescentes vivos para cebos de anzuelo muy visibles.",
    "primaryFunctions[0]": "Da a los cebos de anzuelo un color fluorescente vivo.",
    "primaryFunctions[1]": "Hace que los cebos de anzuelo destaquen entre los cebos de cebado.",
    "mechanisms[0].summary": "Los colorantes fluorescentes absorben la luz y la reemiten a una longitud de onda mayor, así que brillan mucho a la luz del día.",
    "practicalUses.summary": "Del 0,05 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "Mézclelos con los polvos para un reparto uniforme; no influyen en el ligado.",
    "cookingEffects.summary": "Las cocciones largas apagan algunos colorantes.",
    "finishedBaitEffects.summary": "Cebos de anzuelo con un color fluorescente vivo.",
    "limitations[0]": "Se apagan con la luz del sol.",
    "limitations[1]": "Solo visual: sin valor nutritivo ni sabor.",
    "comparisons[0].summary": "La mezcla viene en un tono ya hecho; {{ingredient:fluoro_dyes}} son tonos sueltos para mezclar uno mismo.",
}

PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Colorantes fluorescentes vivos.",
    "whyUseIt": "• Color fluorescente vivo\n• Los cebos de anzuelo destacan\n• Use un 0,05–1 % de la mezcla seca",
    "inTheDough": "Mézclelos con los polvos.",
    "duringCooking": "Las cocciones largas apagan el color.",
    "finishedBait": "Cebos de anzuelo con un color fluorescente vivo.",
    "watchOut": "• Se apagan con la luz del sol\n• Solo aspecto: sin valor nutritivo",
    "comparedWith[0].text": "La mezcla viene ya preparada.",
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Microbalones alimentarios: microbalones huecos de calidad alimentaria (alrededor de 0,14 g/ml) para cebos de anzuelo flotantes.",
    "primaryFunctions[0]": "Hacen que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Dan flotabilidad con esferas huecas de calidad alimentaria.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las paredes finas atrapan gas y bajan la densidad del cebo.",
    "practicalUses.summary": "Del 2 al 8 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Ligeros y polvorientos; la pasta queda más ligera.",
    "cookingEffects.summary": "Una cocción normal no les afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "En exceso debilitan la pasta.",
    "limitations[1]": "Inertes: sin valor nutritivo ni atracción; resérvelos para cebos de anzuelo.",
    "comparisons[0].summary": "Los microbalones fenólicos son más oscuros y no son de calidad alimentaria; {{ingredient:food_grade_microballoons}} están hechos para el contacto con alimentos.",
}

PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Diminutos balones huecos de calidad alimentaria.",
    "whyUseIt": "• Hacen flotar los cebos de anzuelo\n• Flotabilidad gracias a esferas huecas de calidad alimentaria\n• Use un 2–8 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• En exceso debilitan la pasta\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "Los balones fenólicos no son de calidad alimentaria.",
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: un jarabe dulce de aminoácidos de marca, enriquecido con fósforo.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor aminoácido dulce.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} es un jarabe dulce de aminoácidos de marca comparable, sin el énfasis en el fósforo.",
}

PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Un jarabe dulce de aminoácidos de marca, enriquecido con fósforo.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil aminoácido dulce",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "Minamino es un jarabe de marca comparable.",
}

TECHNICAL["fructose"] = {
    "identity.shortDefinition": "Fructosa (azúcar de fruta): un azúcar simple, más dulce que la sacarosa y muy soluble.",
    "primaryFunctions[0]": "Endulza mucho por gramo.",
    "primaryFunctions[1]": "Aporta exudación soluble y blandura.",
    "mechanisms[0].summary": "El azúcar se disuelve en el líquido de la masa, retiene agua y plastifica la red de proteína y almidón, lo que ablanda el cebo, y sale con facilidad en el agua.",
    "mechanisms[1].summary": "Es un azúcar reductor y se tuesta con facilidad con la proteína al calentarse.",
    "practicalUses.summary": "Del 1 al 8 por ciento de la mezcla seca; para el mismo dulzor se necesita menos que de sacarosa.",
    "doughEffects.summary": "Se disuelve al instante y ablanda la masa; muy higroscópica.",
    "cookingEffects.summary": "Pasa en parte al agua y dora la piel.",
    "finishedBaitEffects.summary": "Cebos dulces y blandos con exudación rápida.",
    "limitations[0]": "Muy higroscópica: los cebos pueden volverse pegajosos.",
    "limitations[1]": "Alimenta a los microbios en los cebos húmedos.",
    "comparisons[0].summary": "La sacarosa es menos dulce y menos higroscópica; {{ingredient:fructose}} da más dulzor, pero capta más humedad.",
}

PLAIN["fructose"] = {
    "whatIsIt": "Azúcar de fruta, más dulce que el azúcar normal.",
    "whyUseIt": "• Dulzor intenso\n• Exudación soluble\n• Use un 1–8 % de la mezcla seca",
    "inTheDough": "Se disuelve al instante; la masa queda más blanda.",
    "duringCooking": "Una parte se va en el agua; la piel se dora.",
    "finishedBait": "Cebos dulces y blandos.",
    "watchOut": "• Capta humedad: los cebos pueden volverse pegajosos\n• Alimenta el moho en cebos húmedos",
    "comparedWith[0].text": "El azúcar normal es menos dulce y capta menos humedad.",
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Gammarus (gamba de agua dulce) seco y molido, un alimento natural de la carpa. Tal como se suministra, alrededor de un 45 por ciento de proteína, un 6 por ciento de grasa y un 8 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (45 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "mechanisms[2].summary": "Las gambas de agua dulce son un alimento natural de la carpa y la brema, así que su sabor es una señal de alimento conocida.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgalo como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} procede de gambas marinas; el gammarus es un alimento de agua dulce que los peces encuentran en su propia agua.",
}

PLAIN["gammarus_powder"] = {
    "whatIsIt": "Gamba de agua dulce (gammarus) seca y molida, un alimento natural de la carpa. Alrededor de un 45 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úselo en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La harina de gamba es marina; el gammarus es un alimento que los peces encuentran en su propia agua.",
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Aroma de ajo: un aroma concentrado de ajo.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Una nota intensa para cebos de invierno y de río.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El ajo en polvo es la especia real, con cuerpo; {{ingredient:garlic_flavour}} es un olor más intenso y limpio.",
}

PLAIN["garlic_flavour"] = {
    "whatIsIt": "Un aroma de ajo, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• El olor persiste",
    "comparedWith[0].text": "El ajo en polvo es la especia real.",
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Ajo en polvo: ajo seco, con alrededor de un 17 por ciento de proteína; penetrante y sabroso.",
    "primaryFunctions[0]": "Aporta una nota de ajo penetrante y sabrosa.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Los compuestos de azufre que se forman a partir de la aliína son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota de ajo penetrante y sabrosa que dura.",
    "limitations[0]": "El olor se queda en las manos y en el equipo.",
    "limitations[1]": "Intenso: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "El aroma de ajo es un concentrado líquido; {{ingredient:garlic_powder}} aporta además cuerpo.",
}

PLAIN["garlic_powder"] = {
    "whatIsIt": "Ajo seco en polvo.",
    "whyUseIt": "• Aporta una nota de ajo penetrante y sabrosa\n• Intenso en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota de ajo penetrante y sabrosa.",
    "watchOut": "• El olor persiste\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "El aroma de ajo es líquido.",
}

TECHNICAL["gelatin"] = {
    "identity.shortDefinition": "Gelatina: proteína seca del colágeno, con alrededor de un 87 por ciento de proteína; gelifica al enfriarse.",
    "primaryFunctions[0]": "Liga las pastas blandas al gelificar cuando se enfrían.",
    "primaryFunctions[1]": "Retiene los atrayentes líquidos en el cebo.",
    "mechanisms[0].summary": "La gelatina se disuelve en agua templada y gelifica al enfriarse hacia la temperatura ambiente; el gel vuelve a fundirse a unos 30 a 35 grados Celsius, así que no cuaja en la cocción.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, hidratada antes en agua fría.",
    "doughEffects.summary": "Hidratada y disuelta, espesa la pasta a medida que se enfría.",
    "cookingEffects.summary": "No cuaja en la cocción; solo gelifica a medida que el cebo se enfría.",
    "finishedBaitEffects.summary": "Cebos y pastas de cuajado blando; el gel se debilita en agua templada.",
    "limitations[0]": "Cuaja al enfriarse, no al hervir.",
    "limitations[1]": "El gel se ablanda en agua templada.",
    "limitations[2]": "Forma grumos si no se hidrata antes.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} también gelifica al enfriarse, pero sigue cuajado en agua templada.",
}

PLAIN["gelatin"] = {
    "whatIsIt": "Gelatina en polvo, alrededor de un 87 por ciento de proteína.",
    "whyUseIt": "• Liga las pastas blandas al enfriarse\n• Retiene los atrayentes líquidos",
    "inTheDough": "Hidrátela antes en agua fría; espesa la pasta a medida que se enfría.",
    "duringCooking": "No cuaja en la cocción, solo al enfriarse el cebo.",
    "finishedBait": "Cebos de cuajado blando; más blandos en agua templada.",
    "watchOut": "• Cuaja al enfriarse, no al hervir\n• Se ablanda en agua templada\n• Hidrátela antes o forma grumos",
    "comparedWith[0].text": "El agar sigue cuajado en agua templada.",
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Microesferas de vidrio: microesferas huecas de vidrio (alrededor de 0,15 g/ml); muy ligeras y resistentes a la presión.",
    "primaryFunctions[0]": "Hacen que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Dan flotabilidad con esferas huecas de vidrio.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las finas paredes de vidrio atrapan gas y resisten el aplastamiento al amasar y rodar.",
    "practicalUses.summary": "Del 2 al 10 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Fluyen sueltas; la pasta queda más ligera sin volverse esponjosa.",
    "cookingEffects.summary": "La cocción no les afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "El polvo inhalado es irritante: evite respirarlo.",
    "limitations[1]": "No es un material alimentario.",
    "limitations[2]": "Inertes: sin valor nutritivo ni atracción; resérvelas para cebos de anzuelo.",
    "comparisons[0].summary": "Las microesferas de plástico dan más flotabilidad por gramo; {{ingredient:glass_bubbles_microspheres}} resisten mejor la presión y el calor.",
}

PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Diminutas esferas huecas de vidrio.",
    "whyUseIt": "• Hacen flotar los cebos de anzuelo\n• Flotabilidad gracias a esferas huecas de vidrio\n• Use un 2–10 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• No respire el polvo\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "Las esferas de plástico dan más flotabilidad por gramo.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Mejillón verde de Nueva Zelanda (Perna canaliculus) liofilizado en polvo; un potente atrayente de marisco. Tal como se suministra, alrededor de un 55 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una fuerte atracción de marisco con poca dosis.",
    "primaryFunctions[1]": "Aporta proteína marina digestible (55 por ciento).",
    "primaryFunctions[2]": "Complementa las harinas de pescado y el krill en bases de tipo marisco.",
    "mechanisms[0].summary": "La carne de molusco es rica en aminoácidos libres, sobre todo glicina, alanina, taurina y ácido glutámico, y en betaína; todos se disuelven del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 55 por ciento de proteína y un 10 por ciento de lípidos, entre ellos los ácidos grasos omega-3 por los que se conoce este mejillón.",
    "practicalUses.summary": "Se usa del 0,5 al 5 por ciento de la mezcla seca; unos pocos por ciento bastan para dar a una base una clara nota de marisco.",
    "doughEffects.summary": "El polvo liofilizado se pesa por gramos y desaparece en la masa sin cambiar cómo se rueda.",
    "cookingEffects.summary": "El olor y el sabor resisten bien la cocción; parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos con una exudación de marisco marcada que complementa las bases de harina de pescado y de proteína láctea.",
    "limitations[0]": "Caro: su valor está en ser un atrayente a baja dosis, no una proteína de volumen.",
    "limitations[1]": "La grasa se oxida una vez abierto; guarde el envase cerrado y en fresco.",
    "limitations[2]": "La potencia varía con la materia prima y el secado; juzgue por el olor y los datos del proveedor.",
    "comparisons[0].summary": "{{ingredient:green_lipped_mussel_meal}} es la carne seca con restos finos de concha, con algo menos de proteína; el polvo liofilizado conserva más de los delicados compuestos de sabor.",
}

PLAIN["glm_powder"] = {
    "whatIsIt": "Mejillón verde de Nueva Zelanda liofilizado. Alrededor de un 55 por ciento de proteína.",
    "whyUseIt": "• Fuerte atracción de marisco con poca dosis\n• Proteína marina digestible\n• Combina bien con las harinas de pescado y de krill",
    "inTheDough": "Una dosis de pellizco; la masa se rueda como antes.",
    "duringCooking": "El olor y el sabor resisten la cocción; algo pasa al agua.",
    "finishedBait": "Cebos con un claro sabor a marisco en el agua.",
    "watchOut": "• Caro: úselo como atrayente, no como volumen\n• Guarde el envase cerrado y en fresco\n• La potencia varía entre partidas",
    "comparedWith[0].text": "La harina de mejillón verde es la versión seca más barata; el polvo conserva más sabor.",
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Pigmento luminiscente: un pigmento fotoluminiscente que brilla tras exponerse a la luz.",
    "primaryFunctions[0]": "Da a los cebos de anzuelo un brillo residual con poca luz.",
    "primaryFunctions[1]": "Hace que los cebos de anzuelo destaquen entre los cebos de cebado.",
    "mechanisms[0].summary": "Almacena energía de la luz y la libera despacio como brillo; es denso (alrededor de 1,3 g/ml).",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca.",
    "doughEffects.summary": "Mézclelos con los polvos para un reparto uniforme; no influyen en el ligado.",
    "cookingEffects.summary": "Una cocción normal no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo con brillo residual con poca luz.",
    "limitations[0]": "Denso: reduce la flotabilidad de los pop-ups.",
    "limitations[1]": "Solo visual: sin valor nutritivo ni sabor.",
    "comparisons[0].summary": "El polvo UV refleja la luz que le llega; {{ingredient:glow_pigment}} sigue brillando cuando la luz ya no está.",
}

PLAIN["glow_pigment"] = {
    "whatIsIt": "Un pigmento que brilla en la oscuridad.",
    "whyUseIt": "• Brillo residual con poca luz\n• Los cebos de anzuelo destacan\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Mézclelos con los polvos.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Cebos de anzuelo con brillo residual con poca luz.",
    "watchOut": "• Pesado: resta flotabilidad a los pop-ups\n• Solo aspecto: sin valor nutritivo",
    "comparedWith[0].text": "El polvo UV solo refleja la luz.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Jarabe de glucosa: un jarabe claro y viscoso de glucosa, maltosa y azúcares más largos obtenidos del almidón.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Mantiene los cebos flexibles al retener humedad.",
    "mechanisms[0].summary": "La glucosa y la maltosa se disuelven y retienen agua, así que el jarabe mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o se usa en remojos y glugs.",
    "doughEffects.summary": "Viscoso y pegajoso: deja la masa más pegajosa y más lisa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "{{ingredient:invert_sugar}} es más dulce y más fluido; el jarabe de glucosa es más pegajoso y menos dulce.",
}

PLAIN["glucose_syrup"] = {
    "whatIsIt": "Jarabe de glucosa claro; dulce y pegajoso.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Mantiene los cebos flexibles",
    "inTheDough": "Deja la masa más pegajosa y más lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El azúcar invertido es más dulce y más fluido.",
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "Ácido L-glutámico: un único aminoácido libre en forma de polvo cristalino puro; poco soluble en su forma ácida, unos 9 g/l; el aminoácido del umami.",
    "primaryFunctions[0]": "Aporta sabor sabroso (umami) allí donde se disuelve.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve mal, así que sale poco del cebo; actúa sobre todo como nutriente.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; use {{ingredient:msg}} en su lugar cuando el umami deba exudar rápido.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Se queda casi todo dentro del cebo y solo se libera a medida que el cebo se deshace.",
    "limitations[0]": "La forma ácida exuda poco; acidifica ligeramente el cebo.",
    "limitations[1]": "El catálogo no lo cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "El glutamato monosódico es la sal sódica y se disuelve casi por completo; {{ingredient:glutamic_acid}} queda en gran parte sin disolver.",
}

PLAIN["glutamic_acid"] = {
    "whatIsIt": "Ácido L-glutámico: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta sabor sabroso (umami) allí donde se disuelve\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Se queda en el cebo; apenas sale nada.",
    "watchOut": "• Exuda poco: el glutamato monosódico es la forma que exuda\n• No cuenta como proteína",
    "comparedWith[0].text": "El glutamato monosódico se disuelve con facilidad; la forma ácida apenas exuda.",
}

TECHNICAL["glycerin"] = {
    "identity.shortDefinition": "Glicerina vegetal (glicerol, E422): un líquido claro, dulce y siruposo de alrededor de 1,26 g/ml que retiene mucho el agua y se mezcla con ella en cualquier proporción.",
    "primaryFunctions[0]": "Mantiene flexibles los cebos de larga conservación y de anzuelo al retener agua en el cebo.",
    "primaryFunctions[1]": "Baja la actividad de agua de un cebo, lo que frena el moho y las levaduras como parte de un sistema de conservación.",
    "primaryFunctions[2]": "Aporta un dulzor suave y lleva los aromas hidrosolubles.",
    "mechanisms[0].summary": "Sus tres grupos hidroxilo fijan el agua mediante puentes de hidrógeno, así que queda menos agua libre en el cebo para los microbios y se evapora menos; el cebo sigue blando en lugar de secarse y endurecerse.",
    "mechanisms[1].summary": "Situada entre las cadenas de proteína y de almidón actúa como plastificante y mantiene flexible la red de huevo y almidón cuajados tras la cocción.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 2 al 8 por ciento de la mezcla seca (de 20 a 80 ml por kg); los cebos de larga conservación están en el extremo alto, normalmente junto a un inhibidor de moho como {{ingredient:potassium_sorbate}}. Mézclela en los huevos antes de añadir los polvos.",
    "doughEffects.summary": "Deja la masa más blanda y algo resbaladiza, así que necesita un poco más de mezcla seca para llegar a la consistencia de rodado; por sí sola no liga.",
    "cookingEffects.summary": "No se evapora ni se descompone a la temperatura de ebullición, así que casi toda se queda en el cebo; en cocciones largas una pequeña parte pasa al agua.",
    "finishedBaitEffects.summary": "Los cebos siguen flexibles y resisten el secado y las grietas; por sí sola no evita el moho en un cebo húmedo.",
    "limitations[0]": "No es un conservante por sí sola: un cebo de larga conservación sigue necesitando un inhibidor de moho y un almacenamiento seco y cerrado.",
    "limitations[1]": "En exceso deja la masa pegajosa y el cebo terminado gomoso y de sabor dulce.",
    "limitations[2]": "Densa (alrededor de 1,26 g/ml): en grandes cantidades cuesta más que un pop-up flote.",
    "comparisons[0].summary": "Las dos bajan la actividad de agua en un grado parecido; {{ingredient:glycerin}} es más dulce y más pesada y mantiene el cebo más blando, mientras que propylene_glycol es más fluido, mejor disolvente para los aromas oleosos y ligeramente antimicrobiano por sí mismo.",
    "comparisons[0].note": "Muchas recetas de larga conservación usan las dos juntas.",
    "comparisons[1].summary": "La solución de sorbitol es un humectante más suave a la misma dosis porque lleva alrededor de un 30 por ciento de agua; la glicerina es activo puro.",
}

PLAIN["glycerin"] = {
    "whatIsIt": "Un líquido dulce y espeso (glicerina) que retiene el agua.",
    "whyUseIt": "• Mantiene los cebos blandos y flexibles\n• Ayuda a que los cebos de larga conservación resistan el moho al fijar el agua\n• Aporta un ligero dulzor\n• Use 20–80 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más blanda y algo resbaladiza. Añada un poco más de mezcla seca si queda demasiado blanda.",
    "duringCooking": "Se queda en el cebo durante la cocción; casi no se pierde nada.",
    "finishedBait": "Los cebos siguen blandos y no se agrietan ni se secan tan rápido.",
    "watchOut": "• Por sí sola no evita el moho: añada un conservante a los cebos de larga conservación\n• En exceso los cebos quedan pegajosos y gomosos\n• Es pesada, así que úsela con moderación en los pop-ups",
    "comparedWith[0].text": "El propilenglicol es más fluido y disuelve mejor los aromas oleosos; la glicerina es más dulce y mantiene los cebos más blandos.",
    "comparedWith[1].text": "La solución de sorbitol funciona igual, pero es más débil, porque es en parte agua.",
}

TECHNICAL["glycerol_monostearate_gms"] = {
    "identity.shortDefinition": "Monoestearato de glicerol (GMS, tipo E471): un emulsionante ceroso en polvo de glicerol y ácido esteárico, con alrededor de un 95 por ciento de materia grasa.",
    "primaryFunctions[0]": "Estabiliza la grasa en la pasta para que no rezume.",
    "primaryFunctions[1]": "Da una miga más fina y blanda en los cebos ricos en almidón.",
    "mechanisms[0].summary": "Sus moléculas de monoglicérido se sitúan en la interfase entre grasa y agua y mantienen dispersas las gotitas de grasa.",
    "mechanisms[1].summary": "Los monoglicéridos forman complejos con la amilosa, lo que frena la retrogradación del almidón y mantiene la miga blanda más tiempo.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca; funciona mejor fundido antes en el aceite templado.",
    "doughEffects.summary": "La grasa queda retenida en la masa y esta se rueda con menos grasa en las manos.",
    "cookingEffects.summary": "Se funde a unos 60 grados Celsius y se queda en el cebo.",
    "finishedBaitEffects.summary": "Cebos algo más blandos que se ponen duros más despacio.",
    "limitations[0]": "Cuenta como grasa (alrededor de un 95 por ciento).",
    "limitations[1]": "No se dispersa en líquidos fríos; fúndalo con el aceite.",
    "comparisons[0].summary": "Los dos son emulsionantes E471; {{ingredient:glycerol_monostearate_gms}} es la forma más pura de monoglicérido.",
    "comparisons[1].summary": "La lecitina es un emulsionante fosfolípido natural; el GMS actúa más sobre la blandura del almidón.",
}

PLAIN["glycerol_monostearate_gms"] = {
    "whatIsIt": "Un emulsionante ceroso en polvo, que también se usa en el pan y los helados.",
    "whyUseIt": "• Retiene la grasa en la pasta\n• Mantiene más blandos los cebos con almidón\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "Retiene la grasa y la masa resulta menos grasienta.",
    "duringCooking": "Se queda en el cebo.",
    "finishedBait": "Cebos más blandos que se ponen duros más despacio.",
    "watchOut": "• Cuenta como grasa\n• Fúndalo antes en aceite templado",
    "comparedWith[0].text": "El E471 mono/diglicéridos es la forma mixta del mismo emulsionante.",
    "comparedWith[1].text": "La lecitina reparte el aceite; el GMS mantiene blandos los cebos con almidón.",
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glicina: un único aminoácido libre en forma de polvo cristalino puro; muy soluble, unos 250 g/l; dulce.",
    "primaryFunctions[0]": "Actúa como un estimulante alimentario dulce, potente y barato.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; una base habitual de las mezclas de aminoácidos.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Una sobredosis no aporta ningún efecto adicional.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-alanina suele considerarse más potente; {{ingredient:glycine}} es más barata e igual de fácil de disolver.",
}

PLAIN["glycine"] = {
    "whatIsIt": "Glicina: un aminoácido puro en polvo.",
    "whyUseIt": "• Actúa como un estimulante alimentario dulce, potente y barato\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Más no es mejor\n• No cuenta como proteína",
    "comparedWith[0].text": "La alanina suele ser más potente; la glicina es más barata.",
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Leche de cabra entera atomizada con una nota láctea ácida característica. Tal como se suministra, alrededor de un 25 por ciento de proteína y un 26 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor cremoso y dulce de lactosa que exuda bien.",
    "primaryFunctions[1]": "Aporta grasa láctea que ablanda el cebo y transporta los aromas de nata.",
    "primaryFunctions[2]": "Se dora y carameliza un poco en la cocción, con una nota de leche cocida.",
    "mechanisms[0].summary": "Sobre todo lactosa, con un 25 por ciento de proteína láctea y un 26 por ciento de grasa láctea; la lactosa y las proteínas del suero se disuelven y exudan.",
    "mechanisms[1].summary": "La lactosa reacciona con la proteína láctea al calentarse y da el color dorado y notas de caramelo.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en cebos dulces, cremosos y afrutados.",
    "doughEffects.summary": "Se disuelve en parte y deja la masa más blanda y lisa; como mucho liga moderadamente.",
    "cookingEffects.summary": "Se dora un poco y ablanda el cuajado; las cocciones largas oscurecen el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce y cremosa. La grasa da una textura suave y rica.",
    "limitations[0]": "La lactosa atrae humedad y la grasa envejece con el tiempo: consérvela bien cerrada y úsela fresca.",
    "limitations[1]": "En proporciones altas ablanda el cebo y acorta su duración en el agua.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} de vaca es más suave; la leche de cabra aporta una nota más ácida con el mismo nivel de grasa.",
}

PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Leche de cabra entera atomizada con una nota ácida. Alrededor de un 25 por ciento de proteína y un 26 por ciento de grasa.",
    "whyUseIt": "• Sabor cremoso y dulce que exuda bien\n• Grasa láctea para una textura rica\n• Una nota de leche cocida",
    "inTheDough": "Deja la masa más blanda y lisa.",
    "duringCooking": "Se dora un poco y ablanda el cuajado.",
    "finishedBait": "Cebos más blandos con una exudación dulce y cremosa.",
    "watchOut": "• Consérvela cerrada y fresca\n• En exceso da cebos blandos",
    "comparedWith[0].text": "La leche de vaca en polvo es más suave.",
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Aroma de uva: un aroma concentrado de uva negra, dulce.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en cebos dulces.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de ciruela es más oscuro; {{ingredient:grape_flavour}} es más vivo y más dulce.",
}

PLAIN["grape_flavour"] = {
    "whatIsIt": "Un aroma dulce de uva, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de ciruela es más oscuro.",
}

TECHNICAL["grated_dry_coconut_flakes"] = {
    "identity.shortDefinition": "Coco rallado: pulpa de coco rallada y seca; dulce, rica en grasa y correosa. Tal como se suministra, alrededor de un 7 por ciento de proteína y un 62 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a coco y aceite de fruto seco que salen despacio.",
    "primaryFunctions[1]": "Aporta energía y una textura rica y suave.",
    "primaryFunctions[2]": "Va bien en bases de frutos secos y dulces.",
    "mechanisms[0].summary": "Alrededor de un 62 por ciento de aceite de fruto seco retenido en la pulpa molida; el calor y la cocción liberan una parte, que lleva el aroma liposoluble al agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Deja la masa rica, suave y algo grasienta; liga poco y las partículas gruesas abren la textura.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce a coco.",
    "limitations[0]": "Se enrancia con el tiempo: cómprelo fresco y consérvelo en fresco y bien cerrado.",
    "limitations[1]": "En proporciones altas da cebos grasientos y blandos.",
    "limitations[2]": "Caro en comparación con las harinas de semillas.",
    "comparisons[0].summary": "{{ingredient:coconut_flour}} está desgrasada y es absorbente; el coco rallado conserva su grasa y da algo que masticar.",
}

PLAIN["grated_dry_coconut_flakes"] = {
    "whatIsIt": "Pulpa de coco rallada y seca. Alrededor de un 62 por ciento de grasa.",
    "whyUseIt": "• Sabor dulce a coco y aceite de fruto seco\n• Energía y una textura rica\n• Va bien en cebos de frutos secos y dulces",
    "inTheDough": "Deja la masa rica y algo grasienta; liga poco.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación dulce a coco.",
    "watchOut": "• Se enrancia: consérvelo en fresco y bien cerrado\n• En exceso da cebos grasientos\n• Es caro",
    "comparedWith[0].text": "La harina de coco está desgrasada; el coco rallado conserva su grasa.",
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Extracto acuoso de mejillón verde para remojos, dips y pasta. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a mejillón verde al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} es el mejillón entero liofilizado, más lento y más nutritivo; el extracto da el sabor al instante.",
}

PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Un extracto líquido de mejillón verde.",
    "whyUseIt": "• Sabor rápido a mejillón verde en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El GLM en polvo es el mejillón entero; más lento.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Carne de mejillón verde seca y molida con restos finos de concha. Tal como se suministra, alrededor de un 50 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una fuerte atracción de marisco con poca dosis.",
    "primaryFunctions[1]": "Aporta proteína marina digestible (50 por ciento).",
    "primaryFunctions[2]": "Complementa las harinas de pescado y el krill en bases de tipo marisco.",
    "mechanisms[0].summary": "La carne de molusco es rica en aminoácidos libres, sobre todo glicina, alanina, taurina y ácido glutámico, y en betaína; todos se disuelven del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 50 por ciento de proteína y un 9 por ciento de lípidos, entre ellos los ácidos grasos omega-3 por los que se conoce este mejillón.",
    "practicalUses.summary": "Se usa del 0,5 al 8 por ciento de la mezcla seca; unos pocos por ciento bastan para dar a una base una clara nota de marisco.",
    "doughEffects.summary": "La harina y sus restos finos de concha absorben un poco de líquido y aportan algo de arenilla; con uno o dos por ciento de la mezcla, la masa se rueda como antes.",
    "cookingEffects.summary": "El olor y el sabor resisten bien la cocción; parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos con una exudación de marisco marcada que complementa las bases de harina de pescado y de proteína láctea.",
    "limitations[0]": "Caro: su valor está en ser un atrayente a baja dosis, no una proteína de volumen.",
    "limitations[1]": "La grasa se oxida una vez abierto; guarde el envase cerrado y en fresco.",
    "limitations[2]": "La potencia varía con la materia prima y el secado; juzgue por el olor y los datos del proveedor.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} es liofilizado y más puro, con más proteína y un sabor más intenso; la harina es más barata y admite una dosis algo mayor.",
}

PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Carne de mejillón verde seca y molida con restos finos de concha. Alrededor de un 50 por ciento de proteína.",
    "whyUseIt": "• Fuerte atracción de marisco con poca dosis\n• Proteína marina digestible\n• Combina bien con las harinas de pescado y de krill",
    "inTheDough": "Aporta algo de arenilla; en poca proporción la masa se rueda como antes.",
    "duringCooking": "El olor y el sabor resisten la cocción; algo pasa al agua.",
    "finishedBait": "Cebos con un claro sabor a marisco en el agua.",
    "watchOut": "• Caro: úselo como atrayente, no como volumen\n• Guarde el envase cerrado y en fresco\n• La potencia varía entre partidas",
    "comparedWith[0].text": "El GLM en polvo es más puro e intenso; la harina es más barata.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Chufas enteras molidas gruesas; dulces, crujientes y fibrosas. Tal como se suministra, alrededor de un 24 por ciento de grasa y un 8 por ciento de fibra; dulces por naturaleza.",
    "primaryFunctions[0]": "Aporta un sabor dulce a fruto seco que las carpas aceptan fácilmente.",
    "primaryFunctions[1]": "Absorbe líquidos y sabores.",
    "primaryFunctions[2]": "Aporta textura y energía.",
    "mechanisms[0].summary": "Las chufas son tubérculos ricos en azúcares, almidón, fibra y un aceite muy parecido al de oliva; los azúcares se disuelven y exudan a medida que las partículas absorben agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca, directamente en la mezcla: las partículas se ablandan en la masa y en la cocción.",
    "doughEffects.summary": "Gruesa y abierta; las partículas absorben el líquido despacio, así que deje reposar la masa antes de añadir más.",
    "cookingEffects.summary": "Las partículas se ablandan en la cocción; el sabor dulce se nota.",
    "finishedBaitEffects.summary": "Cebos dulces, algo crujientes, con una exudación azucarada.",
    "limitations[0]": "Las partículas siguen absorbiendo líquido después de mezclar: juzgue la masa cuando haya reposado.",
    "limitations[1]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[2]": "El aceite se enrancia con el tiempo.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} es fina y se mezcla de forma lisa; la chufa molida aporta un toque crujiente.",
}

PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Chufas enteras molidas gruesas.",
    "whyUseIt": "• Sabor dulce a fruto seco que encanta a las carpas\n• Absorbe líquidos y sabores\n• Textura y energía",
    "inTheDough": "Gruesa y abierta; déjela reposar antes de añadir líquido.",
    "duringCooking": "Se ablanda en la cocción; el dulzor se nota.",
    "finishedBait": "Cebos dulces con una exudación azucarada.",
    "watchOut": "• Deje reposar la masa antes de añadir líquido\n• Necesita huevo o aglutinantes\n• Úsela fresca",
    "comparedWith[0].text": "La harina es fina; la chufa molida aporta un toque crujiente.",
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Guanosín monofosfato (GMP): un potente nucleótido umami, típico de las setas y la levadura.",
    "primaryFunctions[0]": "Refuerza el sabor sabroso (umami) junto con los aminoácidos libres.",
    "primaryFunctions[1]": "Aporta una señal sabrosa de exudación rápida.",
    "mechanisms[0].summary": "Los nucleótidos como el IMP y el GMP dan sabor umami y amplifican mucho el sabor del glutamato y de otros aminoácidos libres; varios peces responden al IMP como estimulante alimentario.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca, junto con aminoácidos o una base sabrosa.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición durante el tiempo de una cocción.",
    "finishedBaitEffects.summary": "Un sabor sabroso que sale rápido.",
    "limitations[0]": "Funciona mejor con glutamato o aminoácidos; solo tiene poco efecto.",
    "limitations[1]": "Caro; bastan dosis pequeñas.",
    "comparisons[0].summary": "El IMP es el nucleótido típico del pescado; {{ingredient:guanosine_monophosphate_gmp}} es más potente.",
}

PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Un potente nucleótido sabroso.",
    "whyUseIt": "• Refuerza el sabor sabroso\n• Funciona con aminoácidos\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor sabroso que sale rápido.",
    "watchOut": "• Necesita aminoácidos o glutamato monosódico para lucirse\n• Basta con poco",
    "comparedWith[0].text": "El IMP es más suave y típico del pescado.",
}

TECHNICAL["guar_gum"] = {
    "identity.shortDefinition": "Goma guar: un galactomanano de la semilla de guar que espesa y liga a dosis muy bajas.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Sigue viscosa durante la cocción sin gelificar.",
    "mechanisms[0].summary": "Las largas cadenas de galactomanano se disuelven en agua fría y elevan mucho su viscosidad; la guar no gelifica por sí sola, pero espesa más con la xantana.",
    "practicalUses.summary": "Se usa del 0,2 al 2 por ciento de la mezcla seca, repartida entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "La guar espesa el líquido frío en pocos minutos y deja la masa resbaladiza y elástica; mézclela antes con los polvos secos o forma grumos.",
    "cookingEffects.summary": "Sigue viscosa durante la cocción sin gelificar.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "{{ingredient:xanthan_gum}} es más estable al calor y al ácido; las dos juntas espesan más que cada una por separado.",
}

PLAIN["guar_gum"] = {
    "whatIsIt": "Una goma de semilla que espesa a dosis muy bajas.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Sigue espesa durante la cocción",
    "inTheDough": "Espesa rápido el líquido frío y deja la masa resbaladiza; mézclela en seco.",
    "duringCooking": "Sigue espesa durante la cocción.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "La xantana es más estable; juntas espesan más.",
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Hemoglobina en polvo: glóbulos rojos atomizados, una proteína rojo intenso y rica en hierro con alrededor de un 90 por ciento de proteína.",
    "primaryFunctions[0]": "Sube la proteína y colorea el cebo de rojo.",
    "primaryFunctions[1]": "Aporta una exudación sabrosa, rojo sangre.",
    "mechanisms[0].summary": "La hemoglobina atomizada con suavidad conserva parte de su solubilidad, así que colorea el agua alrededor del cebo y exuda una señal sabrosa.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve en parte y tiñe la masa de rojo intenso.",
    "cookingEffects.summary": "La parte soluble cuaja en la cocción y afirma un poco el cebo.",
    "finishedBaitEffects.summary": "Cebos rojos con una exudación sabrosa.",
    "limitations[0]": "Aminoácidos desequilibrados: combínela con otras proteínas.",
    "limitations[1]": "Absorbe humedad; guarde el envase bien cerrado.",
    "comparisons[0].summary": "La harina de sangre es más oscura y menos soluble; {{ingredient:haemoglobin_powder}} es más roja y exuda más.",
}

PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Glóbulos rojos secos: muy ricos en proteína y de un rojo vivo.",
    "whyUseIt": "• Mucha proteína\n• Colorea los cebos de rojo\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Tiñe la masa de rojo intenso.",
    "duringCooking": "Afirma un poco el cebo.",
    "finishedBait": "Cebos rojos con una exudación sabrosa.",
    "watchOut": "• Mézclela con otras proteínas\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "La harina de sangre es más oscura y se disuelve menos.",
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Especia GTP Haiths: una mezcla de especias molidas, cálida y a pimienta, hecha para cebos.",
    "primaryFunctions[0]": "Aporta un sabor cálido y a pimienta.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Sus compuestos aromáticos y picantes son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un sabor cálido y a pimienta que dura.",
    "limitations[0]": "La receta es del fabricante.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La oleorresina de pimienta negra es un único extracto concentrado; {{ingredient:haiths_gtp_spice}} es una mezcla molida.",
}

PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Una mezcla de especias a pimienta para cebos.",
    "whyUseIt": "• Aporta un sabor cálido y a pimienta\n• Intensa en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con un sabor cálido y a pimienta.",
    "watchOut": "• Una mezcla de marca\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La oleorresina es una sola especia concentrada.",
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: una mezcla de marca de pasta blanda para pájaros con bizcocho, harinas de semillas y especias. Tal como se suministra, alrededor de un 18 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvelo bien cerrado.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} es el tipo genérico; esta es la receta fija de un fabricante.",
}

PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Una mezcla de marca de pasta blanda para pájaros, lista para usar. Alrededor de un 18 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "La mezcla genérica de pasta para pájaros es del mismo tipo.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: un alimento colorante rojo intenso de marca, con capsicum; picante y rojo oscuro. Tal como se suministra, alrededor de un 14 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Colorea los cebos de rojo intenso y exuda una nube roja y picante.",
    "primaryFunctions[1]": "Aporta un sabor cálido y picante.",
    "primaryFunctions[2]": "Sirve como parte saborizante de los cebos de pasta para pájaros y de harina de pescado.",
    "mechanisms[0].summary": "Capsicum (pimentón) y especias sobre una base de bizcocho o galleta; los carotenoides rojos y los compuestos picantes dan el color y el picor.",
    "mechanisms[1].summary": "Las finas partículas rojas y el color soluble pasan al agua y forman una nube visible, más intensa en agua templada.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y colorea mucho la masa; liga poco.",
    "cookingEffects.summary": "El color y las especias resisten la cocción.",
    "finishedBaitEffects.summary": "Cebos rojos con una exudación picante que va bien en agua templada.",
    "limitations[0]": "La receta es del fabricante y puede cambiar.",
    "limitations[1]": "Liga poco; en proporciones grandes ablanda el cebo.",
    "limitations[2]": "Mancha las manos y el equipo.",
    "comparisons[0].summary": "{{ingredient:robin_red}} es el alimento de acondicionamiento clásico, más picante; el Super Red se centra sobre todo en el color.",
}

PLAIN["haiths_super_red"] = {
    "whatIsIt": "Un alimento colorante rojo intenso de marca, con capsicum.",
    "whyUseIt": "• Color rojo intenso y una nube picante\n• Sabor cálido y picante\n• Una parte saborizante de la mezcla",
    "inTheDough": "Colorea mucho la masa; liga poco.",
    "duringCooking": "El color y las especias resisten la cocción.",
    "finishedBait": "Cebos rojos y picantes que van bien en agua templada.",
    "watchOut": "• El fabricante fija la receta\n• En exceso ablanda el cebo\n• Mancha las manos",
    "comparedWith[0].text": "Robin Red es el clásico; Super Red se centra más en el color.",
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Aceite de fletán: aceite de hígado de fletán, muy rico en vitaminas A y D.",
    "primaryFunctions[0]": "Aporta un aroma marino, vitaminas A y D y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Muy rico en vitaminas A y D: no lo sobredosifique.",
    "comparisons[0].summary": "El aceite de hígado de bacalao es el aceite de hígado más común; {{ingredient:halibut_oil}} es aún más rico en vitaminas.",
}

PLAIN["halibut_oil"] = {
    "whatIsIt": "Aceite de hígados de fletán.",
    "whyUseIt": "• Aporta un aroma marino y vitaminas A y D\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Vitaminas muy concentradas: no pase de la dosis",
    "comparedWith[0].text": "El aceite de hígado de bacalao lleva menos vitaminas.",
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Aroma de avellana: un aroma concentrado de avellana tostada.",
    "primaryFunctions[0]": "Da al cebo un olor cálido y duradero a fruto seco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas de fruto seco y de tostado proceden en gran parte de pirazinas y compuestos afines que se forman al tostar; son bastante estables al calor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con chocolate y nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de cacahuete es más tostado y sabroso; {{ingredient:hazelnut_flavour}} es más dulce.",
}

PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Un aroma de avellana tostada, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cálido y duradero a fruto seco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis puede saber a quemado",
    "comparedWith[0].text": "El de cacahuete es más sabroso.",
}

TECHNICAL["hazelnut_meal"] = {
    "identity.shortDefinition": "Avellanas tostadas molidas; una harina de fruto seco dulce y tostada. Tal como se suministra, alrededor de un 15 por ciento de proteína y un 60 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor tostado a avellana y aceite de fruto seco que salen despacio.",
    "primaryFunctions[1]": "Aporta energía y una textura rica y suave.",
    "primaryFunctions[2]": "Va bien en bases de frutos secos y dulces.",
    "mechanisms[0].summary": "Alrededor de un 60 por ciento de aceite de fruto seco retenido en las avellanas molidas; el calor y la cocción liberan una parte, que lleva el aroma liposoluble al agua.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca.",
    "doughEffects.summary": "Deja la masa rica, suave y algo grasienta; liga poco.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación tostada a avellana.",
    "limitations[0]": "Se enrancia con el tiempo: cómprela fresca y consérvela en fresco y bien cerrada.",
    "limitations[1]": "En proporciones altas da cebos grasientos y blandos.",
    "limitations[2]": "Cara en comparación con las harinas de semillas.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} es más aceitosa y algo amarga; la avellana es más dulce.",
}

PLAIN["hazelnut_meal"] = {
    "whatIsIt": "Avellanas tostadas molidas. Alrededor de un 60 por ciento de grasa.",
    "whyUseIt": "• Sabor tostado a avellana y aceite de fruto seco\n• Energía y una textura rica\n• Va bien en cebos de frutos secos y dulces",
    "inTheDough": "Deja la masa rica y algo grasienta; liga poco.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación tostada a avellana.",
    "watchOut": "• Se enrancia: consérvela en fresco y bien cerrada\n• En exceso da cebos grasientos\n• Es cara",
    "comparedWith[0].text": "La nuez es más aceitosa y algo amarga.",
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Aroma de cáñamo: un aroma concentrado de semilla de cáñamo, a fruto seco.",
    "primaryFunctions[0]": "Da al cebo un olor cálido y duradero a fruto seco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas de fruto seco y de tostado proceden en gran parte de pirazinas y compuestos afines que se forman al tostar; son bastante estables al calor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en cebos a base de semillas.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El aceite de cáñamo aporta grasa y una nota más suave; {{ingredient:hemp_flavour}}, un olor más intenso sin grasa.",
}

PLAIN["hemp_flavour"] = {
    "whatIsIt": "Un aroma de semilla de cáñamo a fruto seco, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cálido y duradero a fruto seco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis sabe a hierba",
    "comparedWith[0].text": "El aceite de cáñamo aporta grasa.",
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Harina de semilla de cáñamo parcialmente desgrasada; más proteína y menos grasa que la semilla entera. Tal como se suministra, alrededor de un 33 por ciento de proteína, un 9 por ciento de grasa y un 26 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo verde y a fruto seco y proteína vegetal (33 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación verde y a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "comparisons[0].summary": "{{ingredient:hemp_protein}} se tamiza hasta tener mucha más proteína y menos fibra.",
}

PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Harina de semilla de cáñamo parcialmente desgrasada. Alrededor de un 33 por ciento de proteína.",
    "whyUseIt": "• Un fondo verde y a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación verde y a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco",
    "comparedWith[0].text": "La proteína de cáñamo es mucho más rica en proteína.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Aceite de cáñamo: aceite de semilla de cáñamo prensado en frío; verde, a fruto seco y rico en omega-3 (ácido alfa-linolénico).",
    "primaryFunctions[0]": "Aporta una nota verde y a fruto seco y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Sus grasas poliinsaturadas siguen líquidas en agua fría y llevan su aroma a fruto seco fuera del cebo.",
    "practicalUses.summary": "Se añade a razón de 5 a 50 ml por kg de mezcla seca a cebos de semillas, de partícula y de pasta para pájaros, donde encaja su nota a fruto seco; consérvelo bien cerrado y en fresco, porque sus aceites omega-3 se enrancian rápido.",
    "doughEffects.summary": "Un aceite verde claro que se mezcla con facilidad en los huevos; a unos pocos mililitros por kilo alisa la masa sin engrasarla y le da un ligero tono verde.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos algo más blandos que sueltan una ligera película de aceite.",
    "limitations[0]": "Se oxida rápido: consérvelo bien cerrado y en fresco.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación del cebo.",
    "comparisons[0].summary": "El aroma de cáñamo da un olor más intenso sin grasa; {{ingredient:hemp_oil}} aporta aceite de verdad.",
}

PLAIN["hemp_oil"] = {
    "whatIsIt": "Aceite de semilla de cáñamo prensado en frío.",
    "whyUseIt": "• Aporta una nota verde y a fruto seco\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Alisa la masa y le da un ligero tono verde.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Cebos algo más blandos con una ligera exudación de aceite.",
    "watchOut": "• Se enrancia rápido: consérvelo en fresco\n• Use menos en invierno",
    "comparedWith[0].text": "El aroma de cáñamo huele más, pero no aporta grasa.",
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Proteína de cáñamo en polvo de semilla de cáñamo prensada; verde y terrosa. Tal como se suministra, alrededor de un 50 por ciento de proteína, un 10 por ciento de grasa y un 18 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta proteína vegetal rica en arginina.",
    "primaryFunctions[1]": "Da una nota terrosa y a fruto seco y un color marrón verdoso.",
    "primaryFunctions[2]": "Abre la textura con su fibra.",
    "mechanisms[0].summary": "Proteína de semilla rica en edestina, con un alto contenido de arginina, además de fibra de la cáscara y aceite de cáñamo residual rico en ácidos grasos poliinsaturados.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases de semillas y de frutos secos.",
    "doughEffects.summary": "La fibra absorbe líquido; la masa es algo gruesa y corta.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación a fruto seco.",
    "limitations[0]": "El aceite residual envejece; consérvela en fresco.",
    "limitations[1]": "Liga poco; necesita aglutinantes.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} es la torta de prensado, con menos proteína y más fibra; la proteína en polvo está más concentrada.",
}

PLAIN["hemp_protein"] = {
    "whatIsIt": "Proteína de semilla de cáñamo en polvo, alrededor de un 50 por ciento de proteína.",
    "whyUseIt": "• Proteína vegetal rica en arginina\n• Nota terrosa y a fruto seco\n• Abre la textura",
    "inTheDough": "Absorbe líquido; la masa resulta algo gruesa.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación a fruto seco.",
    "watchOut": "• Consérvela en fresco\n• Necesita aglutinantes",
    "comparedWith[0].text": "La torta de cáñamo tiene menos proteína y más fibra.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Torta de semilla de cáñamo de prensa; a fruto seco y verde, con mucha arginina. Tal como se suministra, alrededor de un 31 por ciento de proteína, un 10 por ciento de grasa y un 27 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo verde y a fruto seco y proteína vegetal (31 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "mechanisms[1].summary": "La proteína de cáñamo es rica en arginina, y el aceite residual tiene muchos ácidos grasos poliinsaturados.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación verde y a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "comparisons[0].summary": "{{ingredient:hemp_meal_partially_defatted}} es prácticamente la misma torta; las calidades difieren algo en aceite y proteína.",
}

PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Torta de semilla de cáñamo prensada; a fruto seco y verde. Alrededor de un 31 por ciento de proteína.",
    "whyUseIt": "• Un fondo verde y a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación verde y a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco",
    "comparedWith[0].text": "La harina parcialmente desgrasada es prácticamente lo mismo.",
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Harina de pescado de arenque del Atlántico Norte, un pescado pelágico graso, que da una harina rica en proteína y de olor intenso. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (70 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 70 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} procede de pescado blanco magro: más suave, con menos aceite y más ceniza de hueso, mientras que la harina de arenque es más rica y de olor más fuerte.",
}

PLAIN["herring_meal"] = {
    "whatIsIt": "Harina de pescado hecha de arenque del Atlántico Norte. Alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado blanco es más suave y magra; la de arenque huele más y lleva más aceite.",
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Aceite de arenque: aceite de arenque; un aroma marino rico con un contenido moderado de omega-3.",
    "primaryFunctions[0]": "Aporta un aroma marino rico y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Un contenido moderado de omega-3 para ser aceite de pescado.",
    "comparisons[0].summary": "El aceite de sardina es más fuerte y más rico en omega-3; {{ingredient:herring_oil}} es más suave.",
}

PLAIN["herring_oil"] = {
    "whatIsIt": "Aceite de arenque.",
    "whyUseIt": "• Aporta un aroma marino rico\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Más suave que el de sardina",
    "comparedWith[0].text": "El aceite de sardina es más fuerte.",
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Base pop-up de alta flotabilidad: una base ligera completa para cebos de anzuelo muy flotantes.",
    "primaryFunctions[0]": "Ofrece una base completa para cebos de anzuelo pop-up muy flotantes.",
    "primaryFunctions[1]": "Cuaja firme con el huevo en una cocción corta.",
    "mechanisms[0].summary": "Los rellenos ligeros y el huevo cuajado retienen aire en una miga de baja densidad que flota después de la cocción.",
    "mechanisms[1].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "practicalUses.summary": "Del 30 al 100 por ciento de la mezcla seca; añada huevos y aroma y cueza poco tiempo para conservar la flotabilidad.",
    "doughEffects.summary": "Pasta muy ligera; añada los huevos poco a poco.",
    "cookingEffects.summary": "Cueza solo poco tiempo: las cocciones más largas dejan entrar el agua y restan flotabilidad.",
    "finishedBaitEffects.summary": "Cebos de anzuelo muy flotantes; sostienen pequeños plomos.",
    "limitations[0]": "Las cocciones largas restan flotabilidad.",
    "limitations[1]": "Tal como se suministra, alrededor de un 35 por ciento de proteína y un 6 por ciento de grasa; la composición es del fabricante.",
    "comparisons[0].summary": "La mezcla pop-up normal flota menos; {{ingredient:high_buoyancy_pop_up_base}} es más ligera.",
}

PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Una base lista para cebos de anzuelo muy flotantes.",
    "whyUseIt": "• Una base lista para cebos de anzuelo pop-up muy flotantes\n• Cuaja firme en una cocción corta\n• Use un 30–100 % de la mezcla seca",
    "inTheDough": "Añada el líquido poco a poco; la pasta se afirma al reposar.",
    "duringCooking": "Cueza poco tiempo para conservar la flotabilidad.",
    "finishedBait": "Cebos de anzuelo muy flotantes.",
    "watchOut": "• Cueza poco tiempo\n• Receta del fabricante: mire la etiqueta",
    "comparedWith[0].text": "La mezcla normal flota menos.",
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Microesferas plásticas huecas: microesferas termoplásticas huecas expandidas (alrededor de 0,03 a 0,08 g/ml); una flotabilidad extrema a dosis baja.",
    "primaryFunctions[0]": "Hacen que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Dan flotabilidad con esferas termoplásticas huecas.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Cada esfera es una fina cáscara de plástico alrededor de un gas; unos pocos por ciento bajan mucho la densidad del cebo.",
    "practicalUses.summary": "Del 1 al 6 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Muy ligeras y polvorientas; mezcle con suavidad. La pasta queda ligera y esponjosa.",
    "cookingEffects.summary": "El calor puede ablandar las cáscaras termoplásticas: cueza poco tiempo y compruebe el límite de temperatura del fabricante.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "En exceso la pasta queda esponjosa y débil.",
    "limitations[1]": "Inertes: sin valor nutritivo ni atracción; resérvelas para cebos de anzuelo.",
    "comparisons[0].summary": "Las microesferas de vidrio son más pesadas pero resisten la presión; {{ingredient:hollow_plastic_microspheres}} dan más flotabilidad por gramo.",
}

PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Diminutas esferas huecas de plástico.",
    "whyUseIt": "• Hacen flotar los cebos de anzuelo\n• Flotabilidad gracias a esferas termoplásticas huecas\n• Use un 1–6 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• En exceso la pasta queda débil\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "Las microesferas de vidrio son más pesadas pero más resistentes.",
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Miel: sobre todo fructosa y glucosa con compuestos aromáticos; dulce, aromática y muy soluble.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Aporta un aroma floral a miel.",
    "mechanisms[0].summary": "La fructosa y la glucosa se disuelven y retienen agua, así que la miel mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o se usa en remojos y glugs.",
    "doughEffects.summary": "Viscosa y pegajosa: deja la masa más pegajosa y más lisa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "{{ingredient:maple_syrup}} es más fluido, con una nota de caramelo; la miel es más espesa y floral.",
}

PLAIN["honey"] = {
    "whatIsIt": "Miel natural de abeja; dulce y aromática.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Aporta un aroma floral a miel",
    "inTheDough": "Deja la masa más pegajosa y más lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El sirope de arce es más fluido y recuerda al caramelo.",
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Un líquido conservante que se vende para cebos de anzuelo guardados en tarros, normalmente a base de glicol con un inhibidor de moho; la composición depende del producto.",
    "primaryFunctions[0]": "Mantiene blandos y sin moho los cebos de anzuelo en tarro.",
    "primaryFunctions[1]": "Puede usarse como remojo que además lleva aroma.",
    "mechanisms[0].summary": "Los cebos remojados o guardados en él absorben glicol, lo que baja su actividad de agua, mientras que el ácido y el conservante que lleva frenan los mohos y las levaduras.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,5 al 3 por ciento de la mezcla seca (de 5 a 30 ml por kg), o se usa para cubrir los cebos de anzuelo terminados en un tarro.",
    "doughEffects.summary": "Ablanda un poco la pasta.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Los cebos de anzuelo en tarro siguen blandos y sin moho durante mucho tiempo.",
    "limitations[0]": "La composición varía según el producto; siga la etiqueta.",
    "limitations[1]": "Los cebos guardados mucho tiempo en él se vuelven más blandos y de sabor más dulce.",
    "comparisons[0].summary": "El {{ingredient:liquid_bait_preservative}} está pensado para lotes enteros de boilies; {{ingredient:hookbait_preservative_liquids}} está pensado para unos pocos cebos de anzuelo guardados en un tarro.",
}

PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Un líquido conservante para cebos de anzuelo guardados en tarros.",
    "whyUseIt": "• Mantiene blandos y sin moho los cebos de anzuelo en tarro\n• Sirve también de remojo\n• Use 5–30 ml por kg de mezcla seca",
    "inTheDough": "Ablanda un poco la pasta.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los cebos de anzuelo se conservan mucho tiempo en el tarro.",
    "watchOut": "• Los productos varían: siga la etiqueta\n• El almacenamiento largo ablanda los cebos",
    "comparedWith[0].text": "El conservante líquido para cebos es para lotes enteros; este es para unos pocos cebos de anzuelo.",
}

TECHNICAL["hookbait_resin_system"] = {
    "identity.shortDefinition": "Resina para cebos de anzuelo: un endurecedor de dos componentes apto para alimentos que refuerza los cebos de anzuelo frente a los peces pequeños.",
    "primaryFunctions[0]": "Endurece mucho los cebos de anzuelo.",
    "primaryFunctions[1]": "Mantiene intactos los cebos de anzuelo durante mucho tiempo en el agua.",
    "mechanisms[0].summary": "Los dos componentes reaccionan tras mezclarse y curan formando una red dura en toda la pasta, con independencia del cuajado del huevo.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca; mezcle los dos componentes justo antes de rodar y deje curar los cebos como indica la etiqueta.",
    "doughEffects.summary": "Solo se puede trabajar durante un tiempo limitado tras mezclarla; la pasta se endurece a medida que cura.",
    "cookingEffects.summary": "Siga las instrucciones del fabricante; puede que el curado no necesite cocción.",
    "finishedBaitEffects.summary": "Cebos de anzuelo muy duros y muy duraderos.",
    "limitations[0]": "Sin valor nutritivo; solo para cebos de anzuelo.",
    "limitations[1]": "El tiempo de trabajo es corto; siga la etiqueta al pie de la letra.",
    "comparisons[0].summary": "Las fibras de PVA dan resistencia sin endurecer; {{ingredient:hookbait_resin_system}} endurece el cebo.",
}

PLAIN["hookbait_resin_system"] = {
    "whatIsIt": "Un endurecedor de dos componentes para cebos de anzuelo.",
    "whyUseIt": "• Cebos de anzuelo muy duros\n• Duran mucho en el agua\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Mezcle los dos componentes justo antes de rodar: la pasta se endurece pronto.",
    "duringCooking": "Siga las instrucciones del fabricante.",
    "finishedBait": "Cebos de anzuelo muy duros y muy duraderos.",
    "watchOut": "• Sin valor nutritivo\n• Tiempo de trabajo corto",
    "comparedWith[0].text": "Las fibras hacen los cebos resistentes, no duros.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado hidrolizada en parte por enzimas para una liberación más rápida y una digestión más fácil. Tal como se suministra, alrededor de un 72 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "Las enzimas han roto parte de la proteína en péptidos y aminoácidos libres, que se disuelven y exudan, mientras que el resto sigue en forma de partículas normales de harina de pescado.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa algo más blanda que la misma cantidad de harina de pescado; liga poco.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "La {{ingredient:fishmeal}} estándar exuda despacio y da más cuerpo; la harina hidrolizada exuda más rápido y ablanda la masa.",
}

PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Harina de pescado descompuesta en parte por enzimas. Alrededor de un 72 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa algo más blanda que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado normal exuda despacio; esta exuda más rápido.",
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Hígado hidrolizado con enzimas en forma líquida; péptidos sabrosos de exudación rápida. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor rico, sabroso y a sangre que exuda con fuerza.",
    "primaryFunctions[1]": "Refuerza los cebos sabrosos, cárnicos y de harina de pescado.",
    "primaryFunctions[2]": "Colorea los cebos de marrón rojizo oscuro.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína del hígado en péptidos solubles y aminoácidos libres.",
    "mechanisms[1].summary": "Los nucleótidos como el inosín monofosfato y los aminoácidos libres son potentes estimulantes del gusto para los peces.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer para una exudación más intensa.",
    "finishedBaitEffects.summary": "Cebos oscuros con una exudación sabrosa intensa.",
    "limitations[0]": "Se estropea rápido una vez abierto: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Intenso: una sobredosis domina el cebo.",
    "limitations[2]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} es un extracto acuoso con menos péptidos.",
}

PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Hígado descompuesto por enzimas, en forma líquida.",
    "whyUseIt": "• Sabor rico, sabroso y a sangre\n• Refuerza los cebos cárnicos y de harina de pescado\n• Color marrón rojizo oscuro",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Cebos oscuros con una exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• Intenso: no se exceda\n• Los productos varían",
    "comparedWith[0].text": "El extracto de hígado tiene menos péptidos.",
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Hígado hidrolizado en polvo: hígado descompuesto con enzimas en péptidos solubles; alrededor de un 68 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una señal sabrosa de hígado que exuda rápido.",
    "primaryFunctions[1]": "Funciona bien en agua fría.",
    "mechanisms[0].summary": "La hidrólisis enzimática convierte las proteínas del hígado en péptidos solubles y aminoácidos libres, que exudan rápido.",
    "practicalUses.summary": "Del 2 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "Aporta poco cuajado; una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Exudación sabrosa e intensa, sobre todo justo después del lance.",
    "limitations[0]": "Higroscópico: consérvelo bien cerrado.",
    "limitations[1]": "No liga; puede ablandar el cebo.",
    "comparisons[0].summary": "El hígado en polvo normal libera despacio; {{ingredient:hydrolysed_liver_powder}} exuda rápido.",
}

PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "Hígado descompuesto en fragmentos solubles.",
    "whyUseIt": "• Sabor a hígado de exudación rápida\n• Bueno en agua fría\n• Use un 2–10 % de la mezcla seca",
    "inTheDough": "Se disuelve y deja la masa pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación sabrosa e intensa.",
    "watchOut": "• Guarde el envase bien cerrado\n• Puede ablandar el cebo",
    "comparedWith[0].text": "El hígado en polvo normal exuda despacio.",
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Proteína láctea hidrolizada con enzimas; péptidos de disolución rápida. Tal como se suministra, alrededor de un 78 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido péptidos y aminoácidos lácteos solubles, para atraer en agua fría.",
    "primaryFunctions[1]": "Ablanda las mezclas firmes de proteína láctea y acelera su disgregación.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína láctea en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; ya no ligan ni cuajan.",
    "mechanisms[1].summary": "Los aminoácidos libres y los péptidos pequeños son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 10 por ciento de la mezcla seca, a menudo para equilibrar mezclas ricas en caseína.",
    "doughEffects.summary": "Se disuelve y ablanda la masa; no aporta ligado.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos que exudan una señal rápida, láctea y sabrosa, y se deshacen antes.",
    "limitations[0]": "Amarga en proporciones altas.",
    "limitations[1]": "En exceso deja los cebos blandos y de corta duración.",
    "limitations[2]": "Atrae humedad: consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:casein_hydrolysate}} procede solo de la caseína y es algo más sabroso; los dos se usan igual.",
}

PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Proteína láctea descompuesta por enzimas. Alrededor de un 78 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación láctea rápida, también en agua fría\n• Ablanda las mezclas duras de proteína láctea",
    "inTheDough": "Se disuelve y ablanda la masa; no liga.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación rápida y una disgregación más rápida.",
    "watchOut": "• Amarga si usa mucho\n• En exceso da cebos blandos\n• Guarde el envase bien cerrado",
    "comparedWith[0].text": "El hidrolizado de caseína es muy parecido.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    "identity.shortDefinition": "Hidrolizado soluble de proteína de pescado atomizado, con alrededor de un 85 por ciento de proteína. Tal como se suministra, alrededor de un 85 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a pescado rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como refuerzo soluble en seco junto a la harina de pescado entera, a la que no sustituye: aporta exudación y sabor; la harina, el cuerpo.",
    "doughEffects.summary": "El polvo se disuelve en cuanto toca los huevos y deja la masa pegajosa y blanda; no aporta ligado, así que unos pocos por ciento necesitan al lado una base firme de sémola y harina.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:marine_protein_concentrate}} está refinado pero no hidrolizado: liga mejor y exuda más despacio; la proteína hidrolizada se disuelve y exuda al instante.",
}

PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Proteína de pescado soluble atomizada. Alrededor de un 85 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a pescado rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve en los huevos y deja la masa pegajosa; no liga.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "El concentrado liga y exuda despacio; esta se disuelve y exuda al instante.",
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Inosín monofosfato (IMP): el nucleótido umami que se forma en la carne del pescado tras su muerte.",
    "primaryFunctions[0]": "Refuerza el sabor sabroso (umami) junto con los aminoácidos libres.",
    "primaryFunctions[1]": "Aporta una señal sabrosa de exudación rápida.",
    "mechanisms[0].summary": "Los nucleótidos como el IMP y el GMP dan sabor umami y amplifican mucho el sabor del glutamato y de otros aminoácidos libres; varios peces responden al IMP como estimulante alimentario.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca, junto con aminoácidos o una base sabrosa.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición durante el tiempo de una cocción.",
    "finishedBaitEffects.summary": "Un sabor sabroso que sale rápido.",
    "limitations[0]": "Funciona mejor con glutamato o aminoácidos; solo tiene poco efecto.",
    "limitations[1]": "Caro; bastan dosis pequeñas.",
    "comparisons[0].summary": "El GMP es más potente por gramo; {{ingredient:inosine_monophosphate_imp}} es el que se encuentra de forma natural en el pescado.",
}

PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "El nucleótido sabroso de la carne de pescado.",
    "whyUseIt": "• Refuerza el sabor sabroso\n• Funciona con aminoácidos\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sabor sabroso que sale rápido.",
    "watchOut": "• Necesita aminoácidos o glutamato monosódico para lucirse\n• Basta con poco",
    "comparedWith[0].text": "El GMP es más potente; el IMP es el del pescado.",
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Alimento para pájaros insectívoros a base de insectos secos en lugar de bizcocho; alrededor de un 25 por ciento de proteína y un 12 por ciento de grasa, sabroso. La composición varía según el producto.",
    "primaryFunctions[0]": "Aporta proteína y grasa de insecto sabrosas.",
    "primaryFunctions[1]": "Da una señal de alimento natural distinta de las pastas dulces de bizcocho.",
    "mechanisms[0].summary": "Insectos secos como el gusano de la harina o larvas de mosca sobre una base de bizcocho o semillas; proteína y grasa de insecto con quitina del exoesqueleto.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros y sabrosos.",
    "doughEffects.summary": "Absorbe líquido; la masa es algo gruesa y liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; el olor sabroso se mantiene.",
    "finishedBaitEffects.summary": "Cebos de firmeza media con una exudación sabrosa.",
    "limitations[0]": "Los productos varían mucho; manda la etiqueta.",
    "limitations[1]": "La grasa de insecto envejece: consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} es bizcocho dulce; la pasta de insectos es sabrosa y más rica en proteína.",
}

PLAIN["insect_birdfood"] = {
    "whatIsIt": "Alimento para pájaros hecho con insectos secos, alrededor de un 25 por ciento de proteína.",
    "whyUseIt": "• Proteína y grasa de insecto sabrosas\n• Una señal de alimento natural",
    "inTheDough": "Absorbe líquido; la masa es algo gruesa.",
    "duringCooking": "Se afirma con el huevo.",
    "finishedBait": "Cebos de firmeza media con una exudación sabrosa.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• Consérvela bien cerrada",
    "comparedWith[0].text": "El bizcocho de huevo es dulce; esta es sabrosa y más rica en proteína.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Harina de insecto: harina desgrasada de larvas de insecto con alrededor de un 55 por ciento de proteína y un 12 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto sabrosa con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 55 por ciento de proteína y un 12 por ciento de grasa.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos de firmeza media.",
    "limitations[0]": "La especie y el procesado varían entre productos.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina de gusano de la harina es mucho más grasa; {{ingredient:insect_meal}} es más magra.",
}

PLAIN["insect_meal"] = {
    "whatIsIt": "Larvas de insecto molidas y desgrasadas.",
    "whyUseIt": "• Proteína de insecto sabrosa\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Los productos varían\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina de gusano de la harina es más grasa.",
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Harinas de insecto mezcladas: una mezcla de harinas secas de larva de mosca, gusano de la harina y grillo, con alrededor de un 52 por ciento de proteína y un 18 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto variada con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 52 por ciento de proteína y un 18 por ciento de grasa.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada; algo grasienta.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos de firmeza media.",
    "limitations[0]": "La proporción de la mezcla varía.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "Una harina de insecto de un solo origen es más constante; {{ingredient:insect_meals}} varía con la mezcla.",
}

PLAIN["insect_meals"] = {
    "whatIsIt": "Una mezcla de varias harinas de insecto.",
    "whyUseIt": "• Proteína de insecto variada\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Las mezclas varían\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "Una sola harina de insecto es más constante.",
}

TECHNICAL["insect_oil"] = {
    "identity.shortDefinition": "Aceite de insecto: aceite prensado de larvas de mosca soldado negra; una grasa animal rica en ácido láurico que es firme en frío.",
    "primaryFunctions[0]": "Aporta una nota terrosa de insecto y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Rico en ácido láurico, es firme en agua fría y solo libera en agua templada.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos. Caliéntelo antes; solo para agua templada.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos algo más blandos que sueltan una ligera película de aceite.",
    "limitations[0]": "Firme en agua fría: solo para agua templada.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación del cebo.",
    "comparisons[0].summary": "Los dos son ricos en ácido láurico y firmes en frío; {{ingredient:insect_oil}} aporta una nota de insecto en lugar de coco.",
}

PLAIN["insect_oil"] = {
    "whatIsIt": "Aceite de larvas de mosca soldado negra.",
    "whyUseIt": "• Aporta una nota terrosa de insecto\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Cebos algo más blandos con una ligera exudación de aceite.",
    "watchOut": "• Firme en frío: solo para agua templada\n• Fúndalo antes de mezclar",
    "comparedWith[0].text": "El aceite de coco es parecido, pero huele a coco.",
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrado de proteína de insecto: proteína de insecto desgrasada con alrededor de un 65 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto concentrada con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 65 por ciento de proteína y un 8 por ciento de grasa.",
    "doughEffects.summary": "Absorbe bien el líquido; la masa se afirma al reposar.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos firmes y sabrosos.",
    "limitations[0]": "Más caro que la harina de insecto normal.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina de insecto lleva más grasa y quitina; {{ingredient:insect_protein_concentrate}}, más proteína.",
}

PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Proteína de insecto concentrada y desgrasada.",
    "whyUseIt": "• Proteína de insecto concentrada\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Cuesta más\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina de insecto tiene más grasa.",
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado de proteína de insecto: proteína de insecto en polvo hidrolizada con enzimas, con alrededor de un 65 por ciento de proteína y un 5 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto soluble con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La hidrólisis corta la proteína del insecto en péptidos solubles y aminoácidos libres que se disuelven y exudan rápido.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 65 por ciento de proteína y un 5 por ciento de grasa.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "No cuaja nada; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Cebos sabrosos de exudación rápida.",
    "limitations[0]": "No aporta ligado.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "El concentrado se queda en el cebo; {{ingredient:insect_protein_hydrolysate}} exuda.",
}

PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Proteína de insecto soluble.",
    "whyUseIt": "• Proteína de insecto soluble\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Se disuelve y deja la masa pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• No liga\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "El concentrado se queda en el cebo.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Jarabe de azúcar invertido: sacarosa desdoblada en glucosa y fructosa; muy dulce y sigue líquido.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Mantiene los cebos flexibles al retener humedad.",
    "mechanisms[0].summary": "La glucosa y la fructosa se disuelven y retienen agua, así que el jarabe mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca a cebos dulces para un dulzor limpio e intenso que sigue líquido; cuéntelo como ingrediente húmedo.",
    "doughEffects.summary": "Fluido y muy dulce, afloja la masa y la deja pegajosa; cuéntelo con los líquidos y espere un cuajado algo más blando.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} es más pegajoso y menos dulce.",
}

PLAIN["invert_sugar"] = {
    "whatIsIt": "Jarabe de sacarosa invertida; muy dulce y sigue líquido.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Mantiene los cebos flexibles",
    "inTheDough": "Fluido y dulce: afloja la masa; cuéntelo como líquido.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El jarabe de glucosa es más pegajoso.",
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Extracto líquido concentrado de kelp.",
    "primaryFunctions[0]": "Aporta minerales, betaínas y una ligera nota marina.",
    "primaryFunctions[1]": "Complementa los cebos marinos y sabrosos.",
    "mechanisms[0].summary": "El extracto de kelp lleva minerales marinos y yodo, azúcares solubles como el manitol y betaínas, que se disuelven y exudan.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una ligera exudación marina y mineral.",
    "limitations[0]": "Salado y mineral: en exceso deja los cebos ásperos.",
    "limitations[1]": "Su atracción es suave; úselo como nota de apoyo.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} es la forma más fluida, lista para usar.",
}

PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Extracto líquido concentrado de kelp.",
    "whyUseIt": "• Minerales, betaínas y una ligera nota marina\n• Va bien con cebos marinos y sabrosos",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Una ligera exudación marina y mineral.",
    "watchOut": "• Salado: use poco\n• Suave: una nota de apoyo",
    "comparedWith[0].text": "El kelp líquido es más fluido.",
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Kelp granulado: kelp seco granulado que libera sus minerales despacio.",
    "primaryFunctions[0]": "Aporta oligoelementos y una nota marina y verde.",
    "primaryFunctions[1]": "Da una textura granulada y algo de cuerpo.",
    "mechanisms[0].summary": "El kelp lleva alginatos y oligoelementos como el yodo; el alginato se hincha con el agua y da algo de cuerpo, mientras que los minerales y las notas marinas saladas exudan despacio.",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y se hincha; la masa se afirma un poco.",
    "cookingEffects.summary": "El alginato retiene agua; poco más cambia.",
    "finishedBaitEffects.summary": "Una nota marina y mineral que exuda despacio.",
    "limitations[0]": "Muy rico en yodo: no pase de la dosis.",
    "limitations[1]": "Salado; cuéntelo con las demás sales.",
    "comparisons[0].summary": "El kelp en polvo libera rápido; {{ingredient:kelp_granules}} libera despacio.",
}

PLAIN["kelp_granules"] = {
    "whatIsIt": "Kelp seco granulado.",
    "whyUseIt": "• Oligoelementos y una nota marina\n• Una textura granulada\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; la masa se afirma un poco.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Una exudación marina y mineral lenta.",
    "watchOut": "• Muy rico en yodo\n• Salado",
    "comparedWith[0].text": "El kelp en polvo libera más rápido.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Harina de kelp: kelp seco y molido (Ascophyllum), rico en yodo y oligoelementos.",
    "primaryFunctions[0]": "Aporta oligoelementos y una nota marina y verde.",
    "primaryFunctions[1]": "Da una textura media y algo de cuerpo.",
    "mechanisms[0].summary": "El kelp lleva alginatos y oligoelementos como el yodo; el alginato se hincha con el agua y da algo de cuerpo, mientras que los minerales y las notas marinas saladas exudan despacio.",
    "practicalUses.summary": "Del 0,5 al 5 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y se hincha; la masa se afirma un poco.",
    "cookingEffects.summary": "El alginato retiene agua; poco más cambia.",
    "finishedBaitEffects.summary": "Una nota marina y mineral que exuda despacio.",
    "limitations[0]": "Muy rico en yodo: no pase de la dosis.",
    "limitations[1]": "Salado; cuéntelo con las demás sales.",
    "comparisons[0].summary": "El kelp en polvo es más fino y se reparte por igual; {{ingredient:kelp_meal}} es más gruesa.",
}

PLAIN["kelp_meal"] = {
    "whatIsIt": "Alga kelp seca y molida.",
    "whyUseIt": "• Oligoelementos y una nota marina\n• Una textura media\n• Use un 0,5–5 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; la masa se afirma un poco.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Una exudación marina y mineral lenta.",
    "watchOut": "• Muy rico en yodo\n• Salado",
    "comparedWith[0].text": "El kelp en polvo es más fino.",
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelp en polvo: kelp molido fino; un polvo verde marino rico en minerales.",
    "primaryFunctions[0]": "Aporta oligoelementos y una nota marina y verde.",
    "primaryFunctions[1]": "Da una textura fina y algo de cuerpo.",
    "mechanisms[0].summary": "El kelp lleva alginatos y oligoelementos como el yodo; el alginato se hincha con el agua y da algo de cuerpo, mientras que los minerales y las notas marinas saladas exudan despacio.",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y se hincha; la masa se afirma un poco.",
    "cookingEffects.summary": "El alginato retiene agua; poco más cambia.",
    "finishedBaitEffects.summary": "Una nota marina y mineral que exuda despacio.",
    "limitations[0]": "Muy rico en yodo: no pase de la dosis.",
    "limitations[1]": "Salado; cuéntelo con las demás sales.",
    "comparisons[0].summary": "La harina de kelp es más gruesa; {{ingredient:kelp_powder}} se mezcla por igual y exuda más rápido.",
}

PLAIN["kelp_powder"] = {
    "whatIsIt": "Kelp molido fino.",
    "whyUseIt": "• Oligoelementos y una nota marina\n• Una textura fina\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; la masa se afirma un poco.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Una exudación marina y mineral lenta.",
    "watchOut": "• Muy rico en yodo\n• Salado",
    "comparedWith[0].text": "La harina de kelp es más gruesa.",
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Harina de alga kelp (gruesa): alga kelp seca molida gruesa.",
    "primaryFunctions[0]": "Aporta oligoelementos y una nota marina y verde.",
    "primaryFunctions[1]": "Da una textura gruesa y algo de cuerpo.",
    "mechanisms[0].summary": "El kelp lleva alginatos y oligoelementos como el yodo; el alginato se hincha con el agua y da algo de cuerpo, mientras que los minerales y las notas marinas saladas exudan despacio.",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y se hincha; la masa se afirma un poco.",
    "cookingEffects.summary": "El alginato retiene agua; poco más cambia.",
    "finishedBaitEffects.summary": "Una nota marina y mineral que exuda despacio.",
    "limitations[0]": "Muy rico en yodo: no pase de la dosis.",
    "limitations[1]": "Salado; cuéntelo con las demás sales.",
    "comparisons[0].summary": "El kelp en polvo es fino; {{ingredient:kelp_seaweed_meal}} deja motas gruesas visibles.",
}

PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Kelp seco molido grueso.",
    "whyUseIt": "• Oligoelementos y una nota marina\n• Una textura gruesa\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; la masa se afirma un poco.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Una exudación marina y mineral lenta.",
    "watchOut": "• Muy rico en yodo\n• Salado",
    "comparedWith[0].text": "El kelp en polvo es fino.",
}

TECHNICAL["keramine_hd"] = {
    "identity.shortDefinition": "Keramine HD: un polvo atrayente de marca, de alta densidad, de aminoácidos y péptidos, con alrededor de un 20 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta aminoácidos y péptidos concentrados.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; los péptidos y los aminoácidos libres dan una señal sabrosa.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "Los dos son polvos aminoácidos de marca; {{ingredient:keramine_hd}} es el más rico en péptidos y el más sabroso.",
}

PLAIN["keramine_hd"] = {
    "whatIsIt": "Un polvo de marca, sabroso, de aminoácidos y péptidos.",
    "whyUseIt": "• Aporta aminoácidos y péptidos concentrados.\n• Suelta sabor rápido\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "Aminol es otro polvo aminoácido de marca.",
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Extracto de arroz y soja fermentados con koji; sabroso y rico en umami.",
    "primaryFunctions[0]": "Aporta un sabor fermentado, sabroso y umami.",
    "primaryFunctions[1]": "Exuda rápido del cebo.",
    "mechanisms[0].summary": "Las enzimas del moho koji rompen el almidón en azúcares y la proteína en aminoácidos libres, lo que da notas dulces y umami.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación fermentada, sabrosa y umami.",
    "limitations[0]": "A menudo salado: en exceso deja los cebos ásperos.",
    "limitations[1]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:fermented_soy_extract}} es solo de soja y más sabroso.",
}

PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Un extracto de arroz y soja fermentados con koji; sabroso.",
    "whyUseIt": "• Sabor fermentado, sabroso y umami\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Cebos con una exudación fermentada, sabrosa y umami.",
    "watchOut": "• A menudo salado: use poco\n• Los productos varían",
    "comparedWith[0].text": "El extracto de soja es más sabroso.",
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Nuez de cola en polvo: nuez de cola molida; amarga y rica en cafeína.",
    "primaryFunctions[0]": "Aporta una nota amarga.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "La cafeína, la teobromina y los compuestos aromáticos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota amarga que dura.",
    "limitations[0]": "No está demostrado que tenga un efecto estimulante en los peces.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La canela es dulce y aromática; {{ingredient:kola_nut_powder}} es amarga.",
}

PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Nuez de cola molida.",
    "whyUseIt": "• Aporta una nota amarga\n• Intensa en pequeñas cantidades\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota amarga.",
    "watchOut": "• Efecto en los peces no demostrado\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La canela es dulce.",
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Aroma de krill: un aroma concentrado de krill.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de harina de pescado y de krill.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La harina de krill aporta proteína y atrayentes de verdad; {{ingredient:krill_flavour}}, solo el olor.",
}

PLAIN["krill_flavour"] = {
    "whatIsIt": "Un aroma de krill, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor marino",
    "comparedWith[0].text": "La harina de krill es alimento; esto es solo aroma.",
}

TECHNICAL["krill_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado enzimático líquido de krill antártico; un atrayente soluble para remojos y pasta. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a krill al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca como parte del líquido de rodado de los cebos de krill y marinos, donde aporta el sabor soluble a krill que la harina solo libera despacio; también sirve de remojo para cebos de anzuelo.",
    "doughEffects.summary": "Un líquido rosado y salado que cuenta como parte del agua de rodado; ablanda un poco la pasta, así que, una vez añadido, añada despacio el resto del agua.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate_powder}} es la forma seca para la mezcla seca.",
}

PLAIN["krill_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido de krill.",
    "whyUseIt": "• Sabor rápido a krill en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como parte del agua: añada despacio el resto del agua.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "La versión en polvo va en la mezcla seca.",
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado enzimático atomizado de krill antártico; un atrayente rosado soluble. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a krill rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} es la harina entera: más lenta, más aceitosa y parte del cuerpo del cebo; el hidrolizado suelta el sabor a krill al instante.",
}

PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Krill atomizado y descompuesto por enzimas; un atrayente rosado soluble. Alrededor de un 70 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a krill rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "La harina de krill da cuerpo al cebo y exuda despacio; el hidrolizado exuda al instante.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Aceite de krill: aceite extraído del krill antártico; omega-3 unido a fosfolípidos, de color rojo por la astaxantina.",
    "primaryFunctions[0]": "Aporta un aroma de crustáceo, color rojo y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "Se añade a razón de 5 a 50 ml por kg de mezcla seca, normalmente en el extremo bajo y junto a un aceite de pescado más barato, por la nota de krill y astaxantina que aporta.",
    "doughEffects.summary": "Usado por unos pocos mililitros, tiñe la masa de rojo anaranjado y apenas cambia cómo se rueda; es demasiado caro para servir de aceite principal.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Caro para ser un aceite de cebo.",
    "comparisons[0].summary": "El aceite de pescado lleva su omega-3 en forma de triglicéridos; {{ingredient:krill_oil}}, en forma de fosfolípidos, que se dispersan más fácilmente en el agua, y además astaxantina.",
}

PLAIN["krill_oil"] = {
    "whatIsIt": "Aceite de krill antártico.",
    "whyUseIt": "• Aporta un aroma de crustáceo y color rojo\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Unos ml tiñen la masa de rojo; se rueda como antes.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Cuesta mucho",
    "comparedWith[0].text": "El aceite de pescado es más barato; el de krill se reparte más fácilmente en el agua.",
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-arginina: un único aminoácido libre en forma de polvo cristalino puro; bien soluble, unos 150 g/l; algo amarga y alcalina.",
    "primaryFunctions[0]": "Actúa como uno de los mejores estimulantes del gusto para la carpa.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; a menudo combinada con aminoácidos dulces.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Su reacción básica sube ligeramente el pH, lo que debilita los conservantes ácidos.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-lisina se usa sobre todo para cubrir una carencia nutricional; {{ingredient:l_arginine}} se elige más por el sabor.",
}

PLAIN["l_arginine"] = {
    "whatIsIt": "L-arginina: un aminoácido puro en polvo.",
    "whyUseIt": "• Actúa como uno de los mejores estimulantes del gusto para la carpa\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Puede debilitar los conservantes ácidos\n• No cuenta como proteína",
    "comparedWith[0].text": "La lisina es sobre todo para la nutrición; la arginina, más para el sabor.",
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-asparagina: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 25 g/l; de sabor suave.",
    "primaryFunctions[0]": "Aporta un nutriente suave con un efecto gustativo débil.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Solo es poco soluble, así que exuda despacio: lo que se disuelve llega al agua alrededor del cebo, donde la carpa lo saborea con los labios y las barbillas, y el resto se queda en el cebo.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; sobre todo para la nutrición.",
    "doughEffects.summary": "Queda casi toda sin disolver como polvo fino en la masa; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Exuda despacio a lo largo del primer día en remojo; una parte se queda hasta que el cebo se deshace.",
    "limitations[0]": "Efecto gustativo débil: no es un atrayente.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "El ácido aspártico es su pariente ácido; {{ingredient:l_asparagine}} es más suave y algo más soluble.",
}

PLAIN["l_asparagine"] = {
    "whatIsIt": "L-asparagina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un nutriente suave con un efecto gustativo débil\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exuda despacio a lo largo del primer día.",
    "watchOut": "• Atrayente débil\n• No cuenta como proteína",
    "comparedWith[0].text": "El ácido aspártico es ácido; la asparagina, más suave.",
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-cisteína (como clorhidrato): un único aminoácido libre en forma de polvo cristalino puro; fácilmente soluble; huele a azufre.",
    "primaryFunctions[0]": "Aporta un sabor sulfuroso y cárnico al que la carpa responde.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; dosifique bajo por el olor.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Su clorhidrato es ácido y al aire se oxida a cistina.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-cistina es la forma oxidada e insoluble, que no exuda nada; {{ingredient:l_cysteine}} se disuelve y huele.",
}

PLAIN["l_cysteine"] = {
    "whatIsIt": "L-cisteína: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un sabor sulfuroso y cárnico al que la carpa responde\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Fuerte olor a azufre si se sobredosifica\n• No cuenta como proteína",
    "comparedWith[0].text": "La cistina es la forma insoluble; la cisteína exuda.",
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-cistina: un único aminoácido libre en forma de polvo cristalino puro; prácticamente insoluble, unos 0,1 g/l; casi insípida.",
    "primaryFunctions[0]": "Aporta un aminoácido azufrado para la nutrición, sin sabor.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve mal, así que sale poco del cebo; actúa sobre todo como nutriente.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; no exuda nada.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Se queda casi todo dentro del cebo y solo se libera a medida que el cebo se deshace.",
    "limitations[0]": "Sin exudación ni atracción.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-cisteína se disuelve y da la nota de azufre; {{ingredient:l_cystine}} se queda en el cebo.",
}

PLAIN["l_cystine"] = {
    "whatIsIt": "L-cistina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un aminoácido azufrado para la nutrición, sin sabor\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Se queda en el cebo; apenas sale nada.",
    "watchOut": "• Sin efecto atrayente\n• No cuenta como proteína",
    "comparedWith[0].text": "La cisteína se disuelve y huele; la cistina no hace ninguna de las dos cosas.",
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-glutamina: un único aminoácido libre en forma de polvo cristalino puro; moderadamente soluble, unos 40 g/l; ligeramente sabrosa.",
    "primaryFunctions[0]": "Aporta un ligero sabor sabroso y nutrición.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; tenga en cuenta que en un cebo cocido y almacenado se transforma poco a poco en glutamato.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "No es estable en cebos húmedos almacenados.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "El ácido glutámico es la forma ácida; {{ingredient:l_glutamine}} es más soluble y en parte se transforma en glutamato con el calor y el tiempo.",
}

PLAIN["l_glutamine"] = {
    "whatIsIt": "L-glutamina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un ligero sabor sabroso y nutrición\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Cambia en los cebos almacenados\n• No cuenta como proteína",
    "comparedWith[0].text": "La glutamina se transforma en parte en glutamato con el tiempo.",
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-histidina: un único aminoácido libre en forma de polvo cristalino puro; moderadamente soluble, unos 45 g/l; da la nota sabrosa del atún y de otros pescados de carne oscura.",
    "primaryFunctions[0]": "Aporta la nota sabrosa a pescado de los pescados de carne oscura.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; va bien en cebos de pescado y de atún.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Un estimulante moderado por sí sola.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La taurina es un ácido sulfónico que muchos peces detectan con fuerza; {{ingredient:l_histidine}} da la nota de pescado oscuro.",
}

PLAIN["l_histidine"] = {
    "whatIsIt": "L-histidina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta la nota sabrosa a pescado de los pescados de carne oscura\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Un atrayente moderado por sí sola\n• No cuenta como proteína",
    "comparedWith[0].text": "La taurina es otro estimulante; la histidina sabe a pescado oscuro.",
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-isoleucina: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 40 g/l; amarga.",
    "primaryFunctions[0]": "Cubre una carencia de aminoácidos ramificados; un estimulante débil.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Solo es poco soluble, así que exuda despacio: lo que se disuelve llega al agua alrededor del cebo, donde la carpa lo saborea con los labios y las barbillas, y el resto se queda en el cebo.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; dosifique bajo por su amargor.",
    "doughEffects.summary": "Queda casi toda sin disolver como polvo fino en la masa; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Exuda despacio a lo largo del primer día en remojo; una parte se queda hasta que el cebo se deshace.",
    "limitations[0]": "Amarga: un estimulante débil.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-valina es más soluble y agridulce; {{ingredient:l_isoleucine}} es más amarga.",
}

PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-isoleucina: un aminoácido puro en polvo.",
    "whyUseIt": "• Cubre una carencia de aminoácidos ramificados; un estimulante débil\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exuda despacio a lo largo del primer día.",
    "watchOut": "• Amarga: dosifique bajo\n• No cuenta como proteína",
    "comparedWith[0].text": "La valina es menos amarga.",
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-leucina: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 24 g/l; amarga.",
    "primaryFunctions[0]": "Cubre una carencia de aminoácidos ramificados; un estimulante débil para la carpa.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Solo es poco soluble, así que exuda despacio: lo que se disuelve llega al agua alrededor del cebo, donde la carpa lo saborea con los labios y las barbillas, y el resto se queda en el cebo.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; sobre todo para la nutrición.",
    "doughEffects.summary": "Queda casi toda sin disolver como polvo fino en la masa; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Exuda despacio a lo largo del primer día en remojo; una parte se queda hasta que el cebo se deshace.",
    "limitations[0]": "Amarga y débil como atrayente.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "Las dos son aminoácidos ramificados amargos; {{ingredient:l_leucine}} es la menos soluble.",
}

PLAIN["l_leucine"] = {
    "whatIsIt": "L-leucina: un aminoácido puro en polvo.",
    "whyUseIt": "• Cubre una carencia de aminoácidos ramificados; un estimulante débil para la carpa\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exuda despacio a lo largo del primer día.",
    "watchOut": "• Amarga: sobre todo para la nutrición\n• No cuenta como proteína",
    "comparedWith[0].text": "Las dos son amargas; la leucina se disuelve menos.",
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-lisina (como clorhidrato): un único aminoácido libre en forma de polvo cristalino puro; muy soluble; ligeramente amarga.",
    "primaryFunctions[0]": "Corrige la carencia de lisina de las mezclas de trigo y maíz.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; se usa donde predominan las harinas de cereal.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Aporta poca atracción.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-metionina corrige la carencia de aminoácidos azufrados de las harinas vegetales; {{ingredient:l_lysine}} corrige la carencia de lisina de los cereales.",
}

PLAIN["l_lysine"] = {
    "whatIsIt": "L-lisina: un aminoácido puro en polvo.",
    "whyUseIt": "• Corrige la carencia de lisina de las mezclas de trigo y maíz\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Sobre todo para la nutrición\n• No cuenta como proteína",
    "comparedWith[0].text": "La metionina cubre otra carencia.",
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-metionina: un único aminoácido libre en forma de polvo cristalino puro; moderadamente soluble, unos 55 g/l; tiene una nota de azufre.",
    "primaryFunctions[0]": "Corrige la carencia de metionina de las mezclas a base de harinas vegetales.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; útil con proteínas de soja y de guisante.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Olor a azufre a dosis más altas.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-lisina cubre la carencia de los cereales; {{ingredient:l_methionine}} cubre la de las harinas de legumbres.",
}

PLAIN["l_methionine"] = {
    "whatIsIt": "L-metionina: un aminoácido puro en polvo.",
    "whyUseIt": "• Corrige la carencia de metionina de las mezclas a base de harinas vegetales\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Olor a azufre si se sobredosifica\n• No cuenta como proteína",
    "comparedWith[0].text": "La lisina cubre otra carencia.",
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-ornitina (como clorhidrato): un único aminoácido libre en forma de polvo cristalino puro; muy soluble; de sabor suave.",
    "primaryFunctions[0]": "Aporta un aminoácido soluble con un efecto poco conocido sobre la carpa.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; más experimental que probada.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Hay pocas pruebas de un efecto atrayente.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-arginina es el estimulante más conocido; {{ingredient:l_ornithine}} está emparentada con ella, pero apenas se ha estudiado en la carpa.",
}

PLAIN["l_ornithine"] = {
    "whatIsIt": "L-ornitina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un aminoácido soluble con un efecto poco conocido sobre la carpa\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Pocas pruebas de que atraiga\n• No cuenta como proteína",
    "comparedWith[0].text": "La arginina es la opción más conocida.",
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-fenilalanina: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 28 g/l; amarga.",
    "primaryFunctions[0]": "Cubre una carencia de aminoácidos aromáticos; un estimulante débil.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Solo es poco soluble, así que exuda despacio: lo que se disuelve llega al agua alrededor del cebo, donde la carpa lo saborea con los labios y las barbillas, y el resto se queda en el cebo.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; sobre todo para la nutrición.",
    "doughEffects.summary": "Queda casi toda sin disolver como polvo fino en la masa; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Exuda despacio a lo largo del primer día en remojo; una parte se queda hasta que el cebo se deshace.",
    "limitations[0]": "Amarga; débil como atrayente.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-tirosina es prácticamente insoluble; {{ingredient:l_phenylalanine}} se disuelve un poco y es su precursora.",
}

PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-fenilalanina: un aminoácido puro en polvo.",
    "whyUseIt": "• Cubre una carencia de aminoácidos aromáticos; un estimulante débil\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exuda despacio a lo largo del primer día.",
    "watchOut": "• Amarga: sobre todo para la nutrición\n• No cuenta como proteína",
    "comparedWith[0].text": "La tirosina apenas se disuelve.",
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-prolina: un único aminoácido libre en forma de polvo cristalino puro; extremadamente soluble; dulce.",
    "primaryFunctions[0]": "Actúa como uno de los estimulantes aminoácidos más potentes para la carpa.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; una de las favoritas en las mezclas de aminoácidos dulces y de pescado.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Cara: úsela donde más importe la exudación.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "Las dos son estimulantes dulces y potentes; {{ingredient:l_proline}} se disuelve aún con más facilidad.",
}

PLAIN["l_proline"] = {
    "whatIsIt": "L-prolina: un aminoácido puro en polvo.",
    "whyUseIt": "• Actúa como uno de los estimulantes aminoácidos más potentes para la carpa\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Cara por kilo\n• No cuenta como proteína",
    "comparedWith[0].text": "Las dos son potentes y dulces.",
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-serina: un único aminoácido libre en forma de polvo cristalino puro; muy soluble, unos 250 g/l; dulce.",
    "primaryFunctions[0]": "Aporta un estímulo gustativo dulce moderado.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; combinada con glicina y alanina.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Solo un estimulante moderado.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La glicina es más barata y de efecto parecido; {{ingredient:l_serine}} da variedad a una mezcla.",
}

PLAIN["l_serine"] = {
    "whatIsIt": "L-serina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un estímulo gustativo dulce moderado\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Un atrayente moderado\n• No cuenta como proteína",
    "comparedWith[0].text": "La glicina es más barata y parecida.",
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-treonina: un único aminoácido libre en forma de polvo cristalino puro; soluble, unos 90 g/l; ligeramente dulce.",
    "primaryFunctions[0]": "Aporta un estímulo gustativo moderado y cubre una carencia nutricional.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; útil en mezclas con mucho cereal.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Un estimulante moderado.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-serina es más dulce; {{ingredient:l_threonine}} se elige tanto por la nutrición como por el sabor.",
}

PLAIN["l_threonine"] = {
    "whatIsIt": "L-treonina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un estímulo gustativo moderado y cubre una carencia nutricional\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Un atrayente moderado\n• No cuenta como proteína",
    "comparedWith[0].text": "La serina es más dulce.",
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-triptófano: un único aminoácido libre en forma de polvo cristalino puro; poco soluble, unos 11 g/l; amargo.",
    "primaryFunctions[0]": "Cubre una carencia de triptófano para la nutrición.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve mal, así que sale poco del cebo; actúa sobre todo como nutriente.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; úselo para la nutrición, no para atraer.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Se queda casi todo dentro del cebo y solo se libera a medida que el cebo se deshace.",
    "limitations[0]": "Amarga y débil como atrayente.",
    "limitations[1]": "El catálogo no lo cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-lisina es la primera carencia habitual de las mezclas de cereal; {{ingredient:l_tryptophan}} importa en las mezclas a base de maíz.",
}

PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-triptófano: un aminoácido puro en polvo.",
    "whyUseIt": "• Cubre una carencia de triptófano para la nutrición\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Se queda en el cebo; apenas sale nada.",
    "watchOut": "• Amargo: solo para la nutrición\n• No cuenta como proteína",
    "comparedWith[0].text": "La lisina suele ser la primera carencia.",
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-tirosina: un único aminoácido libre en forma de polvo cristalino puro; prácticamente insoluble, unos 0,5 g/l; casi insípida.",
    "primaryFunctions[0]": "Aporta un aminoácido aromático solo para la nutrición.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve mal, así que sale poco del cebo; actúa sobre todo como nutriente.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; no exuda nada.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Se queda casi todo dentro del cebo y solo se libera a medida que el cebo se deshace.",
    "limitations[0]": "Sin exudación ni atracción.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-fenilalanina se disuelve un poco; {{ingredient:l_tyrosine}}, prácticamente nada.",
}

PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-tirosina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un aminoácido aromático solo para la nutrición\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Se queda en el cebo; apenas sale nada.",
    "watchOut": "• Sin efecto atrayente\n• No cuenta como proteína",
    "comparedWith[0].text": "La fenilalanina se disuelve un poco; la tirosina, nada.",
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-valina: un único aminoácido libre en forma de polvo cristalino puro; soluble, unos 88 g/l; agridulce.",
    "primaryFunctions[0]": "Aporta un estímulo agridulce moderado.",
    "primaryFunctions[1]": "Completa el perfil de aminoácidos del cebo.",
    "mechanisms[0].summary": "Se disuelve con facilidad, así que sale del cebo al agua que lo rodea, donde la carpa la saborea con los labios y las barbillas.",
    "practicalUses.summary": "Del 0,1 al 1 por ciento de la mezcla seca; el más soluble de los aminoácidos ramificados.",
    "doughEffects.summary": "Se disuelve en el huevo o va como polvo fino; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Estable en una cocción normal; una pequeña parte puede tostarse con los azúcares (reacción de Maillard).",
    "finishedBaitEffects.summary": "Sale con la fracción soluble en las primeras horas en remojo.",
    "limitations[0]": "Nota amarga a dosis más altas.",
    "limitations[1]": "El catálogo no la cuenta como proteína: los aminoácidos libres se anotan aparte de la proteína de volumen.",
    "comparisons[0].summary": "La L-leucina se disuelve mucho menos y sabe más amarga; {{ingredient:l_valine}} exuda mejor.",
}

PLAIN["l_valine"] = {
    "whatIsIt": "L-valina: un aminoácido puro en polvo.",
    "whyUseIt": "• Aporta un estímulo agridulce moderado\n• Redondea los aminoácidos de la mezcla\n• Use un 0,1–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Sale del cebo en las primeras horas.",
    "watchOut": "• Amarga si se sobredosifica\n• No cuenta como proteína",
    "comparedWith[0].text": "La leucina se disuelve menos y es más amarga.",
}

TECHNICAL["lactalbumin"] = {
    "identity.shortDefinition": "Lactoalbúmina: proteína de suero precipitada por calor, insoluble y de cuajado firme. Tal como se suministra, alrededor de un 80 por ciento de proteína y un 2 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína láctea muy nutritiva con una textura firme y abierta.",
    "primaryFunctions[1]": "Da cuerpo sin dejar el cebo tan gomoso como la caseína.",
    "primaryFunctions[2]": "Absorbe líquido y afirma el cebo cocido.",
    "mechanisms[0].summary": "La proteína de suero coagulada por calor ya no es soluble: queda en la masa como partículas blandas y absorbentes con un excelente equilibrio de aminoácidos.",
    "mechanisms[1].summary": "Las partículas absorben líquido y las sujetan el huevo y el caseinato que haya, lo que da una estructura firme pero abierta.",
    "practicalUses.summary": "Se usa del 3 al 20 por ciento de la mezcla seca en bases de proteína láctea, a menudo con caseinatos o suero para el ligado y la exudación.",
    "doughEffects.summary": "La lactoalbúmina insoluble absorbe líquido sin disolverse y da una masa abierta, de tacto seco, que se rueda limpia; como ya está cuajada por el calor, aporta volumen firme más que ligado.",
    "cookingEffects.summary": "Se afirma con el huevo en la cocción sin quedar tan dura como la caseína.",
    "finishedBaitEffects.summary": "Cebos firmes de textura abierta que sueltan poco por sí mismos, pero dejan salir los demás atrayentes.",
    "limitations[0]": "Libera poca atracción propia.",
    "limitations[1]": "Más cara que la caseína.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} es la misma proteína sin desnaturalizar, soluble: exuda y cuaja al calentarse; la lactoalbúmina ya estaba cuajada, así que sigue insoluble y exuda poco.",
}

PLAIN["lactalbumin"] = {
    "whatIsIt": "Proteína de suero cuajada por calor: insoluble, de cuajado firme y muy nutritiva. Alrededor de un 80 por ciento de proteína.",
    "whyUseIt": "• Proteína láctea muy nutritiva\n• Cuerpo sin gomosidad\n• Afirma el cebo cocido",
    "inTheDough": "Abierta y de tacto seco; se rueda limpia.",
    "duringCooking": "Se afirma con el huevo, pero queda menos dura que la caseína.",
    "finishedBait": "Cebos firmes y abiertos que dejan salir los demás aromas.",
    "watchOut": "• Poco sabor propio\n• Cuesta más que la caseína",
    "comparedWith[0].text": "La proteína de suero se disuelve y exuda; la lactoalbúmina ya estaba cuajada y no se mueve.",
}

TECHNICAL["lactolam_85_15"] = {
    "identity.shortDefinition": "Lactolam 85/15: una mezcla de proteínas lácteas de marca, con 85 partes de lactoalbúmina por 15 de caseinato. Tal como se suministra, alrededor de un 84 por ciento de proteína y un 2 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína láctea muy nutritiva con una textura firme y abierta.",
    "primaryFunctions[1]": "Da cuerpo sin dejar el cebo tan gomoso como la caseína.",
    "primaryFunctions[2]": "Liga bien en el cebo cocido.",
    "mechanisms[0].summary": "La proteína de suero coagulada por calor ya no es soluble: queda en la masa como partículas blandas y absorbentes con un excelente equilibrio de aminoácidos.",
    "mechanisms[1].summary": "La parte de caseinato se disuelve y une las partículas insolubles de lactoalbúmina, que luego cuajan con el huevo.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases de proteína láctea, a menudo con caseinatos o suero para el ligado y la exudación.",
    "doughEffects.summary": "Absorbe el líquido con facilidad y da una masa blanda y manejable que se rueda limpia.",
    "cookingEffects.summary": "Se afirma con el huevo en la cocción sin quedar tan dura como la caseína.",
    "finishedBaitEffects.summary": "Cebos firmes de textura abierta que sueltan poco por sí mismos, pero dejan salir los demás atrayentes.",
    "limitations[0]": "Libera poca atracción propia.",
    "limitations[1]": "Más cara que la caseína.",
    "comparisons[0].summary": "La {{ingredient:lactalbumin}} sola no tiene la parte de caseinato, así que liga menos; la mezcla se mantiene mejor unida por sí sola.",
}

PLAIN["lactolam_85_15"] = {
    "whatIsIt": "Una mezcla de proteínas lácteas de lactoalbúmina y caseinato, de 85 a 15. Alrededor de un 84 por ciento de proteína.",
    "whyUseIt": "• Proteína láctea muy nutritiva\n• Cuerpo sin gomosidad\n• Afirma el cebo cocido",
    "inTheDough": "Absorbe el líquido con facilidad y se rueda limpia.",
    "duringCooking": "Se afirma con el huevo, pero queda menos dura que la caseína.",
    "finishedBait": "Cebos firmes y abiertos que dejan salir los demás aromas.",
    "watchOut": "• Poco sabor propio\n• Cuesta más que la caseína",
    "comparedWith[0].text": "La lactoalbúmina sola liga menos.",
}

TECHNICAL["lactose"] = {
    "identity.shortDefinition": "Lactosa (azúcar de la leche): un azúcar ligeramente dulce que se disuelve despacio.",
    "primaryFunctions[0]": "Aporta un dulzor suave y un carácter lácteo.",
    "primaryFunctions[1]": "Actúa como relleno fino de disolución lenta.",
    "mechanisms[0].summary": "La lactosa es mucho menos soluble que la sacarosa en agua fría, así que se disuelve despacio y exuda poco a poco.",
    "mechanisms[1].summary": "Como azúcar reductor, se tuesta con la proteína al calentarse.",
    "practicalUses.summary": "Del 1 al 8 por ciento de la mezcla seca; habitual en las mezclas de proteína láctea.",
    "doughEffects.summary": "Tacto de polvo; absorbe el líquido despacio.",
    "cookingEffects.summary": "Dora ligeramente la piel.",
    "finishedBaitEffects.summary": "Una exudación dulce y láctea suave.",
    "limitations[0]": "Solo ligeramente dulce.",
    "limitations[1]": "Alimenta a los microbios en los cebos húmedos.",
    "comparisons[0].summary": "La sacarosa es mucho más dulce y más soluble; {{ingredient:lactose}} es un azúcar suave y lento.",
    "comparisons[1].summary": "El Lactose Stim es un estimulante aromatizado a base de lactosa.",
}

PLAIN["lactose"] = {
    "whatIsIt": "Azúcar de la leche: ligeramente dulce y lento en disolverse.",
    "whyUseIt": "• Un dulzor lácteo suave\n• Un relleno fino\n• Use un 1–8 % de la mezcla seca",
    "inTheDough": "Tacto de polvo; absorbe el líquido despacio.",
    "duringCooking": "Dora un poco la piel.",
    "finishedBait": "Una exudación dulce, suave y lenta.",
    "watchOut": "• Solo ligeramente dulce\n• Alimenta el moho en cebos húmedos",
    "comparedWith[0].text": "El azúcar normal es mucho más dulce.",
    "comparedWith[1].text": "El Lactose Stim es una versión aromatizada.",
}

TECHNICAL["lactose_stim"] = {
    "identity.shortDefinition": "Lactose Stim: un estimulante del gusto dulce a base de lactosa.",
    "primaryFunctions[0]": "Aporta un sabor dulce y lácteo.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; la lactosa y los compuestos dulces añadidos llevan una señal láctea.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "La lactosa sola es solo ligeramente dulce; {{ingredient:lactose_stim}} está aromatizado y endulzado.",
}

PLAIN["lactose_stim"] = {
    "whatIsIt": "Un polvo de sabor dulce y lácteo.",
    "whyUseIt": "• Aporta un sabor dulce y lácteo.\n• Suelta sabor rápido\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "La lactosa sola es más suave.",
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Lecitina en polvo desaceitada: alrededor de un 95 por ciento de fosfolípidos y materia grasa afín, un emulsionante natural.",
    "primaryFunctions[0]": "Reparte los aceites y los aromas oleosos de forma uniforme por la masa.",
    "primaryFunctions[1]": "Ayuda a que los aceites salgan del cebo en gotitas finas en lugar de en manchas.",
    "mechanisms[0].summary": "Los fosfolípidos tienen una cabeza afín al agua y colas afines a la grasa; se sitúan en la interfase entre aceite y agua y mantienen las gotitas de aceite dispersas en lugar de que se junten.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca, mezclada con los polvos o dispersada antes en el aceite.",
    "doughEffects.summary": "Los aceites se absorben de forma más uniforme y la masa resulta menos grasienta.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "El aceite y los aromas oleosos se liberan de forma más uniforme en el agua.",
    "limitations[0]": "Cuenta como grasa en el análisis (alrededor de un 95 por ciento).",
    "limitations[1]": "Por encima de un 1 por ciento aproximadamente puede ablandar el cebo y saber amarga.",
    "comparisons[0].summary": "La lecitina líquida aún contiene su aceite de soja; la {{ingredient:lecithin_powder}} desaceitada es más fácil de dosificar en una mezcla seca.",
}

PLAIN["lecithin_powder"] = {
    "whatIsIt": "Un emulsionante seco hecho de lecitina, la parte grasa de la soja.",
    "whyUseIt": "• Reparte los aceites de forma uniforme por la masa\n• Ayuda a que los aceites salgan en gotitas finas\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "La masa absorbe el aceite de forma más uniforme y resulta menos grasienta.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los aceites y los aromas salen del cebo de forma más uniforme.",
    "watchOut": "• Cuenta como grasa\n• En exceso ablanda el cebo y sabe amarga",
    "comparedWith[0].text": "La lecitina líquida aún tiene su aceite; el polvo es más fácil de mezclar con los ingredientes secos.",
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Aroma de limón: un aroma concentrado de limón, vivo y ácido.",
    "primaryFunctions[0]": "Da al cebo un olor cítrico vivo y fresco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas cítricas proceden sobre todo de terpenos como el limoneno y el citral, que son volátiles y afines a la grasa y se oxidan con el tiempo.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. El {{ingredient:citric_acid}} lo aviva aún más.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de lima es más fresco y verde; {{ingredient:lemon_flavour}} es más ácido.",
}

PLAIN["lemon_flavour"] = {
    "whatIsIt": "Un aroma de limón vivo, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cítrico vivo y fresco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Los aceites cítricos se estropean una vez abiertos",
    "comparedWith[0].text": "El de lima es más fresco.",
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Aroma de lima: un aroma concentrado de lima, fresco y vivo.",
    "primaryFunctions[0]": "Da al cebo un olor cítrico vivo y fresco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas cítricas proceden sobre todo de terpenos como el limoneno y el citral, que son volátiles y afines a la grasa y se oxidan con el tiempo.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Fresco y vivo.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de limón es más ácido; {{ingredient:lime_flavour}} es más verde.",
}

PLAIN["lime_flavour"] = {
    "whatIsIt": "Un aroma de lima fresco, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cítrico vivo y fresco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Los aceites cítricos se estropean una vez abiertos",
    "comparedWith[0].text": "El de limón es más ácido.",
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Torta de linaza de prensa; su mucílago retiene agua y da deslizamiento. Tal como se suministra, alrededor de un 33 por ciento de proteína, un 9 por ciento de grasa y un 9 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un suave fondo a fruto seco y proteína vegetal (33 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "mechanisms[1].summary": "El mucílago de la cubierta de la semilla se hincha en agua y da a la masa deslizamiento y algo de cohesión.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una suave exudación a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "limitations[2]": "La linaza cruda contiene compuestos cianogénicos: la cocción y el tratamiento térmico los reducen.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} tiene más fibra y no tiene mucílago; la torta de linaza deja la masa resbaladiza y retiene agua.",
}

PLAIN["linseed_meal"] = {
    "whatIsIt": "Torta de linaza prensada. Alrededor de un 33 por ciento de proteína.",
    "whyUseIt": "• Un suave fondo a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una suave exudación a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco\n• La linaza cruda necesita cocción",
    "comparedWith[0].text": "La torta de cáñamo no tiene mucílago resbaladizo.",
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Una mezcla conservante líquida lista para usar para cebos de larga conservación, normalmente glicoles humectantes con sorbato y un ácido; la composición exacta depende del producto.",
    "primaryFunctions[0]": "Aporta humectante, inhibidor de moho y acidulante en un solo líquido dosificado.",
    "primaryFunctions[1]": "Simplifica la fabricación de cebos de larga conservación.",
    "mechanisms[0].summary": "Combina varias barreras: los glicoles bajan la actividad de agua y el ácido baja el pH, con lo que activa el conservante de ácido débil que lleva.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,5 al 2 por ciento de la mezcla seca (de 5 a 20 ml por kg), o según indique la etiqueta; no añada otro conservante sin comprobar la etiqueta.",
    "doughEffects.summary": "Ablanda un poco la masa por su contenido en glicol.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Los cebos cerrados se conservan durante meses si la dosis y el almacenamiento son correctos.",
    "limitations[0]": "La composición varía según el producto; manda la dosis de la etiqueta.",
    "limitations[1]": "No compensa los cebos poco cocidos o guardados húmedos.",
    "comparisons[0].summary": "El sorbato potásico es un único activo; el {{ingredient:liquid_bait_preservative}} reúne varias barreras, pero su composición la fija el fabricante.",
}

PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Un conservante líquido ya mezclado para cebos de larga conservación.",
    "whyUseIt": "• Conservación todo en uno\n• Fácil de dosificar\n• Use 5–20 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa algo más blanda.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los cebos cerrados se conservan durante meses.",
    "watchOut": "• Siga la etiqueta: los productos varían\n• Guarde de todos modos los cebos secos y cerrados",
    "comparedWith[0].text": "El sorbato potásico es un solo ingrediente; este líquido combina varios.",
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Betaína líquida: betaína disuelta en agua, para remojos, glugs y pastas.",
    "primaryFunctions[0]": "Aporta betaína a remojos y pastas sin polvo seco.",
    "primaryFunctions[1]": "Refuerza los cebos de anzuelo y las partículas como glug.",
    "mechanisms[0].summary": "La betaína (trimetilglicina) es muy soluble y un estimulante alimentario bien documentado para muchos peces; exuda rápido del cebo y sigue actuando en agua fría.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,5 al 3 por ciento de la mezcla seca (de 5 a 30 ml por kg), o se usa como remojo.",
    "doughEffects.summary": "Aporta agua; reduzca en la misma medida los demás líquidos.",
    "cookingEffects.summary": "Estable; como remojo después de la cocción se queda cerca de la superficie del cebo.",
    "finishedBaitEffects.summary": "Una liberación de sabor intensa y rápida, sobre todo de los cebos de anzuelo en remojo.",
    "limitations[0]": "Su agua cuenta para el líquido de la masa.",
    "limitations[1]": "La potencia depende de la concentración del producto.",
    "comparisons[0].summary": "El polvo está más concentrado; {{ingredient:liquid_betaine}} es más práctica para remojos.",
}

PLAIN["liquid_betaine"] = {
    "whatIsIt": "Betaína disuelta en agua.",
    "whyUseIt": "• Betaína fácil para remojos y pastas\n• Refuerza los cebos de anzuelo\n• Use 5–30 ml por kg de mezcla seca",
    "inTheDough": "Aporta agua: use algo menos de otro líquido.",
    "duringCooking": "Resiste la cocción; como remojo se queda en la superficie.",
    "finishedBait": "Liberación de sabor rápida e intensa.",
    "watchOut": "• Aporta agua a la masa\n• Los productos varían en potencia",
    "comparedWith[0].text": "El polvo es más potente por gramo.",
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Extracto líquido de larvas de quironómido.",
    "primaryFunctions[0]": "Aporta el sabor de la larva de quironómido, un alimento natural de la carpa y de otras especies.",
    "primaryFunctions[1]": "Exuda rápido en remojos y pasta.",
    "mechanisms[0].summary": "La extracción arrastra los compuestos solubles de sabor: aminoácidos libres, nucleótidos y sales.",
    "mechanisms[1].summary": "El sabor de la larva de quironómido es uno que los peces encuentran en su propia agua.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación rápida de alimento natural.",
    "limitations[0]": "Pocos productos indican su composición; su potencia es incierta.",
    "limitations[1]": "Una vez abierto, guarde el envase cerrado y en fresco.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} lleva más proteína digerida.",
}

PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Un extracto líquido de larva de quironómido.",
    "whyUseIt": "• Sabor de larva de quironómido, un alimento natural\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua.",
    "finishedBait": "Una exudación rápida de alimento natural.",
    "watchOut": "• Potencia incierta: siga la etiqueta\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El hidrolizado lleva más proteína.",
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Extracto líquido de gamba y cangrejo. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a crustáceo al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:crustacean_extract_concentrate}} es el concentrado más potente.",
}

PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Un extracto líquido de gamba y cangrejo.",
    "whyUseIt": "• Sabor rápido a crustáceo en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El concentrado es más potente.",
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Hidrolizado líquido concentrado de proteína de pescado, con alrededor de un 20 por ciento de proteína. Tal como se suministra, alrededor de un 20 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} está menos concentrado, así que se necesita más para el mismo efecto.",
}

PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Un hidrolizado líquido concentrado de proteína de pescado.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de pescado es más suave, así que hace falta más.",
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Extracto líquido de kelp: minerales, betaínas y una nota marina.",
    "primaryFunctions[0]": "Aporta minerales, betaínas y una ligera nota marina.",
    "primaryFunctions[1]": "Complementa los cebos marinos y sabrosos.",
    "mechanisms[0].summary": "El extracto de kelp lleva minerales marinos y yodo, azúcares solubles como el manitol y betaínas, que se disuelven y exudan.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una ligera exudación marina y mineral.",
    "limitations[0]": "Salado y mineral: en exceso deja los cebos ásperos.",
    "limitations[1]": "Su atracción es suave; úselo como nota de apoyo.",
    "comparisons[0].summary": "{{ingredient:kelp_extract_liquid}} está más concentrado.",
}

PLAIN["liquid_kelp"] = {
    "whatIsIt": "Extracto líquido de alga (kelp).",
    "whyUseIt": "• Minerales, betaínas y una ligera nota marina\n• Va bien con cebos marinos y sabrosos",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Una ligera exudación marina y mineral.",
    "watchOut": "• Salado: use poco\n• Suave: una nota de apoyo",
    "comparedWith[0].text": "El extracto de kelp es más potente.",
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Lecitina de soja fluida: fosfolípidos aún disueltos en aceite de soja, con alrededor de un 98 por ciento de materia grasa y espesa como la miel.",
    "primaryFunctions[0]": "Emulsiona los aceites en la masa y en la exudación del boilie.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles.",
    "mechanisms[0].summary": "Los fosfolípidos tienen una cabeza afín al agua y colas afines a la grasa; se sitúan en la interfase entre aceite y agua y mantienen las gotitas de aceite dispersas en lugar de que se junten.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,5 al 2 por ciento de la mezcla seca (de 5 a 20 ml por kg); bátala con los huevos o mézclela en el aceite del cebo.",
    "doughEffects.summary": "Deja la masa más lisa y flexible y reparte el aceite de forma uniforme.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Una exudación de aceite fina y constante; también se usa en glugs para mantener los aceites en suspensión.",
    "limitations[0]": "Aporta grasa: cuéntela con los aceites.",
    "limitations[1]": "Muy viscosa y pegajosa de medir en frío; caliéntela con suavidad.",
    "comparisons[0].summary": "El polvo está desaceitado y se dosifica en una mezcla seca; {{ingredient:liquid_lecithin}} suma su aceite de soporte a la grasa del cebo.",
}

PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Lecitina de soja fluida, un emulsionante aún en su aceite.",
    "whyUseIt": "• Reparte los aceites por igual en cebos y glugs\n• Lleva los aromas oleosos\n• Use 5–20 ml por kg de mezcla seca",
    "inTheDough": "Masa más lisa y flexible con el aceite repartido por igual.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Una exudación de aceite fina y constante.",
    "watchOut": "• Aporta grasa\n• Espesa en frío: caliéntela un poco",
    "comparedWith[0].text": "El polvo no lleva aceite y se mezcla con los ingredientes secos.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Atrayente líquido de hígado; sabroso, rojo sangre y muy soluble. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor rico, sabroso y a sangre que exuda con fuerza.",
    "primaryFunctions[1]": "Refuerza los cebos sabrosos, cárnicos y de harina de pescado.",
    "primaryFunctions[2]": "Colorea los cebos de marrón rojizo oscuro.",
    "mechanisms[0].summary": "La extracción con agua arrastra los compuestos solubles del hígado: aminoácidos libres, nucleótidos, péptidos y pigmentos hemo.",
    "mechanisms[1].summary": "Los nucleótidos como el inosín monofosfato y los aminoácidos libres son potentes estimulantes del gusto para los peces.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca a cebos de harina de pescado y cárnicos como parte de los ingredientes húmedos, o puro como glug; una pequeña proporción ya da una exudación sabrosa y rojo sangre.",
    "doughEffects.summary": "Fluido y rojo sangre: tiñe la masa de un marrón oscuro y cuenta entero como líquido, así que ocupa el lugar de parte del huevo o del agua en lugar de sumarse.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer para una exudación más intensa.",
    "finishedBaitEffects.summary": "Cebos oscuros con una exudación sabrosa intensa.",
    "limitations[0]": "Se estropea rápido una vez abierto: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Intenso: una sobredosis domina el cebo.",
    "limitations[2]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} es un extracto acuoso concentrado con un contenido de proteína declarado.",
}

PLAIN["liquid_liver"] = {
    "whatIsIt": "Un atrayente líquido de hígado; sabroso y rojo sangre.",
    "whyUseIt": "• Sabor rico, sabroso y a sangre\n• Refuerza los cebos cárnicos y de harina de pescado\n• Color marrón rojizo oscuro",
    "inTheDough": "Fluido y rojo: colorea la masa y sustituye parte del huevo.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Cebos oscuros con una exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• Intenso: no se exceda\n• Los productos varían",
    "comparedWith[0].text": "El extracto de hígado líquido está más concentrado.",
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Extracto acuoso concentrado de hígado. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor rico, sabroso y a sangre que exuda con fuerza.",
    "primaryFunctions[1]": "Refuerza los cebos sabrosos, cárnicos y de harina de pescado.",
    "primaryFunctions[2]": "Colorea los cebos de marrón rojizo oscuro.",
    "mechanisms[0].summary": "La extracción con agua arrastra los compuestos solubles del hígado: aminoácidos libres, nucleótidos, péptidos y pigmentos hemo.",
    "mechanisms[1].summary": "Los nucleótidos como el inosín monofosfato y los aminoácidos libres son potentes estimulantes del gusto para los peces.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer para una exudación más intensa.",
    "finishedBaitEffects.summary": "Cebos oscuros con una exudación sabrosa intensa.",
    "limitations[0]": "Se estropea rápido una vez abierto: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Intenso: una sobredosis domina el cebo.",
    "limitations[2]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:liver_extract_liquid}} es más espeso y está más concentrado.",
}

PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Un extracto acuoso concentrado de hígado.",
    "whyUseIt": "• Sabor rico, sabroso y a sangre\n• Refuerza los cebos cárnicos y de harina de pescado\n• Color marrón rojizo oscuro",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Cebos oscuros con una exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• Intenso: no se exceda\n• Los productos varían",
    "comparedWith[0].text": "El concentrado de extracto de hígado es más espeso.",
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Extracto líquido de la cocción del mejillón; sabor natural a marisco. Tal como se suministra, alrededor de un 6 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a mejillón al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate}} lleva más proteína digerida; el extracto es más ligero.",
}

PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Un extracto líquido de la cocción del mejillón.",
    "whyUseIt": "• Sabor rápido a mejillón en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de mejillón lleva más proteína.",
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Extracto de la cocción de la ostra; una nota dulce de marisco. Tal como se suministra, alrededor de un 6 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble y dulce a marisco al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:oyster_hydrolysate}} lleva más proteína digerida.",
}

PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Un extracto líquido de la cocción de la ostra con una nota dulce de marisco.",
    "whyUseIt": "• Sabor rápido y dulce a marisco en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de ostra lleva más proteína.",
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Pescado entero predigerido en forma líquida; péptidos de exudación rápida. Tal como se suministra, alrededor de un 14 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:predigested_fish_liquid}} es un producto muy parecido; la etiqueta decide la potencia.",
}

PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Pescado entero predigerido hasta quedar líquido.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El líquido de pescado predigerido es casi lo mismo.",
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Extracto líquido de calamar; un atrayente soluble dulce y sabroso. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a calamar al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:squid_hydrolysate}} lleva más proteína digerida.",
}

PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Un extracto líquido de calamar, dulce y sabroso.",
    "whyUseIt": "• Sabor rápido a calamar en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de calamar lleva más proteína.",
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Superstim líquido: una mezcla líquida de marca de estimulantes del gusto y edulcorantes para remojos y pasta.",
    "primaryFunctions[0]": "Exuda rápido estimulantes del gusto y dulzor.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo y la pasta.",
    "mechanisms[0].summary": "Los estimulantes del gusto y los edulcorantes disueltos se difunden al instante fuera del cebo; los compuestos exactos son del fabricante.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer.",
    "finishedBaitEffects.summary": "Cebos con una exudación dulce y rápida.",
    "limitations[0]": "La receta es del fabricante y no se indica.",
    "limitations[1]": "Una sobredosis da un sabor áspero.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} se basa en aminoácidos; el Superstim, en estimulantes y edulcorantes.",
}

PLAIN["liquid_superstim"] = {
    "whatIsIt": "Una mezcla líquida de marca de estimulantes del gusto y edulcorantes.",
    "whyUseIt": "• Exudación rápida, dulce y estimulante\n• Para remojos y pasta",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Una exudación dulce y rápida.",
    "watchOut": "• Receta no indicada: dosifique según la etiqueta\n• En exceso sabe áspero",
    "comparedWith[0].text": "Minamino se basa en aminoácidos.",
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Compuesto dulce y afrutado de aminoácidos libres.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor dulce y afrutado.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:summer_amino_compound}} no lleva aroma y está equilibrado para agua templada.",
}

PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Un compuesto dulce y afrutado de aminoácidos libres.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil dulce y afrutado",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El compuesto de verano no lleva aroma.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Suspensión líquida de levadura; un atrayente sabroso con vitaminas del grupo B. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor sabroso y umami de levadura, rico en nucleótidos.",
    "primaryFunctions[1]": "Aporta vitaminas del grupo B.",
    "primaryFunctions[2]": "Exuda con fuerza.",
    "mechanisms[0].summary": "La levadura es rica en nucleótidos como el inosín y el guanosín monofosfato y en glutamato, que dan el sabor sabroso y estimulan la alimentación. En la suspensión gran parte sigue dentro de las células y se libera más despacio.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte de la parte soluble se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa, a levadura.",
    "limitations[0]": "Puede fermentar una vez abierta: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Sabor sabroso intenso: una sobredosis domina.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast_extract}} tiene las células abiertas y es más soluble; la suspensión exuda más despacio.",
}

PLAIN["liquid_yeast"] = {
    "whatIsIt": "Una suspensión líquida de levadura; sabrosa.",
    "whyUseIt": "• Sabor sabroso a levadura\n• Vitaminas del grupo B\n• Exudación intensa",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Cebos con una exudación sabrosa, a levadura.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• No se exceda",
    "comparedWith[0].text": "El extracto de levadura es más soluble.",
}

TECHNICAL["liquid_yeast_extract"] = {
    "identity.shortDefinition": "Extracto de levadura líquido: el contenido disuelto de las células de levadura rotas; sabroso, soluble y rico en nucleótidos. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor sabroso y umami de levadura, rico en nucleótidos.",
    "primaryFunctions[1]": "Aporta vitaminas del grupo B.",
    "primaryFunctions[2]": "Exuda con fuerza.",
    "mechanisms[0].summary": "La levadura es rica en nucleótidos como el inosín y el guanosín monofosfato y en glutamato, que dan el sabor sabroso y estimulan la alimentación. En el extracto, el contenido celular ya está liberado y disuelto.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte de la parte soluble se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa, a levadura.",
    "limitations[0]": "Puede fermentar una vez abierta: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Sabor sabroso intenso: una sobredosis domina.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast}} es la suspensión de células enteras, que exuda más despacio.",
}

PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Un extracto de levadura líquido; sabroso y soluble.",
    "whyUseIt": "• Sabor sabroso a levadura\n• Vitaminas del grupo B\n• Exudación intensa",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción.",
    "finishedBait": "Cebos con una exudación sabrosa, a levadura.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• No se exceda",
    "comparedWith[0].text": "La levadura líquida exuda más despacio.",
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Concentrado espeso de extracto de hígado para pasta y remojos. Tal como se suministra, alrededor de un 15 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor rico, sabroso y a sangre que exuda con fuerza.",
    "primaryFunctions[1]": "Refuerza los cebos sabrosos, cárnicos y de harina de pescado.",
    "primaryFunctions[2]": "Colorea los cebos de marrón rojizo oscuro.",
    "mechanisms[0].summary": "La extracción con agua arrastra los compuestos solubles del hígado: aminoácidos libres, nucleótidos, péptidos y pigmentos hemo.",
    "mechanisms[1].summary": "Los nucleótidos como el inosín monofosfato y los aminoácidos libres son potentes estimulantes del gusto para los peces.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción; añada una parte después de cocer para una exudación más intensa.",
    "finishedBaitEffects.summary": "Cebos oscuros con una exudación sabrosa intensa.",
    "limitations[0]": "Se estropea rápido una vez abierto: guarde el envase cerrado y en fresco.",
    "limitations[1]": "Intenso: una sobredosis domina el cebo.",
    "limitations[2]": "La composición varía entre productos.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} es más fluido y algo más suave.",
}

PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Un concentrado espeso de extracto de hígado.",
    "whyUseIt": "• Sabor rico, sabroso y a sangre\n• Refuerza los cebos cárnicos y de harina de pescado\n• Color marrón rojizo oscuro",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua; añada algo después de cocer.",
    "finishedBait": "Cebos oscuros con una exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase cerrado y en fresco\n• Intenso: no se exceda\n• Los productos varían",
    "comparedWith[0].text": "El extracto de hígado líquido es más fluido.",
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Aroma de hígado: un aroma concentrado de hígado, cárnico y sabroso.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con {{ingredient:liver_powder}}.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El hígado en polvo aporta proteína y atrayentes de verdad; {{ingredient:liver_flavour}}, solo el olor.",
}

PLAIN["liver_flavour"] = {
    "whatIsIt": "Un aroma de hígado cárnico, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor a carne",
    "comparedWith[0].text": "El hígado en polvo es alimento; esto es solo aroma.",
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado de hígado atomizado: un hidrolizado de hígado atomizado muy soluble, con alrededor de un 70 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una exudación sabrosa, intensa y rápida.",
    "primaryFunctions[1]": "Refuerza los cebos para agua fría.",
    "mechanisms[0].summary": "Las proteínas hidrolizadas del hígado se disuelven casi por completo y exudan rápido.",
    "practicalUses.summary": "Del 2 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "Una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Exudación sabrosa intensa.",
    "limitations[0]": "Higroscópico: consérvelo bien cerrado.",
    "limitations[1]": "No aporta ligado.",
    "comparisons[0].summary": "Un producto muy parecido; {{ingredient:liver_hydrolysate_powder}} figura con algo más de proteína y menos grasa.",
}

PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Hidrolizado de hígado atomizado y soluble.",
    "whyUseIt": "• Exudación sabrosa intensa\n• Bueno en agua fría\n• Use un 2–10 % de la mezcla seca",
    "inTheDough": "Deja la masa pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación sabrosa intensa.",
    "watchOut": "• Guarde el envase bien cerrado\n• No liga",
    "comparedWith[0].text": "El hígado hidrolizado en polvo es muy parecido.",
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado secada a baja temperatura para que la proteína siga siendo muy digestible. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (70 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 70 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "mechanisms[2].summary": "El secado a baja temperatura limita el daño por calor y la oxidación de la proteína, por lo que es más digestible que en las calidades estándar secadas al vapor.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} es una calidad concreta de baja temperatura con una digestibilidad declarada; esta es el mismo tipo de harina sin esa clasificación concreta.",
}

PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Harina de pescado secada a baja temperatura para mantener su proteína digestible. Alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La LT94 es una calidad concreta del mismo tipo de harina secada con suavidad.",
}

TECHNICAL["lupin_flour"] = {
    "identity.shortDefinition": "Harina de altramuz dulce; rica en proteína y en fibra y pobre en almidón. Tal como se suministra, alrededor de un 38 por ciento de proteína, un 6 por ciento de grasa y un 13 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta a un mix base proteína vegetal económica (38 por ciento) y cuerpo.",
    "primaryFunctions[1]": "Ayuda a ligar el cebo cocido gracias a su almidón y su proteína.",
    "primaryFunctions[2]": "Aporta proteína y fibra con poco almidón.",
    "mechanisms[0].summary": "El almidón de legumbre se hincha y gelatiniza en la cocción, y las globulinas cuajan con el huevo; juntos dan un ligado moderado.",
    "mechanisms[1].summary": "La proteína de legumbre es rica en lisina pero pobre en metionina, así que complementa a las proteínas de cereal y animales en lugar de sustituirlas.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como proteína más barata y relleno, junto a proteína animal para equilibrar los aminoácidos.",
    "doughEffects.summary": "Absorbe el líquido con facilidad y da una masa lisa, algo pesada.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las notas crudas de legumbre desaparecen al cocer.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "limitations[0]": "Pobre en metionina: por sí sola no es una proteína completa.",
    "limitations[1]": "En proporciones grandes da cebos densos y pesados.",
    "limitations[2]": "La harina de legumbre cruda lleva inhibidores enzimáticos; la cocción del cebo los reduce.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} tiene más proteína; la harina de altramuz tiene más fibra, casi nada de almidón y un sabor más suave.",
}

PLAIN["lupin_flour"] = {
    "whatIsIt": "Harina de semilla de altramuz dulce: rica en proteína y pobre en almidón. Alrededor de un 38 por ciento de proteína.",
    "whyUseIt": "• Proteína vegetal barata y cuerpo\n• Ayuda a que el cebo cocido aguante\n• Aporta proteína y fibra con poco almidón",
    "inTheDough": "Absorbe el líquido con facilidad; la masa resulta lisa y algo pesada.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo.",
    "finishedBait": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "watchOut": "• Combínela con proteína animal\n• En exceso da cebos pesados\n• Necesita cocción para ser digestible",
    "comparedWith[0].text": "La harina de soja tiene más proteína; la de altramuz es más suave y más fibrosa.",
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Harina de pescado de caballa, un pescado pelágico graso; rica en grasa y penetrante. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (65 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Aporta aceite de pescado (12 por ciento), que da energía y un rastro oleoso que se extiende despacio.",
    "mechanisms[0].summary": "Alrededor de un 65 por ciento de proteína y un 12 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa. El aceite de pescado deja la pasta blanda y algo grasienta.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta cuanto más tiempo pasa el cebo en el agua. El aceite deja una mancha en agua templada pero frena la liberación en agua fría.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "limitations[3]": "Las harinas aceitosas liberan más despacio en agua fría; use menos en invierno.",
    "comparisons[0].summary": "{{ingredient:salmon_meal}} tiene un nivel de aceite parecido, pero un olor más suave y dulce; la harina de caballa es la más penetrante de las dos.",
}

PLAIN["mackerel_meal"] = {
    "whatIsIt": "Harina de pescado hecha de caballa. Alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de calidad\n• Olor y sabor sabrosos a pescado\n• Aceite de pescado para energía y un rastro aceitoso",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida. Resulta blanda y algo grasienta.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que exudan sabor a pescado durante mucho tiempo. Deja una mancha aceitosa en agua templada.",
    "watchOut": "• Consérvela fresca y cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y los datos del proveedor\n• Necesita huevo o aglutinantes para mantenerse\n• Use menos en agua fría",
    "comparedWith[0].text": "La harina de salmón es igual de grasa, pero más suave; la de caballa es más penetrante.",
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Sémola de maíz gruesa desgerminada; crujiente y lenta en ablandarse. Tal como se suministra, alrededor de un 8 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a maíz y un color amarillo vivo.",
    "primaryFunctions[1]": "Abre la textura para que el cebo tome agua y se deshaga.",
    "primaryFunctions[2]": "Da una textura crujiente.",
    "mechanisms[0].summary": "En una cocción normal el almidón de maíz solo gelatiniza en la superficie de las partículas gruesas, así que estas siguen separadas y el ligado es de débil a moderado.",
    "mechanisms[1].summary": "El maíz lleva carotenoides amarillos y su proteína es pobre en lisina y triptófano.",
    "practicalUses.summary": "Se usa del 3 al 40 por ciento de la mezcla seca en bases dulces y de tipo partícula.",
    "doughEffects.summary": "Las partículas gruesas absorben el líquido despacio y dan una masa desmigajable; déjela reposar antes de rodar.",
    "cookingEffects.summary": "Las partículas se ablandan en la superficie y siguen separadas; el cebo se afirma de forma moderada.",
    "finishedBaitEffects.summary": "Cebos abiertos y desmigajables que se deshacen y liberan rápido los atrayentes.",
    "limitations[0]": "Liga poco: las calidades gruesas necesitan huevo y aglutinantes para aguantar.",
    "limitations[1]": "Pobre en lisina: un soporte, no una fuente de proteína.",
    "comparisons[0].summary": "{{ingredient:cornmeal_coarse}} es de grano entero y algo más fina; la sémola está desgerminada y es más dura y crujiente.",
}

PLAIN["maize_grits"] = {
    "whatIsIt": "Partículas gruesas de maíz desgerminado; crujientes.",
    "whyUseIt": "• Sabor dulce a maíz y color amarillo\n• Abre la textura\n• Da una textura crujiente",
    "inTheDough": "Absorbe el líquido despacio y resulta desmigajable; déjela reposar.",
    "duringCooking": "Las partículas se ablandan por fuera y siguen separadas.",
    "finishedBait": "Cebos abiertos que se deshacen rápido.",
    "watchOut": "• Necesita huevo y aglutinantes para aguantar\n• Proteína pobre",
    "comparedWith[0].text": "La sémola de maíz gruesa es más blanda.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Maíz entero molido; un soporte dulce y amarillo vivo con una textura algo abierta. Tal como se suministra, alrededor de un 8,5 por ciento de proteína y un 3,8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a maíz y un color amarillo vivo.",
    "primaryFunctions[1]": "Abre la textura para que el cebo tome agua y se deshaga.",
    "primaryFunctions[2]": "Sirve de soporte barato y conocido para cebos de tipo partícula.",
    "mechanisms[0].summary": "En una cocción normal el almidón de maíz solo gelatiniza en la superficie de las partículas gruesas, así que estas siguen separadas y el ligado es de débil a moderado.",
    "mechanisms[1].summary": "El maíz lleva carotenoides amarillos y su proteína es pobre en lisina y triptófano.",
    "practicalUses.summary": "Se usa del 3 al 40 por ciento de la mezcla seca: una proporción pequeña aviva el color y endulza una mezcla de harina de pescado o de pasta para pájaros; una grande forma la base abierta y desmigajable de un cebo tipo partícula.",
    "doughEffects.summary": "La harina gruesa absorbe el huevo despacio y mantiene la masa abierta y algo arenosa, así que el cebo se cuece por igual; no tiene gluten y aporta cuerpo, no elasticidad.",
    "cookingEffects.summary": "Las partículas se ablandan en la superficie y siguen separadas; el cebo se afirma de forma moderada.",
    "finishedBaitEffects.summary": "Cebos abiertos y desmigajables que se deshacen y liberan rápido los atrayentes.",
    "limitations[0]": "Liga poco: las calidades gruesas necesitan huevo y aglutinantes para aguantar.",
    "limitations[1]": "Pobre en lisina: un soporte, no una fuente de proteína.",
    "comparisons[0].summary": "{{ingredient:maize_flour}} está molida más fina y se rueda más lisa.",
}

PLAIN["maize_meal"] = {
    "whatIsIt": "Maíz entero molido: amarillo y dulce.",
    "whyUseIt": "• Sabor dulce a maíz y color amarillo\n• Abre la textura\n• Soporte barato y conocido",
    "inTheDough": "Mantiene la masa abierta y algo arenosa; aporta cuerpo, no elasticidad.",
    "duringCooking": "Las partículas se ablandan por fuera y siguen separadas.",
    "finishedBait": "Cebos abiertos que se deshacen rápido.",
    "watchOut": "• Necesita huevo y aglutinantes para aguantar\n• Proteína pobre",
    "comparedWith[0].text": "La harina de maíz es más fina y más lisa.",
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Extracto de malta: extracto concentrado de cebada malteada, rico en maltosa; dulce y malteado.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Aporta un aroma a malta y un poco de proteína soluble.",
    "mechanisms[0].summary": "La maltosa y la glucosa se disuelven y retienen agua, así que el jarabe mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o se usa en remojos y glugs.",
    "doughEffects.summary": "Viscoso y pegajoso: deja la masa más pegajosa y más lisa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "{{ingredient:barley_malt_syrup}} es en esencia el mismo producto; la etiqueta decide la potencia y el color.",
}

PLAIN["malt_extract"] = {
    "whatIsIt": "Extracto de malta líquido; dulce y malteado.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Aporta un aroma a malta y un poco de proteína soluble",
    "inTheDough": "Deja la masa más pegajosa y más lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El jarabe de malta de cebada es en esencia lo mismo.",
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodextrina: un almidón atomizado y parcialmente descompuesto; apenas dulce y de disolución rápida.",
    "primaryFunctions[0]": "Sirve de soporte a los aromas en polvo y a los líquidos.",
    "primaryFunctions[1]": "Aporta un volumen soluble que se disuelve fuera del cebo.",
    "mechanisms[0].summary": "Sus cadenas cortas de glucosa se disuelven rápido, así que sale pronto del cebo y lo abre.",
    "practicalUses.summary": "Del 1 al 8 por ciento de la mezcla seca; también es el soporte habitual de los aromas en polvo.",
    "doughEffects.summary": "Se disuelve en el líquido y deja la masa algo pegajosa.",
    "cookingEffects.summary": "Una parte se disuelve en el agua hirviendo.",
    "finishedBaitEffects.summary": "Disgregación y exudación algo más rápidas.",
    "limitations[0]": "Poco sabor y poco valor nutritivo aparte de la energía.",
    "limitations[1]": "A dosis altas la masa queda pegajosa.",
    "comparisons[0].summary": "La dextrosa es dulce y un azúcar simple; {{ingredient:maltodextrin}} apenas es dulce y sirve sobre todo de soporte.",
}

PLAIN["maltodextrin"] = {
    "whatIsIt": "Un almidón en polvo apenas dulce y de disolución rápida.",
    "whyUseIt": "• Sirve de soporte a los aromas en polvo\n• Ayuda a que los cebos se deshagan\n• Use un 1–8 % de la mezcla seca",
    "inTheDough": "Se disuelve y deja la masa algo pegajosa.",
    "duringCooking": "Una parte se disuelve en el agua hirviendo.",
    "finishedBait": "Los cebos se deshacen y exudan algo más rápido.",
    "watchOut": "• Poco sabor propio\n• En exceso la masa queda pegajosa",
    "comparedWith[0].text": "La dextrosa es dulce; la maltodextrina apenas.",
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Aroma de mango: un aroma concentrado de mango tropical.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con piña y nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La piña es más ácida; {{ingredient:mango_flavour}} es más redondo y dulce.",
}

PLAIN["mango_flavour"] = {
    "whatIsIt": "Un aroma de mango tropical, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "La piña es más ácida.",
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Sirope de arce: savia de arce concentrada, sobre todo sacarosa; dulce a caramelo y aromático.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Aporta un aroma a arce y caramelo.",
    "mechanisms[0].summary": "La sacarosa se disuelve y retiene agua, así que el sirope mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca como parte de los ingredientes húmedos, o se usa en remojos y glugs.",
    "doughEffects.summary": "Viscoso y pegajoso: deja la masa más pegajosa y más lisa. Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "La {{ingredient:honey}} es más espesa y floral; el sirope de arce es más fluido, con una nota a caramelo y arce.",
}

PLAIN["maple_syrup"] = {
    "whatIsIt": "Sirope de arce; dulce a caramelo y aromático.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Aporta un aroma a arce y caramelo",
    "inTheDough": "Deja la masa más pegajosa y más lisa. Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "La miel es más espesa y floral.",
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Mezcla de aminoácidos libres marinos y betaína.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor marino.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "A {{ingredient:marine_amino_compound}} le falta la betaína añadida.",
}

PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Mezcla de aminoácidos libres marinos con betaína.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil marino",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierta, consérvela en fresco",
    "comparedWith[0].text": "El compuesto marino no lleva betaína añadida.",
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Aminoácidos libres de hidrolizados marinos en forma líquida.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor marino.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:marine_amino_blend}} añade betaína al mismo tipo de base.",
}

PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Aminoácidos libres de hidrolizados marinos en forma líquida.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil marino",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "La mezcla marina añade betaína.",
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Mezcla de aceites marinos: una mezcla de aceites de pescado y de krill para un perfil marino completo.",
    "primaryFunctions[0]": "Aporta un aroma marino completo y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvela bien cerrada, en fresco y a oscuras, y úsela antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "La proporción de la mezcla depende del producto.",
    "comparisons[0].summary": "El aceite de pescado es un único origen; {{ingredient:marine_blend_oil}} añade krill.",
}

PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Una mezcla de aceites de pescado y de krill.",
    "whyUseIt": "• Aporta un aroma marino completo\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvela bien cerrada, en fresco y a oscuras\n• Use menos en agua fría\n• Las mezclas varían",
    "comparedWith[0].text": "El aceite de pescado es de un solo origen.",
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Péptidos de pescado de bajo peso molecular en polvo, obtenidos por hidrólisis enzimática. Tal como se suministra, alrededor de un 85 por ciento de proteína y un 2 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a pescado rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} está menos descompuesta; el polvo de péptidos tiene péptidos más pequeños, se disuelve más rápido y puede saber más amargo.",
}

PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Pequeños péptidos de pescado de la descomposición enzimática. Alrededor de un 85 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a pescado rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "La proteína de pescado hidrolizada está menos descompuesta; los péptidos exudan más rápido, pero pueden saber amargos.",
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Extracto líquido de microalgas marinas; una nota marina y verde.",
    "primaryFunctions[0]": "Lleva un sabor soluble, verde y marino al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "La extracción arrastra los compuestos solubles de las algas (aminoácidos, azúcares y sales) y el color.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:phytoplankton_powder}} son las algas enteras secas, sobre todo para el color; el extracto se usa por su sabor soluble.",
}

PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Un extracto líquido de algas marinas con una nota marina y verde.",
    "whyUseIt": "• Sabor rápido, verde y marino en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El fitoplancton en polvo son las algas enteras secas.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrado refinado de proteína de pescado con alrededor de un 82 por ciento de proteína, poca grasa y poca ceniza; no está hidrolizado.",
    "primaryFunctions[0]": "Sube la proteína marina de una mezcla con poco aceite y poca ceniza.",
    "primaryFunctions[1]": "Liga mejor que la harina de pescado o los hidrolizados.",
    "primaryFunctions[2]": "Exuda un sabor a pescado moderado.",
    "mechanisms[0].summary": "Se eliminan las espinas y la mayor parte del aceite, y queda la proteína de pescado intacta; una parte es soluble, la mayoría no.",
    "mechanisms[1].summary": "La proteína intacta absorbe agua y cuaja con el huevo, así que suma al ligado en lugar de debilitarlo.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca para reforzar una mezcla marina sin ablandarla.",
    "doughEffects.summary": "Absorbe líquido y da una masa lisa y cohesiva.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de olor limpio con una exudación marina moderada y constante.",
    "limitations[0]": "Caro para la atracción que da, que es moderada.",
    "limitations[1]": "No es un atrayente de liberación rápida; añada uno soluble si lo desea.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} se disuelve y exuda al instante, pero ablanda el cebo; el concentrado liga y exuda despacio.",
}

PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Proteína de pescado refinada, alrededor de un 82 por ciento de proteína, sin descomponer.",
    "whyUseIt": "• Proteína marina con poco aceite y poca espina\n• Liga mejor que la harina de pescado\n• Sabor a pescado moderado",
    "inTheDough": "Absorbe líquido y da una masa lisa que se mantiene unida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes con una exudación de pescado constante y moderada.",
    "watchOut": "• Caro para la atracción que da\n• Añada un atrayente de exudación rápida si lo quiere",
    "comparedWith[0].text": "La proteína de pescado hidrolizada exuda al instante, pero ablanda el cebo; este liga y exuda despacio.",
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado enzimático líquido de larvas de tenebrio (gusano de la harina).",
    "primaryFunctions[0]": "Aporta el sabor de las larvas de insecto, un alimento natural de la carpa y de otras especies.",
    "primaryFunctions[1]": "Exuda rápido en remojos y pasta.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos solubles y aminoácidos libres.",
    "mechanisms[1].summary": "El sabor de las larvas de insecto es uno que los peces encuentran en su propia agua.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos, o en remojos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua de cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación rápida de alimento natural.",
    "limitations[0]": "Pocos productos indican su composición; su potencia es incierta.",
    "limitations[1]": "Una vez abierto, guarde el envase cerrado y en fresco.",
    "comparisons[0].summary": "{{ingredient:worm_hydrolysate}} lleva el sabor de la lombriz, un alimento más habitual de la carpa.",
}

PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido de larvas de tenebrio.",
    "whyUseIt": "• Sabor de larvas de insecto, un alimento natural\n• Exuda rápido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua.",
    "finishedBait": "Una exudación rápida de alimento natural.",
    "watchOut": "• Potencia incierta: siga la etiqueta\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El hidrolizado de lombriz sabe a lombriz.",
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Harina de gusano de la harina: larvas amarillas de tenebrio secas y molidas, con alrededor de un 52 por ciento de proteína y un 28 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína de insecto rica en grasa con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 52 por ciento de proteína y un 28 por ciento de grasa.",
    "doughEffects.summary": "Grasienta; absorbe menos líquido que las harinas más magras.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos, ricos y de textura blanda.",
    "limitations[0]": "Mucha grasa: vigile el aceite total del cebo.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina de insecto desgrasada es más magra; {{ingredient:mealworm_meal}} aporta mucha más grasa.",
}

PLAIN["mealworm_meal"] = {
    "whatIsIt": "Gusanos de la harina secos y molidos.",
    "whyUseIt": "• Proteína de insecto rica en grasa\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Es muy grasa\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina de insecto es más magra.",
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Harina de carne y hueso: carne y hueso transformados, con alrededor de un 50 por ciento de proteína y un 10 por ciento de grasa, rica en ceniza y calcio.",
    "primaryFunctions[0]": "Aporta proteína sabrosa y minerales.",
    "primaryFunctions[1]": "Aporta densidad.",
    "mechanisms[0].summary": "Una gran parte es mineral de hueso, que aporta peso y calcio pero no liga.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca.",
    "doughEffects.summary": "Arenosa; absorbe el líquido despacio.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos densos y sabrosos.",
    "limitations[0]": "La mucha ceniza reduce la proteína digestible.",
    "limitations[1]": "Su uso y su comercio están restringidos en algunos países; consulte la normativa local.",
    "comparisons[0].summary": "La harina de ave es más rica en proteína y tiene menos ceniza; {{ingredient:meat_and_bone_meal}} aporta más mineral.",
}

PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Harina de carne y hueso transformados.",
    "whyUseIt": "• Proteína sabrosa con minerales\n• Aporta peso\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "Tacto arenoso.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos densos y sabrosos.",
    "watchOut": "• Mucho hueso, menos proteína real\n• Restringida en algunos países",
    "comparedWith[0].text": "La harina de ave tiene más proteína y menos hueso.",
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Aroma de carne: un aroma concentrado cárnico.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases cárnicas y de levadura.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de hígado es más rico y sabe más a sangre; {{ingredient:meat_flavour}} es una nota cárnica general.",
}

PLAIN["meat_flavour"] = {
    "whatIsIt": "Un aroma cárnico, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor a carne",
    "comparedWith[0].text": "El de hígado es más rico.",
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Aroma de melón: un aroma concentrado de melón dulce, fresco.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Ligero y fresco.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de sandía es más verde y más acuoso; {{ingredient:melon_flavour}} es más dulce.",
}

PLAIN["melon_flavour"] = {
    "whatIsIt": "Un aroma fresco de melón, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de sandía es más fresco.",
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Harina de pescado americana de lacha (menhaden), un pescado graso parecido al arenque; rica en grasa y de olor fuerte. Tal como se suministra, alrededor de un 62 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (62 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 62 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} tiene más proteína y un olor más limpio; la harina de lacha es más barata, sabe más a aceite y es más penetrante.",
}

PLAIN["menhaden_meal"] = {
    "whatIsIt": "Harina de pescado americana hecha de lacha. Alrededor de un 62 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de arenque tiene más proteína; la de lacha es más barata y huele más.",
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Caseína micelar: micelas de caseína nativas separadas de la leche desnatada por filtración, no con ácido ni con cuajo. Tal como se suministra, alrededor de un 85 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Da cebos firmes y duraderos como base densa de proteína láctea.",
    "primaryFunctions[1]": "Sube la proteína (85 por ciento) casi sin grasa ni lactosa.",
    "primaryFunctions[2]": "Liga una vez hidratada y sostiene una masa con poca harina.",
    "mechanisms[0].summary": "Las micelas nativas se dispersan despacio en el agua en lugar de quedar como granos duros, así que la proteína se hidrata poco a poco y espesa la masa.",
    "mechanisms[1].summary": "Las partículas de caseína hidratadas se hinchan y se compactan en una masa densa y gomosa; la caseína es estable al calor y no cuaja en la cocción, pero el huevo que cuaja a su alrededor da una de las estructuras más firmes en la fabricación de cebos.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en mezclas de proteína láctea y de cebos de anzuelo duros, normalmente equilibrada con un caseinato soluble, suero o un hidrolizado que aporte atracción.",
    "doughEffects.summary": "Absorbe el líquido despacio: la masa parece seca al principio y se endurece al reposar, así que déjela reposar unos minutos antes de ajustar el líquido.",
    "cookingEffects.summary": "La cocción cuaja el huevo alrededor de la caseína hinchada y da una piel resistente y gomosa; las cocciones largas endurecen mucho el cebo.",
    "finishedBaitEffects.summary": "Cebos duros y muy duraderos que resisten a los peces pequeños y se deshacen despacio, con poca exudación propia.",
    "limitations[0]": "En proporciones altas da cebos muy duros y gomosos que se deshacen despacio.",
    "limitations[1]": "Insípida por sí sola: aporta poca atracción y exuda poco.",
    "limitations[2]": "Las calidades difieren en granulometría y proteína; las finas se mezclan y se ruedan mejor.",
    "comparisons[0].summary": "La {{ingredient:casein}} precipitada con ácido sigue granulosa y endurece más; la caseína micelar se dispersa más y da un cuajado más liso y algo más blando.",
}

PLAIN["micellar_casein"] = {
    "whatIsIt": "Caseína micelar nativa filtrada de la leche; suave y de disolución lenta. Alrededor de un 85 por ciento de proteína, casi sin grasa.",
    "whyUseIt": "• Hace los cebos firmes y duraderos\n• Mucha proteína, casi sin grasa\n• Liga una vez mojada",
    "inTheDough": "Absorbe el líquido despacio. Deje reposar la masa antes de añadir más líquido.",
    "duringCooking": "El huevo que la rodea cuaja resistente y gomoso en la cocción. Cuanto más larga la cocción, más duro queda.",
    "finishedBait": "Cebos duros y duraderos que se les resisten a los peces pequeños; poco sabor propio.",
    "watchOut": "• En exceso da cebos duros como piedras\n• Añada atrayentes: apenas sabe a nada\n• Las calidades finas se ruedan mejor",
    "comparedWith[0].text": "La caseína normal es más granulosa y cuaja más dura.",
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Micropurpurina: finas escamas de purpurina comestible para dar brillo.",
    "primaryFunctions[0]": "Da brillo a los cebos de anzuelo.",
    "primaryFunctions[1]": "Hace que los cebos de anzuelo destaquen entre los cebos de cebado.",
    "mechanisms[0].summary": "Las escamas planas reflejan la luz como pequeños espejos cuando el cebo gira.",
    "practicalUses.summary": "Del 0,05 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "Mézclela con los polvos para un reparto uniforme; no influye en el ligado.",
    "cookingEffects.summary": "Una cocción normal no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo con destellos.",
    "limitations[0]": "Utilice solo purpurina comestible.",
    "limitations[1]": "Solo visual: sin valor nutritivo ni sabor.",
    "comparisons[0].summary": "La mica perlada da un brillo uniforme; {{ingredient:micro_glitter}}, destellos sueltos.",
}

PLAIN["micro_glitter"] = {
    "whatIsIt": "Purpurina comestible fina.",
    "whyUseIt": "• Destellos\n• Los cebos de anzuelo destacan\n• Use un 0,05–1 % de la mezcla seca",
    "inTheDough": "Mézclela con los polvos.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Cebos de anzuelo con destellos.",
    "watchOut": "• Solo purpurina comestible\n• Solo aspecto: sin valor nutritivo",
    "comparedWith[0].text": "La mica da un brillo uniforme.",
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Maíz micronizado: copos de maíz cocidos por infrarrojos cuyo almidón ya está gelatinizado, para una digestión más rápida. Tal como se suministra, alrededor de un 8,5 por ciento de proteína y un 3,8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor dulce a maíz y un color amarillo vivo.",
    "primaryFunctions[1]": "Abre la textura para que el cebo tome agua y se deshaga.",
    "primaryFunctions[2]": "El almidón precocido se digiere más rápido y liga algo más.",
    "mechanisms[0].summary": "En una cocción normal el almidón de maíz solo gelatiniza en la superficie de las partículas gruesas, así que estas siguen separadas y el ligado es de débil a moderado.",
    "mechanisms[1].summary": "El maíz lleva carotenoides amarillos y su proteína es pobre en lisina y triptófano.",
    "practicalUses.summary": "Se usa del 3 al 40 por ciento de la mezcla seca en bases dulces y de tipo partícula.",
    "doughEffects.summary": "Las partículas gruesas absorben el líquido despacio y dan una masa desmigajable; déjela reposar antes de rodar.",
    "cookingEffects.summary": "Las partículas se ablandan en la superficie y siguen separadas; el cebo se afirma de forma moderada.",
    "finishedBaitEffects.summary": "Cebos abiertos y desmigajables que se deshacen y liberan rápido los atrayentes.",
    "limitations[0]": "Liga poco: las calidades gruesas necesitan huevo y aglutinantes para aguantar.",
    "limitations[1]": "Pobre en lisina: un soporte, no una fuente de proteína.",
    "comparisons[0].summary": "El {{ingredient:maize_meal}} es crudo; el maíz micronizado está precocido, liga algo más y se digiere más fácilmente.",
}

PLAIN["micronized_maize"] = {
    "whatIsIt": "Maíz en copos cocido con calor infrarrojo.",
    "whyUseIt": "• Sabor dulce a maíz y color amarillo\n• Abre la textura\n• El almidón precocido se digiere más rápido y liga algo más",
    "inTheDough": "Absorbe el líquido despacio y resulta desmigajable; déjelo reposar.",
    "duringCooking": "Las partículas se ablandan por fuera y siguen separadas.",
    "finishedBait": "Cebos abiertos que se deshacen rápido.",
    "watchOut": "• Necesita huevo y aglutinantes para aguantar\n• Proteína pobre",
    "comparedWith[0].text": "El maíz molido crudo liga menos y se digiere más despacio.",
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: un atrayente lácteo dulce en polvo, de marca, para cebos cremosos y afrutados. Tal como se suministra, alrededor de un 20 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor cremoso y dulce de lactosa que exuda bien.",
    "primaryFunctions[1]": "Aporta grasa láctea que ablanda el cebo y transporta los aromas de nata.",
    "primaryFunctions[2]": "Se dora y carameliza un poco en la cocción, con una nota de leche cocida.",
    "mechanisms[0].summary": "Sobre todo lactosa, con un 20 por ciento de proteína láctea y un 10 por ciento de grasa láctea; la lactosa y las proteínas del suero se disuelven y exudan.",
    "mechanisms[1].summary": "La lactosa reacciona con la proteína láctea al calentarse y da el color dorado y notas de caramelo.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en cebos dulces, cremosos y afrutados.",
    "doughEffects.summary": "Se disuelve en parte y deja la masa más blanda y lisa; como mucho liga moderadamente.",
    "cookingEffects.summary": "Se dora un poco y ablanda el cuajado; las cocciones largas oscurecen el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce y cremosa. La grasa da una textura suave y rica.",
    "limitations[0]": "La lactosa atrae humedad y la grasa envejece con el tiempo: consérvela bien cerrada y úsela fresca.",
    "limitations[1]": "En proporciones altas ablanda el cebo y acorta su duración en el agua.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} es leche seca sin más; esta es una mezcla atrayente endulzada y aromatizada cuya receta fija el fabricante.",
}

PLAIN["milk_b"] = {
    "whatIsIt": "Un atrayente lácteo dulce en polvo, de marca. Alrededor de un 20 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Sabor cremoso y dulce que exuda bien\n• Grasa láctea para una textura rica\n• Una nota de leche cocida",
    "inTheDough": "Deja la masa más blanda y lisa.",
    "duringCooking": "Se dora un poco y ablanda el cuajado.",
    "finishedBait": "Cebos más blandos con una exudación dulce y cremosa.",
    "watchOut": "• Consérvela cerrada y fresca\n• En exceso da cebos blandos",
    "comparedWith[0].text": "La leche en polvo es sin más; esta es una mezcla endulzada.",
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Aroma de leche: un aroma concentrado de leche fresca.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de proteína láctea.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El aroma de nata es más rico; {{ingredient:milk_flavour}} es más ligero.",
}

PLAIN["milk_flavour"] = {
    "whatIsIt": "Un aroma de leche fresca, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Nota ligera: se enmascara con facilidad",
    "comparedWith[0].text": "El de nata es más rico.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrado de proteína láctea (MPC85): proteína de leche desnatada ultrafiltrada, caseína y suero en las proporciones de la leche. Tal como se suministra, alrededor de un 85 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Liga con firmeza y da cuerpo como caseína y suero juntos.",
    "primaryFunctions[1]": "Aporta proteína láctea de alta calidad (85 por ciento) con una nota cremosa.",
    "mechanisms[0].summary": "Las micelas de caseína absorben agua y espesan la masa, y las proteínas del suero cuajan al calentarse; juntas ligan con firmeza.",
    "mechanisms[1].summary": "La caseína y el suero están en su proporción natural en la leche, de alrededor de cuatro a uno.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como base de proteína láctea: aporta proteína y una nota cremosa y afirma el cebo más que el suero.",
    "doughEffects.summary": "El concentrado absorbe el huevo despacio y afirma la masa al reposar; juzgue el líquido tras unos minutos.",
    "cookingEffects.summary": "Cuaja firme con el huevo sin la dureza extrema de la caseína de cuajo.",
    "finishedBaitEffects.summary": "Cebos firmes con una suave exudación cremosa.",
    "limitations[0]": "De atracción suave.",
    "limitations[1]": "Absorbe mucho líquido; deje reposar la masa antes de ajustarlo.",
    "comparisons[0].summary": "La {{ingredient:casein}} sola cuaja más dura y exuda menos; el concentrado aporta la parte soluble del suero.",
}

PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Proteína láctea filtrada de la leche desnatada (MPC85). Alrededor de un 85 por ciento de proteína.",
    "whyUseIt": "• Liga con firmeza\n• Proteína láctea de calidad con una nota cremosa",
    "inTheDough": "Se afirma al reposar; juzgue el líquido tras unos minutos.",
    "duringCooking": "Cuaja firme con el huevo, sin quedar dura como una piedra.",
    "finishedBait": "Cebos firmes con una suave exudación cremosa.",
    "watchOut": "• Sabor suave\n• Sediento: deje reposar la masa antes de añadir líquido",
    "comparedWith[0].text": "La caseína sola es más dura; el concentrado lleva también suero.",
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Aislado de proteína láctea con alrededor de un 89 por ciento de proteína, caseína y suero juntos. Tal como se suministra, alrededor de un 89 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Liga con firmeza y da cuerpo como caseína y suero juntos.",
    "primaryFunctions[1]": "Aporta proteína láctea de alta calidad (89 por ciento) con una nota cremosa.",
    "mechanisms[0].summary": "Las micelas de caseína absorben agua y espesan la masa, y las proteínas del suero cuajan al calentarse; juntas ligan con firmeza.",
    "mechanisms[1].summary": "La caseína y el suero están en su proporción natural en la leche, de alrededor de cuatro a uno.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como proteína láctea para todo.",
    "doughEffects.summary": "Se hidrata de forma constante y da una masa lisa y cohesiva.",
    "cookingEffects.summary": "Cuaja firme con el huevo sin la dureza extrema de la caseína de cuajo.",
    "finishedBaitEffects.summary": "Cebos firmes con una suave exudación cremosa.",
    "limitations[0]": "De atracción suave.",
    "limitations[1]": "Absorbe mucho líquido; deje reposar la masa antes de ajustarlo.",
    "comparisons[0].summary": "{{ingredient:milk_protein_concentrate}} es algo menos puro y más barato; en la masa se comportan igual.",
}

PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Aislado de proteína láctea: caseína y suero juntos. Alrededor de un 89 por ciento de proteína.",
    "whyUseIt": "• Liga con firmeza\n• Proteína láctea de calidad con una nota cremosa",
    "inTheDough": "Absorbe el líquido de forma constante y da una masa lisa.",
    "duringCooking": "Cuaja firme con el huevo, sin quedar dura como una piedra.",
    "finishedBait": "Cebos firmes con una suave exudación cremosa.",
    "watchOut": "• Sabor suave\n• Sediento: deje reposar la masa antes de añadir líquido",
    "comparedWith[0].text": "El concentrado se comporta igual y cuesta menos.",
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: un jarabe dulce de aminoácidos de marca con vitaminas; un aditivo clásico para remojos y pasta.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor aminoácido dulce.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:amino_liquid_compounds}} es el tipo genérico.",
}

PLAIN["minamino_syrup"] = {
    "whatIsIt": "Un jarabe dulce de aminoácidos de marca con vitaminas.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil aminoácido dulce",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "Los compuestos aminoácidos genéricos son del mismo tipo.",
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Premezcla mineral (acuicultura): una premezcla de oligoelementos formulada para piensos de peces.",
    "primaryFunctions[0]": "Aporta los minerales para los que están equilibrados los piensos de peces.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Formulada según las necesidades minerales de los peces de cultivo.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "La cocción no afecta a los minerales.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "No pase de la dosis de la etiqueta.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "La premezcla combinada aporta también vitaminas; {{ingredient:mineral_premix_aquaculture}} solo aporta minerales.",
}

PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Una premezcla mineral hecha para piensos de peces.",
    "whyUseIt": "• Aporta los minerales para los que están equilibrados los piensos de peces.\n• Redondea la nutrición en cebos a largo plazo\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "La cocción no la cambia.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Respete la dosis de la etiqueta\n• Sin atracción propia",
    "comparedWith[0].text": "La premezcla combinada lleva también vitaminas.",
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Tocoferoles mixtos (vitamina E natural, E306): un concentrado antioxidante oleoso con alrededor de un 70 por ciento de tocoferoles en aceite vegetal.",
    "primaryFunctions[0]": "Frenan el enranciamiento de los aceites de pescado y de las harinas oleosas en el cebo.",
    "primaryFunctions[1]": "Alargan la vida útil de los cebos y aceites ricos en grasa.",
    "mechanisms[0].summary": "Los tocoferoles ceden un átomo de hidrógeno a los radicales de la grasa y detienen la reacción en cadena de oxidación que enrancia los aceites insaturados.",
    "practicalUses.summary": "Se cuentan con los ingredientes húmedos, del 0,02 al 0,2 por ciento de la mezcla seca (de 0,2 a 2 ml por kg), mejor mezclados en el aceite antes de que toque los demás ingredientes.",
    "doughEffects.summary": "A estas dosis no influyen en el manejo de la masa.",
    "cookingEffects.summary": "Razonablemente estables a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Los cebos oleosos conservan más tiempo su olor fresco en el almacenamiento.",
    "limitations[0]": "Frenan el enranciamiento, pero no lo revierten; empiece con aceite fresco.",
    "limitations[1]": "A dosis altas pueden actuar como prooxidantes en algunos aceites.",
    "comparisons[0].summary": "El extracto de romero actúa con un mecanismo afín de captación de radicales y a menudo se combinan los dos; {{ingredient:mixed_tocopherols}} no aportan nota herbal.",
}

PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Vitamina E natural en aceite; protege las grasas del enranciamiento.",
    "whyUseIt": "• Mantienen frescos más tiempo los aceites de pescado\n• Alargan la vida útil de los cebos oleosos\n• Use 0,2–2 ml por kg de mezcla seca",
    "inTheDough": "No cambian la masa.",
    "duringCooking": "Resisten la cocción.",
    "finishedBait": "Los cebos oleosos huelen a fresco más tiempo.",
    "watchOut": "• No salvan un aceite que ya está rancio\n• Más no siempre es mejor",
    "comparedWith[0].text": "El extracto de romero hace un trabajo parecido y los dos funcionan bien juntos.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Melaza de caña: el jarabe oscuro que queda tras cristalizar el azúcar; dulce, con un fondo amargo y rica en minerales, sobre todo potasio.",
    "primaryFunctions[0]": "Endulza el cebo y exuda una señal azucarada.",
    "primaryFunctions[1]": "Aporta pegajosidad, que ayuda a que la masa se mantenga unida.",
    "primaryFunctions[2]": "Aporta color oscuro y minerales.",
    "mechanisms[0].summary": "La sacarosa y los azúcares invertidos se disuelven y retienen agua, así que la melaza mantiene el cebo húmedo y capta humedad del aire.",
    "mechanisms[1].summary": "Los azúcares disueltos elevan la temperatura a la que gelatiniza el almidón, así que las masas azucaradas cuajan algo más tarde y más blandas en la cocción.",
    "practicalUses.summary": "Se añade a razón de 10 a 80 ml por kg de mezcla seca a cebos dulces, de pasta para pájaros y de partícula, contada como líquido; también forma una capa pegajosa para engodo y pellets.",
    "doughEffects.summary": "Espesa y oscura: la melaza tiñe la masa de marrón, la vuelve pegajosa y cuenta como líquido, así que reserve algo de huevo; en exceso deja una pasta que no se rueda limpia.",
    "cookingEffects.summary": "Parte del azúcar pasa al agua; la superficie se dora un poco y el cebo cuaja algo más blando.",
    "finishedBaitEffects.summary": "Cebos dulces que siguen flexibles y exudan azúcares de forma constante.",
    "limitations[0]": "En exceso da cebos pegajosos y blandos que cuajan mal.",
    "limitations[1]": "Capta humedad: los cebos azucarados pueden enmohecerse si no se secan o se conservan.",
    "comparisons[0].summary": "El {{ingredient:glucose_syrup}} es limpio y neutro; la melaza aporta color, minerales y un sabor más fuerte y terroso.",
}

PLAIN["molasses"] = {
    "whatIsIt": "Melaza de caña oscura; dulce y rica en minerales.",
    "whyUseIt": "• Dulzor y una exudación azucarada\n• Pegajosidad que ayuda a que la masa aguante\n• Aporta color oscuro y minerales",
    "inTheDough": "Espesa y oscura: una masa pegajosa y marrón; reserve algo de huevo.",
    "duringCooking": "Algo de azúcar se va en el agua; el cebo se dora un poco y cuaja más blando.",
    "finishedBait": "Cebos dulces y flexibles con una exudación azucarada constante.",
    "watchOut": "• En exceso da cebos pegajosos y blandos\n• Los cebos azucarados pueden enmohecerse",
    "comparedWith[0].text": "El jarabe de glucosa es neutro; la melaza es más oscura y más fuerte.",
}

TECHNICAL["molasses_powder"] = {
    "identity.shortDefinition": "Melaza en polvo: melaza de caña secada sobre un soporte; dulce, oscura, soluble y rica en minerales, con alrededor de un 4 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una exudación oscura, dulce y sabrosa.",
    "primaryFunctions[1]": "Aporta minerales y color.",
    "mechanisms[0].summary": "Sus azúcares, minerales y compuestos de color se disuelven rápido y salen del cebo.",
    "practicalUses.summary": "Del 1 al 8 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve y oscurece la masa; capta humedad.",
    "cookingEffects.summary": "Pasa en parte al agua; oscurece la piel.",
    "finishedBaitEffects.summary": "Una exudación oscura y dulce.",
    "limitations[0]": "Muy higroscópica: consérvela bien cerrada o se apelmaza.",
    "limitations[1]": "Alimenta a los microbios en los cebos húmedos.",
    "comparisons[0].summary": "La melaza líquida aporta el mismo sabor con agua; {{ingredient:molasses_powder}} mantiene seca la mezcla.",
}

PLAIN["molasses_powder"] = {
    "whatIsIt": "Melaza seca: oscura, dulce y rica en minerales.",
    "whyUseIt": "• Exudación oscura y dulce\n• Aporta minerales y color\n• Use un 1–8 % de la mezcla seca",
    "inTheDough": "Oscurece la masa y capta humedad.",
    "duringCooking": "Una parte se va en el agua; la piel se oscurece.",
    "finishedBait": "Una exudación oscura y dulce.",
    "watchOut": "• Consérvela bien cerrada o se apelmaza\n• Alimenta el moho en cebos húmedos",
    "comparedWith[0].text": "La melaza líquida sabe igual, pero aporta agua.",
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Extracto concentrado de la cocción de mejillones y almejas. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a molusco al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} es más suave y solo de mejillón.",
}

PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Un extracto concentrado de la cocción de mejillones y almejas.",
    "whyUseIt": "• Sabor rápido a molusco en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto de mejillón es más suave y solo de mejillón.",
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- y diglicéridos de ácidos grasos (E471): un emulsionante en polvo a base de grasa, con alrededor de un 95 por ciento de materia grasa.",
    "primaryFunctions[0]": "Reparte las grasas y los aromas oleosos por la pasta.",
    "primaryFunctions[1]": "Ablanda la miga y frena el endurecimiento en los cebos ricos en almidón.",
    "mechanisms[0].summary": "Los glicéridos parciales se orientan en la interfase entre grasa y agua y mantienen la grasa finamente dispersa.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca, fundido en la fase oleosa.",
    "doughEffects.summary": "La grasa queda retenida de forma más uniforme; la masa se rueda menos grasienta.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Una liberación de aceite más uniforme y una textura algo más blanda.",
    "limitations[0]": "Cuenta como grasa (alrededor de un 95 por ciento).",
    "limitations[1]": "Poco efecto en cebos con poca grasa.",
    "comparisons[0].summary": "El GMS es el monoglicérido más puro; el {{ingredient:mono_diglycerides_emulsifier}} mixto es algo más débil por gramo.",
}

PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Un emulsionante alimentario habitual (E471) hecho a partir de grasas.",
    "whyUseIt": "• Reparte la grasa de forma uniforme por la pasta\n• Mantiene más blandos los cebos con almidón\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "Retiene la grasa de forma uniforme.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Liberación de aceite más uniforme.",
    "watchOut": "• Cuenta como grasa\n• Poco sentido en cebos con poca grasa",
    "comparedWith[0].text": "El GMS es la forma más pura y algo más potente.",
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "Glutamato monosódico (MSG): la sal sódica del ácido glutámico, un potenciador del sabor umami muy soluble.",
    "primaryFunctions[0]": "Aporta sabor sabroso (umami) que exuda rápido.",
    "primaryFunctions[1]": "Potencia otros aminoácidos y nucleótidos.",
    "mechanisms[0].summary": "El glutamato libre da el sabor umami; su efecto se multiplica con nucleótidos como el IMP y el GMP.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se disuelve al instante; no influye en el ligado.",
    "cookingEffects.summary": "Estable en la cocción.",
    "finishedBaitEffects.summary": "Exudación sabrosa rápida.",
    "limitations[0]": "Aporta sodio; vigile la sal total.",
    "limitations[1]": "Solo es un estimulante moderado para la carpa.",
    "comparisons[0].summary": "El ácido glutámico es la forma ácida poco soluble; {{ingredient:msg}} se disuelve y exuda por completo.",
    "comparisons[1].summary": "Los nucleótidos amplifican el glutamato monosódico; lo mejor es usar los dos juntos.",
}

PLAIN["msg"] = {
    "whatIsIt": "El potenciador clásico del sabor sabroso.",
    "whyUseIt": "• Sabor sabroso que exuda rápido\n• Potencia los aminoácidos\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "Se disuelve al instante.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exudación sabrosa rápida.",
    "watchOut": "• Aporta sal\n• Mejor con nucleótidos o aminoácidos",
    "comparedWith[0].text": "El ácido glutámico apenas se disuelve; el glutamato monosódico exuda por completo.",
    "comparedWith[1].text": "Los nucleótidos multiplican el efecto del glutamato monosódico.",
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Compuesto multivitamínico: un concentrado multivitamínico líquido para cebos.",
    "primaryFunctions[0]": "Aporta vitaminas en forma líquida.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Las vitaminas disueltas se reparten por igual en los ingredientes húmedos.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,2 al 1 por ciento de la mezcla seca (de 2 a 10 ml por kg).",
    "doughEffects.summary": "Se mezcla con los huevos; no influye en el manejo.",
    "cookingEffects.summary": "Las vitaminas sensibles al calor pierden parte de su actividad en la cocción; el resto no se ve afectado.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "Las vitaminas en líquido se degradan antes una vez abierto el envase.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "La premezcla seca se conserva más tiempo; {{ingredient:multi_vitamin_compound}} se mezcla con los huevos.",
}

PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Un concentrado vitamínico líquido.",
    "whyUseIt": "• Aporta vitaminas en forma líquida.\n• Redondea la nutrición en cebos a largo plazo\n• Use 2–10 ml por kg de mezcla seca",
    "inTheDough": "Se mezcla con los huevos.",
    "duringCooking": "Algunas vitaminas se pierden en la cocción.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Gástelo pronto una vez abierto\n• Sin atracción propia",
    "comparedWith[0].text": "La premezcla seca se conserva más tiempo.",
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Extracto de la cocción del mejillón atomizado; un extracto de cocción, no un hidrolizado. Tal como se suministra, alrededor de un 45 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor inmediato a mejillón que se disuelve fuera del cebo.",
    "primaryFunctions[1]": "Refuerza las bases de marisco y de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La cocción extrae los compuestos solubles pequeños de la carne (aminoácidos libres, nucleótidos, betaína y sales) sin mucha proteína intacta, así que casi todo se disuelve.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, o disuelto en los líquidos para remojos y pasta.",
    "doughEffects.summary": "Se disuelve y deja la masa algo más blanda y pegajosa; apenas liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos con una exudación de sabor rápida e intensa que se apaga a medida que el extracto se lava.",
    "limitations[0]": "Capta humedad: guarde el envase cerrado y seco.",
    "limitations[1]": "En exceso ablanda el cebo y acorta su vida en el agua.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} es carne digerida con enzimas, con más proteína; el extracto es el caldo de cocción, secado.",
}

PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Un extracto de la cocción del mejillón atomizado.",
    "whyUseIt": "• Sabor a mejillón al instante\n• Refuerza los cebos de marisco y de pescado",
    "inTheDough": "Se disuelve y deja la masa algo más blanda.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación de sabor rápida e intensa que se apaga.",
    "watchOut": "• Guarde el envase cerrado y seco\n• En exceso ablanda el cebo",
    "comparedWith[0].text": "El hidrolizado tiene más proteína.",
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado enzimático líquido de mejillón; un atrayente de marisco soluble. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a mejillón al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} es un extracto de cocción con menos péptidos; el hidrolizado lleva más proteína digerida.",
}

PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido de mejillón.",
    "whyUseIt": "• Sabor rápido a mejillón en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto de mejillón es un caldo de cocción con menos péptidos.",
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado enzimático de mejillón atomizado; un atrayente de marisco soluble. Tal como se suministra, alrededor de un 60 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a mejillón rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} libera su sabor despacio a partir de partículas de carne insolubles; el hidrolizado se disuelve al instante.",
}

PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Mejillón atomizado y descompuesto por enzimas. Alrededor de un 60 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a mejillón rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "La harina de mejillón exuda despacio; el hidrolizado, al instante.",
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Carne de mejillón común seca y molida; una proteína de marisco natural. Tal como se suministra, alrededor de un 55 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una fuerte atracción de marisco con poca dosis.",
    "primaryFunctions[1]": "Aporta proteína marina digestible (55 por ciento).",
    "primaryFunctions[2]": "Complementa las harinas de pescado y el krill en bases de tipo marisco.",
    "mechanisms[0].summary": "La carne de molusco es rica en aminoácidos libres, sobre todo glicina, alanina, taurina y ácido glutámico, y en betaína; todos se disuelven del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 55 por ciento de proteína y un 9 por ciento de lípidos, con algunos restos finos de concha que aportan minerales.",
    "practicalUses.summary": "Se usa del 2 al 12 por ciento de la mezcla seca; unos pocos por ciento bastan para dar a una base una clara nota de marisco.",
    "doughEffects.summary": "A estas dosis cambia poco la masa: absorbe algo de líquido y liga poco.",
    "cookingEffects.summary": "El olor y el sabor resisten bien la cocción; parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos con una exudación de marisco marcada que complementa las bases de harina de pescado y de proteína láctea.",
    "limitations[0]": "Cara: su valor está en ser un atrayente a baja dosis, no una proteína de volumen.",
    "limitations[1]": "La grasa se oxida una vez abierta; guarde el envase cerrado y en fresco.",
    "limitations[2]": "La potencia varía con la materia prima y el secado; juzgue por el olor y los datos del proveedor.",
    "comparisons[0].summary": "El {{ingredient:glm_powder}} de mejillón verde es más intenso y más caro; la harina de mejillón común es la harina de marisco de todos los días, de sabor más suave.",
}

PLAIN["mussel_meal"] = {
    "whatIsIt": "Carne de mejillón común seca y molida. Alrededor de un 55 por ciento de proteína.",
    "whyUseIt": "• Fuerte atracción de marisco con poca dosis\n• Proteína marina digestible\n• Combina bien con las harinas de pescado y de krill",
    "inTheDough": "En la pequeña proporción habitual apenas cambia la masa.",
    "duringCooking": "El olor y el sabor resisten la cocción; algo pasa al agua.",
    "finishedBait": "Cebos con un claro sabor a marisco en el agua.",
    "watchOut": "• Cara: úsela como atrayente, no como volumen\n• Guarde el envase cerrado y en fresco\n• La potencia varía entre partidas",
    "comparedWith[0].text": "El GLM en polvo es más intenso y más caro; la harina de mejillón es la opción de todos los días.",
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Carne de mejillón común danés seca en polvo de un productor (Vilsund); una proteína de marisco natural. Tal como se suministra, alrededor de un 58 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una fuerte atracción de marisco con poca dosis.",
    "primaryFunctions[1]": "Aporta proteína marina digestible (58 por ciento).",
    "primaryFunctions[2]": "Complementa las harinas de pescado y el krill en bases de tipo marisco.",
    "mechanisms[0].summary": "La carne de molusco es rica en aminoácidos libres, sobre todo glicina, alanina, taurina y ácido glutámico, y en betaína; todos se disuelven del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 58 por ciento de proteína y un 10 por ciento de lípidos, con algunos restos finos de concha que aportan minerales.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca; unos pocos por ciento bastan para dar a una base una clara nota de marisco.",
    "doughEffects.summary": "A estas dosis cambia poco la masa: absorbe algo de líquido y liga poco.",
    "cookingEffects.summary": "El olor y el sabor resisten bien la cocción; parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos con una exudación de marisco marcada que complementa las bases de harina de pescado y de proteína láctea.",
    "limitations[0]": "Caro: su valor está en ser un atrayente a baja dosis, no una proteína de volumen.",
    "limitations[1]": "La grasa se oxida una vez abierto; guarde el envase cerrado y en fresco.",
    "limitations[2]": "La potencia varía con la materia prima y el secado; juzgue por el olor y los datos del proveedor.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} es el producto genérico; este polvo es la calidad especificada de un productor, fina y constante, y rige la ficha técnica del productor.",
}

PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Carne de mejillón común danés seca en polvo de un productor. Alrededor de un 58 por ciento de proteína.",
    "whyUseIt": "• Fuerte atracción de marisco con poca dosis\n• Proteína marina digestible\n• Combina bien con las harinas de pescado y de krill",
    "inTheDough": "En la pequeña proporción habitual apenas cambia la masa.",
    "duringCooking": "El olor y el sabor resisten la cocción; algo pasa al agua.",
    "finishedBait": "Cebos con un claro sabor a marisco en el agua.",
    "watchOut": "• Caro: úselo como atrayente, no como volumen\n• Guarde el envase cerrado y en fresco\n• La potencia varía entre partidas",
    "comparedWith[0].text": "La harina de mejillón es el producto genérico; esta es la calidad constante de un productor.",
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Mezcla de colorantes naturales: una mezcla de colorantes alimentarios naturales para tonos a medida.",
    "primaryFunctions[0]": "Da un tono a medida ya preparado.",
    "primaryFunctions[1]": "Hace que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Los pigmentos vegetales colorean la masa; la mezcla fija el tono.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorea la masa; mézclela primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "La estabilidad al calor depende de los pigmentos de la mezcla.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "El tono y la estabilidad al calor dependen de la mezcla.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "Los colorantes naturales sueltos permiten mezclar un tono; la {{ingredient:natural_dye_blend}} viene ya mezclada.",
}

PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Una mezcla de colorantes alimentarios naturales.",
    "whyUseIt": "• Da un tono a medida ya preparado.\n• Distingue unos cebos de otros\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "Colorea la masa; mézclela primero en los huevos para un tono uniforme.",
    "duringCooking": "Conserva casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Las mezclas varían\n• Solo color, sin sabor",
    "comparedWith[0].text": "Los colorantes sueltos permiten mezclar su propio tono.",
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Colorantes naturales: colorantes alimentarios de plantas, como el rojo de remolacha, el amarillo de curcumina y el azul de espirulina.",
    "primaryFunctions[0]": "Colorean los cebos con colorantes alimentarios naturales.",
    "primaryFunctions[1]": "Hacen que los cebos se distingan y se vean mejor.",
    "mechanisms[0].summary": "Los pigmentos vegetales, solubles en agua o en grasa, colorean la fase correspondiente de la masa.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca; dosifique hasta lograr el tono.",
    "doughEffects.summary": "Colorean la masa; mézclelos primero con los líquidos para un tono uniforme.",
    "cookingEffects.summary": "Algunos colores vegetales, como el rojo de remolacha, pierden parte de su color con el calor.",
    "finishedBaitEffects.summary": "Cebos coloreados; a estas dosis sin valor nutritivo ni sabor.",
    "limitations[0]": "Algunos colores naturales, como el rojo de remolacha, se apagan en la cocción.",
    "limitations[1]": "Solo color: no aporta atracción por el sabor.",
    "comparisons[0].summary": "Los colorantes flúor son mucho más vivos; {{ingredient:natural_dyes}} dan tonos más suaves y naturales.",
}

PLAIN["natural_dyes"] = {
    "whatIsIt": "Colorantes alimentarios de origen vegetal.",
    "whyUseIt": "• Colorean los cebos con colorantes alimentarios naturales.\n• Distinguen unos cebos de otros\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "Colorean la masa; mézclelos primero en los huevos para un tono uniforme.",
    "duringCooking": "Conservan casi todo su color en la cocción.",
    "finishedBait": "Cebos coloreados.",
    "watchOut": "• Algunos tonos se apagan en la cocción\n• Solo color, sin sabor",
    "comparedWith[0].text": "Los colorantes flúor son mucho más vivos.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: un alimento blando de marca, de miel y azúcar, para pájaros nectarívoros; muy dulce y muy soluble. Tal como se suministra, alrededor de un 9 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta dulzor, color y una base blanda y digestible.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce a pan.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvelo bien cerrado.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} es menos dulce y más de bizcocho; el Nectarblend se disuelve rápido y exuda azúcar.",
}

PLAIN["nectarblend"] = {
    "whatIsIt": "Un alimento blando de marca, dulce como la miel, para pájaros nectarívoros. Alrededor de un 9 por ciento de proteína.",
    "whyUseIt": "• Dulzor, color y una base blanda\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El bizcocho de huevo es menos dulce.",
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Base de flotabilidad neutra: una base completa para cebos de anzuelo equilibrados de hundimiento lento (wafters).",
    "primaryFunctions[0]": "Ofrece una base completa para cebos de anzuelo equilibrados de hundimiento lento.",
    "primaryFunctions[1]": "Cuaja firme con el huevo en una cocción corta.",
    "mechanisms[0].summary": "La miga de proteína cuajada con huevo está ajustada a una densidad cercana a la del agua, así que los cebos se hunden despacio.",
    "practicalUses.summary": "Del 30 al 100 por ciento de la mezcla seca; añada solo huevos y aroma.",
    "doughEffects.summary": "Se rueda en una pasta lisa; déjela reposar antes de ajustar el líquido.",
    "cookingEffects.summary": "Una cocción normal la cuaja; el equilibrio se comprueba después de la cocción.",
    "finishedBaitEffects.summary": "Cebos de anzuelo de hundimiento lento que se posan con suavidad sobre el montaje.",
    "limitations[0]": "El equilibrio cambia con el anzuelo y la cocción; pruebe cada lote de fabricación.",
    "limitations[1]": "Tal como se suministra, alrededor de un 45 por ciento de proteína y un 6 por ciento de grasa; la composición es del fabricante.",
    "comparisons[0].summary": "La base de alta flotabilidad flota; {{ingredient:neutral_buoyancy_base}} se hunde despacio.",
}

PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Una base lista para cebos de anzuelo equilibrados de hundimiento lento.",
    "whyUseIt": "• Una base lista para cebos de anzuelo equilibrados de hundimiento lento\n• Cuaja firme en una cocción corta\n• Use un 30–100 % de la mezcla seca",
    "inTheDough": "Añada el líquido poco a poco; la pasta se afirma al reposar.",
    "duringCooking": "Cueza poco tiempo para conservar la flotabilidad.",
    "finishedBait": "Cebos de anzuelo de hundimiento lento que se posan con suavidad sobre el montaje.",
    "watchOut": "• Pruebe el equilibrio con su anzuelo\n• Receta del fabricante: mire la etiqueta",
    "comparedWith[0].text": "La base de alta flotabilidad flota.",
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (neohesperidina dihidrochalcona): un edulcorante intenso de los cítricos que además enmascara el amargor.",
    "primaryFunctions[0]": "Endulza el cebo de forma intensa (unas 1000 veces más que el azúcar o más) sin aportar volumen.",
    "primaryFunctions[1]": "Redondea los sabores dulces y afrutados.",
    "mechanisms[0].summary": "Los edulcorantes intensos actúan sobre los receptores del sabor dulce a concentraciones mínimas, de modo que endulzan sin aportar volumen; no se sabe con certeza con qué fuerza responde la carpa a los edulcorantes pensados para las personas.",
    "practicalUses.summary": "Del 0,01 al 0,05 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "Resiste una cocción normal.",
    "finishedBaitEffects.summary": "Un sabor dulce que sale del cebo con la fracción soluble.",
    "limitations[0]": "Una sobredosis deja un regusto amargo o metálico.",
    "limitations[1]": "Dulzor de aparición lenta y persistente, con una nota de regaliz y mentol.",
    "comparisons[0].summary": "La taumatina también realza el sabor; {{ingredient:nhdc_sweetener}} se valora por enmascarar el amargor, por ejemplo de especias o aminoácidos.",
}

PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (neohesperidina dihidrochalcona): un edulcorante muy potente.",
    "whyUseIt": "• Endulza mucho (unas 1000 veces más que el azúcar o más)\n• Redondea los sabores afrutados y dulces\n• Use un 0,01–0,05 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exudación dulce desde el cebo.",
    "watchOut": "• En exceso sabe amargo\n• Regusto persistente",
    "comparedWith[0].text": "El NHDC es el que mejor oculta los sabores amargos.",
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nucleótidos: una mezcla de los 5'-ribonucleótidos IMP y GMP, un potenciador umami.",
    "primaryFunctions[0]": "Refuerzan el sabor sabroso (umami) junto con los aminoácidos libres.",
    "primaryFunctions[1]": "Aportan una señal sabrosa de exudación rápida.",
    "mechanisms[0].summary": "Los nucleótidos como el IMP y el GMP dan sabor umami y amplifican mucho el sabor del glutamato y de otros aminoácidos libres; varios peces responden al IMP como estimulante alimentario.",
    "practicalUses.summary": "Del 0,05 al 0,5 por ciento de la mezcla seca, junto con aminoácidos o una base sabrosa.",
    "doughEffects.summary": "No influyen en el manejo.",
    "cookingEffects.summary": "Estables a la temperatura de ebullición durante el tiempo de una cocción.",
    "finishedBaitEffects.summary": "Un sabor sabroso que sale rápido.",
    "limitations[0]": "Funcionan mejor con glutamato o aminoácidos; solos tienen poco efecto.",
    "limitations[1]": "Caros; bastan dosis pequeñas.",
    "comparisons[0].summary": "El glutamato monosódico aporta glutamato; {{ingredient:nucleotides}} multiplican su efecto.",
}

PLAIN["nucleotides"] = {
    "whatIsIt": "Una mezcla de los dos nucleótidos sabrosos.",
    "whyUseIt": "• Refuerzan el sabor sabroso\n• Funcionan con aminoácidos\n• Use un 0,05–0,5 % de la mezcla seca",
    "inTheDough": "No cambian la masa.",
    "duringCooking": "Resisten la cocción.",
    "finishedBait": "Sabor sabroso que sale rápido.",
    "watchOut": "• Necesitan aminoácidos o glutamato monosódico para lucirse\n• Basta con poco",
    "comparedWith[0].text": "El glutamato monosódico da el sabor sabroso; los nucleótidos lo amplifican.",
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Nuez moscada en polvo: nuez moscada molida; una especia cálida y dulce con alrededor de un 36 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una nota especiada cálida y dulce.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Sus compuestos aromáticos y picantes son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con una nota especiada cálida y dulce que dura.",
    "limitations[0]": "Contiene miristicina: limítese a dosis de especia.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La canela es más dulce y más magra; {{ingredient:nutmeg_powder}} es más rica y más aromática.",
}

PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Nuez moscada molida.",
    "whyUseIt": "• Aporta una nota especiada cálida y dulce\n• Intensa en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con una nota especiada cálida y dulce.",
    "watchOut": "• Limítese a dosis pequeñas\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La canela es más dulce.",
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Avena molida fina; un soporte blando y algo dulce con algo de grasa. Tal como se suministra, alrededor de un 13 por ciento de proteína y un 7 por ciento de grasa.",
    "primaryFunctions[0]": "Sirve de soporte a los demás ingredientes como base de volumen económica.",
    "primaryFunctions[1]": "Hace que la masa se ruede fácil y limpia.",
    "primaryFunctions[2]": "Aporta grasa de avena y una nota suave y dulce.",
    "mechanisms[0].summary": "Los gránulos de almidón se hinchan y gelatinizan durante la cocción, fijando la piel y afirmando el interior a medida que el cebo se enfría.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte; por debajo de la mitad de la mezcla, ya que aporta poca nutrición o atracción.",
    "doughEffects.summary": "La harina de avena bebe el líquido y deja la masa blanda y algo pegajosa; sus gomas dan algo de cohesión, pero no elasticidad.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las cocciones cortas dejan blando el centro.",
    "finishedBaitEffects.summary": "Cebos firmes de textura fina que se deshacen de forma constante y llevan los atrayentes añadidos.",
    "limitations[0]": "Pobre en proteína y atracción: un soporte, no una señal de alimento.",
    "limitations[1]": "En proporciones grandes da cebos pesados y densos que se deshacen despacio.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} es más gruesa y abre la textura; la harina de avena es lisa.",
}

PLAIN["oat_flour"] = {
    "whatIsIt": "Avena molida fina; blanda y algo dulce.",
    "whyUseIt": "• Volumen barato que lleva todo lo demás\n• Se rueda con facilidad\n• Aporta grasa de avena y una nota suave y dulce",
    "inTheDough": "Blanda y algo pegajosa; algo de cohesión, sin elasticidad.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo; cueza lo suficiente o el centro queda blando.",
    "finishedBait": "Cebos firmes de textura fina que llevan sus sabores.",
    "watchOut": "• Un soporte, no un atrayente\n• En exceso da cebos pesados",
    "comparedWith[0].text": "La avena molida gruesa es más gruesa; la harina de avena es lisa.",
}

TECHNICAL["oatmeal"] = {
    "identity.shortDefinition": "Copos de avena molidos gruesos; tal como se suministra, alrededor de un 13 por ciento de proteína y un 7 por ciento de grasa.",
    "primaryFunctions[0]": "Abre la textura y absorbe la humedad.",
    "primaryFunctions[1]": "Aporta grasa de avena, fibra soluble y una nota dulce de cereal.",
    "primaryFunctions[2]": "Lleva los atrayentes líquidos.",
    "mechanisms[0].summary": "El betaglucano de la avena absorbe agua y se vuelve viscoso, mientras que los copos gruesos mantienen abierta la estructura.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte de textura abierta.",
    "doughEffects.summary": "Absorbe líquido y da una masa gruesa y algo pegajosa.",
    "cookingEffects.summary": "Se ablanda en la cocción; el cebo sigue abierto.",
    "finishedBaitEffects.summary": "Cebos abiertos que se deshacen de forma constante y liberan los atrayentes.",
    "limitations[0]": "Liga poco.",
    "limitations[1]": "La grasa de avena envejece: úsela fresca.",
    "comparisons[0].summary": "La {{ingredient:oat_flour}} es fina y lisa; la avena molida gruesa es gruesa y abre el cebo.",
}

PLAIN["oatmeal"] = {
    "whatIsIt": "Avena molida gruesa.",
    "whyUseIt": "• Abre la textura\n• Grasa de avena y una nota dulce de cereal\n• Lleva los atrayentes líquidos",
    "inTheDough": "Absorbe líquido; la masa es gruesa y algo pegajosa.",
    "duringCooking": "Se ablanda en la cocción; el cebo sigue abierto.",
    "finishedBait": "Cebos abiertos que liberan el aroma de forma constante.",
    "watchOut": "• Liga poco\n• Envejece: úsela fresca",
    "comparedWith[0].text": "La harina de avena es fina y lisa; la avena molida gruesa es gruesa.",
}

TECHNICAL["octopus_meal"] = {
    "identity.shortDefinition": "Pulpo seco y molido; una proteína de cefalópodo muy parecida a la del calamar. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 5 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína marina muy abundante y muy digestible (70 por ciento) con poco aceite.",
    "primaryFunctions[1]": "Da un sabor marino dulce y sabroso que combina bien con las harinas de marisco y de pescado.",
    "primaryFunctions[2]": "Sirve de base marina limpia y con poca ceniza junto a la harina de pescado o en su lugar.",
    "mechanisms[0].summary": "El músculo de calamar y de pulpo casi no tiene hueso, así que la harina tiene alrededor de un 70 por ciento de proteína con solo un 5 por ciento de grasa y poca ceniza.",
    "mechanisms[1].summary": "El músculo es rico en glicina libre, taurina, prolina y betaína, que dan la nota dulce y estimulan la alimentación al disolverse.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de harina de pescado y de marisco y en masas para cebos de anzuelo.",
    "doughEffects.summary": "Absorbe bien el líquido y liga moderadamente, con una masa más lisa y cohesiva que la de la harina de pescado.",
    "cookingEffects.summary": "Cuaja con el huevo y se afirma bien; el olor marino dulce se mantiene durante la cocción.",
    "finishedBaitEffects.summary": "Cebos firmes con una exudación marina limpia, dulce y sabrosa y poco aceite, así que se conservan bien y funcionan en agua fría.",
    "limitations[0]": "Cuesta más que la harina de pescado.",
    "limitations[1]": "Pobre en aceite, así que aporta poca energía y poco del rastro oleoso de las harinas de pescado graso.",
    "limitations[2]": "La calidad varía con la materia prima; algunas calidades incluyen vísceras y huelen mucho más.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} es la pariente más cercana; la harina de pulpo es parecida en proteína y sabor, algo menos dulce.",
}

PLAIN["octopus_meal"] = {
    "whatIsIt": "Pulpo seco y molido. Alrededor de un 70 por ciento de proteína, poca grasa.",
    "whyUseIt": "• Proteína muy abundante y fácil de digerir\n• Sabor marino dulce y sabroso\n• Base marina limpia con poco hueso",
    "inTheDough": "Absorbe bien el líquido y se mantiene más unida que la harina de pescado.",
    "duringCooking": "Cuaja firme con el huevo; el olor marino se nota.",
    "finishedBait": "Cebos marinos firmes y de olor limpio que se conservan bien y van bien en agua fría.",
    "watchOut": "• Más cara que la harina de pescado\n• Poco aceite, así que poco rastro oleoso\n• Las calidades varían en intensidad",
    "comparedWith[0].text": "La harina de calamar es muy parecida y algo más dulce.",
}

TECHNICAL["octopus_powder"] = {
    "identity.shortDefinition": "Carne de pulpo molida fina para pastas lisas y cebos de anzuelo. Tal como se suministra, alrededor de un 72 por ciento de proteína y un 5 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína marina muy abundante y muy digestible (72 por ciento) con poco aceite.",
    "primaryFunctions[1]": "Da un sabor marino dulce y sabroso que combina bien con las harinas de marisco y de pescado.",
    "primaryFunctions[2]": "Aporta ligado y suavidad a las pastas mejor que las harinas de pescado con mucha espina.",
    "mechanisms[0].summary": "El músculo de calamar y de pulpo casi no tiene hueso, así que la harina tiene alrededor de un 72 por ciento de proteína con solo un 5 por ciento de grasa y poca ceniza.",
    "mechanisms[1].summary": "El músculo es rico en glicina libre, taurina, prolina y betaína, que dan la nota dulce y estimulan la alimentación al disolverse.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de harina de pescado y de marisco y en masas para cebos de anzuelo.",
    "doughEffects.summary": "Absorbe bien el líquido y liga moderadamente, con una masa más lisa y cohesiva que la de la harina de pescado, sobre todo en la forma molida fina.",
    "cookingEffects.summary": "Cuaja con el huevo y se afirma bien; el olor marino dulce se mantiene durante la cocción.",
    "finishedBaitEffects.summary": "Cebos firmes con una exudación marina limpia, dulce y sabrosa y poco aceite, así que se conservan bien y funcionan en agua fría.",
    "limitations[0]": "Cuesta más que la harina de pescado.",
    "limitations[1]": "Pobre en aceite, así que aporta poca energía y poco del rastro oleoso de las harinas de pescado graso.",
    "limitations[2]": "La calidad varía con la materia prima; algunas calidades incluyen vísceras y huelen mucho más.",
    "comparisons[0].summary": "{{ingredient:octopus_meal}} es la harina más gruesa; el polvo se mezcla de forma más lisa en las pastas.",
}

PLAIN["octopus_powder"] = {
    "whatIsIt": "Carne de pulpo molida fina. Alrededor de un 72 por ciento de proteína, poca grasa.",
    "whyUseIt": "• Proteína muy abundante y fácil de digerir\n• Sabor marino dulce y sabroso\n• Masa más lisa que con harina de pescado",
    "inTheDough": "Absorbe bien el líquido y se mantiene más unida que la harina de pescado.",
    "duringCooking": "Cuaja firme con el huevo; el olor marino se nota.",
    "finishedBait": "Cebos marinos firmes y de olor limpio que se conservan bien y van bien en agua fría.",
    "watchOut": "• Más cara que la harina de pescado\n• Poco aceite, así que poco rastro oleoso\n• Las calidades varían en intensidad",
    "comparedWith[0].text": "La harina de pulpo es más gruesa; el polvo es más liso.",
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Aceite de oliva: una grasa de soporte afrutada, sobre todo ácido oleico.",
    "primaryFunctions[0]": "Aporta una nota afrutada y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Al ser sobre todo monoinsaturado, resiste el enranciamiento mejor que los aceites de semillas y sigue líquido en agua fresca.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos algo más blandos que sueltan una ligera película de aceite.",
    "limitations[0]": "Se enturbia y espesa cerca del punto de congelación.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación del cebo.",
    "comparisons[0].summary": "El aceite de girasol es neutro; {{ingredient:olive_oil}} tiene una nota afrutada y se conserva mejor.",
}

PLAIN["olive_oil"] = {
    "whatIsIt": "Aceite de oliva.",
    "whyUseIt": "• Aporta una nota afrutada\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Cebos algo más blandos con una ligera exudación de aceite.",
    "watchOut": "• Espesa en agua muy fría\n• Poca atracción propia",
    "comparedWith[0].text": "El aceite de girasol es neutro.",
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Aroma de naranja: un aroma concentrado de naranja dulce.",
    "primaryFunctions[0]": "Da al cebo un olor cítrico vivo y fresco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas cítricas proceden sobre todo de terpenos como el limoneno y el citral, que son volátiles y afines a la grasa y se oxidan con el tiempo.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con nata y un edulcorante.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de limón es más ácido; {{ingredient:orange_flavour}} es más dulce.",
}

PLAIN["orange_flavour"] = {
    "whatIsIt": "Un aroma de naranja dulce, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cítrico vivo y fresco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Los aceites cítricos se estropean una vez abiertos",
    "comparedWith[0].text": "El de limón es más ácido.",
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado líquido de ostra; un atrayente dulce de marisco. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble y dulce a marisco al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_oyster_extract}} es el caldo de cocción, con menos péptidos.",
}

PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido de ostra con una nota dulce de marisco.",
    "whyUseIt": "• Sabor rápido y dulce a marisco en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto de ostra es el caldo de cocción, más ligero.",
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado de ostra atomizado; un atrayente de marisco soluble y dulce. Tal como se suministra, alrededor de un 55 por ciento de proteína y un 5 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor dulce a marisco rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} es más vivo y algo más rico en proteína; el hidrolizado de ostra es más dulce.",
}

PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Ostra atomizada y descompuesta por enzimas; dulce y soluble. Alrededor de un 55 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor dulce a marisco rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado de mejillón sabe más vivo; el de ostra es más dulce.",
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Carne de ostra seca y molida; una proteína de marisco rica en zinc con una nota dulce. Tal como se suministra, alrededor de un 45 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una fuerte atracción de marisco con poca dosis.",
    "primaryFunctions[1]": "Aporta proteína marina digestible (45 por ciento).",
    "primaryFunctions[2]": "Complementa las harinas de pescado y el krill en bases de tipo marisco.",
    "mechanisms[0].summary": "La carne de molusco es rica en aminoácidos libres, sobre todo glicina, alanina, taurina y ácido glutámico, y en betaína; todos se disuelven del cebo y estimulan la alimentación.",
    "mechanisms[1].summary": "Alrededor de un 45 por ciento de proteína y un 8 por ciento de lípidos, con algunos restos finos de concha que aportan minerales.",
    "practicalUses.summary": "Se usa del 2 al 10 por ciento de la mezcla seca; unos pocos por ciento bastan para dar a una base una clara nota de marisco.",
    "doughEffects.summary": "A estas dosis cambia poco la masa: absorbe algo de líquido y liga poco.",
    "cookingEffects.summary": "El olor y el sabor resisten bien la cocción; parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos con una exudación de marisco marcada que complementa las bases de harina de pescado y de proteína láctea.",
    "limitations[0]": "Cara: su valor está en ser un atrayente a baja dosis, no una proteína de volumen.",
    "limitations[1]": "La grasa se oxida una vez abierta; guarde el envase cerrado y en fresco.",
    "limitations[2]": "La potencia varía con la materia prima y el secado; juzgue por el olor y los datos del proveedor.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} tiene más proteína y un sabor a marisco más vivo; la harina de ostra es más dulce y suave.",
}

PLAIN["oyster_meal"] = {
    "whatIsIt": "Carne de ostra seca y molida. Alrededor de un 45 por ciento de proteína.",
    "whyUseIt": "• Fuerte atracción de marisco con poca dosis\n• Proteína marina digestible\n• Combina bien con las harinas de pescado y de krill",
    "inTheDough": "En la pequeña proporción habitual apenas cambia la masa.",
    "duringCooking": "El olor y el sabor resisten la cocción; algo pasa al agua.",
    "finishedBait": "Cebos con un claro sabor a marisco en el agua.",
    "watchOut": "• Cara: úsela como atrayente, no como volumen\n• Guarde el envase cerrado y en fresco\n• La potencia varía entre partidas",
    "comparedWith[0].text": "La harina de mejillón tiene más proteína y un sabor más vivo; la de ostra es más dulce.",
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Pimentón en escamas: escamas de pimiento dulce seco, con alrededor de un 14 por ciento de proteína y un 13 por ciento de grasa; suave y rojo.",
    "primaryFunctions[0]": "Aporta un sabor suave y dulce a pimiento y motas rojas.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Sus compuestos aromáticos y picantes son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un sabor suave y dulce a pimiento y motas rojas que duran.",
    "limitations[0]": "Las escamas pueden debilitar una piel fina.",
    "limitations[1]": "Intenso: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "El pimentón en polvo colorea todo el cebo; las escamas de {{ingredient:paprika}} dan motas rojas visibles.",
}

PLAIN["paprika"] = {
    "whatIsIt": "Escamas de pimiento dulce seco.",
    "whyUseIt": "• Aporta un sabor suave y dulce a pimiento y motas rojas\n• Intenso en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con un sabor suave y dulce a pimiento y motas rojas.",
    "watchOut": "• Las escamas grandes debilitan las pieles finas\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "El polvo colorea todo el cebo.",
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Oleorresina de pimentón: un extracto concentrado de pimentón de un rojo intenso, con alrededor de un 90 por ciento de materia oleosa.",
    "primaryFunctions[0]": "Aporta un color rojo intenso y un sabor suave a pimiento.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Los carotenoides rojos y los compuestos aromáticos son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,05 al 0,3 por ciento de la mezcla seca (de 0,5 a 3 ml por kg).",
    "doughEffects.summary": "Mézclela en los huevos o en el aceite; no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un color rojo intenso y un sabor suave a pimiento que duran.",
    "limitations[0]": "Cuenta como grasa (alrededor de un 90 por ciento).",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "El pimentón en polvo aporta volumen; {{ingredient:paprika_oleoresin}} colorea mucho a dosis mínimas.",
}

PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Extracto concentrado de pimentón.",
    "whyUseIt": "• Aporta un color rojo intenso y un sabor suave a pimiento\n• Intensa en pequeñas cantidades\n• Use 0,5–3 ml por kg de mezcla seca",
    "inTheDough": "Mézclela en los huevos o en el aceite.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con un color rojo intenso y un sabor suave a pimiento.",
    "watchOut": "• Mancha mucho\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "El polvo es más suave.",
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Pimentón dulce en polvo: pimentón dulce molido, con alrededor de un 14 por ciento de proteína y un 13 por ciento de grasa; color rojo y sabor cálido.",
    "primaryFunctions[0]": "Aporta un sabor cálido y un color rojo.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "Sus compuestos aromáticos y picantes son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un sabor cálido y un color rojo que duran.",
    "limitations[0]": "El color se apaga con la luz.",
    "limitations[1]": "Intenso: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La guindilla en polvo pica; {{ingredient:paprika_powder}} es suave y dulce.",
}

PLAIN["paprika_powder"] = {
    "whatIsIt": "Pimentón dulce molido.",
    "whyUseIt": "• Aporta un sabor cálido y un color rojo\n• Intenso en pequeñas cantidades\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con un sabor cálido y un color rojo.",
    "watchOut": "• El color se apaga con la luz\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La guindilla pica; el pimentón es suave.",
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Proteína de harina de pescado predigerida de marca (PDFM 100); proteína marina soluble de exudación rápida. Tal como se suministra, alrededor de un 80 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La predigestión enzimática deja buena parte de la proteína en forma de péptidos solubles y aminoácidos libres; la ficha técnica del fabricante indica hasta qué punto.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa claramente más blanda y pegajosa que la misma cantidad de harina de pescado; liga poco.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} es el producto genérico del mismo tipo.",
}

PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Una proteína de harina de pescado predigerida de marca (PDFM 100). Alrededor de un 80 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa más blanda y pegajosa que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado predigerida genérica funciona igual.",
}

TECHNICAL["pea_flour"] = {
    "identity.shortDefinition": "Harina de guisantes amarillos enteros; una proteína vegetal rica en almidón. Tal como se suministra, alrededor de un 22 por ciento de proteína, un 1,5 por ciento de grasa y un 6 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta a un mix base proteína vegetal económica (22 por ciento) y cuerpo.",
    "primaryFunctions[1]": "Ayuda a ligar el cebo cocido gracias a su almidón y su proteína.",
    "primaryFunctions[2]": "Aporta almidón para un cuajado más firme.",
    "mechanisms[0].summary": "El almidón de legumbre se hincha y gelatiniza en la cocción, y las globulinas cuajan con el huevo; juntos dan un ligado moderado.",
    "mechanisms[1].summary": "La proteína de legumbre es rica en lisina pero pobre en metionina, así que complementa a las proteínas de cereal y animales en lugar de sustituirlas.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca como proteína más barata y relleno, junto a proteína animal para equilibrar los aminoácidos.",
    "doughEffects.summary": "Absorbe el líquido con facilidad y da una masa lisa, algo pesada.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las notas crudas de legumbre desaparecen al cocer.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "limitations[0]": "Pobre en metionina: por sí sola no es una proteína completa.",
    "limitations[1]": "En proporciones grandes da cebos densos y pesados.",
    "limitations[2]": "La harina de legumbre cruda lleva inhibidores enzimáticos; la cocción del cebo los reduce.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} es la proteína extraída de los guisantes, casi cuatro veces más concentrada; la harina de guisante es sobre todo almidón.",
}

PLAIN["pea_flour"] = {
    "whatIsIt": "Guisantes amarillos enteros molidos. Alrededor de un 22 por ciento de proteína.",
    "whyUseIt": "• Proteína vegetal barata y cuerpo\n• Ayuda a que el cebo cocido aguante\n• Aporta almidón para un cuajado más firme",
    "inTheDough": "Absorbe el líquido con facilidad; la masa resulta lisa y algo pesada.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo.",
    "finishedBait": "Cebos moderadamente firmes con un sabor suave, dulce y a legumbre.",
    "watchOut": "• Combínela con proteína animal\n• En exceso da cebos pesados\n• Necesita cocción para ser digestible",
    "comparedWith[0].text": "La proteína de guisante está mucho más concentrada.",
}

TECHNICAL["pea_protein"] = {
    "identity.shortDefinition": "Concentrado de proteína de guisante con alrededor de un 80 por ciento de proteína. Tal como se suministra, alrededor de un 80 por ciento de proteína y un 5 por ciento de grasa.",
    "primaryFunctions[0]": "Sube la proteína (80 por ciento) con poco almidón o grasa.",
    "primaryFunctions[1]": "Retiene agua y aporta un ligado moderado.",
    "primaryFunctions[2]": "Ofrece una alternativa más barata y de sabor neutro a las proteínas lácteas.",
    "mechanisms[0].summary": "La proteína de guisante refinada absorbe varias veces su peso en agua y se hincha, lo que espesa la masa.",
    "mechanisms[1].summary": "Al calentarse, las globulinas del guisante se despliegan y cuajan con el huevo, lo que afirma el cebo.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para subir la proteína en bases de pasta para pájaros, de frutos secos y de cereal.",
    "doughEffects.summary": "Sedienta: prevea algo más de líquido o la masa se vuelve rígida y se desmigaja.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de sabor neutro, algo terroso, con poca exudación propia.",
    "limitations[0]": "Neutra: aporta poca atracción propia.",
    "limitations[1]": "Absorbe mucho líquido; ajuste los huevos o los líquidos.",
    "limitations[2]": "Pobre en metionina; combínela con proteína animal.",
    "comparisons[0].summary": "{{ingredient:pea_protein_isolate}} es más puro y algo más soluble; el concentrado es más barato.",
}

PLAIN["pea_protein"] = {
    "whatIsIt": "Concentrado de proteína de guisante. Alrededor de un 80 por ciento de proteína.",
    "whyUseIt": "• Mucha proteína, poco almidón o grasa\n• Retiene agua y liga la masa\n• Más barata que las proteínas lácteas",
    "inTheDough": "Sedienta: añada algo más de líquido o la masa se vuelve rígida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes de sabor neutro y terroso.",
    "watchOut": "• Apenas sabe a nada\n• Ajuste el líquido\n• Pobre en metionina",
    "comparedWith[0].text": "El aislado es más puro; el concentrado, más barato.",
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteína de guisante hidrolizada; péptidos vegetales solubles. Tal como se suministra, alrededor de un 78 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido del cebo péptidos de guisante solubles y aminoácidos libres.",
    "primaryFunctions[1]": "Aporta un refuerzo de sabor sabroso sin proteína animal.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; la proteína hidrolizada ya no liga.",
    "mechanisms[1].summary": "Los aminoácidos libres como el ácido glutámico, la alanina y la glicina son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca como atrayente soluble.",
    "doughEffects.summary": "Se disuelve y ablanda un poco la masa; no liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa rápida que se apaga en unas horas.",
    "limitations[0]": "En exceso ablanda el cebo.",
    "limitations[1]": "Atrae humedad: consérvelo bien cerrado.",
    "limitations[2]": "Notas amargas en proporciones altas.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} es parecido y más sabroso.",
}

PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Proteína de guisante descompuesta por enzimas. Alrededor de un 78 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación sabrosa y rápida de guisante\n• Refuerzo de sabor sin proteína animal",
    "inTheDough": "Se disuelve y ablanda un poco la masa.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación sabrosa rápida que se apaga.",
    "watchOut": "• En exceso ablanda el cebo\n• Guarde el envase bien cerrado\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado de proteína de soja es parecido y más sabroso.",
}

TECHNICAL["pea_protein_isolate"] = {
    "identity.shortDefinition": "Aislado de proteína de guisante con alrededor de un 85 por ciento de proteína. Tal como se suministra, alrededor de un 85 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Sube la proteína (85 por ciento) con poco almidón o grasa.",
    "primaryFunctions[1]": "Retiene agua y aporta un ligado moderado.",
    "primaryFunctions[2]": "Ofrece una alternativa más barata y de sabor neutro a las proteínas lácteas.",
    "mechanisms[0].summary": "La proteína de guisante refinada absorbe varias veces su peso en agua y se hincha, lo que espesa la masa.",
    "mechanisms[1].summary": "Al calentarse, las globulinas del guisante se despliegan y cuajan con el huevo, lo que afirma el cebo.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para subir la proteína en bases de pasta para pájaros, de frutos secos y de cereal.",
    "doughEffects.summary": "Sedienta: prevea algo más de líquido o la masa se vuelve rígida y se desmigaja.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de sabor neutro, algo terroso, con poca exudación propia.",
    "limitations[0]": "Neutra: aporta poca atracción propia.",
    "limitations[1]": "Absorbe mucho líquido; ajuste los huevos o los líquidos.",
    "limitations[2]": "Pobre en metionina; combínela con proteína animal.",
    "comparisons[0].summary": "{{ingredient:yellow_pea_protein_isolate}} es el mismo tipo de producto; los dos se comportan igual.",
}

PLAIN["pea_protein_isolate"] = {
    "whatIsIt": "Aislado de proteína de guisante. Alrededor de un 85 por ciento de proteína.",
    "whyUseIt": "• Mucha proteína, poco almidón o grasa\n• Retiene agua y liga la masa\n• Más barata que las proteínas lácteas",
    "inTheDough": "Sedienta: añada algo más de líquido o la masa se vuelve rígida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes de sabor neutro y terroso.",
    "watchOut": "• Apenas sabe a nada\n• Ajuste el líquido\n• Pobre en metionina",
    "comparedWith[0].text": "El aislado de proteína de guisante amarillo se comporta igual.",
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Aroma de melocotón: un aroma concentrado de melocotón jugoso.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con aromas de nata.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de mango es más tropical; {{ingredient:peach_flavour}} es más suave y cremoso.",
}

PLAIN["peach_flavour"] = {
    "whatIsIt": "Un aroma de melocotón jugoso, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de mango es más tropical.",
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Aroma de cacahuete: un aroma concentrado de cacahuete tostado.",
    "primaryFunctions[0]": "Da al cebo un olor cálido y duradero a fruto seco.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas de fruto seco y de tostado proceden en gran parte de pirazinas y compuestos afines que se forman al tostar; son bastante estables al calor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de frutos secos y semillas.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "La harina de cacahuete aporta proteína y grasa de fruto seco de verdad; {{ingredient:peanut_flavour}}, solo el olor.",
}

PLAIN["peanut_flavour"] = {
    "whatIsIt": "Un aroma de cacahuete tostado, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cálido y duradero a fruto seco\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Puede saber a quemado",
    "comparedWith[0].text": "La harina de cacahuete es alimento; esto es solo aroma.",
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Proteína de cacahuete hidrolizada; péptidos solubles, dulces y a fruto seco. Tal como se suministra, alrededor de un 70 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido del cebo péptidos solubles a fruto seco y aminoácidos libres.",
    "primaryFunctions[1]": "Aporta un refuerzo de sabor sabroso sin proteína animal.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; la proteína hidrolizada ya no liga.",
    "mechanisms[1].summary": "Los aminoácidos libres como el ácido glutámico, la alanina y la glicina son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca como atrayente soluble.",
    "doughEffects.summary": "Se disuelve y ablanda un poco la masa; no liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa rápida que se apaga en unas horas.",
    "limitations[0]": "En exceso ablanda el cebo.",
    "limitations[1]": "Atrae humedad: consérvelo bien cerrado.",
    "limitations[2]": "Notas amargas en proporciones altas.",
    "comparisons[0].summary": "La {{ingredient:peanut_flour}} da cuerpo y exuda despacio; el hidrolizado suelta al instante el sabor a fruto seco.",
}

PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Proteína de cacahuete descompuesta por enzimas; dulce y a fruto seco. Alrededor de un 70 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación sabrosa y rápida a fruto seco\n• Refuerzo de sabor sin proteína animal",
    "inTheDough": "Se disuelve y ablanda un poco la masa.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación sabrosa rápida que se apaga.",
    "watchOut": "• En exceso ablanda el cebo\n• Guarde el envase bien cerrado\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "La harina de cacahuete exuda despacio; esto, al instante.",
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Aroma de pera: un aroma concentrado de caramelo de pera (pear drop); dulce y a éster.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Una nota intensa, a éster; dosifique con cuidado.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de manzana es más verde; {{ingredient:pear_flavour}} es más dulce, con un toque de disolvente de caramelo de pera.",
}

PLAIN["pear_flavour"] = {
    "whatIsIt": "Un aroma dulce de caramelo de pera, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Con sobredosis, fuerte olor a éster",
    "comparedWith[0].text": "El de manzana es más fresco.",
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Mica perlada en polvo: un pigmento de mica nacarado para un acabado brillante.",
    "primaryFunctions[0]": "Da a los cebos de anzuelo un brillo nacarado.",
    "primaryFunctions[1]": "Hace que los cebos de anzuelo destaquen entre los cebos de cebado.",
    "mechanisms[0].summary": "Las finas láminas de mica recubiertas de óxidos metálicos reflejan la luz en capas y dan un brillo nacarado.",
    "practicalUses.summary": "Del 0,05 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "Mézclela con los polvos para un reparto uniforme; no influye en el ligado.",
    "cookingEffects.summary": "Una cocción normal no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo con un brillo nacarado.",
    "limitations[0]": "Algo densa: resta un poco de flotabilidad a los pop-ups.",
    "limitations[1]": "Solo visual: sin valor nutritivo ni sabor.",
    "comparisons[0].summary": "La purpurina da destellos sueltos; {{ingredient:pearl_mica_powder}}, un brillo uniforme.",
}

PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Un polvo de mica brillante.",
    "whyUseIt": "• Un brillo nacarado\n• Los cebos de anzuelo destacan\n• Use un 0,05–1 % de la mezcla seca",
    "inTheDough": "Mézclela con los polvos.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Cebos de anzuelo con un brillo nacarado.",
    "watchOut": "• Algo pesada\n• Solo aspecto: sin valor nutritivo",
    "comparedWith[0].text": "La purpurina brilla a puntos.",
}

TECHNICAL["pectin"] = {
    "identity.shortDefinition": "Pectina: pectina de fruta que gelifica con azúcar y ácido.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Espesa; solo gelifica en mezclas azucaradas y ácidas.",
    "mechanisms[0].summary": "La pectina de alto metoxilo solo gelifica con mucho azúcar a pH bajo; la de bajo metoxilo gelifica con calcio. En una masa de cebo neutra sobre todo espesa.",
    "practicalUses.summary": "Se usa del 0,3 al 2 por ciento de la mezcla seca, repartido entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "En una masa normal la pectina solo espesa; gelifica donde hay azúcar y ácido o calcio, como en las pastas dulces de fruta.",
    "cookingEffects.summary": "Espesa; solo gelifica en mezclas azucaradas y ácidas.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "El {{ingredient:sodium_alginate}} gelifica de forma fiable con calcio a cualquier pH; la pectina necesita azúcar y ácido o calcio.",
}

PLAIN["pectin"] = {
    "whatIsIt": "Pectina de fruta que gelifica con azúcar y ácido.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Espesa; solo gelifica en mezclas dulces y ácidas",
    "inTheDough": "En una masa normal solo espesa; gelifica con azúcar y ácido.",
    "duringCooking": "Espesa; solo gelifica en mezclas dulces y ácidas.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "El alginato gelifica de forma más fiable.",
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado secada al vapor de anchoa peruana, la calidad estándar para piensos al 65 por ciento que se comercia en todo el mundo. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (65 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 65 por ciento de proteína y un 9 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:chilean_fishmeal}} se hace con anchoa y jurel y suele venderse como calidad prime; las dos son harinas estándar secadas al vapor de potencia parecida.",
}

PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Harina de pescado estándar secada al vapor, de anchoa peruana. Alrededor de un 65 por ciento de proteína y un 9 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de pescado chilena es muy parecida; las dos son harinas estándar secadas al vapor.",
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Microbalones fenólicos: microbalones huecos de resina fenólica (alrededor de 0,12 g/ml); un relleno de flotabilidad ligero y de color oscuro.",
    "primaryFunctions[0]": "Hacen que los cebos de anzuelo floten o se hundan despacio.",
    "primaryFunctions[1]": "Dan flotabilidad con esferas fenólicas huecas.",
    "mechanisms[0].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "mechanisms[1].summary": "Las finas cáscaras de resina atrapan gas; el color oscuro tiñe las pastas claras.",
    "practicalUses.summary": "Del 2 al 8 por ciento de la mezcla seca. La densidad del catálogo es un mínimo: el material real es más ligero, así que juzgue la flotabilidad con un cebo de prueba en un vaso de agua.",
    "doughEffects.summary": "Ligeros y polvorientos; tiñen la pasta de marrón.",
    "cookingEffects.summary": "La cocción no les afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo flotantes o de hundimiento lento; el material no aporta valor nutritivo ni atracción.",
    "limitations[0]": "Un relleno industrial, no un material alimentario.",
    "limitations[1]": "Inertes: sin valor nutritivo ni atracción; resérvelos para cebos de anzuelo.",
    "comparisons[0].summary": "Los microbalones alimentarios están hechos para el contacto con alimentos; {{ingredient:phenolic_microballoons}} son un relleno industrial.",
}

PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Diminutos balones huecos de resina.",
    "whyUseIt": "• Hacen flotar los cebos de anzuelo\n• Flotabilidad gracias a esferas fenólicas huecas\n• Use un 2–8 % de la mezcla seca",
    "inTheDough": "La pasta queda más ligera y algo más seca; añada el líquido poco a poco.",
    "duringCooking": "Cueza poco tiempo para conservar la mayor flotabilidad.",
    "finishedBait": "Cebos de anzuelo flotantes o de hundimiento lento. Pruebe uno en un vaso de agua.",
    "watchOut": "• Material industrial, no de calidad alimentaria\n• Sin valor nutritivo: solo para cebos de anzuelo",
    "comparedWith[0].text": "Los microbalones alimentarios están hechos para alimentos.",
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Mezcla de fósforo y calcio: una mezcla de fosfatos cálcicos para el equilibrio mineral.",
    "primaryFunctions[0]": "Equilibra el calcio y el fósforo.",
    "primaryFunctions[1]": "Redondea la nutrición de las mezclas para cebar a largo plazo.",
    "mechanisms[0].summary": "Los fosfatos cálcicos aportan ambos minerales en una forma poco soluble.",
    "practicalUses.summary": "Del 0,2 al 2 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "La cocción no afecta a los minerales.",
    "finishedBaitEffects.summary": "A estas dosis no cambia de forma apreciable la textura ni el sabor.",
    "limitations[0]": "La composición varía según el producto.",
    "limitations[1]": "No aporta atracción propia.",
    "comparisons[0].summary": "El fosfato dicálcico es la sal única y definida; {{ingredient:phosphorus_calcium_blend}} es una mezcla cuya proporción depende del producto.",
}

PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Una mezcla mineral de calcio y fósforo.",
    "whyUseIt": "• Equilibra el calcio y el fósforo.\n• Redondea la nutrición en cebos a largo plazo\n• Use un 0,2–2 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "La cocción no la cambia.",
    "finishedBait": "No cambia el sabor ni la textura.",
    "watchOut": "• Los productos varían\n• Sin atracción propia",
    "comparedWith[0].text": "El fosfato dicálcico es la sal única y definida.",
}

TECHNICAL["phytoplankton_powder"] = {
    "identity.shortDefinition": "Microalgas marinas secas de tipo Nannochloropsis; tal como se suministra, alrededor de un 42 por ciento de proteína y un 16 por ciento de grasa, verde intenso.",
    "primaryFunctions[0]": "Colorea los cebos de un verde intenso.",
    "primaryFunctions[1]": "Aporta una fina nota marina y aceite de alga rico en omega-3 a dosis muy bajas.",
    "mechanisms[0].summary": "Las células llevan proteína, clorofila, carotenoides y aceite rico en el ácido graso omega-3 EPA; sus paredes resistentes liberan el contenido despacio.",
    "practicalUses.summary": "Se usa del 0,2 al 2 por ciento de la mezcla seca; por debajo del 2 por ciento basta para el color y una nota marina.",
    "doughEffects.summary": "A estas dosis la masa solo cambia de color.",
    "cookingEffects.summary": "El color verde se oscurece un poco en la cocción.",
    "finishedBaitEffects.summary": "Cebos verde oscuro con una ligera nota marina.",
    "limitations[0]": "A dosis más altas el cebo amarga.",
    "limitations[1]": "Caro; su efecto sobre la atracción, más allá del color, está poco documentado.",
    "limitations[2]": "El aceite de alga se oxida; guarde el envase cerrado y en fresco.",
    "comparisons[0].summary": "La {{ingredient:spirulina_powder}} es una cianobacteria de agua dulce con más proteína y menos aceite y se usa para el mismo efecto de color; el fitoplancton aporta más aceite marino.",
}

PLAIN["phytoplankton_powder"] = {
    "whatIsIt": "Algas marinas secas: un polvo verde intenso con proteína y aceite omega-3.",
    "whyUseIt": "• Color verde intenso\n• Una fina nota marina",
    "inTheDough": "En dosis pequeñas solo colorea la masa.",
    "duringCooking": "El verde se oscurece un poco.",
    "finishedBait": "Cebos verde oscuro con un ligero olor a mar.",
    "watchOut": "• Más de un 2 por ciento amarga el cebo\n• Su atracción más allá del color no está bien demostrada\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La espirulina da el mismo color con más proteína; el fitoplancton tiene más aceite marino.",
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Aroma de piña: un aroma concentrado de piña, ácido.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Un clásico con un poco de {{ingredient:citric_acid}} y un edulcorante.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de mango es más redondo; {{ingredient:pineapple_flavour}} es más ácido.",
}

PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Un aroma ácido de piña, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de mango es más redondo.",
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Hidrolizado líquido del copépodo Calanus finmarchicus, un atrayente natural de zooplancton. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a zooplancton al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate}} es el hidrolizado de crustáceo mejor documentado; el Calanus da un sabor a zooplancton parecido con más aceite.",
}

PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Un hidrolizado líquido de Calanus, un diminuto copépodo marino.",
    "whyUseIt": "• Sabor rápido a zooplancton en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de krill es parecido y más conocido.",
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Aroma de ciruela: un aroma concentrado de ciruela oscura.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en cebos oscuros y dulces.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de uva es más vivo y más dulce; {{ingredient:plum_flavour}} es más oscuro y más redondo.",
}

PLAIN["plum_flavour"] = {
    "whatIsIt": "Un aroma de ciruela oscura, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de uva es más vivo.",
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polisorbato 20 (E432): un emulsionante líquido soluble en agua que dispersa los aromas concentrados en el agua.",
    "primaryFunctions[0]": "Dispersa los aromas oleosos y los aceites esenciales en líquidos a base de agua y en remojos.",
    "primaryFunctions[1]": "Ayuda a que un aroma salga del cebo en forma de nube en el agua.",
    "mechanisms[0].summary": "Su gran cabeza afín al agua y una cola láurica corta lo convierten en un emulsionante muy hidrófilo que envuelve las gotitas pequeñas de aceite y las mantiene en el agua.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,05 al 0,5 por ciento de la mezcla seca (de 0,5 a 5 ml por kg); mézclelo con el aroma antes de añadir agua.",
    "doughEffects.summary": "No influye en el ligado; el aroma se reparte por igual.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Una liberación del aroma al agua más turbia y más rápida.",
    "limitations[0]": "Una sobredosis da un sabor a jabón y espuma.",
    "limitations[1]": "Hace que los aromas exuden más rápido, así que el cebo los pierde antes.",
    "comparisons[0].summary": "El polisorbato 80 va mejor con aceites más pesados; {{ingredient:polysorbate_20_emulsifier}}, con aceites aromáticos ligeros y aceites esenciales.",
}

PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Un emulsionante líquido que permite mezclar los aromas oleosos con el agua.",
    "whyUseIt": "• Disuelve los aceites aromáticos en agua y remojos\n• Hace que el aroma salga del cebo en nube\n• Use 0,5–5 ml por kg de mezcla seca",
    "inTheDough": "No influye en la masa; el aroma se reparte por igual.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "El aroma sale del cebo en nube más rápido.",
    "watchOut": "• En exceso sabe a jabón\n• El aroma se agota antes",
    "comparedWith[0].text": "El polisorbato 80 va mejor con aceites más pesados; el 20, con aceites aromáticos ligeros.",
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polisorbato 80 (E433): un emulsionante líquido soluble en agua que dispersa grasas y aromas en el agua.",
    "primaryFunctions[0]": "Dispersa los aceites de pescado y los aromas en glugs y líquidos a base de agua.",
    "primaryFunctions[1]": "Convierte las manchas de aceite en una fina nube alrededor del cebo.",
    "mechanisms[0].summary": "Su cola de ácido oleico se ancla en las gotitas de aceite mientras su cabeza de polioxietileno las mantiene en el agua, lo que da una emulsión estable de aceite en agua.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,05 al 0,5 por ciento de la mezcla seca (de 0,5 a 5 ml por kg); mézclelo con el aceite antes de que el aceite toque el agua.",
    "doughEffects.summary": "No influye en el ligado; los aceites se dispersan por igual.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Los aceites salen como una nube lechosa en lugar de una mancha en la superficie.",
    "limitations[0]": "Una sobredosis da un sabor a jabón.",
    "limitations[1]": "Acelera la pérdida de aceite del cebo.",
    "comparisons[0].summary": "La lecitina líquida es un emulsionante natural más suave; {{ingredient:polysorbate_80_emulsifier}} dispersa el aceite en el agua con mucha más fuerza.",
}

PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Un emulsionante líquido que mezcla los aceites con el agua.",
    "whyUseIt": "• Mezcla los aceites de pescado en glugs a base de agua\n• El aceite sale en nube en lugar de flotar\n• Use 0,5–5 ml por kg de mezcla seca",
    "inTheDough": "No influye en la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "El aceite sale del cebo como una nube lechosa.",
    "watchOut": "• En exceso sabe a jabón\n• El aceite sale antes del cebo",
    "comparedWith[0].text": "La lecitina es más suave; el polisorbato 80 mezcla el aceite con el agua con mucha más fuerza.",
}

TECHNICAL["poppy_seed_meal"] = {
    "identity.shortDefinition": "Semilla de amapola entera molida; rica en grasa, con un suave sabor a fruto seco. Tal como se suministra, alrededor de un 18 por ciento de proteína y un 42 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta aceite de semilla, energía y un sabor dulce a fruto seco.",
    "primaryFunctions[1]": "Ablanda el cebo y lleva los aromas liposolubles.",
    "mechanisms[0].summary": "Semilla entera molida, no una torta de prensado: conserva alrededor de un 42 por ciento de aceite, que se libera al romperse las células de la semilla.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de frutos secos y semillas.",
    "doughEffects.summary": "Deja la masa rica, blanda y algo aceitosa; liga poco.",
    "cookingEffects.summary": "En la cocción sale algo de aceite; el cebo queda más blando.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación aceitosa a fruto seco.",
    "limitations[0]": "El aceite se enrancia con el tiempo: cómprela fresca y consérvela en fresco.",
    "limitations[1]": "En exceso da cebos blandos y grasientos.",
    "comparisons[0].summary": "La {{ingredient:sesame_seed_meal}} es una torta de prensado con mucho menos aceite y más proteína.",
}

PLAIN["poppy_seed_meal"] = {
    "whatIsIt": "Semilla de amapola molida; rica en grasa y suave. Alrededor de un 42 por ciento de grasa.",
    "whyUseIt": "• Aceite de semilla y un sabor a fruto seco\n• Cebo más blando que lleva los aromas",
    "inTheDough": "Deja la masa rica y algo aceitosa.",
    "duringCooking": "Sale algo de aceite; el cebo queda más blando.",
    "finishedBait": "Cebos más blandos con una exudación a fruto seco.",
    "watchOut": "• Se enrancia: consérvela en fresco\n• En exceso da cebos grasientos",
    "comparedWith[0].text": "La torta de sésamo tiene menos aceite y más proteína.",
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Mix base pop-up neutro: una base completa para cebos de anzuelo de caseínas, albúmina de huevo y harinas finas, sin huevo.",
    "primaryFunctions[0]": "Ofrece una base completa para cebos de anzuelo pop-up.",
    "primaryFunctions[1]": "Cuaja firme con el huevo en una cocción corta.",
    "mechanisms[0].summary": "La albúmina de huevo y los huevos añadidos cuajan con el calor alrededor de las caseínas finas y las harinas, y atrapan aire en una miga ligera y firme.",
    "mechanisms[1].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "practicalUses.summary": "Del 30 al 100 por ciento de la mezcla seca: todo un pop-up, o alrededor de un tercio de un wafter cortado con mezcla de cebo de fondo; añada solo huevos y aroma.",
    "doughEffects.summary": "Con los huevos se rueda en una pasta lisa y ligera; déjela reposar unos minutos antes de juzgar el líquido.",
    "cookingEffects.summary": "Una cocción corta o al vapor cuaja la piel y mantiene ligero el interior.",
    "finishedBaitEffects.summary": "Cebos de anzuelo ligeros y firmes que flotan; la flotabilidad depende de la cocción.",
    "limitations[0]": "Las cocciones largas reducen la flotabilidad.",
    "limitations[1]": "Tal como se suministra, alrededor de un 40 por ciento de proteína y un 5 por ciento de grasa; la composición es del fabricante.",
    "comparisons[0].summary": "La versión con huevo ya contiene un 20 por ciento de huevo en polvo y solo necesita agua; {{ingredient:popup_plain_base_mix}} necesita huevos frescos.",
}

PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Un mix base pop-up listo; usted añade los huevos.",
    "whyUseIt": "• Una base lista para cebos de anzuelo pop-up\n• Cuaja firme en una cocción corta\n• Use un 30–100 % de la mezcla seca",
    "inTheDough": "Añada el líquido poco a poco; la pasta se afirma al reposar.",
    "duringCooking": "Cueza poco tiempo para conservar la flotabilidad.",
    "finishedBait": "Cebos de anzuelo ligeros y firmes que flotan.",
    "watchOut": "• Las cocciones largas reducen la flotabilidad\n• Receta del fabricante: mire la etiqueta",
    "comparedWith[0].text": "La versión con huevo solo necesita agua.",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Mix base pop-up neutro con huevo entero en polvo: una base pop-up completa que ya incluye un 20 por ciento de huevo entero en polvo.",
    "primaryFunctions[0]": "Ofrece una base completa para cebos de anzuelo pop-up.",
    "primaryFunctions[1]": "Cuaja firme con el huevo en una cocción corta.",
    "mechanisms[0].summary": "El huevo entero en polvo y la albúmina que lleva cuajan con el calor y atrapan aire en una miga ligera y firme.",
    "mechanisms[1].summary": "Un cebo de anzuelo flota cuando su densidad total baja de la del agua (1 g/ml); cada gramo de un material muy ligero sustituye pasta más pesada por aire atrapado y baja la densidad de todo el cebo.",
    "practicalUses.summary": "Del 30 al 100 por ciento de la mezcla seca: todo un pop-up, o alrededor de un tercio de un wafter cortado con mezcla de cebo de fondo; añada solo agua y aroma.",
    "doughEffects.summary": "Mézclelo con agua; el huevo en polvo se hidrata y la pasta se afirma al reposar.",
    "cookingEffects.summary": "Una cocción corta cuaja la piel; la grasa del huevo mantiene más blando el interior.",
    "finishedBaitEffects.summary": "Cebos de anzuelo ligeros y firmes; algo más ricos que con el mix neutro.",
    "limitations[0]": "Su grasa de huevo le resta algo de flotabilidad.",
    "limitations[1]": "Tal como se suministra, alrededor de un 42 por ciento de proteína y un 12 por ciento de grasa; la composición es del fabricante.",
    "comparisons[0].summary": "El mix neutro necesita huevos frescos; {{ingredient:popup_plain_base_mix_whole_egg_powder}}, solo agua.",
}

PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Una base pop-up lista que ya lleva huevo.",
    "whyUseIt": "• Una base lista para cebos de anzuelo pop-up\n• Cuaja firme en una cocción corta\n• Use un 30–100 % de la mezcla seca",
    "inTheDough": "Añada el líquido poco a poco; la pasta se afirma al reposar.",
    "duringCooking": "Cueza poco tiempo para conservar la flotabilidad.",
    "finishedBait": "Cebos de anzuelo ligeros y firmes.",
    "watchOut": "• Algo menos de flotabilidad que el mix neutro\n• Receta del fabricante: mire la etiqueta",
    "comparedWith[0].text": "El mix neutro necesita huevos frescos.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Harina de patata: patata cocida, secada y molida; casi todo almidón, ya gelatinizado.",
    "primaryFunctions[0]": "Retiene mucha agua y da una pasta blanda y lisa.",
    "primaryFunctions[1]": "Sirve de base de volumen para la mezcla.",
    "mechanisms[0].summary": "El almidón se gelatinizó al cocer la patata, así que la harina absorbe agua en frío y espesa al instante.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte liso y aglutinante.",
    "doughEffects.summary": "Absorbe mucho líquido rápido y da una masa blanda y lisa.",
    "cookingEffects.summary": "Cuaja más en la cocción y da una piel lisa.",
    "finishedBaitEffects.summary": "Cebos lisos y moderadamente firmes.",
    "limitations[0]": "Muy sedienta: ajuste el líquido.",
    "limitations[1]": "Pobre en proteína: un soporte y aglutinante, no un alimento.",
    "comparisons[0].summary": "La {{ingredient:potato_starch}} es almidón crudo y refinado que solo liga una vez cocido; la harina de patata está precocida y liga en la masa cruda.",
}

PLAIN["potato_flour"] = {
    "whatIsIt": "Patata cocida, secada y molida: casi todo almidón.",
    "whyUseIt": "• Retiene agua y da una pasta lisa\n• Soporte de volumen",
    "inTheDough": "Absorbe mucho líquido rápido; la masa queda blanda y lisa.",
    "duringCooking": "Se afirma más y da una piel lisa.",
    "finishedBait": "Cebos lisos y bastante firmes.",
    "watchOut": "• Muy sedienta: ajuste el líquido\n• Poca proteína",
    "comparedWith[0].text": "La fécula de patata solo liga una vez cocida; la harina de patata liga desde el principio.",
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Concentrado de proteína de patata, bien equilibrado en aminoácidos esenciales. Tal como se suministra, alrededor de un 78 por ciento de proteína y un 2 por ciento de grasa.",
    "primaryFunctions[0]": "Sube la proteína (78 por ciento) con poco almidón o grasa.",
    "primaryFunctions[1]": "Retiene agua y liga bien la masa.",
    "primaryFunctions[2]": "Ofrece una alternativa más barata y de sabor neutro a las proteínas lácteas.",
    "mechanisms[0].summary": "La proteína de patata refinada absorbe varias veces su peso en agua y se hincha, lo que espesa la masa.",
    "mechanisms[1].summary": "Al calentarse, las globulinas de la patata se despliegan y cuajan con el huevo, lo que afirma el cebo.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para subir la proteína en bases de pasta para pájaros, de frutos secos y de cereal.",
    "doughEffects.summary": "Sedienta: prevea algo más de líquido o la masa se vuelve rígida y se desmigaja.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de sabor neutro, algo terroso, con poca exudación propia.",
    "limitations[0]": "Neutra: aporta poca atracción propia.",
    "limitations[1]": "Absorbe mucho líquido; ajuste los huevos o los líquidos.",
    "comparisons[0].summary": "La {{ingredient:pea_protein}} es más barata, pero pobre en metionina; la proteína de patata tiene mejor equilibrio de aminoácidos y liga con más firmeza.",
}

PLAIN["potato_protein"] = {
    "whatIsIt": "Concentrado de proteína de patata con un perfil de aminoácidos bien equilibrado. Alrededor de un 78 por ciento de proteína.",
    "whyUseIt": "• Mucha proteína, poco almidón o grasa\n• Retiene agua y liga la masa\n• Más barata que las proteínas lácteas",
    "inTheDough": "Sedienta: añada algo más de líquido o la masa se vuelve rígida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes de sabor neutro y terroso.",
    "watchOut": "• Apenas sabe a nada\n• Ajuste el líquido",
    "comparedWith[0].text": "La proteína de guisante es más barata; la de patata está mejor equilibrada y liga más.",
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteína de patata hidrolizada; péptidos solubles con un espectro de aminoácidos equilibrado. Tal como se suministra, alrededor de un 75 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido del cebo péptidos de patata solubles y aminoácidos libres.",
    "primaryFunctions[1]": "Aporta un refuerzo de sabor sabroso sin proteína animal.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; la proteína hidrolizada ya no liga.",
    "mechanisms[1].summary": "Los aminoácidos libres como el ácido glutámico, la alanina y la glicina son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca como atrayente soluble.",
    "doughEffects.summary": "Se disuelve y ablanda un poco la masa; no liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa rápida que se apaga en unas horas.",
    "limitations[0]": "En exceso ablanda el cebo.",
    "limitations[1]": "Atrae humedad: consérvelo bien cerrado.",
    "limitations[2]": "Notas amargas en proporciones altas.",
    "comparisons[0].summary": "{{ingredient:pea_protein_hydrolysate}} es parecido; los péptidos de patata tienen mejor equilibrio de aminoácidos.",
}

PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Proteína de patata descompuesta por enzimas. Alrededor de un 75 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación sabrosa y rápida de patata\n• Refuerzo de sabor sin proteína animal",
    "inTheDough": "Se disuelve y ablanda un poco la masa.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación sabrosa rápida que se apaga.",
    "watchOut": "• En exceso ablanda el cebo\n• Guarde el envase bien cerrado\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado de guisante es parecido, menos equilibrado.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Fécula de patata nativa; se hincha mucho al hervir y da una piel lisa y cerrada.",
    "primaryFunctions[0]": "Liga el cebo una vez gelatinizada en la cocción.",
    "primaryFunctions[1]": "Da una piel lisa y cerrada.",
    "mechanisms[0].summary": "La fécula de patata tiene gránulos grandes que se hinchan mucho y gelatinizan a unos 60 a 65 grados Celsius, y dan una pasta viscosa y elástica.",
    "practicalUses.summary": "Se usa del 2 al 10 por ciento de la mezcla seca como aglutinante.",
    "doughEffects.summary": "En la masa cruda resulta sedosa y seca; solo liga una vez cocida.",
    "cookingEffects.summary": "Se hincha y gelatiniza en la cocción y luego cuaja al enfriarse el cebo.",
    "finishedBaitEffects.summary": "Cebos de piel lisa que se mantienen bien unidos.",
    "limitations[0]": "Solo liga una vez cocida: no ayuda a una masa cruda que se desmigaja.",
    "limitations[1]": "En exceso da una piel vítrea que libera despacio.",
    "comparisons[0].summary": "El {{ingredient:tapioca_starch}} da un cuajado claro y elástico parecido; la fécula de patata se hincha más y liga más.",
}

PLAIN["potato_starch"] = {
    "whatIsIt": "Fécula de patata nativa.",
    "whyUseIt": "• Liga una vez cocida\n• Piel lisa y cerrada",
    "inTheDough": "En la masa cruda resulta sedosa y seca; solo liga una vez cocida.",
    "duringCooking": "Se hincha en la cocción y cuaja al enfriarse.",
    "finishedBait": "Cebos de piel lisa que se mantienen unidos.",
    "watchOut": "• Solo liga una vez cocida\n• En exceso da una piel dura",
    "comparedWith[0].text": "El almidón de tapioca es parecido, algo más débil.",
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Harina de ave: harina de subproductos avícolas transformados, con alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína animal sabrosa a un coste moderado.",
    "primaryFunctions[1]": "Sustituye parte de la harina de pescado en cebos no marinos.",
    "mechanisms[0].summary": "La transformación cuece y seca la proteína, así que es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 2 al 15 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe el líquido de forma moderada; su grasa deja la masa algo grasienta.",
    "cookingEffects.summary": "Cambia poco; su proteína ya está cocida.",
    "finishedBaitEffects.summary": "Cebos sabrosos de dureza media.",
    "limitations[0]": "La calidad varía con la materia prima y la transformación.",
    "limitations[1]": "Su grasa puede enranciarse; consérvela en fresco y bien cerrada.",
    "comparisons[0].summary": "La harina de carne y hueso tiene menos proteína y mucha más ceniza; {{ingredient:poultry_meal}} es la proteína más rica.",
}

PLAIN["poultry_meal"] = {
    "whatIsIt": "Harina de ave seca y transformada.",
    "whyUseIt": "• Proteína animal sabrosa\n• Una opción de proteína que no es de pescado\n• Use un 2–15 % de la mezcla seca",
    "inTheDough": "La masa queda algo grasienta.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos de firmeza media.",
    "watchOut": "• La calidad varía\n• Consérvela en fresco y bien cerrada",
    "comparedWith[0].text": "La harina de carne y hueso tiene menos proteína y más hueso.",
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Langostinos secos y molidos con el caparazón; sabor dulce a crustáceo. Tal como se suministra, alrededor de un 48 por ciento de proteína, un 6 por ciento de grasa y un 8 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (48 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "La {{ingredient:shrimp_powder}} está molida más fina, con menos caparazón y más proteína; la harina de langostino es más gruesa y más barata.",
}

PLAIN["prawn_meal"] = {
    "whatIsIt": "Langostinos secos y molidos con el caparazón. Alrededor de un 48 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La gamba en polvo es más fina y tiene más proteína; la harina de langostino es más gruesa.",
}

TECHNICAL["pre_cooked_semolina"] = {
    "identity.shortDefinition": "Sémola de trigo duro cocida al vapor y secada; alrededor de un 12 por ciento de proteína. Su almidón ya está en parte gelatinizado.",
    "primaryFunctions[0]": "Liga la masa cruda antes que la sémola normal.",
    "primaryFunctions[1]": "Da cuerpo y una piel firme.",
    "mechanisms[0].summary": "El vapor ha gelatinizado parte del almidón, así que las partículas absorben agua y ligan en la masa cruda; la cocción completa el cuajado.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte estructural.",
    "doughEffects.summary": "Absorbe el líquido más rápido que la sémola cruda y mantiene unida la masa antes.",
    "cookingEffects.summary": "Cuaja rápido; bastan cocciones más cortas.",
    "finishedBaitEffects.summary": "Cebos firmes de piel lisa.",
    "limitations[0]": "Contiene gluten.",
    "limitations[1]": "Un soporte estructural, no un atrayente.",
    "comparisons[0].summary": "La {{ingredient:semolina}} es cruda y gruesa, liga más tarde y cuaja más en la cocción; la calidad precocida liga antes y más.",
}

PLAIN["pre_cooked_semolina"] = {
    "whatIsIt": "Sémola cocida al vapor y secada.",
    "whyUseIt": "• Liga la masa cruda antes\n• Cuerpo y una piel firme",
    "inTheDough": "Absorbe el líquido más rápido que la sémola cruda y se mantiene unida antes.",
    "duringCooking": "Cuaja rápido; basta una cocción más corta.",
    "finishedBait": "Cebos firmes de piel lisa.",
    "watchOut": "• Contiene gluten\n• No es un atrayente",
    "comparedWith[0].text": "La sémola cruda liga más tarde y cuaja más en la cocción.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Concentrado de proteína de pescado predigerida con enzimas, de péptidos solubles y aminoácidos libres. Tal como se suministra, alrededor de un 82 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La predigestión enzimática deja la mayor parte de la proteína en forma de péptidos solubles y aminoácidos libres, que salen rápido del cebo.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa claramente más blanda y pegajosa que la misma cantidad de harina de pescado; liga poco.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} es el producto de marca más conocido de este tipo, con una solubilidad declarada; los dos se usan igual.",
}

PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Proteína de pescado predigerida por enzimas. Alrededor de un 82 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa más blanda y pegajosa que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "CPSP 90 es un producto de marca del mismo tipo y se usa igual.",
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Proteína de pescado líquida predigerida por enzimas; péptidos solubles de exudación rápida. Tal como se suministra, alrededor de un 14 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a pescado al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_predigested_fish}} es un producto muy parecido hecho con pescado entero.",
}

PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Proteína de pescado líquida predigerida por enzimas.",
    "whyUseIt": "• Sabor rápido a pescado en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El pescado predigerido líquido es casi lo mismo.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Concentrado soluble de proteína de pescado de marca (CPSP 90), predigerido con enzimas para que la mayor parte de su proteína sea soluble. Tal como se suministra, alrededor de un 82 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La predigestión enzimática deja la mayor parte de la proteína en forma de péptidos solubles y aminoácidos libres; el productor especifica la parte soluble.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de la harina de pescado cuando el cebo deba exudar proteína rápido; por encima de una décima parte de la mezcla, aproximadamente, la masa se ablanda y el cebo se deshace rápido.",
    "doughEffects.summary": "Parte del polvo se disuelve en los huevos, así que la masa se vuelve blanda y pegajosa poco después de mezclar y sigue ablandándose al reposar; ruédela enseguida y mantenga moderada su proporción en una mezcla blanda.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} es la forma genérica de la misma idea; este producto tiene una solubilidad especificada, así que se comporta de forma más previsible.",
}

PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Un concentrado de proteína de pescado de marca predigerido por enzimas (CPSP 90). Alrededor de un 82 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Se ablanda y se vuelve pegajosa al disolverse: ruede pronto después de mezclar.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "La harina de pescado predigerida genérica es la misma idea, con una especificación menos estricta.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Propilenglicol (propano-1,2-diol, E1520): un líquido claro, casi inodoro, de alrededor de 1,04 g/ml que se usa como humectante y como disolvente y soporte de aromas.",
    "primaryFunctions[0]": "Mantiene blandos los cebos de larga conservación al retener agua.",
    "primaryFunctions[1]": "Disuelve y transporta los aromas concentrados, también los oleosos.",
    "primaryFunctions[2]": "Aporta un ligero efecto antimicrobiano a un sistema de conservación.",
    "mechanisms[0].summary": "Como diol pequeño retiene agua y baja la actividad de agua del cebo, lo que frena los microbios y el secado.",
    "mechanisms[1].summary": "Se mezcla con el agua y disuelve muchas moléculas aromáticas apolares, así que un aroma que vaya en él se reparte por igual en la fase líquida de la masa.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 2 al 10 por ciento de la mezcla seca (de 20 a 100 ml por kg) en cebos de larga conservación, normalmente combinado con {{ingredient:potassium_sorbate}}; la mayoría de los aromas comerciales para cebos ya lo usan como soporte.",
    "doughEffects.summary": "Aclara y ablanda la masa y ayuda a que los aromas líquidos se mezclen por igual; no aporta ligado.",
    "cookingEffects.summary": "Su punto de ebullición está muy por encima del del agua, así que la mayor parte se queda en el cebo durante una cocción normal; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Cebos blandos, algo húmedos, que se secan despacio; a dosis altas tiene un ligero sabor agridulce.",
    "limitations[0]": "No basta por sí solo para conservar un cebo húmedo; combínelo con un inhibidor de moho y un almacenamiento cerrado.",
    "limitations[1]": "Las dosis altas dan una nota amarga y un tacto húmedo y grasiento.",
    "limitations[2]": "Los usos permitidos y los límites difieren entre las normas de alimentos y de piensos; siga la etiqueta del producto.",
    "comparisons[0].summary": "{{ingredient:propylene_glycol}} es más fluido, mejor disolvente de aromas y algo antimicrobiano; la glicerina es más dulce y mantiene el cebo más blando.",
}

PLAIN["propylene_glycol"] = {
    "whatIsIt": "Un líquido fluido y claro que mantiene los cebos húmedos y transporta los aromas.",
    "whyUseIt": "• Mantiene blandos los cebos de larga conservación\n• Reparte por igual los aromas líquidos\n• Ayuda un poco contra el moho\n• Use 20–100 ml por kg de mezcla seca",
    "inTheDough": "Ablanda la masa y ayuda a que los aromas se mezclen. No liga.",
    "duringCooking": "Se queda casi todo en el cebo durante la cocción.",
    "finishedBait": "Cebos blandos que se secan despacio.",
    "watchOut": "• No es un conservante por sí solo\n• En exceso sabe amargo y se nota grasiento\n• Siga la dosis de la etiqueta",
    "comparedWith[0].text": "La glicerina es más dulce y más blanda; el propilenglicol es más fluido y transporta mejor los aromas.",
}

TECHNICAL["psyllium_husk_powder"] = {
    "identity.shortDefinition": "Cáscara de psyllium molida: una fibra mucilaginosa que se hincha y retiene agua.",
    "primaryFunctions[0]": "Fija el agua en un gel viscoso que mantiene unida la masa.",
    "primaryFunctions[1]": "Aporta fibra soluble.",
    "mechanisms[0].summary": "El mucílago de la cáscara, un arabinoxilano, absorbe muchas veces su peso en agua y se hincha en un gel pegajoso.",
    "practicalUses.summary": "Se usa del 0,5 al 3 por ciento de la mezcla seca, con agua extra y un reposo antes de rodar.",
    "doughEffects.summary": "Se hincha durante varios minutos y deja la masa pegajosa y cohesiva.",
    "cookingEffects.summary": "El gel aguanta la cocción.",
    "finishedBaitEffects.summary": "Cebos cohesivos que retienen agua.",
    "limitations[0]": "Necesita agua extra y tiempo para hincharse.",
    "limitations[1]": "En exceso la masa queda viscosa.",
    "comparisons[0].summary": "La {{ingredient:guar_gum}} actúa a dosis más pequeñas y más rápido; el psyllium se hincha despacio y necesita más agua.",
}

PLAIN["psyllium_husk_powder"] = {
    "whatIsIt": "Cáscara de semilla de psyllium molida, una fibra que se hincha.",
    "whyUseIt": "• Fija el agua en un gel pegajoso\n• Fibra soluble",
    "inTheDough": "Se hincha en unos minutos y deja la masa pegajosa. Añada agua extra y déjela reposar.",
    "duringCooking": "El gel aguanta la cocción.",
    "finishedBait": "Cebos que se mantienen unidos y conservan la humedad.",
    "watchOut": "• Necesita agua extra y un reposo\n• En exceso se vuelve viscoso",
    "comparedWith[0].text": "La goma guar actúa más rápido a dosis más pequeñas.",
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: un alimento tónico especiado de acondicionamiento para pájaros, de marca, con una nota aromática cálida; tal como se suministra, alrededor de un 14 por ciento de proteína y un 7 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta una nota cálida, especiada y aromática.",
    "primaryFunctions[1]": "Sirve como parte saborizante de los cebos de pasta para pájaros y de harina de pescado.",
    "mechanisms[0].summary": "Las especias sobre una base de bizcocho y semillas liberan al agua compuestos aromáticos algo picantes; la mezcla de especias es del fabricante.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca, normalmente en el extremo bajo como parte saborizante.",
    "doughEffects.summary": "Absorbe líquido y liga poco; en proporciones bajas cambia poco la masa.",
    "cookingEffects.summary": "El aroma resiste la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación cálida y especiada.",
    "limitations[0]": "La receta es del fabricante y puede cambiar.",
    "limitations[1]": "En proporciones grandes ablanda el cebo y tapa los demás aromas.",
    "comparisons[0].summary": "{{ingredient:robin_red}} se basa en el capsicum y da color rojo y picor; el PTX es más aromático que picante y se usa por su nota especiada.",
}

PLAIN["ptx"] = {
    "whatIsIt": "Un alimento tónico especiado para pájaros, de marca.",
    "whyUseIt": "• Nota cálida, especiada y aromática\n• Una parte saborizante de la mezcla",
    "inTheDough": "Liga poco; en proporciones bajas cambia poco la masa.",
    "duringCooking": "El aroma resiste la cocción.",
    "finishedBait": "Cebos con una exudación cálida y especiada.",
    "watchOut": "• El fabricante fija la receta\n• En exceso tapa los demás aromas",
    "comparedWith[0].text": "Robin Red es rojo y picante; el PTX es más aromático.",
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Harina proteica de pipa de calabaza desgrasada, molida fina. Tal como se suministra, alrededor de un 60 por ciento de proteína, un 8 por ciento de grasa y un 5 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo verde y a fruto seco y proteína vegetal (60 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación verde y a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_meal}} es la torta de prensado más gruesa, con más aceite.",
}

PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Harina proteica de pipa de calabaza desgrasada, molida fina. Alrededor de un 60 por ciento de proteína.",
    "whyUseIt": "• Un fondo verde y a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación verde y a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco",
    "comparedWith[0].text": "La torta de pipa de calabaza es más gruesa y más aceitosa.",
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Torta de pipa de calabaza prensada; verde, a fruto seco y rica en proteína. Tal como se suministra, alrededor de un 55 por ciento de proteína, un 10 por ciento de grasa y un 5 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo verde y a fruto seco y proteína vegetal (55 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación verde y a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_flour}} está molida más fina y tiene más proteína.",
}

PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Torta de pipa de calabaza prensada; verde y a fruto seco. Alrededor de un 55 por ciento de proteína.",
    "whyUseIt": "• Un fondo verde y a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación verde y a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco",
    "comparedWith[0].text": "La harina de pipa de calabaza es más fina y tiene más proteína.",
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Piperina pura (95 por ciento): el compuesto picante aislado de la pimienta negra.",
    "primaryFunctions[0]": "Aporta el picor de la pimienta.",
    "primaryFunctions[1]": "Da al cebo un carácter marcado e intenso en pequeñas cantidades.",
    "mechanisms[0].summary": "La piperina y las trazas de compuestos aromáticos de la pimienta son sobre todo liposolubles; se reparten por la grasa del cebo y salen despacio al agua.",
    "practicalUses.summary": "Del 0,005 al 0,05 por ciento de la mezcla seca.",
    "doughEffects.summary": "Se mezcla con los polvos; a estas dosis no influye en el manejo.",
    "cookingEffects.summary": "Parte del aroma volátil se pierde con el vapor; el picor se mantiene.",
    "finishedBaitEffects.summary": "Cebos con un picor de pimienta que dura.",
    "limitations[0]": "Extremadamente intensa: pese cantidades mínimas.",
    "limitations[1]": "Intensa: una sobredosis puede espantar a los peces.",
    "comparisons[0].summary": "La oleorresina de pimienta negra lleva también el aroma de la pimienta; {{ingredient:pure_piperine}} es solo picor.",
}

PLAIN["pure_piperine"] = {
    "whatIsIt": "La parte picante de la pimienta negra, purificada.",
    "whyUseIt": "• Aporta el picor de la pimienta\n• Intensa en pequeñas cantidades\n• Use un 0,005–0,05 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Algo de aroma se pierde en la cocción.",
    "finishedBait": "Cebos con picor de pimienta.",
    "watchOut": "• Pese cantidades mínimas\n• En exceso puede espantar a los peces",
    "comparedWith[0].text": "La oleorresina también huele a pimienta.",
}

TECHNICAL["pva_fibers"] = {
    "identity.shortDefinition": "Fibras de PVA: fibras cortas de alcohol polivinílico de alta tenacidad que refuerzan la pasta de los cebos de anzuelo.",
    "primaryFunctions[0]": "Refuerzan la piel y el cuerpo de los cebos de anzuelo.",
    "primaryFunctions[1]": "Ayudan a que la pasta se mantenga unida alrededor del anzuelo.",
    "mechanisms[0].summary": "Las fibras repartidas por la pasta unen las grietas y reparten la carga, así que el cebo resiste los picoteos y el lance; las calidades de alta tenacidad apenas se disuelven en agua fría.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca; reparta una pizca de forma uniforme por la pasta.",
    "doughEffects.summary": "Dejan la pasta más cohesiva y algo fibrosa; forman grumos si se añaden de una vez.",
    "cookingEffects.summary": "Las fibras siguen intactas; el cebo mantiene mejor la forma en la cocción.",
    "finishedBaitEffects.summary": "Cebos de anzuelo más resistentes que aguantan más a los peces pequeños.",
    "limitations[0]": "Sin valor nutritivo.",
    "limitations[1]": "Forman grumos si no se reparten bien.",
    "comparisons[0].summary": "La resina endurece todo el cebo; {{ingredient:pva_fibers}} lo refuerzan sin endurecerlo.",
}

PLAIN["pva_fibers"] = {
    "whatIsIt": "Fibras cortas parecidas al plástico que refuerzan los cebos de anzuelo.",
    "whyUseIt": "• Piel del cebo de anzuelo más resistente\n• Mantiene la pasta en el anzuelo\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "La pasta se mantiene mejor unida. Añada una pizca cada vez.",
    "duringCooking": "Las fibras siguen intactas.",
    "finishedBait": "Cebos de anzuelo más resistentes que aguantan frente a los peces pequeños.",
    "watchOut": "• Sin valor nutritivo\n• Repártalas bien o forman grumos",
    "comparedWith[0].text": "La resina endurece los cebos; las fibras los hacen resistentes.",
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Torta de colza de prensa; rica en proteína, con una nota algo amarga. Tal como se suministra, alrededor de un 35 por ciento de proteína, un 3 por ciento de grasa y un 12 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo terroso, algo amargo, y proteína vegetal (35 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación terrosa, algo amarga.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "limitations[2]": "Algo amarga por sus glucosinolatos: manténgala como una parte menor.",
    "comparisons[0].summary": "La {{ingredient:sunflower_meal}} es más suave y más fibrosa; la torta de colza tiene más proteína, pero una nota amarga.",
}

PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Torta de colza prensada; algo amarga. Alrededor de un 35 por ciento de proteína.",
    "whyUseIt": "• Un fondo terroso, algo amargo, y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación terrosa, algo amarga.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco\n• Algo amarga: use poca",
    "comparedWith[0].text": "La torta de girasol es más suave.",
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Aroma de frambuesa: un aroma concentrado de frambuesa, dulce.",
    "primaryFunctions[0]": "Da al cebo un olor afrutado vivo que se apaga rápido.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas afrutadas se basan sobre todo en ésteres, aldehídos y lactonas; están entre los compuestos aromáticos más volátiles, así que se difunden rápido y en parte se pierden con el vapor.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Funciona con bases de nata y dulces.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de fresa recuerda más a la mermelada; {{ingredient:raspberry_flavour}} es más ácido y más perfumado.",
}

PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Un aroma dulce de frambuesa, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor afrutado vivo que se apaga rápido\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las notas afrutadas son las que antes se apagan",
    "comparedWith[0].text": "El de fresa recuerda más a la mermelada.",
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Miga de galleta dulce de color rojo con pimentón. Tal como se suministra, alrededor de un 12 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Colorea los cebos de rojo y añade una nota dulce y picante.",
    "primaryFunctions[1]": "Se deshace con facilidad y ayuda a que el cebo libere.",
    "primaryFunctions[2]": "Transporta bien sabores y aceites.",
    "mechanisms[0].summary": "Galleta y bizcocho horneados con huevo, miel o azúcar, harinas de semillas y vitaminas: almidón precocido que absorbe el líquido al instante, con azúcares solubles que exudan. El pimentón o el capsicum dan el color rojo y el picante.",
    "mechanisms[1].summary": "El almidón se gelatinizó al hornear, así que la pasta se hincha en la masa sin dar mucho más cuajado en la cocción.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en cebos de pasta para pájaros, junto a sémola o harina para la estructura y proteínas lácteas o marinas para el valor nutritivo.",
    "doughEffects.summary": "Bebe el líquido rápido y da una masa blanda que se rueda con facilidad; liga poco.",
    "cookingEffects.summary": "Aporta poco cuajado; el cebo se afirma sobre todo por el huevo.",
    "finishedBaitEffects.summary": "Cebos de blandos a medios que se deshacen con facilidad, con una exudación dulce, a pan y picante.",
    "limitations[0]": "La composición varía de un producto a otro: manda la etiqueta.",
    "limitations[1]": "En proporciones grandes da cebos blandos que se deshacen rápido.",
    "limitations[2]": "Los azúcares y las grasas se enrancian; consérvela bien cerrada.",
    "comparisons[0].summary": "{{ingredient:yellow_biscuit_meal}} es la versión amarilla normal.",
}

PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Miga de galleta dulce roja con pimentón. Alrededor de un 12 por ciento de proteína.",
    "whyUseIt": "• Color rojo y dulzor picante\n• Ayuda a que el cebo se deshaga\n• Transporta sabores y aceites",
    "inTheDough": "Bebe el líquido rápido; la masa es blanda y se rueda con facilidad.",
    "duringCooking": "Aporta poco cuajado; el huevo hace el trabajo.",
    "finishedBait": "Cebos más blandos que se deshacen con facilidad, con una exudación roja y picante.",
    "watchOut": "• Los productos varían: lea la etiqueta\n• En exceso da cebos blandos\n• Consérvela bien cerrada",
    "comparedWith[0].text": "La harina de galleta amarilla es la versión normal.",
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Aceite de bacalao refinado: aceite de hígado de bacalao desodorizado, de olor más suave que el aceite crudo.",
    "primaryFunctions[0]": "Aporta un aroma marino suave y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "El desodorizado elimina buena parte del olor.",
    "comparisons[0].summary": "El aceite de hígado de bacalao crudo huele mucho más; {{ingredient:refined_cod_oil}} es más suave.",
}

PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Aceite de hígado de bacalao depurado.",
    "whyUseIt": "• Aporta un aroma marino suave\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Olor más suave",
    "comparedWith[0].text": "El aceite de hígado de bacalao crudo es más fuerte.",
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Aceite de krill refinado: aceite de krill refinado con un olor más suave y un color rojo intenso.",
    "primaryFunctions[0]": "Aporta un aroma suave de crustáceo, color rojo y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "El refinado elimina parte del olor.",
    "comparisons[0].summary": "El aceite de krill crudo huele más; {{ingredient:refined_krill_oil}} es más suave.",
}

PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Aceite de krill depurado.",
    "whyUseIt": "• Aporta un aroma suave de crustáceo y color rojo\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Olor más suave",
    "comparedWith[0].text": "El aceite de krill crudo es más fuerte.",
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Caseína de cuajo: proteína láctea coagulada con cuajo, lavada y secada; rica en calcio y la más dura de las caseínas. Tal como se suministra, alrededor de un 86 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Da cebos firmes y duraderos como base densa de proteína láctea.",
    "primaryFunctions[1]": "Sube la proteína (86 por ciento) casi sin grasa ni lactosa.",
    "primaryFunctions[2]": "Liga una vez hidratada y sostiene una masa con poca harina.",
    "mechanisms[0].summary": "La coagulación con cuajo mantiene el calcio en la caseína, así que las partículas siguen insolubles y absorben el agua despacio.",
    "mechanisms[1].summary": "Las partículas de caseína hidratadas se hinchan y se compactan en una masa densa y gomosa; la caseína es estable al calor y no cuaja en la cocción, pero el huevo que cuaja a su alrededor da una de las estructuras más firmes en la fabricación de cebos.",
    "practicalUses.summary": "Se usa del 5 al 30 por ciento de la mezcla seca en mezclas de proteína láctea y de cebos de anzuelo duros, normalmente equilibrada con un caseinato soluble, suero o un hidrolizado que aporte atracción.",
    "doughEffects.summary": "Absorbe el líquido despacio: la masa parece seca al principio y se endurece al reposar, así que déjela reposar unos minutos antes de ajustar el líquido.",
    "cookingEffects.summary": "La cocción cuaja el huevo alrededor de la caseína hinchada y da una piel resistente y gomosa; las cocciones largas endurecen mucho el cebo.",
    "finishedBaitEffects.summary": "Cebos duros y muy duraderos que resisten a los peces pequeños y se deshacen despacio, con poca exudación propia.",
    "limitations[0]": "En proporciones altas da cebos muy duros y gomosos que se deshacen despacio.",
    "limitations[1]": "Insípida por sí sola: aporta poca atracción y exuda poco.",
    "limitations[2]": "Las calidades difieren en granulometría y proteína; las finas se mezclan y se ruedan mejor.",
    "comparisons[0].summary": "La {{ingredient:casein}} ácida o láctica también afirma los cebos; la caseína de cuajo retiene más calcio y da los cebos más duros y gomosos de las dos.",
}

PLAIN["rennet_casein"] = {
    "whatIsIt": "Caseína coagulada con cuajo; la más dura de las caseínas. Alrededor de un 86 por ciento de proteína, casi sin grasa.",
    "whyUseIt": "• Hace los cebos firmes y duraderos\n• Mucha proteína, casi sin grasa\n• Liga una vez mojada",
    "inTheDough": "Absorbe el líquido despacio. Deje reposar la masa antes de añadir más líquido.",
    "duringCooking": "El huevo que la rodea cuaja resistente y gomoso en la cocción. Cuanto más larga la cocción, más duro queda.",
    "finishedBait": "Cebos duros y duraderos que se les resisten a los peces pequeños; poco sabor propio.",
    "watchOut": "• En exceso da cebos duros como piedras\n• Añada atrayentes: apenas sabe a nada\n• Las calidades finas se ruedan mejor",
    "comparedWith[0].text": "La caseína normal es algo menos dura.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Harina de arroz blanca y fina; un soporte liso y sin gluten que se rueda limpio. Tal como se suministra, alrededor de un 7 por ciento de proteína y un 1,4 por ciento de grasa.",
    "primaryFunctions[0]": "Sirve de soporte a los demás ingredientes como base de volumen económica.",
    "primaryFunctions[1]": "Hace que la masa se ruede fácil y limpia.",
    "primaryFunctions[2]": "Liga moderadamente cuando el almidón cuaja en la cocción.",
    "mechanisms[0].summary": "Los gránulos de almidón se hinchan y gelatinizan durante la cocción, fijando la piel y afirmando el interior a medida que el cebo se enfría.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte; por debajo de la mitad de la mezcla, ya que aporta poca nutrición o atracción.",
    "doughEffects.summary": "La harina de arroz fina absorbe el líquido con facilidad y se rueda limpia; no tiene gluten, así que da una pasta lisa y corta que la clara de huevo mantiene unida.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las cocciones cortas dejan blando el centro.",
    "finishedBaitEffects.summary": "Cebos firmes de textura fina que se deshacen de forma constante y llevan los atrayentes añadidos.",
    "limitations[0]": "Pobre en proteína y atracción: un soporte, no una señal de alimento.",
    "limitations[1]": "En proporciones grandes da cebos pesados y densos que se deshacen despacio.",
    "comparisons[0].summary": "La {{ingredient:wheat_flour}} aporta la elasticidad del gluten; la harina de arroz no tiene gluten, es más lisa y da un cuajado algo más duro.",
}

PLAIN["rice_flour"] = {
    "whatIsIt": "Harina de arroz blanca y fina; sin gluten.",
    "whyUseIt": "• Volumen barato que lleva todo lo demás\n• Se rueda con facilidad\n• Liga moderadamente una vez cocida",
    "inTheDough": "Lisa y corta; el huevo la mantiene unida.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo; cueza lo suficiente o el centro queda blando.",
    "finishedBait": "Cebos firmes de textura fina que llevan sus sabores.",
    "watchOut": "• Un soporte, no un atrayente\n• En exceso da cebos pesados",
    "comparedWith[0].text": "La harina de trigo es más elástica; la de arroz no tiene gluten.",
}

TECHNICAL["rice_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteína de arroz hidrolizada; péptidos solubles suaves. Tal como se suministra, alrededor de un 75 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido del cebo péptidos de arroz solubles y suaves y aminoácidos libres.",
    "primaryFunctions[1]": "Aporta un refuerzo de sabor sabroso sin proteína animal.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; la proteína hidrolizada ya no liga.",
    "mechanisms[1].summary": "Los aminoácidos libres como el ácido glutámico, la alanina y la glicina son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca como atrayente soluble.",
    "doughEffects.summary": "Se disuelve y ablanda un poco la masa; no liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa rápida que se apaga en unas horas.",
    "limitations[0]": "En exceso ablanda el cebo.",
    "limitations[1]": "Atrae humedad: consérvelo bien cerrado.",
    "limitations[2]": "Notas amargas en proporciones altas.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} es más sabroso; los péptidos de arroz son más suaves.",
}

PLAIN["rice_protein_hydrolysate"] = {
    "whatIsIt": "Proteína de arroz descompuesta por enzimas; suave. Alrededor de un 75 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación de arroz rápida, sabrosa y suave\n• Refuerzo de sabor sin proteína animal",
    "inTheDough": "Se disuelve y ablanda un poco la masa.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación sabrosa rápida que se apaga.",
    "watchOut": "• En exceso ablanda el cebo\n• Guarde el envase bien cerrado\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado de soja es más sabroso.",
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Harina de cangrejo de agua dulce con su caparazón; proteína de crustáceo y minerales del caparazón. Tal como se suministra, alrededor de un 35 por ciento de proteína, un 4 por ciento de grasa y un 12 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (35 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "La {{ingredient:crab_meal}} de cangrejo marino es muy parecida y algo más rica en caparazón; las dos son harinas de textura y sabor para usar en poca proporción.",
}

PLAIN["river_crab_meal"] = {
    "whatIsIt": "Harina de cangrejo de agua dulce, con caparazón. Alrededor de un 35 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La harina de cangrejo marino es muy parecida y lleva algo más de caparazón.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "Extracto de levadura ARN: extracto de levadura enriquecido en ácido ribonucleico y nucleótidos, con alrededor de un 55 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una atracción de levadura sabrosa y rica en umami que funciona todo el año.",
    "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
    "mechanisms[0].summary": "El extracto de levadura es el interior soluble de las células de levadura: péptidos, aminoácidos libres (sobre todo glutamato) y nucleótidos, que se disuelven casi por completo y dan una exudación sabrosa e intensa.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca; tal como se suministra, alrededor de un 55 por ciento de proteína y un 0,5 por ciento de grasa.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "Una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Exudación sabrosa e intensa, sobre todo justo después del lance.",
    "limitations[0]": "Higroscópico: consérvelo bien cerrado o se convierte en un bloque duro.",
    "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
    "comparisons[0].summary": "Los nucleótidos de levadura son la parte concentrada de nucleótidos; {{ingredient:rna_yeast_extract}} aporta además péptidos y aminoácidos.",
}

PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Extracto de levadura con nucleótidos añadidos.",
    "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Se disuelve; la masa queda pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación sabrosa e intensa.",
    "watchOut": "• Manténgalo cerrado: se apelmaza\n• No todo su nitrógeno es proteína",
    "comparedWith[0].text": "Los nucleótidos de levadura están más concentrados.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: un alimento rojo especiado de acondicionamiento para pájaros, de marca, a base de capsicum; un atrayente clásico para agua templada. Tal como se suministra, alrededor de un 12 por ciento de proteína y un 8 por ciento de grasa.",
    "primaryFunctions[0]": "Colorea los cebos de rojo intenso y exuda una nube roja y picante.",
    "primaryFunctions[1]": "Aporta un sabor cálido y picante.",
    "primaryFunctions[2]": "Sirve como parte saborizante de los cebos de pasta para pájaros y de harina de pescado.",
    "mechanisms[0].summary": "Capsicum (pimentón) y especias sobre una base de bizcocho o galleta; los carotenoides rojos y los compuestos picantes dan el color y el picor.",
    "mechanisms[1].summary": "Las finas partículas rojas y el color soluble pasan al agua y forman una nube visible, más intensa en agua templada.",
    "practicalUses.summary": "Se usa del 1 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Una pequeña proporción del fino polvo rojo colorea toda la masa; absorbe un poco de huevo y se rueda con facilidad.",
    "cookingEffects.summary": "El color y las especias resisten la cocción.",
    "finishedBaitEffects.summary": "Cebos rojos con una exudación picante que va bien en agua templada.",
    "limitations[0]": "La receta es del fabricante y puede cambiar.",
    "limitations[1]": "Liga poco; en proporciones grandes ablanda el cebo.",
    "limitations[2]": "Mancha las manos y el equipo.",
    "comparisons[0].summary": "{{ingredient:haiths_super_red}} es un alimento colorante rojo más intenso del mismo tipo y fabricante.",
}

PLAIN["robin_red"] = {
    "whatIsIt": "Un alimento rojo especiado para pájaros, de marca, a base de capsicum.",
    "whyUseIt": "• Color rojo intenso y una nube picante\n• Sabor cálido y picante\n• Una parte saborizante de la mezcla",
    "inTheDough": "Un poco colorea de rojo toda la masa; se rueda con facilidad.",
    "duringCooking": "El color y las especias resisten la cocción.",
    "finishedBait": "Cebos rojos y picantes que van bien en agua templada.",
    "watchOut": "• El fabricante fija la receta\n• En exceso ablanda el cebo\n• Mancha las manos",
    "comparedWith[0].text": "El Super Red es un rojo más intenso.",
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Atrayente rojo especiado líquido al estilo del alimento rojo para pájaros; su receta es del fabricante.",
    "primaryFunctions[0]": "Colorea los cebos de rojo y exuda una nube roja y picante.",
    "primaryFunctions[1]": "Aporta un sabor cálido y picante en remojos y pasta.",
    "mechanisms[0].summary": "El color del capsicum y los compuestos especiados dispersos en el líquido salen del cebo como una nube roja.",
    "practicalUses.summary": "Se añade a razón de 5 a 60 ml por kg de mezcla seca como parte de los ingredientes húmedos.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "El color y las especias resisten la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Cebos rojos con una exudación picante.",
    "limitations[0]": "El fabricante fija la receta.",
    "limitations[1]": "Mancha las manos y el equipo.",
    "comparisons[0].summary": "{{ingredient:robin_red}} es el alimento seco para pájaros; el líquido da su color y sus especias sin el bizcocho.",
}

PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Un atrayente rojo especiado líquido.",
    "whyUseIt": "• Color rojo y una nube picante\n• Sabor cálido y picante",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "El color y las especias resisten la cocción.",
    "finishedBait": "Cebos rojos con una exudación picante.",
    "watchOut": "• El fabricante fija la receta\n• Mancha las manos",
    "comparedWith[0].text": "Robin Red es la versión seca, con bizcocho.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Sal gema gruesa de mina: cloruro sódico casi puro en cristales grandes.",
    "primaryFunctions[0]": "Sazona el cebo.",
    "primaryFunctions[1]": "Reduce ligeramente la actividad de agua.",
    "mechanisms[0].summary": "El cloruro sódico disuelto reduce la actividad de agua y refuerza el sabor salado; al 0,5 a 2 por ciento de la mezcla seca su efecto sobre los microbios es pequeño frente a los humectantes y los conservantes.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca; disuelva antes los cristales en los huevos para que no dejen bolsas arenosas.",
    "doughEffects.summary": "Los cristales gruesos se disuelven despacio; los granos sin disolver pueden dejar puntos salados.",
    "cookingEffects.summary": "Se queda en el cebo; una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Un sabor salado que sale rápido en el agua.",
    "limitations[0]": "No pase del 2 por ciento de la mezcla.",
    "limitations[1]": "Los cristales grandes se reparten mal en una mezcla seca.",
    "comparisons[0].summary": "El polvo se disuelve al instante; la {{ingredient:rock_salt}} gruesa debe disolverse antes en el líquido.",
}

PLAIN["rock_salt"] = {
    "whatIsIt": "Cristales gruesos de sal de mina.",
    "whyUseIt": "• Sazona el cebo\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Disuélvala antes en los huevos o deja puntos salados.",
    "duringCooking": "Se queda casi toda en el cebo.",
    "finishedBait": "Un sabor salado que sale rápido.",
    "watchOut": "• No pase del 2 %\n• Los cristales grandes se reparten mal",
    "comparedWith[0].text": "La forma en polvo se disuelve al instante.",
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Sal gema molida fina: cloruro sódico casi puro que se disuelve rápido.",
    "primaryFunctions[0]": "Sazona el cebo de forma uniforme.",
    "primaryFunctions[1]": "Reduce ligeramente la actividad de agua.",
    "mechanisms[0].summary": "El cloruro sódico disuelto reduce la actividad de agua y refuerza el sabor salado; al 0,5 a 2 por ciento de la mezcla seca su efecto sobre los microbios es pequeño frente a los humectantes y los conservantes.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, mezclada directamente con los polvos.",
    "doughEffects.summary": "Se reparte por igual y se disuelve al instante; a estas dosis influye poco en el manejo.",
    "cookingEffects.summary": "Se queda en el cebo; una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Un sabor salado uniforme que sale rápido.",
    "limitations[0]": "No pase del 2 por ciento de la mezcla.",
    "limitations[1]": "La sal fina se apelmaza si se guarda en un lugar húmedo.",
    "comparisons[0].summary": "La sal marina lleva algunos minerales más; {{ingredient:rock_salt_powder}} es la forma simple de disolución rápida.",
}

PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Sal gema molida fina.",
    "whyUseIt": "• Sazona el cebo de forma uniforme\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se reparte por igual y se disuelve al instante.",
    "duringCooking": "Se queda casi toda en el cebo.",
    "finishedBait": "Un sabor salado uniforme.",
    "watchOut": "• No pase del 2 %\n• Manténgala seca o se apelmaza",
    "comparedWith[0].text": "La sal marina tiene algunos minerales más; esta es sal común.",
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Extracto de romero: un concentrado antioxidante de ácido carnósico y carnosol en un soporte de aceite líquido.",
    "primaryFunctions[0]": "Protege los aceites y las harinas grasas del enranciamiento.",
    "primaryFunctions[1]": "Complementa a los tocoferoles en cebos ricos en aceite.",
    "mechanisms[0].summary": "Sus diterpenos fenólicos captan los radicales libres que impulsan la oxidación de las grasas y fijan los iones metálicos.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 0,05 al 0,3 por ciento de la mezcla seca (de 0,5 a 3 ml por kg), mezclado en el aceite.",
    "doughEffects.summary": "No influye en el manejo.",
    "cookingEffects.summary": "Estable al calor; útil para cebos que se cuecen u hornean.",
    "finishedBaitEffects.summary": "Los aceites se mantienen frescos más tiempo; a dosis altas, una ligera nota herbal.",
    "limitations[0]": "Una sobredosis aporta un sabor herbal y amargo.",
    "limitations[1]": "La potencia varía con el contenido de ácido carnósico del producto.",
    "comparisons[0].summary": "Los tocoferoles son la opción de sabor neutro; {{ingredient:rosemary_extract}} es muy estable al calor, pero puede aportar una nota herbal.",
}

PLAIN["rosemary_extract"] = {
    "whatIsIt": "Un concentrado de romero que protege las grasas.",
    "whyUseIt": "• Frena el enranciamiento del aceite\n• Funciona bien con la vitamina E\n• Use 0,5–3 ml por kg de mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste bien el calor.",
    "finishedBait": "Los aceites se mantienen frescos más tiempo.",
    "watchOut": "• En exceso sabe a hierbas\n• Los productos varían en potencia",
    "comparedWith[0].text": "La vitamina E es de sabor neutro; el romero puede aportar una nota herbal.",
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Harina de centeno media; pegajosa, densa y algo ácida. Tal como se suministra, alrededor de un 9 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Sirve de soporte a los demás ingredientes como base de volumen económica.",
    "primaryFunctions[1]": "Hace que la masa se ruede fácil y limpia.",
    "primaryFunctions[2]": "Da una masa pegajosa: sus gomas de pentosanos retienen agua.",
    "mechanisms[0].summary": "Los gránulos de almidón se hinchan y gelatinizan durante la cocción, fijando la piel y afirmando el interior a medida que el cebo se enfría.",
    "practicalUses.summary": "Se usa del 3 al 50 por ciento de la mezcla seca como soporte; por debajo de la mitad de la mezcla, ya que aporta poca nutrición o atracción.",
    "doughEffects.summary": "La harina de centeno absorbe mucho líquido y da una masa densa y algo pegajosa; forma poco gluten.",
    "cookingEffects.summary": "El almidón cuaja en la cocción y afirma el cebo; las cocciones cortas dejan blando el centro.",
    "finishedBaitEffects.summary": "Cebos firmes de textura fina que se deshacen de forma constante y llevan los atrayentes añadidos.",
    "limitations[0]": "Pobre en proteína y atracción: un soporte, no una señal de alimento.",
    "limitations[1]": "En proporciones grandes da cebos pesados y densos que se deshacen despacio.",
    "comparisons[0].summary": "La {{ingredient:wheat_flour}} forma más gluten y se rueda más limpia; la harina de centeno es más pegajosa, por sus pentosanos, y da un cebo más denso.",
}

PLAIN["rye_flour"] = {
    "whatIsIt": "Harina de centeno media: pegajosa, densa y algo ácida.",
    "whyUseIt": "• Volumen barato que lleva todo lo demás\n• Se rueda con facilidad\n• Da una masa pegajosa: sus gomas de pentosanos retienen agua",
    "inTheDough": "Densa y algo pegajosa; absorbe mucho líquido.",
    "duringCooking": "Cuaja en la cocción y afirma el cebo; cueza lo suficiente o el centro queda blando.",
    "finishedBait": "Cebos firmes de textura fina que llevan sus sabores.",
    "watchOut": "• Un soporte, no un atrayente\n• En exceso da cebos pesados",
    "comparedWith[0].text": "La harina de trigo se rueda más limpia; la de centeno es más pegajosa.",
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Mezcla de sacarina: sacarina diluida en dextrosa para que las pequeñas cantidades de dulzor sean más fáciles de dosificar.",
    "primaryFunctions[0]": "Endulza el cebo de forma intensa (sacarina en dextrosa) sin aportar volumen.",
    "primaryFunctions[1]": "Redondea los sabores dulces y afrutados.",
    "mechanisms[0].summary": "Los edulcorantes intensos actúan sobre los receptores del sabor dulce a concentraciones mínimas, de modo que endulzan sin aportar volumen; no se sabe con certeza con qué fuerza responde la carpa a los edulcorantes pensados para las personas.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "Resiste una cocción normal.",
    "finishedBaitEffects.summary": "Un sabor dulce que sale del cebo con la fracción soluble.",
    "limitations[0]": "Una sobredosis deja un regusto amargo o metálico.",
    "limitations[1]": "Su potencia depende de la dilución del producto.",
    "comparisons[0].summary": "La sacarina sódica pura es varias veces más potente por gramo; la {{ingredient:saccharin_blend}} cambia potencia por facilidad de pesado.",
}

PLAIN["saccharin_blend"] = {
    "whatIsIt": "Mezcla de sacarina: un edulcorante muy potente.",
    "whyUseIt": "• Endulza mucho (sacarina en dextrosa)\n• Redondea los sabores afrutados y dulces\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exudación dulce desde el cebo.",
    "watchOut": "• En exceso sabe amargo\n• Los productos varían en potencia",
    "comparedWith[0].text": "La sacarina pura es mucho más potente por gramo.",
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Sacarina sódica: un edulcorante intenso, unas 400 veces más dulce que el azúcar, muy soluble y estable.",
    "primaryFunctions[0]": "Endulza el cebo de forma intensa (unas 400 veces más que el azúcar) sin aportar volumen.",
    "primaryFunctions[1]": "Redondea los sabores dulces y afrutados.",
    "mechanisms[0].summary": "Los edulcorantes intensos actúan sobre los receptores del sabor dulce a concentraciones mínimas, de modo que endulzan sin aportar volumen; no se sabe con certeza con qué fuerza responde la carpa a los edulcorantes pensados para las personas.",
    "practicalUses.summary": "Del 0,05 al 0,3 por ciento de la mezcla seca.",
    "doughEffects.summary": "A estas dosis no influye en el manejo de la masa.",
    "cookingEffects.summary": "Resiste una cocción normal.",
    "finishedBaitEffects.summary": "Un sabor dulce que sale del cebo con la fracción soluble.",
    "limitations[0]": "Una sobredosis deja un regusto amargo o metálico.",
    "limitations[1]": "Un regusto metálico apreciable a dosis más altas.",
    "comparisons[0].summary": "La mezcla es sacarina diluida en dextrosa para dosificarla mejor; {{ingredient:saccharin_sodium}} es el edulcorante puro.",
}

PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Sacarina sódica: un edulcorante muy potente.",
    "whyUseIt": "• Endulza mucho (unas 400 veces más que el azúcar)\n• Redondea los sabores afrutados y dulces\n• Use un 0,05–0,3 % de la mezcla seca",
    "inTheDough": "No cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Exudación dulce desde el cebo.",
    "watchOut": "• En exceso sabe amargo\n• Regusto metálico si se sobredosifica",
    "comparedWith[0].text": "La mezcla está diluida y es más fácil de dosificar.",
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Aroma de salmón: un aroma concentrado de salmón.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Combina con {{ingredient:salmon_oil}}.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El aceite de salmón aporta grasa y una nota oleosa de verdad; {{ingredient:salmon_flavour}}, un olor más intenso sin grasa.",
}

PLAIN["salmon_flavour"] = {
    "whatIsIt": "Un aroma de salmón, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor a pescado",
    "comparedWith[0].text": "El aceite de salmón aporta grasa.",
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Hidrolizado líquido de proteína de salmón con un rico aroma a salmón. Tal como se suministra, alrededor de un 12 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a salmón al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "El {{ingredient:fish_hydrolysate}} de pescados variados es la opción neutra; la versión de salmón tiene un olor más rico y más oleoso.",
}

PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Un hidrolizado líquido de proteína de salmón con un rico olor a salmón.",
    "whyUseIt": "• Sabor rápido a salmón en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El hidrolizado de pescado es más neutro; el de salmón huele más rico.",
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Harina de pescado de recortes del procesado del salmón; grasa, de tono rosado y muy aromática. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (65 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Aporta aceite de pescado (12 por ciento), que da energía y un rastro oleoso que se extiende despacio.",
    "mechanisms[0].summary": "Alrededor de un 65 por ciento de proteína y un 12 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa. El aceite de pescado deja la pasta blanda y algo grasienta.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta cuanto más tiempo pasa el cebo en el agua. El aceite deja una mancha en agua templada pero frena la liberación en agua fría.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "limitations[3]": "Las harinas aceitosas liberan más despacio en agua fría; use menos en invierno.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} se hace con pescado entero y lleva más proteína y algo menos de aceite; la harina de salmón de recortes es más grasa, más rosada y varía más con la materia prima.",
}

PLAIN["salmon_meal"] = {
    "whatIsIt": "Harina de pescado hecha de recortes de salmón. Alrededor de un 65 por ciento de proteína y un 12 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de calidad\n• Olor y sabor sabrosos a pescado\n• Aceite de pescado para energía y un rastro aceitoso",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida. Resulta blanda y algo grasienta.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que exudan sabor a pescado durante mucho tiempo. Deja una mancha aceitosa en agua templada.",
    "watchOut": "• Consérvela fresca y cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y los datos del proveedor\n• Necesita huevo o aglutinantes para mantenerse\n• Use menos en agua fría",
    "comparedWith[0].text": "La harina de arenque tiene más proteína y menos aceite; la de salmón es más grasa y más rosada.",
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Aceite de salmón: aceite prensado de salmón; un aroma a pescado dulce y rico.",
    "primaryFunctions[0]": "Aporta un aroma a pescado dulce y rico y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Los orígenes de piscifactoría y salvaje difieren en el olor.",
    "comparisons[0].summary": "El aceite de pescado general es más vivo; {{ingredient:salmon_oil}} es más dulce y más redondo.",
}

PLAIN["salmon_oil"] = {
    "whatIsIt": "Aceite de salmón.",
    "whyUseIt": "• Aporta un aroma a pescado dulce y rico\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Los orígenes varían",
    "comparedWith[0].text": "El aceite de pescado es más vivo.",
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Harina de pescado mezclada de sardina y anchoa; una calidad estándar penetrante. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (65 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 65 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:sardine_meal}} y {{ingredient:anchovy_meal}} son sus dos partes; la mezcla queda entre ambas y compensa las diferencias entre partidas.",
}

PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Una harina mezclada de sardina y anchoa. Alrededor de un 65 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "Queda entre la harina de sardina y la de anchoa.",
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Harina de pescado de sardina del Atlántico o del Pacífico; penetrante y bastante grasa. Tal como se suministra, alrededor de un 64 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (64 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 64 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:anchovy_meal}} es muy parecida: las dos son harinas de pescado pelágico graso; la de sardina suele ser un poco más grasa y más penetrante.",
}

PLAIN["sardine_meal"] = {
    "whatIsIt": "Harina de pescado hecha de sardina. Alrededor de un 64 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La harina de anchoa es muy parecida; la de sardina es un poco más grasa y huele más.",
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Aceite de sardina: aceite de sardinas con un aroma marino fuerte y penetrante.",
    "primaryFunctions[0]": "Aporta un aroma marino fuerte y penetrante y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Un olor muy fuerte.",
    "comparisons[0].summary": "El aceite de arenque es más suave; {{ingredient:sardine_oil}} es más fuerte.",
}

PLAIN["sardine_oil"] = {
    "whatIsIt": "Aceite de sardinas.",
    "whyUseIt": "• Aporta un aroma marino fuerte y penetrante\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Olor muy fuerte",
    "comparedWith[0].text": "El aceite de arenque es más suave.",
}

TECHNICAL["savoury_palatant_powder"] = {
    "identity.shortDefinition": "Palatabilizante salado en polvo: un potenciador de la palatabilidad de proteínas hidrolizadas y levadura, con alrededor de un 30 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor sabroso y cárnico.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; los péptidos, los aminoácidos libres y los nucleótidos de levadura añaden profundidad sabrosa.",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "El extracto de levadura es la base sabrosa única; {{ingredient:savoury_palatant_powder}} lo combina con hidrolizados de proteína.",
}

PLAIN["savoury_palatant_powder"] = {
    "whatIsIt": "Un polvo de sabor sabroso.",
    "whyUseIt": "• Aporta un sabor sabroso y cárnico.\n• Suelta sabor rápido\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El extracto de levadura es la base sabrosa simple.",
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado de arenque y bacaladilla del mar del Norte secada a baja temperatura. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta a un mix base proteína animal concentrada (70 por ciento) de alto valor nutritivo.",
    "primaryFunctions[1]": "Da al cebo un sabor y un olor sabrosos a pescado que los peces aprenden con facilidad a asociar con alimento.",
    "primaryFunctions[2]": "Da cuerpo a la masa como harina fina y en su mayor parte insoluble.",
    "mechanisms[0].summary": "Alrededor de un 70 por ciento de proteína y un 10 por ciento de aceite de pescado; casi todo el resto son minerales del hueso. La proteína se coció y secó en la fabricación, así que es en gran parte insoluble y aporta volumen y nutrición en lugar de disolverse.",
    "mechanisms[1].summary": "Los aminoácidos libres, los nucleótidos, la betaína y los péptidos pequeños que quedan del pescado crudo salen del cebo despacio; las mezclas de estos compuestos son lo que estimula la alimentación de los peces.",
    "mechanisms[2].summary": "El secado a baja temperatura limita el daño por calor y la oxidación de la proteína, por lo que es más digestible que en las calidades estándar secadas al vapor.",
    "practicalUses.summary": "Se usa del 5 al 40 por ciento de la mezcla seca como núcleo marino de una base de harina de pescado, normalmente junto a proteínas lácteas, pasta para pájaros o sémola, que dan estructura a la masa y facilitan el rodado.",
    "doughEffects.summary": "Una harina fina que absorbe una cantidad moderada de líquido y liga solo moderadamente, así que son los huevos y los aglutinantes los que mantienen la masa unida; en proporciones altas da una masa corta y algo granulosa.",
    "cookingEffects.summary": "Apenas cuaja por sí misma con el calor: el huevo cuaja alrededor de las partículas. En la cocción se desprende un fuerte olor a pescado y parte de la fracción soluble pasa al agua.",
    "finishedBaitEffects.summary": "Cebos densos y firmes con una exudación marina sabrosa y duradera que aumenta a medida que el cebo está en remojo.",
    "limitations[0]": "El aceite de pescado se oxida en contacto con el aire: consérvela en fresco y bien cerrada y deseche la que huela a rancio.",
    "limitations[1]": "Las partidas varían en frescura, proteína y aceite: deciden el análisis del proveedor y el olor, no el nombre.",
    "limitations[2]": "Liga solo moderadamente; las mezclas con mucha harina de pescado necesitan huevo, proteína láctea o un aglutinante para rodarse y aguantar.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} es una calidad noruega concreta con una digestibilidad declarada; la harina de pescado escandinava es la misma familia de harinas de baja temperatura sin esa calidad.",
}

PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Harina de pescado de baja temperatura de arenque y bacaladilla del mar del Norte. Alrededor de un 70 por ciento de proteína y un 10 por ciento de grasa.",
    "whyUseIt": "• Mucha proteína de buena calidad\n• Olor y sabor sabrosos a pescado\n• Cuerpo para la masa",
    "inTheDough": "Absorbe bastante líquido y liga solo moderadamente; los huevos y los aglutinantes la mantienen unida.",
    "duringCooking": "Por sí sola cuaja poco; el huevo cuaja a su alrededor. Cuente con un fuerte olor a pescado en la olla.",
    "finishedBait": "Cebos firmes que sueltan sabor a pescado durante mucho tiempo.",
    "watchOut": "• Consérvela en fresco y bien cerrada: la harina rancia estropea los cebos\n• La calidad varía: compruebe el olor y las cifras del proveedor\n• Necesita huevo o aglutinantes para mantenerse unida",
    "comparedWith[0].text": "La LT94 es una calidad concreta del mismo tipo secado con suavidad.",
}

TECHNICAL["scopex_flavour"] = {
    "identity.shortDefinition": "Aroma Scopex: un aroma concentrado para cebos de butterscotch y nata, uno de los aromas para carpa más usados.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Un clásico con nata y un edulcorante.",
    "doughEffects.summary": "Su aroma de butterscotch va en una base de glicol o de alcohol; los pocos mililitros por kilo desaparecen en los huevos y dejan la masa igual, aunque el olor llena enseguida toda la mesa de trabajo.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El Scopex en polvo va en la mezcla seca; {{ingredient:scopex_flavour}}, en los huevos.",
}

PLAIN["scopex_flavour"] = {
    "whatIsIt": "Un aroma para cebos de butterscotch y nata, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Unos ml en los huevos; la masa no cambia, el olor es intenso.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las recetas varían entre fabricantes",
    "comparedWith[0].text": "El polvo va en la mezcla seca.",
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex en polvo: aroma Scopex de butterscotch y nata en polvo, sobre un soporte.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El soporte se disuelve en el líquido de la masa y libera el aroma, que luego sale con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, mezclado con los polvos; el aroma va sobre un soporte de maltodextrina.",
    "doughEffects.summary": "Se mezcla con los polvos y se disuelve al añadir el líquido; no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El líquido va en los huevos; {{ingredient:scopex_powder}}, en la mezcla seca.",
}

PLAIN["scopex_powder"] = {
    "whatIsIt": "Aroma Scopex en polvo.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Mézclelo con los polvos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las recetas varían entre fabricantes",
    "comparedWith[0].text": "El líquido va a los huevos.",
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Aroma Scopex calamar: Scopex mezclado con calamar; un concentrado dulce y sabroso.",
    "primaryFunctions[0]": "Da al cebo un olor dulce, redondo y duradero.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas dulces y cremosas se basan en la vainillina, las lactonas, el diacetilo y los compuestos del caramelo, que son menos volátiles que los ésteres afrutados y aguantan mejor la cocción.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien tanto en bases de harina de pescado como de proteína láctea.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El Scopex solo es puramente dulce y cremoso; {{ingredient:scopex_squid_flavour}} añade una nota sabrosa de calamar.",
}

PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex mezclado con calamar, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor dulce, redondo y duradero\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Las recetas varían entre fabricantes",
    "comparedWith[0].text": "El Scopex normal solo es dulce.",
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Aceite de salmón escocés: aceite de salmón de piscifactoría escocés; un aroma a salmón fresco y limpio.",
    "primaryFunctions[0]": "Aporta un aroma a salmón fresco y limpio y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvelo bien cerrado, en fresco y a oscuras, y úselo antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "Un origen de calidad superior: el precio es más alto.",
    "comparisons[0].summary": "El mismo tipo de aceite; {{ingredient:scottish_salmon_oil}} designa un origen superior con un olor más limpio.",
}

PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Aceite de salmón escocés.",
    "whyUseIt": "• Aporta un aroma a salmón fresco y limpio\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvelo bien cerrado, en fresco y a oscuras\n• Use menos en agua fría\n• Cuesta más",
    "comparedWith[0].text": "El aceite de salmón normal es del mismo tipo.",
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Harina de algas: harina seca de algas variadas.",
    "primaryFunctions[0]": "Aporta oligoelementos y una nota marina y verde.",
    "primaryFunctions[1]": "Da una textura media y algo de cuerpo.",
    "mechanisms[0].summary": "El kelp lleva alginatos y oligoelementos como el yodo; el alginato se hincha con el agua y da algo de cuerpo, mientras que los minerales y las notas marinas saladas exudan despacio.",
    "practicalUses.summary": "Del 0,5 al 3 por ciento de la mezcla seca.",
    "doughEffects.summary": "Absorbe líquido y se hincha; la masa se afirma un poco.",
    "cookingEffects.summary": "El alginato retiene agua; poco más cambia.",
    "finishedBaitEffects.summary": "Una nota marina y mineral que exuda despacio.",
    "limitations[0]": "Muy rica en yodo: no pase de la dosis.",
    "limitations[1]": "Salada; cuéntela con las demás sales.",
    "comparisons[0].summary": "La harina de kelp es de una sola especie definida; {{ingredient:seaweed_meal}} varía según la mezcla de algas.",
}

PLAIN["seaweed_meal"] = {
    "whatIsIt": "Algas variadas secas.",
    "whyUseIt": "• Oligoelementos y una nota marina\n• Una textura media\n• Use un 0,5–3 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; la masa se afirma un poco.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Una exudación marina y mineral lenta.",
    "watchOut": "• Muy rica en yodo\n• Salada",
    "comparedWith[0].text": "La harina de kelp es de un alga definida.",
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Torta de sésamo de prensa; tostada, a fruto seco y rica en metionina. Tal como se suministra, alrededor de un 40 por ciento de proteína, un 10 por ciento de grasa y un 6 por ciento de fibra.",
    "primaryFunctions[0]": "Aporta un fondo tostado a fruto seco y proteína vegetal (40 por ciento).",
    "primaryFunctions[1]": "Abre la textura con su fibra.",
    "primaryFunctions[2]": "Aporta algo de aceite de semilla residual.",
    "mechanisms[0].summary": "El prensado elimina la mayor parte del aceite y deja proteína, fibra de la cáscara y algo de aceite en una torta gruesa; la fibra absorbe agua sin ligar.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en bases de semillas, de frutos secos y de pasta para pájaros.",
    "doughEffects.summary": "Absorbe una cantidad moderada de líquido y da una masa algo gruesa; liga poco.",
    "cookingEffects.summary": "Se afirma con el huevo; la fibra mantiene abierto el cebo.",
    "finishedBaitEffects.summary": "Cebos de textura abierta con una exudación tostada a fruto seco.",
    "limitations[0]": "Liga poco: necesita huevo o aglutinantes.",
    "limitations[1]": "El aceite residual envejece: consérvela en un lugar fresco y seco.",
    "comparisons[0].summary": "La {{ingredient:hemp_seed_meal}} es más fibrosa; la torta de sésamo lleva más metionina, que complementa las proteínas de legumbres.",
}

PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Torta de sésamo prensada; tostada y a fruto seco. Alrededor de un 40 por ciento de proteína.",
    "whyUseIt": "• Un fondo tostado a fruto seco y proteína vegetal\n• Abre la textura\n• Algo de aceite de semilla",
    "inTheDough": "Absorbe algo de líquido; la masa es algo gruesa y liga poco.",
    "duringCooking": "Se afirma con el huevo y sigue abierta.",
    "finishedBait": "Cebos abiertos con una exudación tostada a fruto seco.",
    "watchOut": "• Necesita huevo o aglutinantes\n• Consérvela en un lugar fresco y seco",
    "comparedWith[0].text": "La torta de cáñamo es más fibrosa; el sésamo complementa a la soja.",
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Concha en polvo: concha marina molida, sobre todo carbonato cálcico; densa y arenosa.",
    "primaryFunctions[0]": "Hace que los cebos de anzuelo se hundan y se queden en el fondo.",
    "primaryFunctions[1]": "Compensa la flotabilidad de los ingredientes para pop-ups.",
    "mechanisms[0].summary": "La concha molida es carbonato cálcico denso que aporta peso y una textura arenosa.",
    "practicalUses.summary": "Del 1 al 10 por ciento de la mezcla seca.",
    "doughEffects.summary": "Aporta peso y seca un poco la masa; no liga.",
    "cookingEffects.summary": "La cocción no le afecta.",
    "finishedBaitEffects.summary": "Cebos de anzuelo más pesados que se hunden más rápido y se asientan firmes en el fondo.",
    "limitations[0]": "Neutraliza los ácidos, lo que debilita los conservantes ácidos.",
    "limitations[1]": "Sin valor nutritivo; resérvela para cebos de anzuelo y dosis pequeñas.",
    "comparisons[0].summary": "El carbonato cálcico fino es liso; {{ingredient:shell_powder}} es arenosa.",
}

PLAIN["shell_powder"] = {
    "whatIsIt": "Conchas marinas molidas.",
    "whyUseIt": "• Hace que los cebos de anzuelo se hundan\n• Equilibra los cebos pop-up\n• Use un 1–10 % de la mezcla seca",
    "inTheDough": "Deja la masa más pesada y algo más seca.",
    "duringCooking": "La cocción no la cambia.",
    "finishedBait": "Cebos más pesados que se hunden y no se mueven.",
    "watchOut": "• Textura arenosa\n• Sin valor nutritivo",
    "comparedWith[0].text": "El carbonato cálcico fino es más liso.",
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Aminoácidos libres de origen marisquero, con glicina y alanina.",
    "primaryFunctions[0]": "Exuda aminoácidos libres que estimulan la alimentación, incluso en agua fría.",
    "primaryFunctions[1]": "Refuerza los remojos de cebos de anzuelo, los glugs y la pasta.",
    "primaryFunctions[2]": "Aporta un perfil de sabor dulce a marisco.",
    "mechanisms[0].summary": "Los aminoácidos libres como la alanina, la glicina, la prolina y el ácido glutámico son potentes estimulantes del gusto para la carpa; disueltos, salen del cebo de inmediato.",
    "mechanisms[1].summary": "Al ser moléculas pequeñas totalmente solubles, se difunden fuera del cebo más rápido que cualquier proteína.",
    "practicalUses.summary": "Se añade a razón de 2 a 30 ml por kg de mezcla seca, o en remojos a la dosis de la etiqueta.",
    "doughEffects.summary": "Una pequeña cantidad de líquido fluido; a estas dosis apenas cambia la masa.",
    "cookingEffects.summary": "Gran parte se pierde en el agua o se descompone en la cocción; añadir una parte después de cocer conserva más.",
    "finishedBaitEffects.summary": "Cebos con una exudación de aminoácidos rápida e intensa que se apaga en unas horas.",
    "limitations[0]": "La composición es del fabricante y rara vez se indica; dosifique según la etiqueta.",
    "limitations[1]": "Una sobredosis da un sabor áspero y poco natural.",
    "limitations[2]": "Los compuestos endulzados pueden fermentar una vez abiertos; consérvelos en fresco.",
    "comparisons[0].summary": "{{ingredient:fish_amino_compound}} es más sabroso; el perfil de marisco es más dulce por la glicina y la alanina.",
}

PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Aminoácidos libres de origen marisquero con glicina y alanina.",
    "whyUseIt": "• Exudación rápida de aminoácidos, también en agua fría\n• Para remojos, glugs y pasta\n• Un perfil dulce a marisco",
    "inTheDough": "A la pequeña dosis habitual apenas cambia la masa.",
    "duringCooking": "Gran parte se va en el agua de cocción; añada algo después de cocer.",
    "finishedBait": "Una exudación rápida e intensa que se apaga en unas horas.",
    "watchOut": "• Dosifique según la etiqueta\n• En exceso sabe áspero\n• Una vez abierto, consérvelo en fresco",
    "comparedWith[0].text": "El compuesto de pescado es más sabroso.",
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Extracto atomizado de la cocción de mejillón y gamba; un extracto de cocción, no un hidrolizado. Tal como se suministra, alrededor de un 50 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta un sabor inmediato a marisco que se disuelve fuera del cebo.",
    "primaryFunctions[1]": "Refuerza las bases de marisco y de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "La cocción extrae los compuestos solubles pequeños de la carne (aminoácidos libres, nucleótidos, betaína y sales) sin mucha proteína intacta, así que casi todo se disuelve.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, o disuelto en los líquidos para remojos y pasta.",
    "doughEffects.summary": "Se disuelve y deja la masa algo más blanda y pegajosa; apenas liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos con una exudación de sabor rápida e intensa que se apaga a medida que el extracto se lava.",
    "limitations[0]": "Capta humedad: guarde el envase cerrado y seco.",
    "limitations[1]": "En exceso ablanda el cebo y acorta su vida en el agua.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} se hace por digestión enzimática y lleva más péptidos; el extracto de cocción lleva sobre todo los compuestos de sabor pequeños.",
}

PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Un extracto atomizado de la cocción de mejillón y gamba.",
    "whyUseIt": "• Sabor a marisco al instante\n• Refuerza los cebos de marisco y de pescado",
    "inTheDough": "Se disuelve y deja la masa algo más blanda.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación de sabor rápida e intensa que se apaga.",
    "watchOut": "• Guarde el envase cerrado y seco\n• En exceso ablanda el cebo",
    "comparedWith[0].text": "El hidrolizado lleva más péptidos; el extracto, sobre todo compuestos de sabor.",
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Mezcla de aceites con marisco: aceite de pescado mezclado con aromas de extracto de crustáceo y de mejillón.",
    "primaryFunctions[0]": "Aporta un aroma a marisco y energía como grasa pura.",
    "primaryFunctions[1]": "Lleva los aromas liposolubles y sale como una fina película.",
    "mechanisms[0].summary": "El aceite recubre las partículas del polvo y compite con el agua por su superficie, así que la masa absorbe menos líquido, resulta más suave y lisa, y el cebo cuajado queda algo menos firme.",
    "mechanisms[1].summary": "Los aceites marinos son ricos en ácidos grasos omega-3 de cadena larga que siguen líquidos en agua fría; salen del cebo en gotitas y una fina película que llevan el aroma a pescado del aceite.",
    "mechanisms[2].summary": "Los numerosos dobles enlaces de los ácidos grasos omega-3 reaccionan con facilidad con el oxígeno, así que el aceite se enrancia con el aire, la luz y el calor; los antioxidantes lo frenan, pero no lo evitan.",
    "practicalUses.summary": "De 5 a 50 ml por kg de mezcla seca (del 0,5 al 5 por ciento), batido con los huevos; use menos en agua fría, cuando los peces comen menos y un cebo rico en grasa exuda más despacio.",
    "doughEffects.summary": "La masa queda más suave y lisa y necesita algo menos de líquido; en exceso la vuelve grasienta y difícil de rodar.",
    "cookingEffects.summary": "El aceite se queda en el cebo; un poco sube a la superficie del agua hirviendo.",
    "finishedBaitEffects.summary": "Los cebos sueltan aceite y aroma a pescado; quedan algo más blandos y ligeros que sin él.",
    "limitations[0]": "Se oxida: consérvela bien cerrada, en fresco y a oscuras, y úsela antes de su fecha.",
    "limitations[1]": "Cuenta como un 100 por ciento de grasa; las dosis altas frenan la disgregación y la exudación del cebo.",
    "limitations[2]": "La mezcla depende del producto.",
    "comparisons[0].summary": "El aceite de krill es un único aceite de crustáceo; {{ingredient:shellfish_oil_blend}} es aceite de pescado con notas de marisco añadidas.",
}

PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Aceite de pescado con aromas de marisco.",
    "whyUseIt": "• Aporta un aroma a marisco\n• Lleva los aromas oleosos\n• Use 5–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más suave y lisa. En exceso la vuelve grasienta.",
    "duringCooking": "Se queda en el cebo; un poco sale a flote.",
    "finishedBait": "Los cebos sueltan aceite y olor a pescado.",
    "watchOut": "• Consérvela bien cerrada, en fresco y a oscuras\n• Use menos en agua fría\n• Las mezclas varían",
    "comparedWith[0].text": "El aceite de krill es un único aceite de crustáceo.",
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Extracto líquido de cangrejo verde (Carcinus maenas), código de producto 7419. Tal como se suministra, alrededor de un 8 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a cangrejo al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "El caldo de la cocción o del prensado arrastra los compuestos solubles pequeños (aminoácidos libres, nucleótidos, betaína y sales) con poca proteína intacta.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} es el extracto genérico de gamba y cangrejo; este es el producto especificado de un fabricante.",
}

PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Un extracto líquido de cangrejo verde, de marca (producto 7419).",
    "whyUseIt": "• Sabor rápido a cangrejo en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "El extracto de crustáceos es la opción genérica.",
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Aroma de gamba: un aroma concentrado de gamba.",
    "primaryFunctions[0]": "Da al cebo un olor cárnico o marino.",
    "primaryFunctions[1]": "Marca el cebo para que los peces aprendan a reconocerlo.",
    "mechanisms[0].summary": "El aroma va en un soporte, normalmente propilenglicol o etanol, que se mezcla con los huevos y sale del cebo con la fracción soluble.",
    "mechanisms[1].summary": "Las notas sabrosas y de marisco combinan compuestos de azufre, pirazinas y notas de tipo amina; varios son muy potentes a bajas concentraciones.",
    "practicalUses.summary": "De 2 a 6 ml por kg de mezcla seca (del 0,2 al 0,6 por ciento), mezclado en los huevos antes de los polvos. Va bien en bases de harina de pescado y de marisco.",
    "doughEffects.summary": "Se mezcla con los huevos; a estas dosis no influye en el ligado.",
    "cookingEffects.summary": "Parte del aroma más volátil se va con el vapor; una cocción corta conserva más.",
    "finishedBaitEffects.summary": "El aroma sale de forma constante los primeros días y se apaga a medida que el cebo envejece.",
    "limitations[0]": "La potencia y la composición varían entre fabricantes; empiece con poco y siga la etiqueta.",
    "limitations[1]": "Una sobredosis da un olor áspero y químico que puede espantar a los peces.",
    "limitations[2]": "Un aroma solo aporta olor y sabor: ningún valor nutritivo.",
    "comparisons[0].summary": "El de cangrejo es más dulce; {{ingredient:shrimp_flavour}} es más salino.",
}

PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Un aroma de gamba, en concentrado líquido.",
    "whyUseIt": "• Da al cebo un olor cárnico o marino\n• Los peces pueden aprender a reconocerlo\n• Use 2–6 ml por kg de mezcla seca",
    "inTheDough": "Mézclelo en los huevos; no cambia la masa.",
    "duringCooking": "Parte del olor se va al hervir; una cocción corta conserva más.",
    "finishedBait": "Huele más los primeros días y luego se apaga.",
    "watchOut": "• Los fabricantes varían: empiece con poco\n• En exceso huele áspero\n• Fuerte olor marino",
    "comparedWith[0].text": "El de cangrejo es más dulce.",
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizado líquido de proteína de gamba para remojos, dips y pasta. Tal como se suministra, alrededor de un 10 por ciento de proteína.",
    "primaryFunctions[0]": "Lleva un sabor soluble a gamba al cebo, del que sale rápido.",
    "primaryFunctions[1]": "Sirve para remojar cebos de anzuelo y refuerza pastas, stick mixes y engodo.",
    "primaryFunctions[2]": "Sustituye parte del líquido de la masa a la vez que aporta atracción.",
    "mechanisms[0].summary": "Las enzimas rompen la proteína en péptidos y aminoácidos libres que ya están disueltos, así que salen del cebo con el agua por difusión.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se añade a razón de 10 a 50 ml por kg de mezcla seca, contado como parte de los ingredientes húmedos, o se usa puro o diluido como remojo para cebos de anzuelo.",
    "doughEffects.summary": "Cuenta como líquido: reduzca en la misma medida los huevos u otros líquidos, o la masa queda pegajosa y blanda.",
    "cookingEffects.summary": "Gran parte se pierde en el agua durante la cocción; añadir una parte después de cocer, como remojo o glug, conserva más atracción.",
    "finishedBaitEffects.summary": "Cebos con una exudación intensa inmediata que se apaga en unas horas; los cebos en remojo son los que más llevan.",
    "limitations[0]": "En exceso ablanda la masa y puede impedir que los cebos cuajen bien.",
    "limitations[1]": "Una vez abierto puede estropearse: guarde el envase cerrado y en fresco y agítelo antes de usar.",
    "limitations[2]": "La potencia varía entre productos; siga la etiqueta.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} es la forma seca para la mezcla seca.",
}

PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Un hidrolizado líquido de gamba.",
    "whyUseIt": "• Sabor rápido a gamba en el agua\n• Para remojos, glugs y pasta\n• Aporta atracción como parte del líquido",
    "inTheDough": "Cuenta como líquido: use menos huevo u otro líquido, o la masa se vuelve pegajosa.",
    "duringCooking": "Gran parte se va en el agua de cocción. Añada algo después de cocer, como remojo.",
    "finishedBait": "Una exudación intensa desde el primer momento que se apaga en unas horas.",
    "watchOut": "• En exceso impide que el cebo cuaje\n• Guarde el envase cerrado y en fresco; agítelo antes de usar\n• Los productos varían: siga la etiqueta",
    "comparedWith[0].text": "La versión en polvo va en la mezcla seca.",
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizado de proteína de gamba atomizado; un atrayente de crustáceo soluble. Tal como se suministra, alrededor de un 60 por ciento de proteína y un 4 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a crustáceo rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} aporta caparazón, textura y una exudación lenta; el hidrolizado solo aporta el sabor soluble, rápido.",
}

PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Proteína de gamba atomizada y descompuesta por enzimas. Alrededor de un 60 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a crustáceo rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "La harina de gamba aporta textura y una exudación lenta; esto es solo sabor rápido.",
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Cabezas y caparazones de gamba secos y molidos; un atrayente de crustáceo con color natural. Tal como se suministra, alrededor de un 45 por ciento de proteína, un 5 por ciento de grasa y un 9 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (45 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "La {{ingredient:shrimp_powder}} se hace con gambas enteras molidas finas, con más proteína y menos caparazón que la harina de cabezas y caparazones.",
}

PLAIN["shrimp_meal"] = {
    "whatIsIt": "Cabezas y caparazones de gamba secos y molidos. Alrededor de un 45 por ciento de proteína, con mucho caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La gamba en polvo tiene más carne y menos caparazón, y se mezcla de forma más lisa.",
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Gambas enteras secas molidas finas, con menos caparazón que la harina de gamba. Tal como se suministra, alrededor de un 55 por ciento de proteína, un 5 por ciento de grasa y un 6 por ciento de fibra, sobre todo quitina.",
    "primaryFunctions[0]": "Aporta un sabor y un olor naturales de crustáceo que la carpa reconoce de su alimento.",
    "primaryFunctions[1]": "Da a los cebos una textura más gruesa y crujiente y un color natural marrón rojizo.",
    "primaryFunctions[2]": "Aporta una cantidad moderada de proteína (55 por ciento).",
    "mechanisms[0].summary": "El caparazón es quitina unida a carbonato cálcico, así que buena parte de la harina es ceniza y fibra en lugar de proteína; la parte de carne lleva la proteína y el color carotenoide.",
    "mechanisms[1].summary": "Los aminoácidos libres como la glicina, la alanina y la taurina, junto con la betaína y los nucleótidos, salen despacio de las partículas de carne y caparazón.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca en bases de marisco y de harina de pescado, o en pastas y stick mixes donde su textura es bienvenida.",
    "doughEffects.summary": "Las partículas de caparazón absorben poco líquido y no ligan, así que la masa resulta gruesa y corta; las calidades finas se ruedan mejor que las gruesas.",
    "cookingEffects.summary": "El caparazón no cambia en la cocción; el color se oscurece un poco y el olor a crustáceo se intensifica.",
    "finishedBaitEffects.summary": "Cebos crujientes y moteados con una exudación natural de crustáceo; el caparazón hace que a los peces pequeños les cueste más romperlos y que se digieran más despacio.",
    "limitations[0]": "La mucha ceniza y quitina reducen la proteína digestible; manténgala como una parte menor de la mezcla.",
    "limitations[1]": "Las partículas gruesas pueden dificultar el rodado y agrietar la piel.",
    "limitations[2]": "La calidad varía con la proporción de caparazón y la frescura de la captura.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} de cabezas y caparazones es más gruesa, con más caparazón y más barata; el polvo se mezcla de forma más lisa en las pastas y las masas para cebos de anzuelo.",
}

PLAIN["shrimp_powder"] = {
    "whatIsIt": "Gambas secas molidas finas, con menos caparazón que la harina de gamba. Alrededor de un 55 por ciento de proteína, con algo de caparazón.",
    "whyUseIt": "• Sabor y olor naturales de marisco\n• Textura crujiente y color natural\n• Algo de proteína",
    "inTheDough": "Absorbe poco líquido y no liga, así que la masa resulta gruesa. Las calidades finas se ruedan mejor.",
    "duringCooking": "El caparazón no cambia; el color se oscurece y el olor se intensifica.",
    "finishedBait": "Cebos crujientes y moteados que sueltan sabor a marisco.",
    "watchOut": "• Mucho caparazón: úsela en poca proporción\n• Los trozos gruesos pueden agrietar el cebo\n• La calidad depende de cuánto caparazón lleve",
    "comparedWith[0].text": "La harina de gamba es más gruesa y más barata; el polvo se mezcla de forma más lisa.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Harina de crisálida de gusano de seda: crisálidas de gusano de seda desgrasadas, con alrededor de un 70 por ciento de proteína y un 4 por ciento de grasa; penetrante y sabrosa.",
    "primaryFunctions[0]": "Aporta proteína de insecto penetrante con una nota sabrosa y terrosa.",
    "primaryFunctions[1]": "Ofrece una señal de alimento natural de invertebrado.",
    "mechanisms[0].summary": "La harina de insecto es proteína, grasa y algo de quitina de la cutícula; es insoluble y actúa como proteína de volumen sabrosa.",
    "practicalUses.summary": "Del 3 al 15 por ciento de la mezcla seca; tal como se suministra, alrededor de un 70 por ciento de proteína y un 4 por ciento de grasa.",
    "doughEffects.summary": "Absorbe bien el líquido.",
    "cookingEffects.summary": "Cambia poco durante la cocción.",
    "finishedBaitEffects.summary": "Cebos sabrosos con un olor fuerte y penetrante.",
    "limitations[0]": "Un olor muy fuerte.",
    "limitations[1]": "Guarde el envase cerrado y en fresco: la grasa y el olor terroso cambian con el tiempo.",
    "comparisons[0].summary": "La harina de mosca soldado negra es más suave y más grasa; {{ingredient:silkworm_pupae_meal}} es más magra y más penetrante.",
}

PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Crisálidas de gusano de seda molidas y desgrasadas.",
    "whyUseIt": "• Proteína de insecto penetrante\n• Una señal de alimento natural\n• Use un 3–15 % de la mezcla seca",
    "inTheDough": "Absorbe líquido; poco más cambia.",
    "duringCooking": "Cambia poco durante la cocción.",
    "finishedBait": "Cebos sabrosos con una nota terrosa.",
    "watchOut": "• Olor fuerte\n• Guarde el envase cerrado y en fresco",
    "comparedWith[0].text": "La harina de mosca soldado negra es más suave.",
}

TECHNICAL["skimmed_milk_powder"] = {
    "identity.shortDefinition": "Leche desnatada atomizada; dulce por la lactosa, con un 35 por ciento de proteína y casi sin grasa. Tal como se suministra, alrededor de un 35 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta un sabor cremoso y dulce de lactosa que exuda bien.",
    "primaryFunctions[1]": "Aporta sólidos lácteos solubles con poca grasa.",
    "primaryFunctions[2]": "Se dora y carameliza un poco en la cocción, con una nota de leche cocida.",
    "mechanisms[0].summary": "Sobre todo lactosa, con un 35 por ciento de proteína láctea y un 1 por ciento de grasa láctea; la lactosa y las proteínas del suero se disuelven y exudan.",
    "mechanisms[1].summary": "La lactosa reacciona con la proteína láctea al calentarse y da el color dorado y notas de caramelo.",
    "practicalUses.summary": "Se usa del 5 al 20 por ciento de la mezcla seca en cebos dulces, cremosos y afrutados.",
    "doughEffects.summary": "Se disuelve en parte y deja la masa más blanda y lisa; como mucho liga moderadamente.",
    "cookingEffects.summary": "Se dora un poco y ablanda el cuajado; las cocciones largas oscurecen el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos con una exudación dulce y cremosa.",
    "limitations[0]": "La lactosa capta humedad: consérvela bien cerrada.",
    "limitations[1]": "En proporciones altas ablanda el cebo y acorta su duración en el agua.",
    "comparisons[0].summary": "La {{ingredient:milk_powder}} lleva grasa láctea y es más cremosa; la leche desnatada en polvo se conserva más tiempo y liga algo mejor.",
}

PLAIN["skimmed_milk_powder"] = {
    "whatIsIt": "Leche desnatada atomizada; dulce y casi sin grasa. Alrededor de un 35 por ciento de proteína y un 1 por ciento de grasa.",
    "whyUseIt": "• Sabor cremoso y dulce que exuda bien\n• Sólidos lácteos con poca grasa\n• Una nota de leche cocida",
    "inTheDough": "Deja la masa más blanda y lisa.",
    "duringCooking": "Se dora un poco y ablanda el cuajado.",
    "finishedBait": "Cebos más blandos con una exudación dulce y cremosa.",
    "watchOut": "• Consérvela bien cerrada: capta humedad\n• En exceso da cebos blandos",
    "comparedWith[0].text": "La leche entera en polvo es más cremosa; la desnatada se conserva más tiempo.",
}

TECHNICAL["smoked_baconstim"] = {
    "identity.shortDefinition": "Smoked Baconstim: un estimulante del gusto en polvo de marca, con sabor a bacon ahumado.",
    "primaryFunctions[0]": "Aporta un sabor ahumado y cárnico.",
    "primaryFunctions[1]": "Aporta un sabor soluble que sale rápido.",
    "mechanisms[0].summary": "Sus compuestos solubles de sabor se disuelven y salen rápido del cebo; los compuestos aromáticos de humo y de carne exudan con el soporte soluble.",
    "practicalUses.summary": "Del 0,5 al 2 por ciento de la mezcla seca, según la etiqueta.",
    "doughEffects.summary": "Se disuelve en los líquidos; no influye en el ligado.",
    "cookingEffects.summary": "En gran parte estable en la cocción; una parte pasa al agua.",
    "finishedBaitEffects.summary": "Una liberación rápida de sabor en las primeras horas.",
    "limitations[0]": "La receta la fija el fabricante; el efecto y la potencia no se pueden comprobar por la etiqueta.",
    "limitations[1]": "Higroscópico; consérvelo bien cerrado y seco.",
    "comparisons[0].summary": "El aroma de carne es un concentrado líquido; {{ingredient:smoked_baconstim}} es un polvo con un toque ahumado.",
}

PLAIN["smoked_baconstim"] = {
    "whatIsIt": "Un polvo de sabor a bacon ahumado.",
    "whyUseIt": "• Aporta un sabor ahumado y cárnico.\n• Suelta sabor rápido\n• Use un 0,5–2 % de la mezcla seca",
    "inTheDough": "Se disuelve; no cambia la masa.",
    "duringCooking": "Resiste casi por completo la cocción.",
    "finishedBait": "Liberación rápida de sabor.",
    "watchOut": "• Receta del fabricante: la potencia varía\n• Consérvelo bien cerrado",
    "comparedWith[0].text": "El aroma de carne es líquido; esto es un polvo ahumado.",
}

TECHNICAL["sodium_alginate"] = {
    "identity.shortDefinition": "Alginato sódico: una goma de algas pardas que espesa y forma geles firmes con calcio.",
    "primaryFunctions[0]": "Liga y espesa mucho a una dosis muy pequeña.",
    "primaryFunctions[1]": "Mantiene unidas las pastas blandas y las masas húmedas.",
    "primaryFunctions[2]": "Un gel cuajado con calcio no se funde en la cocción.",
    "mechanisms[0].summary": "El alginato se disuelve en agua fría y gelifica al instante allí donde encuentra iones de calcio; el gel no se funde al calentarse.",
    "practicalUses.summary": "Se usa del 0,2 al 1,5 por ciento de la mezcla seca, repartido entre los polvos secos antes de añadir ningún líquido.",
    "doughEffects.summary": "El alginato espesa la masa en frío y cuaja en un gel firme allí donde encuentra calcio, por ejemplo de la concha en polvo o de una sal cálcica, pero no con el calor.",
    "cookingEffects.summary": "Un gel cuajado con calcio no se funde en la cocción.",
    "finishedBaitEffects.summary": "Cebos que mantienen bien la forma, con una liberación algo más lenta.",
    "limitations[0]": "Un poco cunde mucho: una sobredosis deja la masa viscosa y el cebo gomoso.",
    "limitations[1]": "Forma grumos si toca el líquido antes de estar repartido en la mezcla seca.",
    "comparisons[0].summary": "El {{ingredient:carrageenan}} necesita calentarse y enfriarse para gelificar; el alginato gelifica en frío con calcio y sigue cuajado en caliente.",
}

PLAIN["sodium_alginate"] = {
    "whatIsIt": "Una goma de algas pardas que gelifica con calcio.",
    "whyUseIt": "• Liga mucho en cantidades mínimas\n• Mantiene unidas las pastas blandas\n• Su gel de calcio aguanta la cocción",
    "inTheDough": "Espesa la masa; solo cuaja donde encuentra calcio.",
    "duringCooking": "Su gel de calcio aguanta la cocción.",
    "finishedBait": "Cebos que conservan la forma; la liberación es algo más lenta.",
    "watchOut": "• Basta una pizca: en exceso se vuelve viscoso\n• Forma grumos si toca primero el líquido",
    "comparedWith[0].text": "El carragenano necesita calor para gelificar; el alginato cuaja en frío con calcio.",
}

TECHNICAL["sodium_benzoate"] = {
    "identity.shortDefinition": "Benzoato sódico (E211): la sal sódica del ácido benzoico, un conservante que actúa en productos ácidos.",
    "primaryFunctions[0]": "Frena levaduras, mohos y algunas bacterias en los cebos de larga conservación acidificados.",
    "primaryFunctions[1]": "Protege los líquidos y remojos ácidos.",
    "mechanisms[0].summary": "Solo el ácido benzoico no disociado (pKa de alrededor de 4,2) entra en las células microbianas y las altera, así que el conservante es eficaz por debajo de un pH de alrededor de 4,5 y casi inactivo en un cebo neutro.",
    "practicalUses.summary": "Del 0,1 al 0,3 por ciento de la mezcla seca, solo donde el cebo o el remojo se acidifica, por ejemplo con {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Se disuelve con facilidad; no influye en el manejo.",
    "cookingEffects.summary": "Estable al calor durante la cocción.",
    "finishedBaitEffects.summary": "Los cebos y remojos acidificados resisten más tiempo la fermentación por levaduras y el moho.",
    "limitations[0]": "Poco efecto en un cebo normal a base de huevo, cuyo pH es casi neutro.",
    "limitations[1]": "Combinarlo con ácido ascórbico en líquidos ácidos puede formar trazas de benceno; evite esa combinación.",
    "limitations[2]": "Sabe áspero si se sobredosifica.",
    "comparisons[0].summary": "El sorbato potásico sigue actuando en un cebo ligeramente ácido hasta un pH de alrededor de 6; {{ingredient:sodium_benzoate}} necesita un cebo claramente agrio.",
}

PLAIN["sodium_benzoate"] = {
    "whatIsIt": "Un conservante alimentario que solo actúa en productos agrios.",
    "whyUseIt": "• Frena levaduras y moho en cebos y remojos ácidos\n• Use un 0,1–0,3 % de la mezcla seca",
    "inTheDough": "Se disuelve y no cambia la masa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los cebos y remojos agrios se conservan más tiempo.",
    "watchOut": "• Hace poco en un cebo normal, no agrio\n• No lo combine con vitamina C en líquidos\n• Sabe áspero si se sobredosifica",
    "comparedWith[0].text": "El sorbato potásico también actúa en cebos menos agrios.",
}

TECHNICAL["sodium_caseinate"] = {
    "identity.shortDefinition": "Caseinato sódico: caseína neutralizada con hidróxido sódico y secada; se disuelve en agua y emulsiona las grasas. Tal como se suministra, alrededor de un 90 por ciento de proteína y un 1,5 por ciento de grasa.",
    "primaryFunctions[0]": "Liga mucho la masa y afirma la piel de los cebos cocidos.",
    "primaryFunctions[1]": "Emulsiona los aceites y los atrayentes líquidos en la masa.",
    "primaryFunctions[2]": "Aporta proteína láctea soluble que exuda una nota cremosa.",
    "mechanisms[0].summary": "Al neutralizar la caseína con sodio se vuelve soluble en agua; disuelta en los huevos forma una fase pegajosa y viscosa que une las partículas y cuaja firme al calentarse con el huevo.",
    "mechanisms[1].summary": "Las proteínas del caseinato se sitúan en la interfase entre aceite y agua y mantienen separadas las gotitas de aceite, de modo que los aceites se reparten por igual en lugar de sudar.",
    "practicalUses.summary": "Se usa del 3 al 20 por ciento de la mezcla seca como aglutinante y emulsionante en mezclas de proteína láctea y de harina de pescado.",
    "doughEffects.summary": "Se disuelve rápido y deja la masa pegajosa y elástica; un poco cunde mucho, y en exceso da una masa gomosa difícil de rodar.",
    "cookingEffects.summary": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBaitEffects.summary": "Cebos firmes de piel lisa que liberan de forma constante una nota cremosa a leche.",
    "limitations[0]": "En exceso deja la masa gomosa y los cebos correosos.",
    "limitations[1]": "Forma grumos si se añade al líquido de una vez; mézclelo primero con los polvos secos.",
    "comparisons[0].summary": "El {{ingredient:calcium_caseinate}} se dispersa más que disolverse y cuaja más firme; el caseinato sódico es el más soluble, el más pegajoso y el que mejor emulsiona de los dos.",
}

PLAIN["sodium_caseinate"] = {
    "whatIsIt": "Caseína vuelta soluble con sodio; liga y emulsiona. Alrededor de un 90 por ciento de proteína.",
    "whyUseIt": "• Liga mucho la masa\n• Integra los aceites en la masa\n• Aporta una exudación cremosa a leche",
    "inTheDough": "Se disuelve rápido y deja la masa pegajosa y elástica. Un poco cunde mucho.",
    "duringCooking": "Cuaja firme con el huevo y da una piel lisa y resistente.",
    "finishedBait": "Cebos firmes de piel lisa con una exudación cremosa constante.",
    "watchOut": "• En exceso deja la masa gomosa\n• Mézclelo primero con los polvos secos para evitar grumos",
    "comparedWith[0].text": "El caseinato cálcico cuaja más firme; el sódico es más pegajoso e integra mejor el aceite.",
}

TECHNICAL["soluble_fishmeal"] = {
    "identity.shortDefinition": "Harina de pescado enriquecida con solubles de pescado condensados; soluble y de exudación rápida. Tal como se suministra, alrededor de un 70 por ciento de proteína y un 9 por ciento de grasa.",
    "primaryFunctions[0]": "Combina la proteína de la harina de pescado con una fracción soluble que exuda rápido del cebo.",
    "primaryFunctions[1]": "Se digiere más fácilmente que la harina de pescado estándar, porque parte de la proteína ya está descompuesta.",
    "primaryFunctions[2]": "Refuerza la atracción de las bases de harina de pescado en una proporción pequeña.",
    "mechanisms[0].summary": "Los solubles son la fase acuosa que se prensa del pescado cocido, rica en péptidos, aminoácidos libres y nucleótidos; al devolverlos a la harina, buena parte de ella se vuelve soluble.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca, en sustitución de parte de una harina de pescado estándar cuando se busca una exudación más rápida e intensa, sobre todo en agua fría.",
    "doughEffects.summary": "Absorbe líquido y deja la masa claramente más blanda y pegajosa que la misma cantidad de harina de pescado; liga solo moderadamente.",
    "cookingEffects.summary": "La parte insoluble cuaja con el huevo como la harina de pescado; la parte soluble no cuaja y una parte pasa al agua hirviendo.",
    "finishedBaitEffects.summary": "Cebos que exudan pronto un fuerte sabor a pescado y mantienen una exudación más lenta de la parte de harina; se deshacen algo más rápido que los cebos de harina de pescado normal.",
    "limitations[0]": "En exceso ablanda el cebo y acorta su duración en el agua.",
    "limitations[1]": "Capta humedad y lleva aceite de pescado: guarde el envase cerrado, en fresco y seco.",
    "limitations[2]": "Los productos con nombres parecidos difieren en cuánto está descompuesta la proteína; manda la cifra de solubilidad del proveedor.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} son los solubles solos, sin la parte de harina; son más solubles y dan menos cuerpo.",
}

PLAIN["soluble_fishmeal"] = {
    "whatIsIt": "Harina de pescado enriquecida con solubles de pescado secos. Alrededor de un 70 por ciento de proteína.",
    "whyUseIt": "• Proteína de harina de pescado más una parte de exudación rápida\n• Se digiere más fácilmente que la harina de pescado normal\n• Refuerza los cebos de harina de pescado en pequeñas cantidades",
    "inTheDough": "Deja la masa más blanda y pegajosa que la harina de pescado normal.",
    "duringCooking": "La parte de harina cuaja con el huevo; la parte soluble se va en parte en el agua.",
    "finishedBait": "Primero una exudación fuerte a pescado, luego otra más lenta; se deshace algo más rápido.",
    "watchOut": "• En exceso da cebos blandos\n• Guarde el envase cerrado, en fresco y seco\n• Los productos varían: mire la etiqueta",
    "comparedWith[0].text": "Los solubles de pescado en polvo son solo la parte soluble.",
}

TECHNICAL["soluble_marine_protein"] = {
    "identity.shortDefinition": "Fracción de proteína de pescado soluble en agua que se disuelve y exuda rápido, incluso en agua fría. Tal como se suministra, alrededor de un 78 por ciento de proteína y un 3 por ciento de grasa.",
    "primaryFunctions[0]": "Libera un sabor a pescado rápido e intenso a medida que los péptidos solubles y los aminoácidos libres salen del cebo.",
    "primaryFunctions[1]": "Aporta proteína ya descompuesta y, por tanto, muy fácil de digerir.",
    "primaryFunctions[2]": "Aumenta la atracción en agua fría, donde las proteínas intactas liberan poco.",
    "mechanisms[0].summary": "Las enzimas han cortado la proteína en péptidos pequeños y aminoácidos libres que se disuelven al instante en el agua, así que salen rápido del cebo y se extienden como un rastro de sabor.",
    "mechanisms[1].summary": "Los receptores del gusto de la carpa responden con fuerza a aminoácidos libres como la alanina, la glicina y la prolina y a sus mezclas con betaína y nucleótidos, que es justo lo que llevan estas fracciones solubles.",
    "practicalUses.summary": "Se usa del 2 al 15 por ciento de la mezcla seca como parte atrayente soluble de una base, o disuelto en los líquidos para glugs y envolturas de pasta.",
    "doughEffects.summary": "Se disuelve en los huevos y el líquido y deja la masa más blanda y pegajosa; liga muy poco, así que reduzca algo el líquido y mantenga las proteínas estructurales.",
    "cookingEffects.summary": "Los péptidos solubles no cuajan en la cocción y una parte pasa al agua; las cocciones cortas o al vapor conservan más en el cebo.",
    "finishedBaitEffects.summary": "Cebos más blandos que exudan rápido e intensamente las primeras horas y luego se apagan; se deshacen antes que los cebos hechos con harinas enteras.",
    "limitations[0]": "En proporciones altas los cebos quedan blandos, pegajosos y duran poco en el agua.",
    "limitations[1]": "Capta humedad del aire: guarde el envase cerrado y seco o se apelmaza.",
    "limitations[2]": "Las calidades muy hidrolizadas saben amargas a dosis altas; no salga del intervalo del proveedor.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} funciona igual; las dos son proteínas de pescado solubles, y el tamaño de péptido y la cifra de proteína del proveedor las distinguen.",
}

PLAIN["soluble_marine_protein"] = {
    "whatIsIt": "La parte de proteína de pescado soluble en agua, secada. Alrededor de un 78 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Sabor a pescado rápido e intenso en el agua\n• Fácil de digerir\n• Funciona en agua fría",
    "inTheDough": "Se disuelve y deja la masa más blanda y pegajosa. Use algo menos de líquido.",
    "duringCooking": "No cuaja, y una parte se va en el agua de cocción. Las cocciones cortas conservan más.",
    "finishedBait": "Cebos que al principio exudan rápido e intensamente y se deshacen antes.",
    "watchOut": "• En exceso da cebos blandos y de poca duración\n• Guarde el envase cerrado: capta humedad\n• Puede saber amargo en grandes cantidades",
    "comparedWith[0].text": "El hidrolizado de pescado en polvo funciona igual.",
}

TECHNICAL["soluble_yeast_extract"] = {
    "identity.shortDefinition": "Extracto de levadura soluble: un extracto de levadura en polvo totalmente soluble con alrededor de un 62 por ciento de proteína.",
    "primaryFunctions[0]": "Aporta una atracción de levadura intensa y sabrosa que funciona todo el año.",
    "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
    "mechanisms[0].summary": "El extracto de levadura es el interior soluble de las células de levadura: péptidos, aminoácidos libres (sobre todo glutamato) y nucleótidos, que se disuelven casi por completo y dan una exudación sabrosa e intensa.",
    "practicalUses.summary": "Del 1 al 5 por ciento de la mezcla seca; tal como se suministra, alrededor de un 62 por ciento de proteína y un 0,3 por ciento de grasa.",
    "doughEffects.summary": "Se disuelve y deja la masa pegajosa.",
    "cookingEffects.summary": "Una parte pasa al agua de cocción.",
    "finishedBaitEffects.summary": "Exudación sabrosa e intensa, sobre todo justo después del lance.",
    "limitations[0]": "Higroscópico: consérvelo bien cerrado o se convierte en un bloque duro.",
    "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
    "comparisons[0].summary": "Prácticamente el mismo producto; {{ingredient:soluble_yeast_extract}} figura como totalmente soluble.",
}

PLAIN["soluble_yeast_extract"] = {
    "whatIsIt": "Un extracto de levadura totalmente soluble.",
    "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n• Use un 1–5 % de la mezcla seca",
    "inTheDough": "Se disuelve; la masa queda pegajosa.",
    "duringCooking": "Una parte se lava en la cocción.",
    "finishedBait": "Exudación sabrosa e intensa.",
    "watchOut": "• Manténgalo cerrado: se apelmaza\n• No todo su nitrógeno es proteína",
    "comparedWith[0].text": "El extracto de levadura en polvo es casi lo mismo.",
}

TECHNICAL["sorbitol"] = {
    "identity.shortDefinition": "Solución de sorbitol: alrededor de un 70 por ciento de sorbitol (un poliol) en agua; ligeramente dulce, espesa y de alrededor de 1,29 g/ml.",
    "primaryFunctions[0]": "Mantiene los cebos blandos y húmedos como humectante.",
    "primaryFunctions[1]": "Aporta un dulzor suave y limpio sin dorar.",
    "mechanisms[0].summary": "Los numerosos grupos hidroxilo del sorbitol fijan el agua y bajan la actividad de agua, pero la solución ya lleva alrededor de un 30 por ciento de agua, así que por gramo hace menos que la glicerina pura.",
    "practicalUses.summary": "Se cuenta con los ingredientes húmedos, del 1 al 5 por ciento de la mezcla seca (de 10 a 50 ml por kg); se usa en pastas blandas para cebos de anzuelo y como compañera de la glicerina o el propilenglicol.",
    "doughEffects.summary": "Ablanda la masa y la deja algo pegajosa; prevea un poco más de mezcla seca.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición; como poliol no carameliza ni dora la piel.",
    "finishedBaitEffects.summary": "Los cebos siguen flexibles, con un ligero dulzor.",
    "limitations[0]": "El agua que lleva se suma al líquido total de la masa.",
    "limitations[1]": "Baja la actividad de agua menos que la glicerina: no es un conservante por sí sola.",
    "comparisons[0].summary": "La glicerina es el humectante más potente por gramo; {{ingredient:sorbitol}} retiene menos agua y da un dulzor más suave.",
}

PLAIN["sorbitol"] = {
    "whatIsIt": "Un jarabe dulce de sorbitol, un poliol, en agua.",
    "whyUseIt": "• Mantiene los cebos blandos\n• Aporta un dulzor suave\n• Use 10–50 ml por kg de mezcla seca",
    "inTheDough": "Deja la masa más blanda y algo pegajosa.",
    "duringCooking": "Estable en la cocción y no dora el cebo.",
    "finishedBait": "Cebos blandos y ligeramente dulces.",
    "watchOut": "• Aporta agua a la masa\n• Más débil que la glicerina y no es un conservante",
    "comparedWith[0].text": "La glicerina hace lo mismo con más fuerza por gramo.",
}

TECHNICAL["soy_lecithin_powder"] = {
    "identity.shortDefinition": "Lecitina de soja desaceitada en gránulos: alrededor de un 95 por ciento de fosfolípidos de soja, un emulsionante natural.",
    "primaryFunctions[0]": "Emulsiona los aceites y los aromas en la masa.",
    "primaryFunctions[1]": "Mejora la dispersión del aceite en el agua alrededor del cebo.",
    "mechanisms[0].summary": "Los fosfolípidos tienen una cabeza afín al agua y colas afines a la grasa; se sitúan en la interfase entre aceite y agua y mantienen las gotitas de aceite dispersas en lugar de que se junten.",
    "practicalUses.summary": "Del 0,2 al 1 por ciento de la mezcla seca; los gránulos se disuelven mejor si antes se disuelven en los huevos o en aceite templado.",
    "doughEffects.summary": "Reparte el aceite por igual; la masa resulta más lisa.",
    "cookingEffects.summary": "Estable a la temperatura de ebullición.",
    "finishedBaitEffects.summary": "Los atrayentes oleosos salen en un flujo fino y uniforme.",
    "limitations[0]": "Cuenta como grasa (alrededor de un 95 por ciento).",
    "limitations[1]": "Los gránulos mezclados en seco pueden dejar motas; disuélvalos antes.",
    "comparisons[0].summary": "El mismo tipo de producto; {{ingredient:soy_lecithin_powder}} indica la soja como origen y viene en gránulos, que se disuelven más despacio que un polvo fino.",
}

PLAIN["soy_lecithin_powder"] = {
    "whatIsIt": "Lecitina de soja desaceitada en gránulos, un emulsionante natural.",
    "whyUseIt": "• Reparte los aceites y los aromas por igual\n• Ayuda a que el aceite salga del cebo\n• Use un 0,2–1 % de la mezcla seca",
    "inTheDough": "El aceite se mezcla por igual y la masa resulta más lisa.",
    "duringCooking": "Resiste la cocción.",
    "finishedBait": "Los aceites salen del cebo en un flujo fino y uniforme.",
    "watchOut": "• Cuenta como grasa\n• Disuelva antes los gránulos",
    "comparedWith[0].text": "El mismo tipo de producto que la lecitina en polvo, pero en gránulos.",
}

TECHNICAL["soy_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrado de proteína de soja lavado con alcohol, con un 65 por ciento de proteína. Tal como se suministra, alrededor de un 65 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Sube la proteína (65 por ciento) con poco almidón o grasa.",
    "primaryFunctions[1]": "Retiene agua y aporta un ligado moderado.",
    "primaryFunctions[2]": "Ofrece una alternativa más barata y de sabor neutro a las proteínas lácteas.",
    "mechanisms[0].summary": "La proteína de soja refinada absorbe varias veces su peso en agua y se hincha, lo que espesa la masa.",
    "mechanisms[1].summary": "Al calentarse, las globulinas de la soja se despliegan y cuajan con el huevo, lo que afirma el cebo.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para subir la proteína en bases de pasta para pájaros, de frutos secos y de cereal.",
    "doughEffects.summary": "Sediento: prevea algo más de líquido o la masa se vuelve rígida y se desmigaja.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de sabor neutro, algo terroso, con poca exudación propia.",
    "limitations[0]": "Neutro: aporta poca atracción propia.",
    "limitations[1]": "Absorbe mucho líquido; ajuste los huevos o los líquidos.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} es más puro y liga con más fuerza.",
}

PLAIN["soy_protein_concentrate"] = {
    "whatIsIt": "Concentrado de proteína de soja lavado con alcohol. Alrededor de un 65 por ciento de proteína.",
    "whyUseIt": "• Mucha proteína, poco almidón o grasa\n• Retiene agua y liga la masa\n• Más barata que las proteínas lácteas",
    "inTheDough": "Sediento: añada algo más de líquido o la masa se vuelve rígida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes de sabor neutro y terroso.",
    "watchOut": "• Apenas sabe a nada\n• Ajuste el líquido",
    "comparedWith[0].text": "El aislado de soja es más puro y liga más.",
}

TECHNICAL["soy_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteína de soja hidrolizada con enzimas; péptidos sabrosos solubles. Tal como se suministra, alrededor de un 80 por ciento de proteína.",
    "primaryFunctions[0]": "Libera rápido del cebo péptidos de soja solubles y aminoácidos libres.",
    "primaryFunctions[1]": "Aporta un refuerzo de sabor sabroso sin proteína animal.",
    "mechanisms[0].summary": "Las enzimas cortan la proteína en péptidos y aminoácidos libres que se disuelven al instante y salen del cebo por difusión; la proteína hidrolizada ya no liga.",
    "mechanisms[1].summary": "Los aminoácidos libres como el ácido glutámico, la alanina y la glicina son estimulantes del gusto para la carpa.",
    "practicalUses.summary": "Se usa del 1 al 8 por ciento de la mezcla seca como atrayente soluble.",
    "doughEffects.summary": "Se disuelve y ablanda un poco la masa; no liga.",
    "cookingEffects.summary": "No cuaja; una parte pasa al agua durante la cocción.",
    "finishedBaitEffects.summary": "Cebos con una exudación sabrosa rápida que se apaga en unas horas.",
    "limitations[0]": "En exceso ablanda el cebo.",
    "limitations[1]": "Atrae humedad: consérvelo bien cerrado.",
    "limitations[2]": "Notas amargas en proporciones altas.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} liga y cuaja; el hidrolizado solo exuda.",
}

PLAIN["soy_protein_hydrolysate"] = {
    "whatIsIt": "Proteína de soja descompuesta por enzimas. Alrededor de un 80 por ciento de proteína, ya descompuesta.",
    "whyUseIt": "• Exudación sabrosa y rápida de soja\n• Refuerzo de sabor sin proteína animal",
    "inTheDough": "Se disuelve y ablanda un poco la masa.",
    "duringCooking": "No cuaja; una parte se va en el agua.",
    "finishedBait": "Una exudación sabrosa rápida que se apaga.",
    "watchOut": "• En exceso ablanda el cebo\n• Guarde el envase bien cerrado\n• Amargo en grandes cantidades",
    "comparedWith[0].text": "El aislado de soja liga; esto solo exuda.",
}

TECHNICAL["soya_flour"] = {
    "identity.shortDefinition": "Harina de soja tostada que conserva algo de grasa; una proteína vegetal dulce, a legumbre. Tal como se suministra, alrededor de un 46 por ciento de proteína y un 6 por ciento de grasa.",
    "primaryFunctions[0]": "Aporta proteína vegetal (46 por ciento) con el mejor equilibrio de aminoácidos de las legumbres comunes.",
    "primaryFunctions[1]": "Aporta cuerpo y una nota de fondo dulce, a legumbre.",
    "primaryFunctions[2]": "Liga moderadamente y absorbe bien el agua.",
    "mechanisms[0].summary": "La proteína de soja es rica en lisina pero limitada en metionina; se ha eliminado la mayor parte del aceite.",
    "mechanisms[1].summary": "La soja cruda contiene inhibidores de tripsina y un sabor verde a legumbre; el tratamiento térmico del tostado desactiva la mayoría de los inhibidores y endulza el sabor.",
    "practicalUses.summary": "Se usa del 5 al 25 por ciento de la mezcla seca en bases de harina de pescado, de pasta para pájaros y de frutos secos como proteína más barata.",
    "doughEffects.summary": "Absorbe bastante líquido y da una masa lisa.",
    "cookingEffects.summary": "Se afirma con el huevo en la cocción.",
    "finishedBaitEffects.summary": "Cebos moderadamente firmes con una exudación dulce a fruto seco y legumbre.",
    "limitations[0]": "Pobre en metionina: combínela con proteína animal.",
    "limitations[1]": "La harina sin tostar sabe verde, a legumbre, hasta que se cuece.",
    "limitations[2]": "En proporciones grandes da cebos densos y pesados.",
    "comparisons[0].summary": "La {{ingredient:defatted_soya_flour}} tiene más proteína y casi nada de grasa.",
}

PLAIN["soya_flour"] = {
    "whatIsIt": "Harina de soja tostada; dulce, a legumbre, con algo de grasa. Alrededor de un 46 por ciento de proteína y un 6 por ciento de grasa.",
    "whyUseIt": "• Proteína vegetal a buen precio\n• Una nota dulce a legumbre\n• Liga moderadamente",
    "inTheDough": "Absorbe bastante líquido; la masa queda lisa.",
    "duringCooking": "Se afirma con el huevo.",
    "finishedBait": "Cebos moderadamente firmes con una exudación dulce a fruto seco.",
    "watchOut": "• Combínela con proteína animal\n• La harina cruda sabe a legumbre hasta que se cuece\n• En mucha cantidad da cebos densos",
    "comparedWith[0].text": "La harina de soja desgrasada tiene más proteína y nada de grasa.",
}

TECHNICAL["soya_isolate"] = {
    "identity.shortDefinition": "Aislado de proteína de soja con alrededor de un 90 por ciento de proteína; neutro y que retiene agua. Tal como se suministra, alrededor de un 90 por ciento de proteína y un 1 por ciento de grasa.",
    "primaryFunctions[0]": "Sube la proteína (90 por ciento) con poco almidón o grasa.",
    "primaryFunctions[1]": "Retiene agua y liga bien la masa.",
    "primaryFunctions[2]": "Ofrece una alternativa más barata y de sabor neutro a las proteínas lácteas.",
    "mechanisms[0].summary": "La proteína de soja refinada absorbe varias veces su peso en agua y se hincha, lo que espesa la masa.",
    "mechanisms[1].summary": "Al calentarse, las globulinas de la soja se despliegan y cuajan con el huevo, lo que afirma el cebo.",
    "practicalUses.summary": "Se usa del 3 al 15 por ciento de la mezcla seca para subir la proteína en bases de pasta para pájaros, de frutos secos y de cereal.",
    "doughEffects.summary": "Sediento: prevea algo más de líquido o la masa se vuelve rígida y se desmigaja.",
    "cookingEffects.summary": "Cuaja con el huevo y afirma el cebo.",
    "finishedBaitEffects.summary": "Cebos firmes de sabor neutro, algo terroso, con poca exudación propia.",
    "limitations[0]": "Neutro: aporta poca atracción propia.",
    "limitations[1]": "Absorbe mucho líquido; ajuste los huevos o los líquidos.",
    "comparisons[0].summary": "El {{ingredient:soy_protein_concentrate}} tiene menos proteína y más fibra y liga menos; el aislado es más puro y gelifica mejor.",
}

PLAIN["soya_isolate"] = {
    "whatIsIt": "Aislado de proteína de soja; neutro y que retiene agua. Alrededor de un 90 por ciento de proteína.",
    "whyUseIt": "• Mucha proteína, poco almidón o grasa\n• Retiene agua y liga la masa\n• Más barata que las proteínas lácteas",
    "inTheDough": "Sediento: añada algo más de líquido o la masa se vuelve rígida.",
    "duringCooking": "Cuaja con el huevo y afirma el cebo.",
    "finishedBait": "Cebos firmes de sabor neutro y terroso.",
    "watchOut": "• Apenas sabe a nada\n• Ajuste el líquido",
    "comparedWith[0].text": "El concentrado es menos puro y liga menos.",
}
