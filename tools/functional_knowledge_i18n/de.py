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

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Wasserfreies Betain (Trimethylglycin) aus Zuckerrüben: ein sehr gut löslicher, süß-herzhafter Fressstimulator.",
    "primaryFunctions[0]": "Regt das Fressen an – einer der bekanntesten Köderzusätze.",
    "primaryFunctions[1]": "Bringt einen süß-herzhaften Geschmack, der schnell ausgelaugt wird, auch in kaltem Wasser.",
    "mechanisms[0].summary": "Betain (Trimethylglycin) ist sehr gut löslich und für viele Fischarten als Fressstimulator gut belegt; es wird schnell aus dem Köder ausgelaugt und wirkt auch in kaltem Wasser.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, unter die Pulver gemischt oder in den Eiern gelöst.",
    "doughEffects.summary": "Löst sich und zieht Feuchtigkeit an; der Teig kann etwas weicher werden.",
    "cookingEffects.summary": "Übersteht das Kochen; ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Schnelle Auslaugung von Geschmack an den Futterplatz; am stärksten in den ersten Stunden.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren.",
    "limitations[1]": "Wird schnell ausgewaschen und bleibt nicht lange im Köder.",
    "comparisons[0].summary": "Betain-HCl ist das saure Salz und senkt den pH-Wert; {{ingredient:betaine}} ist neutral.",
    "comparisons[1].summary": "Flüssiges Betain ist derselbe Wirkstoff in Wasser, für Dips und Pasten.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Meersalz aus verdunstetem Meerwasser: vor allem Natriumchlorid mit geringen Anteilen an Magnesium-, Calcium- und Kaliumsalzen.",
    "primaryFunctions[0]": "Würzt den Köder und rundet süße und herzhafte Aromen ab.",
    "primaryFunctions[1]": "Bringt Mineralstoffe und senkt die Wasseraktivität leicht.",
    "mechanisms[0].summary": "Gelöstes Natriumchlorid senkt die Wasseraktivität und verstärkt den salzigen Geschmack; bei 0,5 bis 2 Prozent der Trockenmischung ist seine Wirkung auf Mikroben gering im Vergleich zu Feuchthaltemitteln und Konservierungsstoffen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung; unter 2 Prozent bleiben.",
    "doughEffects.summary": "Löst sich in den Eiern; in diesen Mengen ändert es die Verarbeitung kaum.",
    "cookingEffects.summary": "Bleibt im Köder; ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Ein würziger Geschmack, der im Wasser schnell ausgelaugt wird.",
    "limitations[0]": "Über etwa 2 Prozent wird der Köder scharf, und das Salz zieht Wasser aus der Haut.",
    "limitations[1]": "In Ködermengen kein Konservierungsmittel.",
    "comparisons[0].summary": "Steinsalz ist fast reines Natriumchlorid; {{ingredient:sea_salt}} bringt etwas mehr der übrigen Meeresmineralien mit.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Hefeextraktpulver: der sprühgetrocknete lösliche Anteil der Hefe, etwa 60 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine kräftige, würzige Hefe-Lockwirkung, die das ganze Jahr über wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Hefeextrakt ist das lösliche Innere der Hefezellen: Peptide, freie Aminosäuren (vor allem Glutamat) und Nukleotide, die sich fast vollständig lösen und stark und würzig ausgelaugt werden.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung; im Lieferzustand etwa 60 Prozent Protein und 0,5 Prozent Fett.",
    "doughEffects.summary": "Das Pulver löst sich in den Eiern und färbt den Teig braun und leicht klebrig; es bringt Würze, keine Struktur.",
    "cookingEffects.summary": "Ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Kräftige, würzige Auslaugung, am schnellsten nach dem Auswerfen.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren, sonst wird es zu einem harten Klumpen.",
    "limitations[1]": "Ein Teil seines Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
    "comparisons[0].summary": "Bierhefe gibt langsam ab; {{ingredient:yeast_extract_powder}} löst sich fast vollständig.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Tigernussmehl: fein gemahlene Knollen von Cyperus esculentus; süß, nussig und faserreich. Im Lieferzustand etwa 24 Prozent Fett und 7 Prozent Faser; von Natur aus süß.",
    "primaryFunctions[0]": "Bringt einen süßen, nussigen Geschmack, den Karpfen gern nehmen.",
    "primaryFunctions[1]": "Saugt Flüssigkeiten und Aromen auf.",
    "primaryFunctions[2]": "Bringt Struktur und Energie.",
    "mechanisms[0].summary": "Tigernüsse sind Knollen voller Zucker, Stärke, Faser und einem Öl ähnlich dem Olivenöl; der Zucker löst sich und wird ausgelaugt, während die Partikel Wasser aufnehmen.",
    "practicalUses.summary": "Mit 5 bis 20 Prozent der Trockenmischung in Nuss-, Vogelfutter- und Partikelködern wegen seines süßen, nussigen Geschmacks; Faser und Fett halten den Köder offen und weich.",
    "doughEffects.summary": "Glatt und saugfähig; nimmt Flüssigkeit auf und bindet schwach.",
    "cookingEffects.summary": "Die Partikel werden beim Kochen weich; der süße Geschmack kommt durch.",
    "finishedBaitEffects.summary": "Süße, leicht knackige Köder mit zuckriger Auslaugung.",
    "limitations[0]": "Die Partikel nehmen nach dem Mischen weiter Flüssigkeit auf: den Teig erst beurteilen, wenn er gestanden hat.",
    "limitations[1]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[2]": "Das Öl wird mit der Zeit ranzig.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} ist grob und knackig; das Mehl mischt sich glatt und wird schneller ausgelaugt.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Ein natürlicher Fressauslöser aus Zuckerrüben.",
    "whyUseIt": "• Ein bewährter Fressauslöser\n• Wirkt gut in kaltem Wasser\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich und kann den Teig etwas weicher machen.",
    "duringCooking": "Übersteht das Kochen; ein Teil wird ausgewaschen.",
    "finishedBait": "Der Geschmack wird schnell ausgelaugt, am stärksten in den ersten Stunden.",
    "watchOut": "• Gut verschließen: Es zieht Feuchtigkeit an\n• Wird schnell ausgewaschen",
    "comparedWith[0].text": "Betain-HCl ist die saure Form.",
    "comparedWith[1].text": "Flüssiges Betain ist dasselbe in Wasser.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Salz aus verdunstetem Meerwasser, mit einigen natürlichen Mineralstoffen.",
    "whyUseIt": "• Würzt den Köder\n• Rundet süße und herzhafte Aromen ab\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich in den Eiern; der Teig verarbeitet sich wie gewohnt.",
    "duringCooking": "Bleibt größtenteils im Köder.",
    "finishedBait": "Ein würziger Geschmack, der schnell ausgelaugt wird.",
    "watchOut": "• Unter 2 % bleiben\n• In diesen Mengen konserviert es Köder nicht",
    "comparedWith[0].text": "Steinsalz ist fast reines Salz; Meersalz hat etwas mehr Mineralstoffe.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "Der lösliche, würzige Teil der Hefe als Pulver.",
    "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig braun und etwas klebrig; bindet nicht.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Kräftige, würzige Auslaugung.",
    "watchOut": "• Gut verschließen: Es verklumpt\n• Nicht sein ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Bierhefe gibt langsam ab.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Fein gemahlene Tigernüsse; süß und faserreich.",
    "whyUseIt": "• Süßer, nussiger Geschmack, den Karpfen lieben\n• Saugt Flüssigkeiten und Aromen auf\n• Struktur und Energie",
    "inTheDough": "Glatt und durstig; bindet schwach.",
    "duringCooking": "Wird beim Kochen weich; die Süße kommt durch.",
    "finishedBait": "Süße Köder mit zuckriger Auslaugung.",
    "watchOut": "• Den Teig stehen lassen, bevor Flüssigkeit dazukommt\n• Braucht Ei oder Bindemittel\n• Frisch verwenden",
    "comparedWith[0].text": "Gemahlene Tigernüsse sind gröber.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Molkenproteinkonzentrat mit etwa 80 Prozent Protein; löslich, süß und sehr gut verdaulich. Im Lieferzustand etwa 80 Prozent Protein und 6 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt lösliches, sehr gut verdauliches Milchprotein mit süßer Milchnote.',
    'primaryFunctions[1]': 'Stockt beim Erhitzen und hilft, den Köder zu binden und zu festigen.',
    'primaryFunctions[2]': 'Gibt ein mildes, milchiges Signal ab.',
    'mechanisms[0].summary': 'Molkenproteine, vor allem Beta-Lactoglobulin, lösen sich im Teig und entfalten sich über etwa 70 Grad Celsius zu einem hitzegestockten Gel, das den Köder festigt.',
    'mechanisms[1].summary': 'Die löslichen Proteine und der restliche Milchzucker lösen sich und diffundieren aus dem Köder.',
    'practicalUses.summary': 'Mit 3 bis 20 Prozent der Trockenmischung als lösliches, cremiges Milchprotein, das etwas bindet und gut ausgelaugt wird; es gleicht die Härte von Kasein oder einem großen Mehlanteil aus.',
    'doughEffects.summary': 'Molkenprotein löst sich in den Eiern und macht den Teig zuerst klebrig; er wird fester, wenn die Mehle die Flüssigkeit aufnehmen, daher den Teig ruhen lassen, bevor mehr Trockenmischung dazukommt.',
    'cookingEffects.summary': 'Stockt beim Kochen mit dem Ei; der Köder wird fest, bleibt aber weniger gummiartig als mit Kasein.',
    'finishedBaitEffects.summary': 'Gut verdauliche Köder mit milder, gleichmäßiger milchiger Auslaugung.',
    'limitations[0]': 'Die Lockwirkung ist mild; es ist eher ein hochwertiges Protein als ein starker Lockstoff.',
    'limitations[1]': 'Zieht Feuchtigkeit an: gut verschlossen aufbewahren.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} bleibt unlöslich und macht hart; Molkenprotein löst sich, wird ausgelaugt und stockt weicher.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Traubenzucker (Glukose-Monohydrat): ein Einfachzucker, etwa drei Viertel so süß wie Haushaltszucker, der sich schnell löst.',
    'primaryFunctions[0]': 'Süßt den Köder und bringt schnell lösliche Auslaugung.',
    'primaryFunctions[1]': 'Macht die Struktur weicher und hilft, die Haut zu bräunen.',
    'mechanisms[0].summary': 'Der Zucker löst sich in der Teigflüssigkeit, bindet Wasser und macht das Protein-Stärke-Netz geschmeidig, was den Köder weicher macht; im Wasser wird er leicht ausgelaugt.',
    'mechanisms[1].summary': 'Als reduzierender Zucker reagiert er beim Kochen mit Protein (Maillard-Reaktion) und bräunt die Haut.',
    'practicalUses.summary': 'Mit 1 bis 8 Prozent der Trockenmischung als sauberes, schnell lösliches Süßungsmittel, das auch die Hefenote eines Köders unterstützt.',
    'doughEffects.summary': 'Traubenzucker löst sich in den Eiern und macht den Teig leicht klebrig; in geringen Anteilen ändert er sonst wenig.',
    'cookingEffects.summary': 'Geht zum Teil ins Kochwasser über; bräunt die Haut leicht.',
    'finishedBaitEffects.summary': 'Eine süße, lösliche Auslaugung; die Köder sind etwas weicher.',
    'limitations[0]': 'Zieht Feuchtigkeit an: Köder mit viel davon können bei der Lagerung klebrig werden.',
    'limitations[1]': 'Ernährt Hefen und Schimmel in feuchten, nicht konservierten Ködern.',
    'comparisons[0].summary': 'Haushaltszucker ist süßer und bräunt erst, wenn er zerfällt; {{ingredient:dextrose}} bräunt leichter.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Leberpulver: getrocknete, gemahlene Rinder- und Schweineleber mit etwa 65 Prozent Protein und 12 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt eine kräftige, herzhafte, blutrote Lockwirkung.',
    'primaryFunctions[1]': 'Erhöht das Protein.',
    'mechanisms[0].summary': 'Leber ist reich an freien Aminosäuren, Nukleotiden und Eisen, die ihre herzhafte, blutrote Auslaugung ausmachen.',
    'practicalUses.summary': 'Mit 2 bis 10 Prozent der Trockenmischung in Fischmehl- und Fleischködern für einen herzhaften, eisenreichen Geschmack, der gleichmäßig ausgelaugt wird.',
    'doughEffects.summary': 'Färbt den Teig dunkel; sein Fett macht ihn leicht fettig.',
    'cookingEffects.summary': 'Wird etwas fester, wenn seine löslichen Proteine stocken.',
    'finishedBaitEffects.summary': 'Dunkle, herzhafte Köder mit fleischigem Geruch.',
    'limitations[0]': 'Sein Fett oxidiert: kühl und verschlossen aufbewahren.',
    'limitations[1]': 'Kräftig: zu viel beherrscht den Köder.',
    'comparisons[0].summary': 'Die hydrolysierte Form löst sich und wird viel schneller ausgelaugt; {{ingredient:liver_powder}} gibt langsam ab.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Teilentöltes, geröstetes Erdnussmehl; etwa 45 Prozent Protein und 15 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt Protein und einen süß-herzhaften Röstnussgeschmack.',
    'primaryFunctions[1]': 'Bringt mäßig viel Nussöl.',
    'mechanisms[0].summary': 'Die Teilentölung konzentriert das Protein; das Rösten bringt durch Bräunungsreaktionen das Röstnussaroma.',
    'practicalUses.summary': 'Mit 5 bis 20 Prozent der Trockenmischung in Nussbasen.',
    'doughEffects.summary': 'Nimmt Flüssigkeit auf und gibt einen glatten Teig; bindet mäßig.',
    'cookingEffects.summary': 'Wird mit dem Ei fest; das Röstaroma bleibt erhalten.',
    'finishedBaitEffects.summary': 'Mäßig feste Köder mit Röstnuss-Auslaugung.',
    'limitations[0]': 'Erdnüsse können Aflatoxin-Schimmel tragen: aus Lebensmittelqualität kaufen.',
    'limitations[1]': 'Das Öl wird ranzig: kühl lagern.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} gibt den Nussgeschmack sofort ab; das Mehl baut den Köder auf und wird langsam ausgelaugt.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Molkenproteinkonzentrat; löslich, süß und sehr gut verdaulich. Etwa 80 Prozent Protein.',
    'whyUseIt': '• Lösliches, leicht verdauliches Milchprotein\n• Hilft, den Köder zu binden und zu festigen\n• Milde, milchige Auslaugung',
    'inTheDough': 'Zuerst klebrig, nach dem Ruhen fester.',
    'duringCooking': 'Stockt mit dem Ei; fest, aber nicht gummiartig.',
    'finishedBait': 'Gut verdauliche Köder mit milder, milchiger Auslaugung.',
    'watchOut': '• Milder Geschmack: weitere Lockstoffe zugeben\n• Gut verschlossen aufbewahren',
    'comparedWith[0].text': 'Säurekasein macht Köder härter; Molke löst sich und wird ausgelaugt.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Traubenzucker als Pulver.',
    'whyUseIt': '• Süßt und wird schnell ausgelaugt\n• Macht den Köder weicher\n• 1–8 % der Trockenmischung verwenden',
    'inTheDough': 'Löst sich in den Eiern; der Teig wird leicht klebrig.',
    'duringCooking': 'Ein Teil wird ausgewaschen; die Haut bräunt etwas.',
    'finishedBait': 'Süße, weichere Köder.',
    'watchOut': '• Kann gelagerte Köder klebrig machen\n• Ernährt Schimmel in feuchten Ködern',
    'comparedWith[0].text': 'Haushaltszucker ist süßer und bräunt weniger.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Getrocknete, gemahlene Leber.',
    'whyUseIt': '• Kräftige, herzhafte Lockwirkung\n• Bringt Protein\n• 2–10 % der Trockenmischung verwenden',
    'inTheDough': 'Der Teig wird dunkel und etwas fettig.',
    'duringCooking': 'Wird beim Kochen etwas fester.',
    'finishedBait': 'Dunkle Köder mit fleischigem Geruch.',
    'watchOut': '• Kühl und verschlossen aufbewahren\n• Kräftig: nicht überdosieren',
    'comparedWith[0].text': 'Hydrolysierte Leber wird viel schneller ausgelaugt.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Teilentöltes, geröstetes Erdnussmehl mit etwa 45 Prozent Protein.',
    'whyUseIt': '• Protein und ein Röstnussgeschmack\n• Etwas Nussöl',
    'inTheDough': 'Nimmt Flüssigkeit auf; der Teig wird glatt.',
    'duringCooking': 'Wird mit dem Ei fest; der Röstgeruch bleibt.',
    'finishedBait': 'Recht feste Köder mit Röstnuss-Auslaugung.',
    'watchOut': '• Lebensmittelqualität kaufen: Schimmelgefahr\n• Kühl lagern',
    'comparedWith[0].text': 'Erdnusshydrolysat gibt sofort ab; das Mehl baut den Köder auf.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Grobes Mahlerzeugnis aus Hartweizen: vor allem Stärke mit etwa 12 Prozent Protein, darunter glutenbildende Proteine.',
    'primaryFunctions[0]': 'Gibt einem Basismix Körper und eine grobe, offene Struktur.',
    'primaryFunctions[1]': 'Bringt Stärke, die beim Kochen stockt und den Köder zusammenhält.',
    'mechanisms[0].summary': 'Die Stärke quillt und verkleistert, wenn der Köder gekocht wird; das festigt die Haut und das Innere.',
    'mechanisms[1].summary': 'Beim Durcharbeiten des Teigs bilden die Weizenproteine etwas Gluten, das Dehnbarkeit und Zusammenhalt gibt.',
    'practicalUses.summary': 'Üblich mit 10 bis 30 Prozent in Vogelfutter- und brotartigen Basismixen; das grobe Korn verhindert, dass der Teig zu dicht wird.',
    'doughEffects.summary': 'Die groben Partikel nehmen Flüssigkeit langsam auf; ein frischer Teig kann sich daher nass anfühlen und nach dem Ruhen fester werden.',
    'cookingEffects.summary': 'Die Verkleisterung der Stärke beim Kochen festigt den Köder; zu kurzes Kochen lässt die Mitte weich.',
    'finishedBaitEffects.summary': 'Gekochte Köder sind fest, mit offener Krume, die Wasser hinein- und Lockstoffe gleichmäßig herauslässt.',
    'limitations.summary': 'Enthält Gluten, und seine Proteinqualität ist mäßig: ein Strukturfüller, kein Lockstoff.',
    'comparisons[0].summary': 'Vorgekochter Grieß hat bereits verkleisterte Stärke; er bindet im Teig früher und stockt beim Kochen weniger.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Hefeextrakt (Brocacel): ein für Köder hergestellter Hefeextrakt mit etwa 58 Prozent Protein.',
    'primaryFunctions[0]': 'Bringt eine kräftige, würzige Hefe-Lockwirkung, die das ganze Jahr über wirkt.',
    'primaryFunctions[1]': 'Erhöht Protein und B-Vitamine.',
    'mechanisms[0].summary': 'Hefeextrakt ist das lösliche Innere der Hefezellen: Peptide, freie Aminosäuren (vor allem Glutamat) und Nukleotide, die sich fast vollständig lösen und stark und würzig ausgelaugt werden.',
    'practicalUses.summary': '1 bis 5 Prozent der Trockenmischung; im Lieferzustand etwa 58 Prozent Protein und 1 Prozent Fett.',
    'doughEffects.summary': 'Ein leichtes, rieselfähiges Hefepulver, das sich ohne Klumpen verteilt; es färbt den Teig leicht dunkler und nimmt etwas Flüssigkeit auf.',
    'cookingEffects.summary': 'Ein Teil geht ins Kochwasser über.',
    'finishedBaitEffects.summary': 'Kräftige, würzige Auslaugung, am schnellsten nach dem Auswerfen.',
    'limitations[0]': 'Hygroskopisch: gut verschlossen aufbewahren, sonst wird es zu einem harten Klumpen.',
    'limitations[1]': 'Ein Teil seines Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.',
    'comparisons[0].summary': 'Der gewöhnliche Extrakt ist dieselbe Art Produkt; {{ingredient:yeast_extract_brocacel}} ist eine Markenqualität.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Sprühgetrocknetes Vollmilchpulver; cremig, süß und reich an Milchfett. Im Lieferzustand etwa 26 Prozent Protein und 26 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt einen cremigen, milchzuckersüßen Geschmack, der gut ausgelaugt wird.',
    'primaryFunctions[1]': 'Bringt Milchfett, das den Köder weicher macht und Sahnearomen trägt.',
    'primaryFunctions[2]': 'Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.',
    'mechanisms[0].summary': 'Vor allem Milchzucker mit 26 Prozent Milchprotein und 26 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und werden ausgelaugt.',
    'mechanisms[1].summary': 'Milchzucker reagiert beim Erhitzen mit Milchprotein und gibt die braune Farbe und karamellartige Noten.',
    'practicalUses.summary': 'Mit 5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern, wo Milchzucker und Milchfett einen cremigen Geschmack geben; es löst sich und wird ausgelaugt, statt Struktur aufzubauen.',
    'doughEffects.summary': 'Vollmilchpulver löst sich in den Eiern und macht den Teig leicht klebrig und süß; sein Milchfett hält ihn geschmeidig.',
    'cookingEffects.summary': 'Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.',
    'finishedBaitEffects.summary': 'Weichere Köder mit süßer, cremiger Auslaugung. Das Fett gibt eine glatte, reichhaltige Textur.',
    'limitations[0]': 'Milchzucker zieht Feuchtigkeit an, und das Fett wird mit der Zeit alt: gut verschlossen aufbewahren und frisch verwenden.',
    'limitations[1]': 'Hohe Anteile machen den Köder weicher und verkürzen seine Haltbarkeit im Wasser.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} hat kaum Fett und mehr Protein; Vollmilchpulver ist cremiger und macht den Köder weicher.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Grobes Mehl aus Hartweizen, vor allem Stärke.',
    'whyUseIt': '• Gibt dem Mix Körper\n• Hilft dem Köder, beim Kochen zu stocken',
    'inTheDough': 'Nimmt Flüssigkeit langsam auf, daher wird der Teig beim Ruhen fester.',
    'duringCooking': 'Seine Stärke stockt beim Kochen und festigt den Köder. Lange genug kochen, sonst bleibt die Mitte weich.',
    'finishedBait': 'Feste Köder mit offenem Inneren, das Aroma gleichmäßig abgibt.',
    'watchOut': '• Enthält Gluten\n• Ein Füller, kein Lockstoff',
    'comparedWith[0].text': 'Vorgekochter Grieß bindet im Teig früher und wird beim Kochen weniger fest.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Ein Marken-Hefeextrakt für Köder.',
    'whyUseIt': '• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–5 % der Trockenmischung verwenden',
    'inTheDough': 'Mischt sich ohne Klumpen ein und färbt den Teig etwas dunkler.',
    'duringCooking': 'Ein Teil wird beim Kochen ausgewaschen.',
    'finishedBait': 'Kräftige, würzige Auslaugung.',
    'watchOut': '• Gut verschließen: Es verklumpt\n• Nicht sein ganzer Stickstoff ist Protein',
    'comparedWith[0].text': 'Gewöhnlicher Hefeextrakt ist dieselbe Art.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Sprühgetrocknete Vollmilch; cremig und süß. Etwa 26 Prozent Protein und 26 Prozent Fett.',
    'whyUseIt': '• Cremiger, süßer Geschmack, der gut ausgelaugt wird\n• Milchfett für eine reichhaltige Textur\n• Eine Note gekochter Milch',
    'inTheDough': 'Macht den Teig leicht klebrig, geschmeidig und süß.',
    'duringCooking': 'Bräunt etwas und macht die Festigkeit weicher.',
    'finishedBait': 'Weichere Köder mit süßer, cremiger Auslaugung.',
    'watchOut': '• Verschlossen und frisch halten\n• Zu viel ergibt weiche Köder',
    'comparedWith[0].text': 'Magermilchpulver ist magerer; Vollmilch ist cremiger.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: ein belgisches Marken-Eifutter, gelb und mit Honig; süß und sehr fein. Im Lieferzustand etwa 17 Prozent Protein und 12 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt Süße, Farbe und eine weiche, verdauliche Basis.',
    'primaryFunctions[1]': 'Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.',
    'primaryFunctions[2]': 'Trägt Aromen und Öle gut.',
    'practicalUses.summary': 'Mit 5 bis 25 Prozent der Trockenmischung in Vogelfutter- und gemischten Ködern als weicher, öliger Zwieback mit Lebertran-Note, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.',
    'doughEffects.summary': 'Der feine Zwieback eines Lebertran-Weichfutters saugt Ei schnell auf und gibt einen weichen, glatten Teig, der sich leicht rollt, aber schwach bindet; er braucht daher Grieß oder ein Bindemittel daneben.',
    'finishedBaitEffects.summary': 'Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} ist ein gewöhnliches Eifutter derselben Art; CLO ist das feine, honigsüße Rezept eines Herstellers.',
    'mechanisms[0].summary': 'Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.',
    'mechanisms[1].summary': 'Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.',
    'cookingEffects.summary': 'Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.',
    'limitations[0]': 'Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.',
    'limitations[1]': 'Große Anteile ergeben weiche Köder, die schnell zerfallen.',
    'limitations[2]': 'Zucker und Fette werden alt; gut verschlossen aufbewahren.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Farbfutter für Rotfaktor-Kanarien; reich an Capsicum, würzig und tiefrot. Im Lieferzustand etwa 15 Prozent Protein und 9 Prozent Fett.',
    'primaryFunctions[0]': 'Färbt Köder rot und bringt eine würzig-süße Note.',
    'primaryFunctions[1]': 'Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.',
    'primaryFunctions[2]': 'Trägt Aromen und Öle gut.',
    'practicalUses.summary': 'Mit 5 bis 25 Prozent der Trockenmischung in Vogelfutter- und Fischmehlködern für Farbe und eine würzige, süße Note, neben Grieß oder Mehl, die die Struktur tragen.',
    'doughEffects.summary': 'Das Rotfaktor-Weichfutter saugt Ei schnell auf und färbt den Teig tief orangerot; es rollt sich glatt, bröselt aber, sobald es trocken ist, daher tragen Grieß und Ei die Struktur.',
    'finishedBaitEffects.summary': 'Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger, würziger Auslaugung.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} ist ein Zwiebackfutter mit weniger Capsicum.',
    'mechanisms[1].summary': 'Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.',
    'cookingEffects.summary': 'Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.',
    'limitations[0]': 'Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.',
    'limitations[1]': 'Große Anteile ergeben weiche Köder, die schnell zerfallen.',
    'limitations[2]': 'Zucker und Fette werden alt; gut verschlossen aufbewahren.',
    'mechanisms[0].summary': 'Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird. Paprika oder Capsicum gibt die rote Farbe und die Schärfe.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Ein belgisches Marken-Eifutter, gelb und mit Honig. Etwa 17 Prozent Protein.',
    'whyUseIt': '• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle',
    'inTheDough': 'Saugt Ei schnell auf und rollt sich glatt, bindet aber wenig.',
    'finishedBait': 'Weichere Köder, die leicht zerfallen.',
    'comparedWith[0].text': 'Feines Eifutter ist die gewöhnliche Art.',
    'duringCooking': 'Bringt wenig Festigkeit; das Ei macht die Arbeit.',
    'watchOut': '• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Farbfutter für Rotfaktor-Kanarien. Etwa 15 Prozent Protein.',
    'whyUseIt': '• Rote Farbe und würzige Süße\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle',
    'inTheDough': 'Saugt Ei auf und färbt den Teig orangerot; bindet wenig.',
    'finishedBait': 'Weichere Köder, die leicht zerfallen, mit roter, würziger Auslaugung.',
    'comparedWith[0].text': 'Rotes Vogelfutter hat weniger Capsicum.',
    'duringCooking': 'Bringt wenig Festigkeit; das Ei macht die Arbeit.',
    'watchOut': '• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Norwegisches Niedertemperatur-Fischmehl mit einer Proteinverdaulichkeit von 94 Prozent; die Premiumqualität unter den Köder-Fischmehlen. Im Lieferzustand etwa 70 Prozent Protein und 11 Prozent Fett.',
    'primaryFunctions[0]': 'Liefert einem Basismix konzentriertes tierisches Protein (70 Prozent) von hohem Nährwert.',
    'primaryFunctions[1]': 'Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.',
    'primaryFunctions[2]': 'Bringt Fischöl (11 Prozent), das Energie und eine ölige, langsam sich ausbreitende Spur gibt.',
    'mechanisms[0].summary': 'Etwa 70 Prozent Protein und 11 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.',
    'mechanisms[1].summary': 'Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.',
    'mechanisms[2].summary': 'Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.',
    'practicalUses.summary': 'Mit 5 bis 40 Prozent der Trockenmischung als mariner Kern eines Premium-Futterköders; schonend getrocknet behält es mehr freie Aminosäuren als ein Standardmehl und passt daher zu langen Kampagnen, in denen die Fische immer wieder Nährwert finden sollen.',
    'doughEffects.summary': 'Das feine Niedertemperaturmehl nimmt Ei gleichmäßig auf und gibt einen festen, leicht öligen Teig, der sich sauber rollt; ab einem Viertel der Mischung braucht es Grieß und Ei daneben, um zu halten.',
    'cookingEffects.summary': 'Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.',
    'finishedBaitEffects.summary': 'Dichte, feste Köder mit anhaltender, herzhafter mariner Auslaugung, die zunimmt, je länger der Köder im Wasser liegt. Das Öl gibt in warmem Wasser einen Film, bremst die Abgabe aber in kaltem Wasser.',
    'limitations[0]': 'Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.',
    'limitations[1]': 'Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.',
    'limitations[2]': 'Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.',
    'limitations[3]': 'Ölige Mehle geben in kaltem Wasser langsamer ab; im Winter weniger davon verwenden.',
    'comparisons[0].summary': 'Standard-{{ingredient:fishmeal}} wird bei höherer Temperatur dampfgetrocknet und ist weniger verdaulich und schwankender; LT94 kostet mehr, gibt aber eine sauberere, besser verdauliche marine Basis.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Mehl aus ganzem Krill, ein Meeresprotein mit freien Aminosäuren und natürlicher rosa Farbe. Im Lieferzustand etwa 58 Prozent Protein und 12 Prozent Fett.',
    'primaryFunctions[0]': 'Bringt eine starke, natürliche Krebstier-Lockwirkung, reich an freien Aminosäuren.',
    'primaryFunctions[1]': 'Liefert Meeresprotein (58 Prozent) und Öl, reich an Omega-3-Fettsäuren.',
    'primaryFunctions[2]': 'Färbt Köder durch sein natürliches Astaxanthin rosa bis orange.',
    'mechanisms[0].summary': 'Krill enthält ungewöhnlich viele freie Aminosäuren wie Glycin, Alanin und Prolin, dazu Betain und Nukleotide, die sich aus dem Köder lösen und zum Fressen anregen.',
    'mechanisms[1].summary': 'Etwa 58 Prozent Protein und 12 Prozent Öl, vieles davon als Phospholipide, dazu Chitin aus dem Panzer und das rote Carotinoid Astaxanthin.',
    'mechanisms[2].summary': 'Sein mehrfach ungesättigtes Öl oxidiert schnell, sobald die Packung offen ist; Astaxanthin bremst das nur zum Teil.',
    'practicalUses.summary': 'Mit 2 bis 20 Prozent der Trockenmischung; schon wenige Prozent geben ein Krillsignal, größere Anteile bringen Astaxanthin-Farbe und Nährwert zum Preis eines Krillmehls.',
    'doughEffects.summary': 'Das grobe rosa Mehl nimmt Flüssigkeit langsam auf: Der Teig wirkt zuerst trocken und wird beim Ruhen fester, und die feinen Schalenteile geben eine leicht körnige, offene Struktur.',
    'cookingEffects.summary': 'Farbe und der größte Teil des Geruchs überstehen das Kochen; einige lösliche Aminosäuren gehen ins Wasser über.',
    'finishedBaitEffects.summary': 'Rosa bis orange Köder mit starkem Krebstier-Signal in warmem wie in kaltem Wasser.',
    'limitations[0]': 'Das Öl wird nach dem Öffnen schnell ranzig: kleine Mengen kaufen und verschlossen und kühl lagern.',
    'limitations[1]': 'Die fluoridreiche Schale und das Chitin begrenzen die sinnvolle Menge; es ist ein lockstoffreiches Protein, keine Massenbasis.',
    'limitations[2]': 'Teuer im Vergleich zu Fischmehl.',
    'comparisons[0].summary': '{{ingredient:fishmeal}} gibt mehr Masseprotein fürs Geld; Krillmehl gibt bei geringerem Anteil weit mehr freie Aminosäuren und Farbe.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Norwegisches Premium-Fischmehl, bei niedriger Temperatur getrocknet. Etwa 70 Prozent Protein und 11 Prozent Fett.',
    'whyUseIt': '• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Fischöl für Energie und eine ölige Spur',
    'inTheDough': 'Nimmt Ei gleichmäßig auf und rollt sich sauber; braucht Mehl und Ei, um zu halten.',
    'duringCooking': 'Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.',
    'finishedBait': 'Feste Köder, die lange nach Fisch schmecken und auslaugen. In warmem Wasser ein öliger Film.',
    'watchOut': '• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten\n• In kaltem Wasser weniger verwenden',
    'comparedWith[0].text': 'Gewöhnliches Fischmehl ist billiger und schwankender; LT94 ist schonender getrocknet und leichter verdaulich.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Mehl aus ganzem Krill, mit freien Aminosäuren und natürlicher rosa Farbe. Etwa 58 Prozent Protein und 12 Prozent Fett.',
    'whyUseIt': '• Starke natürliche Krebstier-Lockwirkung\n• Meeresprotein und Omega-3-Öl\n• Natürliche rosa Farbe',
    'inTheDough': 'Wirkt zuerst trocken und wird beim Ruhen fester; leicht körnig.',
    'duringCooking': 'Farbe und Geruch überstehen das Kochen; etwas Geschmack geht ins Wasser.',
    'finishedBait': 'Rosa Köder mit starker Krebstier-Anziehung, in warmem und kaltem Wasser.',
    'watchOut': '• Wird nach dem Öffnen schnell ranzig\n• Ein Lockstoff-Protein, keine Massenbasis\n• Teurer als Fischmehl',
    'comparedWith[0].text': 'Fischmehl ist das billigere Masseprotein; Krill bringt bei geringerem Anteil mehr Anziehung und Farbe.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Kaliumsorbat (E202): das wasserlösliche Kaliumsalz der Sorbinsäure, ein Hemmstoff gegen Schimmel und Hefen.',
    'primaryFunctions[0]': 'Bremst Schimmel und Hefen in haltbaren Ködern.',
    'primaryFunctions[1]': 'Wirkt in einem Konservierungssystem zusammen mit Feuchthaltemitteln und einem leicht sauren pH-Wert.',
    'mechanisms[0].summary': 'Die undissoziierte Sorbinsäure (pKs etwa 4,8) dringt durch die Membranen von Schimmelpilzen und Hefen und stört ihren Stoffwechsel; je niedriger der pH-Wert, desto mehr liegt in dieser wirksamen Form vor, und über etwa pH 6,5 verliert sie den größten Teil ihrer Wirkung.',
    'practicalUses.summary': '0,1 bis 0,3 Prozent der Trockenmischung, in den Eiern oder Flüssigkeiten gelöst; zusammen mit Glycerin oder propylene_glycol und etwas {{ingredient:citric_acid}}, um den pH-Wert zu senken; am besten wirkt es unter etwa pH 6.',
    'doughEffects.summary': 'Löst sich leicht und hat in diesen Mengen keine merkliche Wirkung auf den Teig.',
    'cookingEffects.summary': 'Übersteht normales Kochen.',
    'finishedBaitEffects.summary': 'Feuchte, verschlossen gelagerte Köder halten viel länger, bevor Schimmel auftritt; in einem neutralen Köder ist die Wirkung schwach.',
    'limitations[0]': 'Braucht einen leicht sauren Köder: In einem neutralen Köder auf Eibasis geht viel der Wirkung verloren.',
    'limitations[1]': 'Kann einen nassen, warm und offen gelagerten Köder nicht retten; Wasseraktivität und Hygiene entscheiden weiterhin.',
    'limitations[2]': 'Über der Dosierung auf dem Etikett bringt es einen Fehlgeschmack ohne viel mehr Schutz.',
    'comparisons[0].summary': 'Natriumbenzoat braucht einen saureren Köder (unter etwa pH 4,5) und wirkt stärker gegen Hefen; {{ingredient:potassium_sorbate}} wirkt noch bis etwa pH 6 und stärker gegen Schimmel.',
    'comparisons[1].summary': 'Calciumpropionat ist der Schimmelhemmer der Bäckereien; Sorbat hält auch Hefen zurück.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Hitzebehandeltes Vollfett-Sojamehl; süßes, fettreiches Pflanzenprotein. Im Lieferzustand etwa 37 Prozent Protein und 20 Prozent Fett.',
    'primaryFunctions[0]': 'Liefert Pflanzenprotein (37 Prozent) mit dem besten Aminosäurenverhältnis der gängigen Hülsenfrüchte.',
    'primaryFunctions[1]': 'Bringt Sojaöl für Energie und einen vollen, süß-nussigen Geschmack.',
    'primaryFunctions[2]': 'Bindet mäßig und nimmt Wasser gut auf.',
    'mechanisms[0].summary': 'Sojaprotein ist reich an Lysin, aber arm an Methionin; das Öl bleibt im Mehl.',
    'mechanisms[1].summary': 'Rohe Soja enthält Trypsinhemmer und einen grünen, bohnigen Geschmack; die Hitzebehandlung bei der Herstellung macht die meisten Hemmer unwirksam und mildert den Geschmack ins Süße.',
    'practicalUses.summary': 'Mit 5 bis 25 Prozent der Trockenmischung, meist neben gleich viel Grieß in der klassischen Halb-und-halb-Basis: Die Soja bringt Protein und Fett, der Grieß die Struktur.',
    'doughEffects.summary': 'Sein Fett hält den Teig glatt und geschmeidig; es nimmt Ei leicht auf und rollt gut, viel davon macht die Paste aber mürbe und weich.',
    'cookingEffects.summary': 'Wird beim Kochen mit dem Ei fest.',
    'finishedBaitEffects.summary': 'Mäßig feste Köder mit süß-nussig-bohniger Auslaugung und etwas Öl.',
    'limitations[0]': 'Arm an Methionin: mit tierischem Protein kombinieren.',
    'limitations[1]': 'Das Öl wird mit der Zeit alt: kühl lagern.',
    'limitations[2]': 'Große Anteile ergeben dichte, schwere Köder.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} ist für einen nussigeren Geschmack stärker geröstet; sonst sind beide gleich.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Fein gemahlener ganzer Mais; ein glatter, süßer Träger. Im Lieferzustand etwa 7 Prozent Protein und 3 Prozent Fett.',
    'primaryFunctions[0]': 'Trägt die übrigen Zutaten als günstige Massenbasis.',
    'primaryFunctions[1]': 'Lässt den Teig leicht und sauber rollen.',
    'primaryFunctions[2]': 'Bindet mäßig, sobald die Stärke beim Kochen stockt.',
    'mechanisms[0].summary': 'Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und das Innere, während der Köder abkühlt.',
    'practicalUses.summary': 'Mit 3 bis 40 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert oder Lockwirkung bringt.',
    'doughEffects.summary': 'Das feine Mehl nimmt Ei leicht auf und glättet den Teig; ohne Gluten gibt es Körper, aber keine Dehnbarkeit, und stützt sich daher auf Grieß oder Ei.',
    'cookingEffects.summary': 'Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.',
    'finishedBaitEffects.summary': 'Feste Köder mit feiner Struktur, die gleichmäßig zerfallen und zugesetzte Lockstoffe tragen.',
    'limitations[0]': 'Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.',
    'limitations[1]': 'Große Anteile ergeben pappige, dichte Köder, die langsam zerfallen.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} ist reine Maisstärke und bindet weit stärker; Maismehl ist das ganze Korn, milder in der Bindung und süßer.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Ein gängiges Lebensmittel-Konservierungsmittel gegen Schimmel und Hefen.',
    'whyUseIt': '• Hilft haltbaren Ködern, schimmelfrei zu bleiben\n• Wirkt mit Glycerin und etwas Säure\n• 0,1–0,3 % der Trockenmischung verwenden',
    'inTheDough': 'Löst sich in den Eiern und ändert den Teig nicht.',
    'duringCooking': 'Übersteht das Kochen.',
    'finishedBait': 'Verschlossene Köder halten länger ohne Schimmel.',
    'watchOut': '• Wirkt am besten, wenn der Köder leicht sauer ist\n• Keine Rettung für nass und warm gelagerte Köder\n• Mehr als auf dem Etikett bringt nur Fehlgeschmack',
    'comparedWith[0].text': 'Natriumbenzoat braucht einen saureren Köder und wirkt besser gegen Hefen; Sorbat besser gegen Schimmel.',
    'comparedWith[1].text': 'Calciumpropionat hemmt vor allem Schimmel; Sorbat hemmt auch Hefen.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Hitzebehandeltes Vollfett-Sojamehl. Etwa 37 Prozent Protein und 20 Prozent Fett.',
    'whyUseIt': '• Preiswertes Pflanzenprotein\n• Sojaöl und ein voller, nussiger Geschmack\n• Bindet mäßig',
    'inTheDough': 'Hält den Teig glatt und geschmeidig; zu viel macht ihn weich.',
    'duringCooking': 'Wird mit dem Ei fest.',
    'finishedBait': 'Mäßig feste Köder mit süßer, nussiger Auslaugung.',
    'watchOut': '• Mit tierischem Protein kombinieren\n• Kühl lagern: Das Öl wird alt\n• Große Anteile ergeben dichte Köder',
    'comparedWith[0].text': 'Geröstetes Sojamehl ist für einen nussigeren Geschmack geröstet.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Fein gemahlener ganzer Mais; glatt und süß.',
    'whyUseIt': '• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bindet mäßig, sobald es gekocht ist',
    'inTheDough': 'Glättet den Teig; braucht Grieß oder Ei, um zu halten.',
    'duringCooking': 'Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.',
    'finishedBait': 'Feste, fein strukturierte Köder, die Ihre Aromen tragen.',
    'watchOut': '• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder',
    'comparedWith[0].text': 'Maisstärke ist reine Stärke und bindet stärker.',
}
