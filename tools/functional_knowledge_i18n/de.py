"""German: Köder, Boilie, Basismix, Bindemittel, Lockwirkung, Auslaugung (as the interface)."""

TECHNICAL = {
    "acid_casein": {
        "identity.shortDefinition":
            "Milchprotein, das mit Säure aus Magermilch ausgefällt, gewaschen und getrocknet wird; etwa 85 "
            "bis 90 Prozent Protein und kaum Fett oder Milchzucker.",
        "primaryFunctions[0]": "Erhöht den Proteingehalt eines Basismixes und bringt dabei kaum Fett mit.",
        "primaryFunctions[1]": "Gibt dem gekochten Köder Masse und Festigkeit.",
        "primaryFunctions[2]": "Dient als neutrale, langsam zerfallende Proteinmasse in Milchprotein-Mischungen.",
        "mechanisms[0].summary":
            "In seiner Säureform löst sich Kasein beim pH-Wert eines Köderteigs nicht auf; es bindet nur, "
            "indem sich seine gequollenen Partikel zu einer dichten Masse zusammenlagern, nicht als Kleber.",
        "mechanisms[1].summary":
            "Die Partikel nehmen Wasser aus den Eiern auf und quellen; dicht gepackt und vom gestockten Ei "
            "gehalten, ergeben sie einen dichten, festen Köder. Kasein selbst stockt bei Hitze nicht so, wie "
            "Eiklar es tut.",
        "practicalUses.summary":
            "Wird mit etwa 5 bis 30 Prozent der Trockenmischung in Milchprotein-Basen verwendet, meist neben "
            "einem löslichen Kaseinat oder Molkenprotein, das die fehlende Lockwirkung bringt. Feine Sorten "
            "lassen sich leichter mischen und rollen als grobe.",
        "doughEffects.summary":
            "Nimmt Flüssigkeit langsam auf: Ein Teig mit viel Säurekasein wirkt zuerst trocken und wird beim "
            "Stehen fester; die Flüssigkeit daher erst nach einigen Minuten Ruhe beurteilen.",
        "cookingEffects.summary":
            "Beim Kochen stockt das Ei um die Kaseinpartikel und bildet eine feste, gummiartige Haut; lange "
            "Kochzeiten machen den Köder deutlich härter.",
        "finishedBaitEffects.summary":
            "Harte, haltbare Köder, die Weißfischen widerstehen und langsam zerfallen; für sich allein gibt es "
            "wenig Geschmack ans Wasser ab.",
        "limitations[0]": "Hohe Anteile machen Köder sehr hart und lassen sie nur langsam zerfallen.",
        "limitations[1]": "Für sich allein geschmacksneutral: Es bringt keine eigene Lockwirkung mit.",
        "limitations[2]": "Die Sorten unterscheiden sich in Körnung und Proteingehalt; maßgeblich ist das "
                          "Datenblatt des Lieferanten.",
        "comparisons[0].summary":
            "Natriumkaseinat ist die neutralisierte, wasserlösliche Form des Kaseins: Es klebt, bindet und "
            "gibt Stoffe ab, während {{ingredient:acid_casein}} unlöslich und fest bleibt.",
        "comparisons[0].note":
            "Wer das eine gegen das andere tauscht, ändert Bindung und Härte, nicht nur den Proteingehalt.",
        "comparisons[1].summary":
            "Milchprotein-Basen unterscheiden sich vor allem darin, wie viel ihres Proteins sich löst: Die "
            "Kaseinate lösen sich und binden, während acid_casein und rennet_casein unlöslich bleiben "
            "und Festigkeit geben.",
    },
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Autolysierte Hefe: ganze Hefe, die von ihren eigenen Enzymen aufgeschlossen wurde; der lösliche, "
            "würzige Anteil samt den Zellwänden, etwa 50 Prozent Protein.",
        "primaryFunctions[0]": "Bringt eine kräftige, würzige Hefe-Lockwirkung, die das ganze Jahr über wirkt.",
        "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
        "mechanisms[0].summary":
            "Getrocknete Hefezellen bringen Protein, B-Vitamine und Zellwände mit; der würzige lösliche Anteil "
            "wird nach und nach ausgelaugt, während die Zellwände im Köder bleiben.",
        "practicalUses.summary":
            "1 bis 10 Prozent der Trockenmischung; im Lieferzustand etwa 50 Prozent Protein und 1 Prozent Fett.",
        "doughEffects.summary":
            "Der lösliche Anteil löst sich in den Eiern, während die Zellwände Flüssigkeit aufnehmen; der Teig "
            "wird beim Ruhen daher etwas fester.",
        "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
        "finishedBaitEffects.summary": "Würzige, an B-Vitaminen reiche Köder mit gleichmäßiger Auslaugung.",
        "limitations[0]": "Geschmacksstark: Über etwa 10 Prozent beherrscht sie den Köder.",
        "limitations[1]": "Ein Teil ihres Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
        "comparisons[0].summary":
            "Hefeextrakt ist ohne Zellwände und vollständig löslich; {{ingredient:autolysed_yeast}} behält sie "
            "und gibt langsamer ab.",
    },
}

PLAIN = {
    "acid_casein": {
        "whatIsIt": "Ein Milchproteinpulver, das durch Säuern von Magermilch gewonnen wird. Fast reines "
                    "Protein, fast kein Fett.",
        "whyUseIt": "• Erhöht das Protein eines Basismixes\n• Macht Köder fester und haltbarer\n"
                    "• Neutrale Masse für Milchprotein-Mischungen",
        "inTheDough": "Nimmt Flüssigkeit langsam auf. Den Teig einige Minuten ruhen lassen, bevor mehr "
                      "Flüssigkeit dazukommt.",
        "duringCooking": "Beim Kochen stockt das Ei um es herum fest und gummiartig. Je länger gekocht wird, "
                         "desto härter der Köder.",
        "finishedBait": "Harte, haltbare Köder, die kleine Fische kaum zerlegen können. Für sich allein geben "
                        "sie wenig Geschmack ab.",
        "watchOut": "• Zu viel ergibt steinharte Köder\n• Lockstoffe zugeben: Es schmeckt kaum nach etwas",
        "comparedWith[0].text": "Natriumkaseinat löst sich und verklebt den Teig; Säurekasein bleibt körnig "
                                "und macht ihn fest.",
    },
    "autolysed_yeast": {
        "whatIsIt": "Hefe, die von ihren eigenen Enzymen aufgeschlossen wurde.",
        "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n"
                    "• 1–10 % der Trockenmischung verwenden",
        "inTheDough": "Wird beim Ruhen etwas fester.",
        "duringCooking": "Ändert sich beim Kochen kaum.",
        "finishedBait": "Würzige Köder mit gleichmäßiger Auslaugung.",
        "watchOut": "• Nicht überdosieren\n• Nicht ihr ganzer Stickstoff ist Protein",
        "comparedWith[0].text": "Hefeextrakt ist vollständig löslich.",
    },
}
