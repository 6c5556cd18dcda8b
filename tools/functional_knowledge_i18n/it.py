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
