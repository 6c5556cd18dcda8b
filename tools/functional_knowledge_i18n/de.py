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

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Fischmehl in Standardqualität: ganze Fische und Fischreste verschiedener Arten, gekocht, gepresst, getrocknet und gemahlen. Etwa 64 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (64 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Nahrung verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 64 Prozent Protein und 9 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt beim Erhitzen kaum selbst: Das Ei stockt um die Partikel herum. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern, ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Es entscheiden die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, damit sie sich rollen lassen und halten.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} wird bei niedriger Temperatur getrocknet und nach Verdaulichkeit gehandelt; einfaches Fischmehl ist die günstigere Alltagsqualität und schwankt stärker von Charge zu Charge.",
}

TECHNICAL["whole_egg_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Vollei vom Huhn; etwa 47 Prozent Protein und 42 Prozent Fett. Etwa 12,5 g Pulver mit Wasser ersetzen ein frisches Ei.",
    "primaryFunctions[0]": "Bindet den Teig und lässt den Köder beim Kochen stocken.",
    "primaryFunctions[1]": "Emulgiert mit dem Lecithin des Eigelbs Öle in den Teig.",
    "primaryFunctions[2]": "Liefert gut verdauliches Protein und Eifett.",
    "mechanisms[0].summary": "Eiklar- und Eigelbproteine entfalten sich bei etwa 62 bis 80 Grad Celsius und verbinden sich zu einem festen Gel, das die Mischung zusammenhält.",
    "mechanisms[1].summary": "Phospholipide und Lipoproteine des Eigelbs halten Öltröpfchen im Teig, sodass zugesetzte Öle nicht austreten.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung, um frische Eier zu verstärken oder teilweise zu ersetzen; vor dem Einrühren der trockenen Pulver in den Eiern oder im Wasser quellen lassen.",
    "doughEffects.summary": "Löst sich in der Flüssigkeit und macht den Teig glatt und zusammenhängend; das Eifett hält ihn geschmeidig.",
    "cookingEffects.summary": "Stockt beim Kochen fest, bindet den Köder und bildet seine Haut.",
    "finishedBaitEffects.summary": "Feste Köder mit glatter Haut; dank des Eigelbfetts weniger hart als mit Eiklar allein.",
    "limitations[0]": "Nicht vollständig gequollen hinterlässt es trockene Stellen und bindet schwach.",
    "limitations[1]": "Das Eifett wird nach dem Öffnen alt: verschlossen und kühl lagern.",
    "limitations[2]": "Große Mengen machen Köder dicht und gummiartig.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} ist das reine Eiklar: Es stockt härter und bringt kein Fett; Volleipulver bindet weniger hart, emulgiert aber und reichert an.",
    "comparisons[1].summary": "{{ingredient:egg_yolk_powder}} besteht vor allem aus Fett und stockt schwach; Vollei verbindet Stocken mit Emulgieren.",
}

TECHNICAL["wheat_flour"] = {
    "identity.shortDefinition": "Helles Weizenmehl; ein weicher, leicht zu rollender Träger mit mäßigem Glutengehalt. Etwa 11 Prozent Protein und 1,2 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt als preiswerte Masse die übrigen Zutaten.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Bindet mäßig, sobald die Stärke beim Kochen stockt.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und beim Abkühlen das Innere.",
    "mechanisms[1].summary": "Mit Flüssigkeit verarbeitet bilden die Weizenproteine etwas Gluten, das dem Teig Dehnbarkeit und Zusammenhalt gibt.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung; ein kleiner Anteil glättet eine bröselige Mischung, ein großer ergibt eine weiche, günstige Basis.",
    "doughEffects.summary": "Weiches helles Mehl glättet den Teig und gibt ihm mit seinem Gluten etwas Dehnbarkeit; ein kleiner Anteil ordnet eine bröselige Mischung, ohne sie gummiartig zu machen.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die sich gleichmäßig zersetzen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die sich langsam zersetzen.",
    "limitations[2]": "Enthält Gluten, das Köder zäh macht, wenn der Teig zu lange geknetet wird.",
    "comparisons[0].summary": "{{ingredient:wholemeal_flour}} behält Kleie und Keim: gröber, offener und etwas proteinreicher.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Feines weißes Reismehl; ein glatter, glutenfreier Träger, der sauber rollt. Etwa 7 Prozent Protein und 1,4 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt als preiswerte Masse die übrigen Zutaten.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Bindet mäßig, sobald die Stärke beim Kochen stockt.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und beim Abkühlen das Innere.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert und Lockwirkung bringt.",
    "doughEffects.summary": "Feines Reismehl nimmt Flüssigkeit bereitwillig auf und rollt sauber; es enthält kein Gluten und ergibt eine glatte, kurze Paste, die vom Eiklar zusammengehalten wird.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die sich gleichmäßig zersetzen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die sich langsam zersetzen.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} bringt die Dehnbarkeit des Glutens; Reismehl ist glutenfrei, glatter und stockt etwas härter.",
}

TECHNICAL["soya_flour"] = {
    "identity.shortDefinition": "Geröstetes Sojamehl mit etwas Restfett; ein süßlich-bohniges Pflanzenprotein. Etwa 46 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert Pflanzenprotein (46 Prozent) mit der besten Aminosäurebilanz der gängigen Hülsenfrüchte.",
    "primaryFunctions[1]": "Bringt eine süße, bohnige Grundnote und Körper.",
    "primaryFunctions[2]": "Bindet mäßig und nimmt Wasser gut auf.",
    "mechanisms[0].summary": "Sojaprotein ist reich an Lysin, aber arm an Methionin; das meiste Öl wurde entfernt.",
    "mechanisms[1].summary": "Rohe Soja enthält Trypsinhemmer und einen grünen, bohnigen Geschmack; das Rösten macht die meisten Hemmer unwirksam und den Geschmack süßer.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Fischmehl-, Vogelfutter- und Nussmischungen als günstigeres Protein.",
    "doughEffects.summary": "Nimmt recht viel Flüssigkeit auf und ergibt einen glatten Teig.",
    "cookingEffects.summary": "Wird beim Kochen mit dem Ei fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit süßer, nussig-bohniger Auslaugung.",
    "limitations[0]": "Arm an Methionin: mit tierischem Protein kombinieren.",
    "limitations[1]": "Ungeröstetes Mehl schmeckt grün und bohnig, bis es gekocht ist.",
    "limitations[2]": "Große Anteile machen Köder dicht und schwer.",
    "comparisons[0].summary": "{{ingredient:defatted_soya_flour}} enthält mehr Protein und fast kein Fett.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Calciumkaseinat: mit Calciumhydroxid neutralisiertes und getrocknetes Kasein; verteilt sich in Wasser und stockt fester als Natriumkaseinat. Etwa 90 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bindet den Teig kräftig und festigt die Haut gekochter Köder.",
    "primaryFunctions[1]": "Emulgiert Öle und flüssige Lockstoffe in den Teig.",
    "primaryFunctions[2]": "Bringt lösliches Milchprotein, das eine cremige Note auslaugt.",
    "mechanisms[0].summary": "Mit Calcium neutralisiert wird Kasein wasserlöslich; in den Eiern gelöst bildet es eine klebrige, zähflüssige Phase, die die Partikel verklebt und beim Erhitzen mit dem Ei fest stockt.",
    "mechanisms[1].summary": "Kaseinatproteine lagern sich an Öl-Wasser-Grenzflächen an und halten Öltröpfchen auseinander, sodass sich Öle gleichmäßig verteilen, statt auszutreten.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung als Bindemittel und Emulgator in Milchprotein- und Fischmehlmischungen.",
    "doughEffects.summary": "Löst sich schnell und macht den Teig klebrig und elastisch; schon wenig reicht weit, zu viel ergibt einen leimigen Teig, der sich schwer rollen lässt.",
    "cookingEffects.summary": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBaitEffects.summary": "Feste Köder mit glatter Haut, die gleichmäßig eine cremige Milchnote abgeben.",
    "limitations[0]": "Zu viel macht den Teig leimig und die Köder gummiartig.",
    "limitations[1]": "Auf einmal in die Flüssigkeit gegeben bildet es Klumpen; zuerst unter die trockenen Pulver mischen.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} löst sich vollständiger und klebt stärker; Calciumkaseinat ergibt einen festeren, weniger leimigen Teig.",
}

TECHNICAL["skimmed_milk_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknete Magermilch; milchzuckersüß mit 35 Prozent Protein und fast ohne Fett. Etwa 35 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen cremigen, milchzuckersüßen Geschmack, der gut auslaugt.",
    "primaryFunctions[1]": "Liefert lösliche Milchtrockenmasse mit wenig Fett.",
    "primaryFunctions[2]": "Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.",
    "mechanisms[0].summary": "Größtenteils Milchzucker mit 35 Prozent Milchprotein und 1 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und laugen aus.",
    "mechanisms[1].summary": "Beim Erhitzen reagiert der Milchzucker mit dem Milchprotein und gibt die braune Farbe und karamellartige Noten.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern.",
    "doughEffects.summary": "Löst sich teilweise und macht den Teig weicher und glatter; es bindet bestenfalls mäßig.",
    "cookingEffects.summary": "Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.",
    "finishedBaitEffects.summary": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "limitations[0]": "Milchzucker zieht Feuchtigkeit: verschlossen lagern.",
    "limitations[1]": "Hohe Anteile machen den Köder weicher und verkürzen seine Standzeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} enthält Milchfett und ist cremiger; Magermilchpulver hält länger und bindet etwas besser.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: ein gewürztes rotes Vogel-Konditionsfutter einer Marke auf Paprikabasis; ein klassischer Lockstoff für warmes Wasser. Etwa 12 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Färbt Köder tiefrot und gibt eine würzige rote Wolke ab.",
    "primaryFunctions[1]": "Bringt einen warmen, würzigen Geschmack.",
    "primaryFunctions[2]": "Dient als Aromaanteil in Vogelfutter- und Fischmehlködern.",
    "mechanisms[0].summary": "Paprika und Gewürze auf einer Zwieback- oder Keksbasis; die roten Carotinoide und die scharfen Stoffe geben Farbe und Schärfe.",
    "mechanisms[1].summary": "Die feinen roten Partikel und die lösliche Farbe gehen ins Wasser über und bilden eine sichtbare Wolke, am stärksten in warmem Wasser.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Schon ein kleiner Anteil des feinen roten Pulvers färbt den ganzen Teig; es nimmt etwas Ei auf und rollt leicht.",
    "cookingEffects.summary": "Farbe und Würze überstehen das Kochen.",
    "finishedBaitEffects.summary": "Rote Köder mit würziger Auslaugung, die zu warmem Wasser passen.",
    "limitations[0]": "Die Rezeptur gehört dem Hersteller und kann sich ändern.",
    "limitations[1]": "Bindet schwach; große Anteile machen den Köder weich.",
    "limitations[2]": "Färbt Hände und Ausrüstung.",
    "comparisons[0].summary": "{{ingredient:haiths_super_red}} ist ein intensiveres rotes Farbfutter derselben Art vom selben Hersteller.",
}

PLAIN["fishmeal"] = {
    "whatIsIt": "Einfaches Fischmehl aus verschiedenen Arten, die marine Alltagsbasis. Etwa 64 Prozent Protein und 9 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt darum herum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "LT94 ist eine schonend getrocknete, besser verdauliche Premiumqualität; dies ist das günstigere Alltagsmehl.",
}

PLAIN["whole_egg_powder"] = {
    "whatIsIt": "Getrocknetes Vollei vom Huhn, etwa 47 Prozent Protein und 42 Prozent Fett.",
    "whyUseIt": "• Bindet den Teig und lässt den Köder stocken\n• Mischt Öle in den Teig\n• Verdauliches Protein und Eifett",
    "inTheDough": "Zuerst in die Eier oder das Wasser rühren; es macht den Teig glatt und geschmeidig.",
    "duringCooking": "Stockt beim Kochen fest und bildet die Haut.",
    "finishedBait": "Feste Köder mit glatter Haut, weniger hart als mit Eiklar.",
    "watchOut": "• Vollständig quellen lassen, sonst bleiben trockene Stellen\n• Verschlossen und kühl lagern\n• Zu viel ergibt gummiartige Köder",
    "comparedWith[0].text": "Eiklar stockt härter und ohne Fett; Vollei bindet und mischt Öle ein.",
    "comparedWith[1].text": "Eigelbpulver ist überwiegend Fett und stockt schwach.",
}

PLAIN["wheat_flour"] = {
    "whatIsIt": "Helles Weizenmehl.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bindet mäßig, sobald es gekocht ist",
    "inTheDough": "Glättet den Teig und gibt ihm etwas Dehnbarkeit.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder\n• Den Teig nicht zu lange kneten",
    "comparedWith[0].text": "Vollkornmehl ist gröber und offener.",
}

PLAIN["rice_flour"] = {
    "whatIsIt": "Feines weißes Reismehl; glutenfrei.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bindet mäßig, sobald es gekocht ist",
    "inTheDough": "Glatt und kurz; das Ei hält es zusammen.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder",
    "comparedWith[0].text": "Weizenmehl ist dehnbarer; Reismehl ist glutenfrei.",
}

PLAIN["soya_flour"] = {
    "whatIsIt": "Geröstetes Sojamehl; süßlich-bohnig mit etwas Fett. Etwa 46 Prozent Protein und 6 Prozent Fett.",
    "whyUseIt": "• Preiswertes Pflanzenprotein\n• Eine süße, bohnige Note\n• Bindet mäßig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf; der Teig wird glatt.",
    "duringCooking": "Wird mit dem Ei fest.",
    "finishedBait": "Mäßig feste Köder mit süßer, nussiger Auslaugung.",
    "watchOut": "• Mit tierischem Protein kombinieren\n• Rohes Mehl schmeckt bohnig, bis es gekocht ist\n• Große Anteile ergeben dichte Köder",
    "comparedWith[0].text": "Entöltes Sojamehl hat mehr Protein und kein Fett.",
}

PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Mit Calcium dispergierbar gemachtes Kasein; stockt fester als Natriumkaseinat. Etwa 90 Prozent Protein.",
    "whyUseIt": "• Bindet den Teig kräftig\n• Mischt Öle in den Teig\n• Bringt eine cremige Milch-Auslaugung",
    "inTheDough": "Löst sich schnell und macht den Teig klebrig und dehnbar. Schon wenig reicht weit.",
    "duringCooking": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBait": "Feste Köder mit glatter Haut und gleichmäßiger cremiger Auslaugung.",
    "watchOut": "• Zu viel macht den Teig leimig\n• Zuerst unter die trockenen Pulver mischen, damit keine Klumpen entstehen",
    "comparedWith[0].text": "Natriumkaseinat klebt stärker; Calcium stockt fester.",
}

PLAIN["skimmed_milk_powder"] = {
    "whatIsIt": "Sprühgetrocknete Magermilch; süß und fast ohne Fett. Etwa 35 Prozent Protein und 1 Prozent Fett.",
    "whyUseIt": "• Cremiger, süßer Geschmack, der gut auslaugt\n• Milchtrockenmasse mit wenig Fett\n• Eine Note gekochter Milch",
    "inTheDough": "Macht den Teig weicher und glatter.",
    "duringCooking": "Bräunt etwas und macht die Festigkeit weicher.",
    "finishedBait": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "watchOut": "• Verschlossen lagern: Es zieht Feuchtigkeit\n• Zu viel ergibt weiche Köder",
    "comparedWith[0].text": "Vollmilchpulver ist cremiger; Magermilchpulver hält länger.",
}

PLAIN["robin_red"] = {
    "whatIsIt": "Ein gewürztes rotes Vogelfutter einer Marke auf Paprikabasis.",
    "whyUseIt": "• Tiefrote Farbe und eine würzige Wolke\n• Warmer, würziger Geschmack\n• Ein Aromaanteil der Mischung",
    "inTheDough": "Schon wenig färbt den ganzen Teig rot; er rollt leicht.",
    "duringCooking": "Farbe und Würze überstehen das Kochen.",
    "finishedBait": "Rote, würzige Köder, die zu warmem Wasser passen.",
    "watchOut": "• Der Hersteller bestimmt die Rezeptur\n• Zu viel macht den Köder weich\n• Färbt die Hände",
    "comparedWith[0].text": "Super Red ist ein intensiveres Rot.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Fischöl: raffiniertes Öl aus Sardelle und Sardine, reich an den Omega-3-Fettsäuren EPA und DHA.",
    "primaryFunctions[0]": "Bringt ein allgemeines Fischaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung, in die Eier geschlagen, als Energie- und Trägeröl mariner Köder; in kaltem Wasser am unteren Ende bleiben, wenn die Fische weniger fressen und ein öliger Köder langsamer auslaugt.",
    "doughEffects.summary": "Bei etwa einem Prozent der Mischung überzieht es die Partikel, macht den Teig glatter und leicht rutschig und lässt ihn mit etwas weniger Ei auskommen; deutlich mehr, und die Masse schmiert und reißt beim Rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Das Raffinieren nimmt einen Teil des Geruchs.",
    "comparisons[0].summary": "Lachsöl riecht süßlicher; {{ingredient:fish_oil}} ist das allgemeine, preiswerte Meeresöl.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Propylenglykol (Propan-1,2-diol, E1520): eine klare, fast geruchlose Flüssigkeit von etwa 1,04 g/ml, verwendet als Feuchthaltemittel sowie als Lösungsmittel und Träger für Aromen.",
    "primaryFunctions[0]": "Hält haltbare Köder weich, indem es Wasser bindet.",
    "primaryFunctions[1]": "Löst und trägt Aromakonzentrate, auch ölige.",
    "primaryFunctions[2]": "Ergänzt ein Konservierungssystem um eine leichte antimikrobielle Wirkung.",
    "mechanisms[0].summary": "Als kleines Diol bindet es Wasser und senkt die Wasseraktivität des Köders; das bremst Mikroben und Austrocknung.",
    "mechanisms[1].summary": "Es mischt sich mit Wasser und löst viele unpolare Aromamoleküle, sodass sich ein darin getragenes Aroma gleichmäßig in der flüssigen Phase des Teigs verteilt.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 2 bis 10 Prozent der Trockenmischung (20 bis 100 ml pro kg) in haltbaren Ködern gezählt, meist zusammen mit {{ingredient:potassium_sorbate}}; die meisten handelsüblichen Köderaromen nutzen es bereits als Träger.",
    "doughEffects.summary": "Verdünnt und erweicht den Teig und hilft flüssigen Aromen, sich gleichmäßig zu verteilen; es bindet nicht.",
    "cookingEffects.summary": "Sein Siedepunkt liegt weit über dem des Wassers, daher bleibt es beim normalen Kochen größtenteils im Köder; ein Teil geht ins Wasser über.",
    "finishedBaitEffects.summary": "Weiche, leicht feuchte Köder, die langsam austrocknen; in hohen Dosen schmeckt es leicht bittersüß.",
    "limitations[0]": "Allein reicht es nicht, um einen feuchten Köder haltbar zu machen; mit einem Schimmelhemmer und verschlossener Lagerung kombinieren.",
    "limitations[1]": "Hohe Dosen geben eine bittere Note und ein nasses, schmieriges Gefühl.",
    "limitations[2]": "Zulässige Verwendungen und Grenzen unterscheiden sich zwischen Lebensmittel- und Futtermittelrecht; dem Produktetikett folgen.",
    "comparisons[0].summary": "{{ingredient:propylene_glycol}} ist dünnflüssiger, löst Aromen besser und wirkt leicht antimikrobiell; Glycerin ist süßer und hält den Köder weicher.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Maisquellwasser (CSL): saures, fermentiertes Wasser vom Einweichen des Maises in der Nassmüllerei, reich an löslichen Proteinen und Aminosäuren. Etwa 22 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen säuerlichen, fermentierten Geschmack, reich an löslichen Aminosäuren und Peptiden.",
    "primaryFunctions[1]": "Laugt stark aus, auch in kaltem Wasser.",
    "primaryFunctions[2]": "Säuert den Köder leicht an.",
    "mechanisms[0].summary": "Beim Einweichen von Mais in warmem, geschwefeltem Wasser vergären Milchsäurebakterien die löslichen Stoffe; das Quellwasser ist sauer und reich an freien Aminosäuren, Peptiden, Milchsäure und Mineralien.",
    "mechanisms[1].summary": "Seine freien Aminosäuren und die Milchsäure lösen sich und laugen sofort aus.",
    "practicalUses.summary": "5 bis 80 ml pro kg Trockenmischung in süßen, Vogelfutter- und Partikelködern als saurer, fermentierter Lockstoff, bei den nassen Zutaten gezählt; auch zum Einweichen von Partikeln.",
    "doughEffects.summary": "Dick, sauer und braun: Maisquellwasser macht den Teig klebrig und dunkler, und da es etwa zur Hälfte aus Wasser besteht, ersetzt es einen Teil des Eis oder Wassers.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; die Säure wird milder.",
    "finishedBaitEffects.summary": "Köder mit starker, säuerlicher Auslaugung.",
    "limitations[0]": "Sauer und kräftig: zu viel ergibt einen sauren, harschen Köder.",
    "limitations[1]": "Dick und schwankend: gut schütteln und den Trockenmasseanteil prüfen.",
    "comparisons[0].summary": "{{ingredient:corn_steep_liquor_liquid}} ist dasselbe Produkt unter seinem vollen Namen, verkauft mit etwa 50 Prozent Trockenmasse.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Rohrmelasse: der dunkle Sirup, der nach dem Auskristallisieren des Zuckers bleibt; süß, mit bitterem Einschlag und reich an Mineralien, vor allem Kalium.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Gibt dunkle Farbe und Mineralien.",
    "mechanisms[0].summary": "Saccharose und Invertzucker lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung in süßen, Vogelfutter- und Partikelködern, als Flüssigkeit gezählt; sie ergibt auch einen klebrigen Überzug für Futter und Pellets.",
    "doughEffects.summary": "Dick und dunkel: Melasse färbt den Teig braun, macht ihn klebrig und zählt als Flüssigkeit, also etwas Ei zurückhalten; zu viel ergibt eine Masse, die nicht sauber rollt.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} ist rein und neutral; Melasse bringt Farbe, Mineralien und einen kräftigeren, erdigeren Geschmack.",
}

TECHNICAL["wholemeal_flour"] = {
    "identity.shortDefinition": "Steingemahlenes Weizenvollkornmehl; gröber und offener als helles Mehl. Etwa 13 Prozent Protein und 2,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt als preiswerte Masse die übrigen Zutaten.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Bindet mäßig, sobald die Stärke beim Kochen stockt.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und beim Abkühlen das Innere.",
    "mechanisms[1].summary": "Mit Flüssigkeit verarbeitet bilden die Weizenproteine etwas Gluten, das dem Teig Dehnbarkeit und Zusammenhalt gibt.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert und Lockwirkung bringt.",
    "doughEffects.summary": "Nimmt Flüssigkeit bereitwillig auf und ergibt einen glatten Teig, der sauber rollt; das Gluten macht ihn leicht elastisch.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die sich gleichmäßig zersetzen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die sich langsam zersetzen.",
    "limitations[2]": "Enthält Gluten, das Köder zäh macht, wenn der Teig zu lange geknetet wird.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} ist feiner und glatter; Vollkornmehl ergibt einen offeneren Köder, der sich schneller zersetzt.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Hühnereiklar; etwa 80 Prozent Protein, löst sich leicht.",
    "primaryFunctions[0]": "Bindet sehr stark und lässt den Köder beim Kochen hart stocken.",
    "primaryFunctions[1]": "Härtet Hakenköder und ihre Haut.",
    "primaryFunctions[2]": "Hält Luft in leichten Pop-up-Teigen.",
    "mechanisms[0].summary": "Ovalbumin und die übrigen Eiklarproteine entfalten sich bei etwa 62 bis 80 Grad Celsius und verbinden sich zu einem festen Gel.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung, um Köder zu härten oder eine bröselige Basis zu festigen.",
    "doughEffects.summary": "Löst sich schnell und macht den Teig klebrig und zusammenhängend.",
    "cookingEffects.summary": "Stockt beim Kochen schnell und hart.",
    "finishedBaitEffects.summary": "Harte, haltbare Köder, die Weißfischen standhalten.",
    "limitations[0]": "Zu viel macht Köder gummiartig und lässt sie langsam abgeben.",
    "limitations[1]": "Starkes Bindemittel: in kleinen Schritten anpassen.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} ist dasselbe Eiklarprotein; sprühgetrocknetes Pulver löst sich leichter als manche granulierte Albuminsorten.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Bierhefe: getrocknete, inaktive Hefe aus der Brauerei; etwa 45 Prozent Protein und reich an B-Vitaminen.",
    "primaryFunctions[0]": "Bringt eine leicht bittere, herzhafte Hefe-Lockwirkung, die das ganze Jahr wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Getrocknete Hefezellen bringen Protein, B-Vitamine und Zellwände; der herzhafte lösliche Teil laugt nach und nach aus, während die Zellwände im Köder bleiben.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung; etwa 45 Prozent Protein und 2 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; keine nennenswerte Bindung.",
    "cookingEffects.summary": "Verändert sich beim Kochen kaum.",
    "finishedBaitEffects.summary": "Herzhafte, an B-Vitaminen reiche Köder mit gleichmäßiger Auslaugung.",
    "limitations[0]": "Geschmacksintensiv: über etwa 10 Prozent dominiert sie den Köder.",
    "limitations[1]": "Ein Teil ihres Stickstoffs ist Nukleinsäure, kein Protein.",
    "comparisons[0].summary": "Hefeextrakt ist der lösliche Anteil und laugt viel schneller aus; {{ingredient:brewers_yeast}} gibt langsam ab.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Hanfsamen-Presskuchen; nussig und grün, mit viel Arginin. Etwa 31 Prozent Protein, 10 Prozent Fett und 27 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine nussige, grüne Grundnote und Pflanzenprotein (31 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "mechanisms[1].summary": "Hanfprotein ist reich an Arginin, und das Restöl enthält viele mehrfach ungesättigte Fettsäuren.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit nussig-grüner Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "comparisons[0].summary": "{{ingredient:hemp_meal_partially_defatted}} ist weitgehend derselbe Kuchen; die Sorten unterscheiden sich etwas in Öl und Protein.",
}

PLAIN["fish_oil"] = {
    "whatIsIt": "Raffiniertes Öl aus kleinen Fischen wie Sardelle und Sardine.",
    "whyUseIt": "• Bringt ein allgemeines Fischaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Glatt und etwas rutschig; deutlich mehr, und der Teig schmiert.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Raffiniert: milderer Geruch",
    "comparedWith[0].text": "Lachsöl riecht süßlicher.",
}

PLAIN["propylene_glycol"] = {
    "whatIsIt": "Eine dünne, klare Flüssigkeit, die Köder feucht hält und Aromen trägt.",
    "whyUseIt": "• Hält haltbare Köder weich\n• Verteilt flüssige Aromen gleichmäßig\n• Hilft etwas gegen Schimmel\n• 20–100 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und hilft, Aromen einzumischen. Es bindet nicht.",
    "duringCooking": "Bleibt beim Kochen größtenteils im Köder.",
    "finishedBait": "Weiche Köder, die langsam austrocknen.",
    "watchOut": "• Allein kein Konservierungsmittel\n• Zu viel schmeckt bitter und fühlt sich schmierig an\n• Die Dosis auf dem Etikett einhalten",
    "comparedWith[0].text": "Glycerin ist süßer und weicher; Propylenglykol ist dünner und trägt Aromen besser.",
}

PLAIN["csl"] = {
    "whatIsIt": "Maisquellwasser: fermentiertes Einweichwasser von Mais.",
    "whyUseIt": "• Säuerlich-fermentierter Geschmack mit Aminosäuren\n• Starke Auslaugung, auch in kaltem Wasser\n• Säuert den Köder leicht an",
    "inTheDough": "Dick und sauer: Der Teig wird klebrig und dunkel; etwas weniger Ei nehmen.",
    "duringCooking": "Viel davon wird ausgewaschen; die Säure wird milder.",
    "finishedBait": "Köder mit starker, säuerlicher Auslaugung.",
    "watchOut": "• Zu viel macht Köder sauer\n• Gut schütteln: Es setzt sich ab",
    "comparedWith[0].text": "Maisquellwasser ist dasselbe Produkt.",
}

PLAIN["molasses"] = {
    "whatIsIt": "Dunkle Rohrmelasse; süß und reich an Mineralien.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Bringt dunkle Farbe und Mineralien",
    "inTheDough": "Dick und dunkel: ein klebriger, brauner Teig; etwas Ei zurückhalten.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Glukosesirup ist neutral; Melasse ist dunkler und kräftiger.",
}

PLAIN["wholemeal_flour"] = {
    "whatIsIt": "Steingemahlenes Weizenvollkornmehl.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bindet mäßig, sobald es gekocht ist",
    "inTheDough": "Nimmt Flüssigkeit bereitwillig auf und rollt sauber; leicht dehnbar.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder\n• Den Teig nicht zu lange kneten",
    "comparedWith[0].text": "Helles Mehl ist glatter; Vollkornmehl zersetzt sich schneller.",
}

PLAIN["egg_white_powder"] = {
    "whatIsIt": "Getrocknetes Eiklar, etwa 80 Prozent Protein.",
    "whyUseIt": "• Bindet sehr stark\n• Härtet Köder und Haut\n• Hilft Pop-up-Teigen, Luft zu halten",
    "inTheDough": "Löst sich schnell; der Teig wird klebrig und hält zusammen.",
    "duringCooking": "Stockt schnell und hart.",
    "finishedBait": "Harte, haltbare Köder.",
    "watchOut": "• Zu viel ergibt gummiartige Köder\n• In kleinen Schritten anpassen",
    "comparedWith[0].text": "Eialbumin ist dasselbe Protein; das Pulver löst sich leichter.",
}

PLAIN["brewers_yeast"] = {
    "whatIsIt": "Getrocknete Hefe aus der Brauerei.",
    "whyUseIt": "• Herzhafte Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt etwas Flüssigkeit auf.",
    "duringCooking": "Verändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit gleichmäßiger Auslaugung.",
    "watchOut": "• Nicht übertreiben\n• Nicht ihr ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Hefeextrakt laugt viel schneller aus.",
}

PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Gepresster Hanfsamenkuchen; nussig und grün. Etwa 31 Prozent Protein.",
    "whyUseIt": "• Eine nussige, grüne Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit nussig-grüner Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern",
    "comparedWith[0].text": "Das teilentölte Mehl ist weitgehend dasselbe.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Fischmehl, durch Enzyme teilweise hydrolysiert, für schnellere Abgabe und leichtere Verdauung. Etwa 72 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Enzyme haben einen Teil des Proteins in Peptide und freie Aminosäuren gespalten, die sich lösen und auslaugen, während der Rest als gewöhnliche Fischmehlpartikel bleibt.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig etwas weicher als die gleiche Menge Fischmehl; es bindet schwach.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "Einfaches {{ingredient:fishmeal}} laugt langsam aus und gibt mehr Körper; das hydrolysierte Mehl laugt schneller aus und macht den Teig weicher.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Getrocknetes, gemahlenes Fleisch der Grünlippmuschel mit feinem Schalenanteil. Etwa 50 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt schon bei geringer Dosierung eine starke Muschel-Lockwirkung.",
    "primaryFunctions[1]": "Liefert gut verdauliches marines Protein (50 Prozent).",
    "primaryFunctions[2]": "Ergänzt Fischmehle und Krill in Mischungen mit Muschelcharakter.",
    "mechanisms[0].summary": "Muschelfleisch ist reich an freien Aminosäuren, vor allem Glycin, Alanin, Taurin und Glutaminsäure, und an Betain; diese lösen sich aus dem Köder und regen das Fressen an.",
    "mechanisms[1].summary": "Etwa 50 Prozent Protein und 9 Prozent Lipide, darunter die Omega-3-Fettsäuren, für die die Muschel bekannt ist.",
    "practicalUses.summary": "0,5 bis 8 Prozent der Trockenmischung; wenige Prozent genügen, um einer Basis eine deutliche Muschelnote zu geben.",
    "doughEffects.summary": "Das Mehl und sein feiner Schalenanteil nehmen etwas Flüssigkeit auf und bringen etwas Körnung; bei ein bis zwei Prozent der Mischung rollt der Teig wie zuvor.",
    "cookingEffects.summary": "Geruch und Geschmack überstehen das Kochen gut; ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit deutlicher Muschel-Auslaugung, die Fischmehl- und Milchproteinmischungen ergänzt.",
    "limitations[0]": "Teuer: Sein Wert liegt in der Lockwirkung bei geringer Dosierung, nicht als Proteinmasse.",
    "limitations[1]": "Das Fett oxidiert nach dem Öffnen; verschlossen und kühl lagern.",
    "limitations[2]": "Die Stärke schwankt mit Rohware und Trocknung; nach Geruch und Lieferantenangaben beurteilen.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} ist gefriergetrocknet und reiner, mit mehr Protein und kräftigerem Geschmack; das Mehl ist günstiger und verträgt eine etwas höhere Dosierung.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Gemahlener ganzer Mais; leuchtend gelber, süßer Träger mit leicht offener Struktur. Etwa 8,5 Prozent Protein und 3,8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen süßen Maisgeschmack und eine leuchtend gelbe Farbe.",
    "primaryFunctions[1]": "Lockert die Struktur, damit der Köder Wasser aufnimmt und zerfällt.",
    "primaryFunctions[2]": "Dient als günstiger, vertrauter Träger für partikelartige Köder.",
    "mechanisms[0].summary": "Die Maisstärke verkleistert bei normalem Kochen nur an der Oberfläche grober Partikel; die Partikel bleiben daher erkennbar, und die Bindung ist schwach bis mäßig.",
    "mechanisms[1].summary": "Mais enthält gelbe Carotinoide, und sein Protein ist arm an Lysin und Tryptophan.",
    "practicalUses.summary": "3 bis 40 Prozent der Trockenmischung: Ein kleiner Anteil hellt eine Fischmehl- oder Vogelfuttermischung auf und süßt sie, ein großer ergibt die offene, krümelige Basis eines partikelartigen Köders.",
    "doughEffects.summary": "Das grobe Mehl nimmt das Ei langsam auf und hält den Teig offen und etwas körnig, sodass der Köder gleichmäßig durchkocht; es hat kein Gluten und gibt Körper, keine Dehnbarkeit.",
    "cookingEffects.summary": "Die Partikel werden an der Oberfläche weich und bleiben erkennbar; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Offene, krümelige Köder, die schnell zerfallen und Lockstoffe schnell abgeben.",
    "limitations[0]": "Schwache Bindung: Grobe Sorten brauchen Ei und Bindemittel, um zu halten.",
    "limitations[1]": "Arm an Lysin: ein Träger, keine Proteinquelle.",
    "comparisons[0].summary": "{{ingredient:maize_flour}} ist feiner gemahlen und rollt glatter.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Flüssiger Leber-Lockstoff; herzhaft, blutrot und sehr gut löslich. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Die Wasserextraktion trägt die löslichen Stoffe der Leber: freie Aminosäuren, Nukleotide, Peptide und Hämfarbstoffe.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung in Fischmehl- und Fleischködern als Teil der nassen Zutaten oder pur als Glug; schon ein kleiner Anteil gibt eine herzhafte, blutrote Auslaugung.",
    "doughEffects.summary": "Dünn und blutrot: Es färbt den Teig tiefbraun und zählt voll als Flüssigkeit; es ersetzt also einen Teil des Eis oder Wassers, statt hinzuzukommen.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} ist ein konzentrierter Wasserextrakt mit angegebenem Proteingehalt.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Invertzuckersirup: in Glukose und Fruktose gespaltene Saccharose; sehr süß und bleibt flüssig.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Hält Köder geschmeidig, indem er Feuchtigkeit bindet.",
    "mechanisms[0].summary": "Glukose und Fruktose lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung in süßen Ködern für eine reine, kräftige Süße, die flüssig bleibt; als nasse Zutat zählen.",
    "doughEffects.summary": "Dünn und sehr süß lockert er den Teig und macht ihn klebrig; zu den Flüssigkeiten zählen und mit einer etwas weicheren Festigkeit rechnen.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} klebt stärker und ist weniger süß.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Grobes Steinsalz aus dem Bergbau: fast reines Natriumchlorid in großen Kristallen.",
    "primaryFunctions[0]": "Würzt den Köder.",
    "primaryFunctions[1]": "Senkt die Wasseraktivität leicht.",
    "mechanisms[0].summary": "Gelöstes Natriumchlorid senkt die Wasseraktivität und verstärkt den salzigen Geschmack; bei 0,5 bis 2 Prozent der Trockenmischung ist seine Wirkung auf Mikroben gering im Vergleich zu Feuchthaltemitteln und Konservierungsstoffen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung; die Kristalle zuerst in den Eiern lösen, damit keine körnigen Nester bleiben.",
    "doughEffects.summary": "Grobe Kristalle lösen sich langsam; ungelöste Körner können salzige Stellen hinterlassen.",
    "cookingEffects.summary": "Bleibt im Köder; ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Ein salziger Geschmack, der im Wasser schnell auslaugt.",
    "limitations[0]": "Unter 2 Prozent der Mischung bleiben.",
    "limitations[1]": "Große Kristalle verteilen sich in einer Trockenmischung ungleichmäßig.",
    "comparisons[0].summary": "Das Pulver löst sich sofort; grobes {{ingredient:rock_salt}} sollte zuerst in der Flüssigkeit gelöst werden.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Kartoffelmehl: getrocknete, gekochte und gemahlene Kartoffel; fast reine Stärke, bereits verkleistert.",
    "primaryFunctions[0]": "Bindet Wasser stark und ergibt eine weiche, glatte Paste.",
    "primaryFunctions[1]": "Trägt die Mischung als Grundmasse.",
    "mechanisms[0].summary": "Die Stärke wurde beim Kochen der Kartoffel verkleistert; das Mehl nimmt daher kalt Wasser auf und dickt sofort an.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als glatter Träger und Bindemittel.",
    "doughEffects.summary": "Nimmt schnell viel Flüssigkeit auf und ergibt einen weichen, glatten Teig.",
    "cookingEffects.summary": "Stockt beim Kochen weiter und gibt eine glatte Haut.",
    "finishedBaitEffects.summary": "Glatte, mäßig feste Köder.",
    "limitations[0]": "Sehr durstig: die Flüssigkeit anpassen.",
    "limitations[1]": "Arm an Protein: ein Träger und Bindemittel, keine Nahrung.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} ist rohe, raffinierte Stärke, die erst beim Kochen bindet; Kartoffelmehl ist vorgekocht und bindet schon im rohen Teig.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Chilipulver: gemahlene scharfe Chilischoten, etwa 13 Prozent Protein und 14 Prozent Fett; Schärfe und rote Farbe.",
    "primaryFunctions[0]": "Bringt Schärfe und eine rote Farbe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Capsaicin und die Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit Schärfe und einer roten Farbe; die Wirkung hält an.",
    "limitations[0]": "Die Schärfe schwankt von Charge zu Charge.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Capsicum-Oleoresin ist der konzentrierte Extrakt; {{ingredient:chili_powder}} bringt zusätzlich Farbe und Masse.",
}

PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Fischmehl, durch Enzyme teilweise aufgespalten. Etwa 72 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig etwas weicher als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Einfaches Fischmehl laugt langsam aus; dieses schneller.",
}

PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Getrocknetes, gemahlenes Grünlippmuschelfleisch mit feinem Schalenanteil. Etwa 50 Prozent Protein.",
    "whyUseIt": "• Starke Muschel-Lockwirkung in kleinen Dosen\n• Verdauliches marines Protein\n• Passt gut zu Fisch- und Krillmehl",
    "inTheDough": "Bringt etwas Körnung; bei kleinem Anteil rollt der Teig wie zuvor.",
    "duringCooking": "Geruch und Geschmack überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBait": "Köder mit deutlichem Muschelgeschmack im Wasser.",
    "watchOut": "• Teuer: als Lockstoff einsetzen, nicht als Masse\n• Verschlossen und kühl lagern\n• Die Stärke schwankt von Charge zu Charge",
    "comparedWith[0].text": "GLM-Pulver ist reiner und kräftiger; das Mehl ist günstiger.",
}

PLAIN["maize_meal"] = {
    "whatIsIt": "Gemahlener ganzer Mais: gelb und süß.",
    "whyUseIt": "• Süßer Maisgeschmack und gelbe Farbe\n• Lockert die Struktur\n• Günstiger, vertrauter Träger",
    "inTheDough": "Hält den Teig offen und etwas körnig; gibt Körper, keine Dehnbarkeit.",
    "duringCooking": "Die Partikel werden außen weich und bleiben erkennbar.",
    "finishedBait": "Offene Köder, die schnell zerfallen.",
    "watchOut": "• Braucht Ei und Bindemittel, um zu halten\n• Wenig wertvolles Protein",
    "comparedWith[0].text": "Maismehl ist feiner und glatter.",
}

PLAIN["liquid_liver"] = {
    "whatIsIt": "Ein flüssiger Leber-Lockstoff; herzhaft und blutrot.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Dünn und rot: Es färbt den Teig und ersetzt einen Teil des Eis.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Flüssiger Leberextrakt ist konzentrierter.",
}

PLAIN["invert_sugar"] = {
    "whatIsIt": "Invertierter Saccharosesirup; sehr süß und bleibt flüssig.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Hält Köder geschmeidig",
    "inTheDough": "Dünn und süß: Er lockert den Teig; als Flüssigkeit zählen.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Glukosesirup klebt stärker.",
}

PLAIN["rock_salt"] = {
    "whatIsIt": "Grobe Salzkristalle aus dem Salzbergwerk.",
    "whyUseIt": "• Würzt den Köder\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Zuerst in den Eiern lösen, sonst bleiben salzige Stellen.",
    "duringCooking": "Bleibt größtenteils im Köder.",
    "finishedBait": "Ein salziger Geschmack, der schnell auslaugt.",
    "watchOut": "• Unter 2 % bleiben\n• Große Kristalle verteilen sich ungleichmäßig",
    "comparedWith[0].text": "Die Pulverform löst sich sofort.",
}

PLAIN["potato_flour"] = {
    "whatIsIt": "Getrocknete gekochte Kartoffel, gemahlen: fast reine Stärke.",
    "whyUseIt": "• Bindet Wasser und ergibt eine glatte Paste\n• Träger für die Masse",
    "inTheDough": "Nimmt schnell viel Flüssigkeit auf; der Teig ist weich und glatt.",
    "duringCooking": "Wird weiter fest und gibt eine glatte Haut.",
    "finishedBait": "Glatte, recht feste Köder.",
    "watchOut": "• Sehr durstig: die Flüssigkeit anpassen\n• Wenig Protein",
    "comparedWith[0].text": "Kartoffelstärke bindet erst beim Kochen; Kartoffelmehl bindet sofort.",
}

PLAIN["chili_powder"] = {
    "whatIsIt": "Gemahlene scharfe Chilischoten.",
    "whyUseIt": "• Bringt Schärfe und eine rote Farbe\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit Schärfe und roter Farbe.",
    "watchOut": "• Die Schärfe schwankt\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Oleoresin ist weit kräftiger.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Krillöl: aus antarktischem Krill gewonnenes Öl; Omega-3 an Phospholipide gebunden, durch Astaxanthin rot gefärbt.",
    "primaryFunctions[0]": "Bringt ein Krebstieraroma, rote Farbe und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung, meist am unteren Ende und neben einem günstigeren Fischöl, für die Krill- und Astaxanthinnote, die es mitbringt.",
    "doughEffects.summary": "In wenigen Millilitern färbt es den Teig orangerot und ändert kaum, wie er rollt; als Hauptöl ist es zu teuer.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Teuer für ein Köderöl.",
    "comparisons[0].summary": "Fischöl enthält sein Omega-3 als Triglyceride, {{ingredient:krill_oil}} als Phospholipide, die sich leichter in Wasser verteilen, dazu Astaxanthin.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Hanföl: kaltgepresstes Hanfsamenöl; grün, nussig und reich an Omega-3 (Alpha-Linolensäure).",
    "primaryFunctions[0]": "Bringt eine grüne, nussige Note und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Seine mehrfach ungesättigten Fette bleiben in kaltem Wasser flüssig und tragen sein nussiges Aroma aus dem Köder.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung in Saaten-, Partikel- und Vogelfutterködern, zu denen seine nussige Note passt; verschlossen und kühl lagern, da seine Omega-3-Öle schnell ranzig werden.",
    "doughEffects.summary": "Ein hellgrünes Öl, das sich leicht in die Eier mischt; bei wenigen Millilitern pro Kilo glättet es den Teig ohne Schmierigkeit und gibt ihm einen leichten Grünstich.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Etwas weichere Köder, die einen leichten Ölfilm abgeben.",
    "limitations[0]": "Oxidiert schnell: verschlossen und kühl lagern.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen den Zerfall des Köders.",
    "comparisons[0].summary": "Hanf-Flavour riecht stärker und bringt kein Fett; {{ingredient:hemp_oil}} bringt echtes Öl.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Kokosöl: ein süßlich riechendes, laurinsäurereiches Fett, das unter etwa 24 Grad Celsius fest wird.",
    "primaryFunctions[0]": "Bringt eine süße Kokosnote und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Seine gesättigten Fette schmelzen in warmem Wasser, werden in kaltem aber fest und schließen das Öl im Köder ein.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen. Vorher schmelzen; nur im Sommer.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Etwas weichere Köder, die einen leichten Ölfilm abgeben.",
    "limitations[0]": "Wird in kaltem Wasser fest: nur im Sommer.",
    "limitations[1]": "Vor dem Mischen schmelzen, sonst bildet es Klumpen.",
    "limitations[2]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen den Zerfall des Köders.",
    "comparisons[0].summary": "Sonnenblumenöl bleibt in kaltem Wasser flüssig; {{ingredient:coconut_oil}} wird fest und laugt nur bei Wärme aus.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Mehl aus ganzem antarktischem Krill (Euphausia superba), die Premiumqualität unter den Krillmehlen. Etwa 60 Prozent Protein und 14 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine starke, natürliche Krebstier-Lockwirkung, reich an freien Aminosäuren.",
    "primaryFunctions[1]": "Liefert marines Protein (60 Prozent) und ein an Omega-3-Fettsäuren reiches Öl.",
    "primaryFunctions[2]": "Färbt Köder durch sein natürliches Astaxanthin rosa bis orange.",
    "mechanisms[0].summary": "Krill enthält ungewöhnlich viele freie Aminosäuren wie Glycin, Alanin und Prolin, dazu Betain und Nukleotide, die sich aus dem Köder lösen und das Fressen anregen.",
    "mechanisms[1].summary": "Etwa 60 Prozent Protein und 14 Prozent Öl, ein großer Teil davon als Phospholipide, dazu Chitin aus dem Panzer und das rote Carotinoid Astaxanthin.",
    "mechanisms[2].summary": "Sein mehrfach ungesättigtes Öl oxidiert leicht, sobald die Packung offen ist; Astaxanthin bremst das nur teilweise.",
    "practicalUses.summary": "2 bis 20 Prozent der Trockenmischung, um Fischmehl- und Muschelmischungen zu verstärken; oft mit anderen Meeresmehlen kombiniert statt als einziges Protein.",
    "doughEffects.summary": "Ein feines, leicht faseriges Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; es färbt die Masse rosa und riecht kräftig.",
    "cookingEffects.summary": "Die Farbe und der größte Teil des Geruchs überstehen das Kochen; einige lösliche Aminosäuren gehen ins Wasser.",
    "finishedBaitEffects.summary": "Rosa bis orange Köder, die in warmem wie in kaltem Wasser ein starkes Krebstiersignal abgeben.",
    "limitations[0]": "Das Öl wird nach dem Öffnen schnell ranzig: kleine Mengen kaufen und verschlossen und kühl lagern.",
    "limitations[1]": "Der fluoridreiche Panzer und das Chitin begrenzen die sinnvolle Menge; es ist ein lockstoffreiches Protein, keine Grundmasse.",
    "limitations[2]": "Teuer im Vergleich zu Fischmehl.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} ist das allgemeine Mehl aus ganzem Krill mit etwas weniger Protein und Öl; die antarktische Qualität ist das genauer spezifizierte Premiumprodukt.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Milchproteinkonzentrat (MPC85): ultrafiltriertes Magermilchprotein, Kasein und Molke im Verhältnis der Milch. Etwa 85 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bindet fest und gibt Körper, als Kasein und Molke zusammen.",
    "primaryFunctions[1]": "Bringt hochwertiges Milchprotein (85 Prozent) mit einer cremigen Note.",
    "mechanisms[0].summary": "Die Kaseinmizellen nehmen Wasser auf und dicken den Teig an, und die Molkenproteine stocken beim Erhitzen; zusammen binden sie fest.",
    "mechanisms[1].summary": "Kasein und Molke stehen im natürlichen Verhältnis der Milch von etwa vier zu eins.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung als Milchproteinbasis: Es bringt Protein und eine cremige Note und festigt den Köder stärker als Molke.",
    "doughEffects.summary": "Das Konzentrat nimmt das Ei langsam auf und festigt den Teig beim Ruhen; die Flüssigkeit nach einigen Minuten beurteilen.",
    "cookingEffects.summary": "Stockt mit dem Ei fest, ohne die extreme Zähigkeit von Labkasein.",
    "finishedBaitEffects.summary": "Feste Köder mit milder, cremiger Auslaugung.",
    "limitations[0]": "Mild in der Lockwirkung.",
    "limitations[1]": "Nimmt viel Flüssigkeit auf; den Teig vor dem Nachjustieren ruhen lassen.",
    "comparisons[0].summary": "{{ingredient:casein}} allein stockt härter und laugt weniger aus; das Konzentrat bringt den löslichen Molkenanteil dazu.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Kelpmehl: getrockneter, gemahlener Seetang (Ascophyllum), reich an Jod und Spurenelementen.",
    "primaryFunctions[0]": "Bringt Spurenelemente und eine grüne, marine Note.",
    "primaryFunctions[1]": "Gibt eine mittlere Struktur und etwas Körper.",
    "mechanisms[0].summary": "Kelp enthält Alginate und Spurenelemente wie Jod; das Alginat quillt mit Wasser und gibt etwas Körper, während Mineralien und salzige Meeresnoten langsam auslaugen.",
    "practicalUses.summary": "0,5 bis 5 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und quillt; der Teig wird etwas fester.",
    "cookingEffects.summary": "Das Alginat hält Wasser; sonst ändert sich wenig.",
    "finishedBaitEffects.summary": "Eine marine, mineralische Note, die langsam auslaugt.",
    "limitations[0]": "Sehr jodreich: die Dosis einhalten.",
    "limitations[1]": "Salzig; zu den übrigen Salzen zählen.",
    "comparisons[0].summary": "Kelppulver ist feiner und verteilt sich gleichmäßiger; {{ingredient:kelp_meal}} ist gröber.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Mehl der Schwarzen Soldatenfliege: teilentöltes Larvenmehl von Hermetia illucens, etwa 50 Prozent Protein und 15 Prozent Fett.",
    "primaryFunctions[0]": "Bringt herzhaftes Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 50 Prozent Protein und 15 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; das Fett macht es leicht schmierig.",
    "cookingEffects.summary": "Verändert sich beim Kochen kaum.",
    "finishedBaitEffects.summary": "Herzhafte Köder mittlerer Festigkeit.",
    "limitations[0]": "Chitin senkt bei hohen Dosen die Verdaulichkeit.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Fischmehl ist reicher an marinen Aminosäuren und Ölen; {{ingredient:black_soldier_fly_meal}} liefert ein erdiges, nicht marines Protein.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Insektenmehl: entöltes Insektenlarvenmehl mit etwa 55 Prozent Protein und 12 Prozent Fett.",
    "primaryFunctions[0]": "Bringt herzhaftes Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 55 Prozent Protein und 12 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf.",
    "cookingEffects.summary": "Verändert sich beim Kochen kaum.",
    "finishedBaitEffects.summary": "Herzhafte, mittelfeste Köder.",
    "limitations[0]": "Art und Verarbeitung unterscheiden sich von Produkt zu Produkt.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Mehlwurmmehl ist viel fetter; {{ingredient:insect_meal}} ist magerer.",
}

PLAIN["krill_oil"] = {
    "whatIsIt": "Öl aus antarktischem Krill.",
    "whyUseIt": "• Bringt ein Krebstieraroma und rote Farbe\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Wenige ml färben den Teig rot; er rollt wie zuvor.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Kostet viel",
    "comparedWith[0].text": "Fischöl ist günstiger; Krillöl verteilt sich leichter im Wasser.",
}

PLAIN["hemp_oil"] = {
    "whatIsIt": "Kaltgepresstes Hanfsamenöl.",
    "whyUseIt": "• Bringt eine grüne, nussige Note\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Glättet den Teig und färbt ihn leicht grün.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Etwas weichere Köder mit leichter Öl-Auslaugung.",
    "watchOut": "• Wird schnell ranzig: kühl lagern\n• Im Winter weniger nehmen",
    "comparedWith[0].text": "Hanf-Flavour riecht stärker, bringt aber kein Fett.",
}

PLAIN["coconut_oil"] = {
    "whatIsIt": "Kokosfett, fest, wenn es kühl ist.",
    "whyUseIt": "• Bringt eine süße Kokosnote\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Etwas weichere Köder mit leichter Öl-Auslaugung.",
    "watchOut": "• Unter etwa 24 °C fest: nur im Sommer\n• Vor dem Mischen schmelzen",
    "comparedWith[0].text": "Sonnenblumenöl bleibt bei Kälte flüssig.",
}

PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Mehl aus ganzem antarktischem Krill, reich an freien Aminosäuren und rosa Astaxanthin. Etwa 60 Prozent Protein und 14 Prozent Fett.",
    "whyUseIt": "• Starke natürliche Krebstier-Lockwirkung\n• Marines Protein und Omega-3-Öl\n• Natürliche Rosafärbung",
    "inTheDough": "Nimmt mäßig Flüssigkeit auf und bindet nur wenig. Es färbt den Teig rosa.",
    "duringCooking": "Farbe und Geruch überstehen das Kochen; etwas Geschmack geht ins Wasser.",
    "finishedBait": "Rosa Köder mit starker Krebstier-Lockwirkung, in warmem und kaltem Wasser.",
    "watchOut": "• Wird nach dem Öffnen schnell ranzig\n• Ein Lockstoff-Protein, keine Grundmasse\n• Kostet mehr als Fischmehl",
    "comparedWith[0].text": "Krillmehl ist die allgemeine Qualität; dieses ist das reichere, genauer spezifizierte.",
}

PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Aus Magermilch gefiltertes Milchprotein (MPC85). Etwa 85 Prozent Protein.",
    "whyUseIt": "• Bindet fest\n• Hochwertiges Milchprotein mit cremiger Note",
    "inTheDough": "Wird beim Ruhen fester; die Flüssigkeit nach einigen Minuten beurteilen.",
    "duringCooking": "Stockt mit dem Ei fest, nicht steinhart.",
    "finishedBait": "Feste Köder mit milder, cremiger Auslaugung.",
    "watchOut": "• Milder Geschmack\n• Durstig: den Teig ruhen lassen, bevor Flüssigkeit dazukommt",
    "comparedWith[0].text": "Kasein allein ist härter; das Konzentrat enthält auch Molke.",
}

PLAIN["kelp_meal"] = {
    "whatIsIt": "Getrockneter, gemahlener Seetang (Kelp).",
    "whyUseIt": "• Spurenelemente und eine marine Note\n• Eine mittlere Struktur\n• 0,5–5 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig wird etwas fester.",
    "duringCooking": "Verändert sich beim Kochen kaum.",
    "finishedBait": "Eine langsame marine, mineralische Auslaugung.",
    "watchOut": "• Sehr jodreich\n• Salzig",
    "comparedWith[0].text": "Kelppulver ist feiner.",
}

PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Gemahlene, teilentölte Larven der Schwarzen Soldatenfliege.",
    "whyUseIt": "• Herzhaftes Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Verändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Chitin: nicht übertreiben\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Fischmehl ist marin; dieses ist erdig.",
}

PLAIN["insect_meal"] = {
    "whatIsIt": "Gemahlene, entölte Insektenlarven.",
    "whyUseIt": "• Herzhaftes Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Verändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Produkte unterscheiden sich\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Mehlwurmmehl ist fetter.",
}

# The flavour concentrates share most of their English texts; so do their translations.
_FLAVOUR = {
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
}
_FRUIT_FLAVOUR = {
    **_FLAVOUR,
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
}
_FLAVOUR_PLAIN = {
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
}

TECHNICAL["scopex_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Scopex-Flavour: ein Köderaroma-Konzentrat nach Butterscotch und Sahne, eines der meistverwendeten Karpfenaromen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Ein Klassiker mit Sahne und einem Süßstoff.",
    "doughEffects.summary": "Sein Butterscotch-Aroma steckt in einer Glykol- oder Alkoholbasis; die wenigen Milliliter pro Kilo verschwinden in den Eiern und lassen den Teig unverändert, auch wenn der Duft sofort den ganzen Arbeitstisch füllt.",
    "comparisons[0].summary": "Scopex-Pulver kommt in die Trockenmischung, {{ingredient:scopex_flavour}} in die Eier.",
}

TECHNICAL["cream_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Sahne-Flavour: ein süßes Sahnearoma-Konzentrat mit weicher Milchnote.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu fast jeder Frucht.",
    "doughEffects.summary": "Die wenigen Milliliter kommen in die Eier und lassen den Teig, wie er war; die cremige Note passt zu Milchproteinen und Molke in derselben Mischung.",
    "comparisons[0].summary": "Süße Sahne ist süßer; {{ingredient:cream_flavour}} ist weicher.",
}

TECHNICAL["vanilla_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Vanille-Flavour: ein süßes, cremiges Vanillearoma-Konzentrat.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Rundet Frucht- und Sahnearomen ab.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "comparisons[0].summary": "Vanillepulver ist trocken und wird in die Mischung dosiert; {{ingredient:vanilla_flavour}} ist flüssig.",
}

TECHNICAL["tutti_frutti_flavour"] = {
    **_FRUIT_FLAVOUR,
    "identity.shortDefinition": "Tutti-Frutti-Flavour: ein frisches, süßes Mischfruchtaroma-Konzentrat.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Eine klassische Allround-Fruchtnote.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "comparisons[0].summary": "Erdbeere ist eine einzelne Frucht; {{ingredient:tutti_frutti_flavour}} mischt mehrere.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Lösliches Fischproteinkonzentrat einer Marke (CPSP 90), enzymatisch vorverdaut, sodass der größte Teil seines Proteins löslich ist. Etwa 82 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die enzymatische Vorverdauung lässt den größten Teil des Proteins als lösliche Peptide und freie Aminosäuren zurück; der Hersteller gibt den löslichen Anteil an.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung anstelle eines Teils des Fischmehls, wo der Köder schnell Protein auslaugen soll; über etwa einem Zehntel der Mischung wird der Teig weich und der Köder zerfällt schnell.",
    "doughEffects.summary": "Ein Teil des Pulvers löst sich in den Eiern; der Teig wird kurz nach dem Mischen weich und klebrig und wird beim Ruhen weiter weicher. Zügig rollen und den Anteil in einer weichen Mischung gering halten.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} ist die allgemeine Form derselben Idee; dieses Produkt hat eine angegebene Löslichkeit und verhält sich daher berechenbarer.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Gefriergetrocknetes Pulver der neuseeländischen Grünlippmuschel (Perna canaliculus); ein starker Muschel-Lockstoff. Etwa 55 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt schon bei geringer Dosierung eine starke Muschel-Lockwirkung.",
    "primaryFunctions[1]": "Liefert gut verdauliches marines Protein (55 Prozent).",
    "primaryFunctions[2]": "Ergänzt Fischmehle und Krill in Mischungen mit Muschelcharakter.",
    "mechanisms[0].summary": "Muschelfleisch ist reich an freien Aminosäuren, vor allem Glycin, Alanin, Taurin und Glutaminsäure, und an Betain; diese lösen sich aus dem Köder und regen das Fressen an.",
    "mechanisms[1].summary": "Etwa 55 Prozent Protein und 10 Prozent Lipide, darunter die Omega-3-Fettsäuren, für die die Muschel bekannt ist.",
    "practicalUses.summary": "0,5 bis 5 Prozent der Trockenmischung; wenige Prozent genügen, um einer Basis eine deutliche Muschelnote zu geben.",
    "doughEffects.summary": "Das gefriergetrocknete Pulver wird grammweise abgewogen und verschwindet im Teig, ohne zu ändern, wie er rollt.",
    "cookingEffects.summary": "Geruch und Geschmack überstehen das Kochen gut; ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit deutlicher Muschel-Auslaugung, die Fischmehl- und Milchproteinmischungen ergänzt.",
    "limitations[0]": "Teuer: Sein Wert liegt in der Lockwirkung bei geringer Dosierung, nicht als Proteinmasse.",
    "limitations[1]": "Das Fett oxidiert nach dem Öffnen; verschlossen und kühl lagern.",
    "limitations[2]": "Die Stärke schwankt mit Rohware und Trocknung; nach Geruch und Lieferantenangaben beurteilen.",
    "comparisons[0].summary": "{{ingredient:green_lipped_mussel_meal}} ist das getrocknete Fleisch mit feinem Schalenanteil und etwas weniger Protein; das gefriergetrocknete Pulver bewahrt mehr der empfindlichen Geschmacksstoffe.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Seidenraupenpuppenmehl: entölte Seidenraupenpuppen mit etwa 70 Prozent Protein und 4 Prozent Fett; stechend im Geruch und herzhaft.",
    "primaryFunctions[0]": "Bringt stechend riechendes Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 70 Prozent Protein und 4 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt Flüssigkeit gut auf.",
    "cookingEffects.summary": "Verändert sich beim Kochen kaum.",
    "finishedBaitEffects.summary": "Herzhafte Köder mit starkem, stechendem Geruch.",
    "limitations[0]": "Ein sehr starker Geruch.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Mehl der Schwarzen Soldatenfliege ist milder und fetter; {{ingredient:silkworm_pupae_meal}} ist magerer und stechender.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes enzymatisches Hydrolysat aus Fischprotein; sehr gut lösliche Peptide. Etwa 80 Prozent Protein und 4 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Fischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} ist die flüssige Form und zählt zu den nassen Zutaten; das Pulver ist konzentrierter und wird mit der Trockenmischung dosiert.",
}

PLAIN["scopex_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Ein Köderaroma nach Butterscotch und Sahne, als flüssiges Konzentrat.",
    "inTheDough": "Wenige ml in die Eier; der Teig bleibt gleich, der Duft ist kräftig.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Rezepturen unterscheiden sich je nach Hersteller",
    "comparedWith[0].text": "Das Pulver kommt in die Trockenmischung.",
}

PLAIN["cream_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Ein süßes Sahnearoma, als flüssiges Konzentrat.",
    "inTheDough": "Wenige ml in die Eier; der Teig rollt wie zuvor.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert schmeckt es süßlich-pappig",
    "comparedWith[0].text": "Süße Sahne ist süßer.",
}

PLAIN["vanilla_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Ein süßes Vanillearoma, als flüssiges Konzentrat.",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Billiges Vanillin schmeckt überdosiert scharf",
    "comparedWith[0].text": "Das Pulver kommt in die Trockenmischung.",
}

PLAIN["tutti_frutti_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Ein süßes Mischfruchtaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Erdbeere ist eine einzelne Frucht.",
}

PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Ein enzymatisch vorverdautes Fischproteinkonzentrat einer Marke (CPSP 90). Etwa 82 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Wird weich und klebrig, während es sich löst: bald nach dem Mischen rollen.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Das allgemeine vorverdaute Fischmehl folgt derselben Idee, weniger genau spezifiziert.",
}

PLAIN["glm_powder"] = {
    "whatIsIt": "Gefriergetrocknete neuseeländische Grünlippmuschel. Etwa 55 Prozent Protein.",
    "whyUseIt": "• Starke Muschel-Lockwirkung in kleinen Dosen\n• Verdauliches marines Protein\n• Passt gut zu Fisch- und Krillmehl",
    "inTheDough": "Eine Prise genügt; der Teig rollt wie zuvor.",
    "duringCooking": "Geruch und Geschmack überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBait": "Köder mit deutlichem Muschelgeschmack im Wasser.",
    "watchOut": "• Teuer: als Lockstoff einsetzen, nicht als Masse\n• Verschlossen und kühl lagern\n• Die Stärke schwankt von Charge zu Charge",
    "comparedWith[0].text": "Grünlippmuschelmehl ist die günstigere getrocknete Form; das Pulver bewahrt mehr Geschmack.",
}

PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Gemahlene, entölte Seidenraupenpuppen.",
    "whyUseIt": "• Stechend riechendes Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Verändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Starker Geruch\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Mehl der Schwarzen Soldatenfliege ist milder.",
}

PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknetes, enzymatisch aufgespaltenes Fischprotein. Etwa 80 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Fischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Das flüssige Hydrolysat kommt zu den nassen Zutaten; das Pulver ist pro Gramm stärker.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "Mit Säure stabilisiertes flüssiges Hydrolysat aus ganzem Fisch, ein klassischer Zusatz für Soaks und Pasten. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} ist die getrocknete Form, wird mit der Trockenmischung dosiert und ist pro Gramm viel stärker.",
}

TECHNICAL["almond_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Mandel-Flavour: ein Mandelaroma-Konzentrat in Marzipanart.",
    "primaryFunctions[0]": "Gibt dem Köder einen warmen, anhaltenden nussigen Duft.",
    "mechanisms[1].summary": "Nuss- und Röstnoten stammen großteils von Pyrazinen und verwandten Stoffen, die beim Rösten entstehen; sie sind recht hitzestabil.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Kirsche und Sahne.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "comparisons[0].summary": "Haselnuss ist geröstet; {{ingredient:almond_flavour}} ist süßes Marzipan (Benzaldehyd).",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Pop-up-Basismix natur mit Volleipulver: eine vollständige Pop-up-Basis, in der bereits 20 Prozent Volleipulver enthalten sind.",
    "primaryFunctions[0]": "Bietet eine vollständige Basis für Pop-up-Hakenköder.",
    "primaryFunctions[1]": "Stockt mit dem Ei bei kurzem Kochen fest.",
    "mechanisms[0].summary": "Das enthaltene Volleipulver und Eiklar stocken bei Hitze und schließen Luft in einer leichten, festen Krume ein.",
    "mechanisms[1].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "practicalUses.summary": "30 bis 100 Prozent der Trockenmischung: der ganze Pop-up, etwa ein Drittel eines Wafters, gestreckt mit Grundködermix; nur Wasser und Aroma zugeben.",
    "doughEffects.summary": "Mit Wasser anrühren; das Eipulver quillt, und die Masse wird beim Ruhen fester.",
    "cookingEffects.summary": "Kurzes Kochen lässt die Haut stocken; das Eifett hält das Innere weicher.",
    "finishedBaitEffects.summary": "Leichte, feste Hakenköder; etwas gehaltvoller als der reine Mix.",
    "limitations[0]": "Sein Eifett macht ihn etwas weniger auftriebsstark.",
    "limitations[1]": "Etwa 42 Prozent Protein und 12 Prozent Fett im Lieferzustand; die Zusammensetzung ist die des Herstellers.",
    "comparisons[0].summary": "Der reine Mix braucht frische Eier, {{ingredient:popup_plain_base_mix_whole_egg_powder}} nur Wasser.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Fluoro-Farbmischung: eine Mischung leuchtender fluoreszierender Lebensmittelfarben.",
    "primaryFunctions[0]": "Gibt lebhafte, gut sichtbare Farben.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Fluoreszierende Farbstoffe nehmen Licht auf und geben es heller wieder ab, sodass Köder im Wasser auffallen.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Die meisten fluoreszierenden Farbstoffe überstehen kurzes Kochen; langes Kochen lässt sie stumpf werden.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Farbtöne verblassen bei langem Kochen und im Sonnenlicht.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Fluoro-Farben für Hakenköder sind die einfarbige Variante; {{ingredient:fluoro_dye_blend}} ist eine fertige Mischung.",
}

TECHNICAL["super_garlic_concentrate"] = {
    "identity.shortDefinition": "Super-Knoblauchkonzentrat: ein konzentrierter flüssiger Knoblauchextrakt.",
    "primaryFunctions[0]": "Bringt eine kräftige Knoblauchnote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Die Schwefelverbindungen des Knoblauchs sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,1 bis 0,5 Prozent der Trockenmischung (1 bis 5 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Eier oder das Öl mischen; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit einer kräftigen, anhaltenden Knoblauchnote.",
    "limitations[0]": "Die Stärke hängt vom Produkt ab.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Knoblauchpulver ist milder und bringt Masse; {{ingredient:super_garlic_concentrate}} ist weit stärker.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Flüssige Hefesuspension; ein herzhafter Lockstoff mit B-Vitaminen. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen herzhaften Umami-Hefegeschmack, reich an Nukleotiden.",
    "primaryFunctions[1]": "Liefert B-Vitamine.",
    "primaryFunctions[2]": "Laugt stark aus.",
    "mechanisms[0].summary": "Hefe ist reich an Nukleotiden wie Inosin- und Guanosinmonophosphat und an Glutamat, die den herzhaften Geschmack geben und das Fressen anregen. In der Suspension bleibt ein großer Teil in den Zellen und wird langsamer abgegeben.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel vom löslichen Anteil geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit herzhafter, hefiger Auslaugung.",
    "limitations[0]": "Kann nach dem Öffnen gären: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftiger herzhafter Geschmack: Überdosiert dominiert er.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast_extract}} hat aufgeschlossene Zellen und ist besser löslich; die Suspension laugt langsamer aus.",
}

TECHNICAL["talin_sweetener"] = {
    "identity.shortDefinition": "Talin-Süßstoff (flüssig): ein flüssiges Süßstoffkonzentrat auf Thaumatinbasis.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (auf Thaumatinbasis), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,1 bis 0,5 Prozent der Trockenmischung (1 bis 5 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Flüssigkeiten gemischt; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Die Stärke hängt vom Produkt ab.",
    "comparisons[0].summary": "Das Pulver hält die Mischung trocken; {{ingredient:talin_sweetener}} verteilt sich gleichmäßig in den Eiern.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Getrocknete fermentierte Fischsauce; intensiv herzhaft und kräftig gewürzt. Etwa 25 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen sofortigen herzhaften Fischgeschmack, der sich aus dem Köder löst.",
    "primaryFunctions[1]": "Verstärkt Muschel- und Fischmischungen schon in kleinem Anteil.",
    "mechanisms[0].summary": "Das Kochen zieht die kleinen löslichen Stoffe des Fleisches heraus, also freie Aminosäuren, Nukleotide, Betain und Salze, ohne viel intaktes Protein; daher löst sich fast alles.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung oder in den Flüssigkeiten gelöst für Soaks und Pasten.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher und klebriger; bindet so gut wie nicht.",
    "cookingEffects.summary": "Stockt nicht; ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder mit schneller, kräftiger Geschmacks-Auslaugung, die nachlässt, während der Extrakt ausgewaschen wird.",
    "limitations[0]": "Zieht Feuchtigkeit: verschlossen und trocken lagern.",
    "limitations[1]": "Sehr salzig und kräftig gewürzt; zu viel macht Köder harsch.",
    "comparisons[0].summary": "{{ingredient:fermented_fish_extract}} ist das flüssige Gegenstück und zählt zu den nassen Zutaten.",
}

PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Ein klassisches flüssiges Hydrolysat aus ganzem Fisch, mit Säure haltbar gemacht.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Das Pulver kommt in die Trockenmischung und ist pro Gramm stärker.",
}

PLAIN["almond_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Ein Mandelaroma in Marzipanart, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen warmen, anhaltenden nussigen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Die Marzipannote ist kräftig",
    "comparedWith[0].text": "Haselnuss ist geröstet.",
}

PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Eine fertige Pop-up-Basis, in der das Ei schon enthalten ist.",
    "whyUseIt": "• Eine fertige Basis für Pop-up-Hakenköder\n• Stockt bei kurzem Kochen fest\n• 30–100 % der Trockenmischung verwenden",
    "inTheDough": "Flüssigkeit langsam zugeben; die Masse wird beim Ruhen fester.",
    "duringCooking": "Kurz kochen, damit der Auftrieb bleibt.",
    "finishedBait": "Leichte, feste Hakenköder.",
    "watchOut": "• Etwas weniger Auftrieb als der reine Mix\n• Die Rezeptur des Herstellers: das Etikett prüfen",
    "comparedWith[0].text": "Der reine Mix braucht frische Eier.",
}

PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Leuchtende fluoreszierende Farbstoffe.",
    "whyUseIt": "• Gibt lebhafte, gut sichtbare Farben.\n• Macht Köder unterscheidbar\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Verblasst in der Sonne und bei langem Kochen\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Fluoro-Farben sind einzelne Farbtöne.",
}

PLAIN["super_garlic_concentrate"] = {
    "whatIsIt": "Konzentrierter flüssiger Knoblauch.",
    "whyUseIt": "• Bringt eine kräftige Knoblauchnote\n• Kräftig schon in kleinen Mengen\n• 1–5 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier oder das Öl mischen.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit kräftiger Knoblauchnote.",
    "watchOut": "• Der Geruch hält sich lange\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Knoblauchpulver ist milder.",
}

PLAIN["liquid_yeast"] = {
    "whatIsIt": "Eine flüssige Hefesuspension; herzhaft.",
    "whyUseIt": "• Herzhafter Hefegeschmack\n• B-Vitamine\n• Starke Auslaugung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Köder mit herzhafter, hefiger Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Nicht übertreiben",
    "comparedWith[0].text": "Hefeextrakt ist besser löslich.",
}

PLAIN["talin_sweetener"] = {
    "whatIsIt": "Talin-Süßstoff (flüssig): ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (auf Thaumatinbasis)\n• Rundet Frucht- und Süßaromen ab\n• 1–5 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Das Pulver hält die Mischung trocken.",
}

PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Getrocknete fermentierte Fischsauce: intensiv herzhaft und salzig.",
    "whyUseIt": "• Sofort herzhafter Fischgeschmack\n• Verstärkt Muschel- und Fischköder",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Eine schnelle, kräftige Geschmacks-Auslaugung, die nachlässt.",
    "watchOut": "• Verschlossen und trocken lagern\n• Sehr salzig: wenig nehmen",
    "comparedWith[0].text": "Der flüssige Fischextrakt ist das nasse Gegenstück.",
}

# Texts the English shares between the liquid hydrolysates, the soluble powders, the amino
# compounds, the liquid yeasts and the intense sweeteners.
_CARP_TASTE = "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen."
_LIQUID_HYDROLYSATE = {
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": _CARP_TASTE,
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
}
_LIQUID_HYDROLYSATE_PLAIN = {
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
}
_AMINO_COMPOUND = {
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein allgemeines Aminosäure-Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
}
_AMINO_COMPOUND_PLAIN = {
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein allgemeines Aminosäureprofil",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
}
_SOLUBLE_FISH_POWDER = {
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Fischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": _CARP_TASTE,
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
}
_YEAST_LIQUID = {
    "primaryFunctions[0]": "Bringt einen herzhaften Umami-Hefegeschmack, reich an Nukleotiden.",
    "primaryFunctions[1]": "Liefert B-Vitamine.",
    "primaryFunctions[2]": "Laugt stark aus.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel vom löslichen Anteil geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit herzhafter, hefiger Auslaugung.",
    "limitations[0]": "Kann nach dem Öffnen gären: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftiger herzhafter Geschmack: Überdosiert dominiert er.",
}
_SWEETENER = {
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,1 bis 0,5 Prozent der Trockenmischung (1 bis 5 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Flüssigkeiten gemischt; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    **_SOLUBLE_FISH_POWDER,
    "identity.shortDefinition": "Sprühgetrocknetes lösliches Fischproteinhydrolysat mit etwa 85 Prozent Protein. Etwa 85 Prozent Protein und 3 Prozent Fett im Lieferzustand.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als trockener löslicher Booster neben ganzem Fischmehl, das es nicht ersetzt: Es bringt Auslaugung und Geschmack, das Mehl bringt Körper.",
    "doughEffects.summary": "Das Pulver löst sich, sobald es auf die Eier trifft, und macht den Teig klebrig und weich; es bindet nicht, daher braucht schon ein geringer Anteil daneben eine feste Basis aus Grieß und Mehl.",
    "comparisons[0].summary": "{{ingredient:marine_protein_concentrate}} ist raffiniert, aber nicht hydrolysiert: Es bindet besser und laugt langsamer aus; das hydrolysierte Protein löst sich und laugt sofort aus.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE,
    "identity.shortDefinition": "Flüssiges enzymatisches Fischproteinhydrolysat; lösliche Peptide, die schnell auslaugen. Etwa 16 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung mit den Eiern in marinen Ködern, als nasse Zutat gezählt, oder pur als Soak, der einem Hakenköder eine schnelle Fisch-Auslaugung gibt.",
    "doughEffects.summary": "Eine dünne, salzige Flüssigkeit, die mit den Eiern hineinkommt; in üblicher Dosis lockert sie den Teig merklich, also etwas Ei zurückhalten, und ihre Peptide machen die Masse leicht klebrig.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} wird aus ganzem Fisch hergestellt und hat etwas weniger Protein; beide werden gleich verwendet.",
}

TECHNICAL["krill_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE,
    "identity.shortDefinition": "Flüssiges enzymatisches Hydrolysat aus antarktischem Krill; ein löslicher Lockstoff für Soaks und Pasten. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Krillgeschmack in den Köder, aus dem er schnell auslaugt.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung als Teil der Anrührflüssigkeit von Krill- und Meeresködern, wo es den löslichen Krillgeschmack bringt, den das Mehl nur langsam abgibt; auch als Soak für Hakenköder.",
    "doughEffects.summary": "Eine rosa, salzige Flüssigkeit, die zum Anrührwasser zählt; sie macht die Masse etwas weicher, also das letzte Wasser langsam zugeben, sobald sie drin ist.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate_powder}} ist die getrocknete Form für die Trockenmischung.",
}

TECHNICAL["summer_amino_compound"] = {
    **_AMINO_COMPOUND,
    "identity.shortDefinition": "Compound aus freien Aminosäuren, als abgestimmt für warmes Wasser verkauft.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung in Ködern für warmes Wasser, bei den nassen Zutaten gezählt; seine Zucker und Aminosäuren laugen am schnellsten aus, wenn das Wasser warm ist.",
    "doughEffects.summary": "In voller Dosis ist es ein echter Teil der Flüssigkeit: dieselbe Menge bei den Eiern oder beim Wasser abziehen und damit rechnen, dass seine Zucker den Teig etwas klebrig machen.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} ist aus marinen Hydrolysaten aufgebaut und herzhafter.",
}

TECHNICAL["amino_liquid_compounds"] = {
    **_AMINO_COMPOUND,
    "identity.shortDefinition": "Flüssiges Compound aus freien Aminosäuren, Vitaminen und Zuckern; die genaue Rezeptur hängt vom Produkt ab.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung, in die Eier geschlagen oder als Glug; am unteren Ende rundet es den Geschmack eines Köders ab, am oberen wird es zum Hauptlockstoff.",
    "doughEffects.summary": "Milliliterweise dosiert verschwindet es in den Eiern; seine Zucker machen den Teig eine Spur klebriger, das Anrührwasser muss aber nicht angepasst werden.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} ist ein bekanntes Marken-Compound dieser Art.",
}

TECHNICAL["liquid_yeast_extract"] = {
    **_YEAST_LIQUID,
    "identity.shortDefinition": "Flüssiger Hefeextrakt: der gelöste Inhalt aufgeschlossener Hefezellen; herzhaft, löslich und reich an Nukleotiden. Etwa 10 Prozent Protein im Lieferzustand.",
    "mechanisms[0].summary": "Hefe ist reich an Nukleotiden wie Inosin- und Guanosinmonophosphat und an Glutamat, die den herzhaften Geschmack geben und das Fressen anregen. Im Extrakt ist der Zellinhalt bereits freigesetzt und gelöst.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast}} ist die Suspension ganzer Zellen und laugt langsamer aus.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: ein Weichfutter einer Marke aus Honig und Zucker für nektarfressende Vögel; sehr süß und sehr gut löslich. Etwa 9 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Samenmehlen und Vitaminen: vorgekochte Stärke, die sofort Flüssigkeit aufnimmt, mit löslichen Zuckern, die auslaugen.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: Das Etikett entscheidet.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; verschlossen lagern.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} ist weniger süß und eher ein Zwieback; Nectarblend löst sich schnell und laugt Zucker aus.",
}

TECHNICAL["stevia_butterscotch_sweetener"] = {
    **_SWEETENER,
    "identity.shortDefinition": "Stevia-Süßstoff Butterscotch: ein flüssiger Stevia-Süßstoff mit Butterscotch-Aroma.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (Stevia mit Butterscotch-Aroma), ohne Masse hinzuzufügen.",
    "limitations[1]": "Stärke und Aroma hängen vom Produkt ab.",
    "comparisons[0].summary": "Steviapulver ist ohne Aroma; {{ingredient:stevia_butterscotch_sweetener}} bringt eine Butterscotch-Note, die zu cremigen Ködern und Ködern im Scopex-Stil passt.",
}

PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Sprühgetrocknetes lösliches Fischprotein. Etwa 85 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Fischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich in den Eiern und macht den Teig klebrig; es bindet nicht.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Das Konzentrat bindet und laugt langsam aus; dieses löst sich und laugt sofort aus.",
}

PLAIN["fish_protein_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE_PLAIN,
    "whatIsIt": "Ein flüssiges, durch Enzyme aufgespaltenes Fischprotein.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Dünn und salzig: zu den Eiern geben und etwas Ei zurückhalten.",
    "comparedWith[0].text": "Fischhydrolysat ist die Variante aus ganzem Fisch, etwas schwächer.",
}

PLAIN["krill_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE_PLAIN,
    "whatIsIt": "Ein flüssiges Krillhydrolysat.",
    "whyUseIt": "• Schneller Krillgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt zum Wasser: das letzte Wasser langsam zugeben.",
    "comparedWith[0].text": "Die Pulverform kommt in die Trockenmischung.",
}

PLAIN["summer_amino_compound"] = {
    **_AMINO_COMPOUND_PLAIN,
    "whatIsIt": "Ein Compound aus freien Aminosäuren für warmes Wasser.",
    "inTheDough": "In voller Dosis zählt es als Flüssigkeit; der Teig wird etwas klebrig.",
    "comparedWith[0].text": "Das marine Compound ist herzhafter.",
}

PLAIN["amino_liquid_compounds"] = {
    **_AMINO_COMPOUND_PLAIN,
    "whatIsIt": "Ein flüssiges Compound aus freien Aminosäuren, Vitaminen und Zuckern.",
    "inTheDough": "Wenige ml in die Eier; der Teig bleibt gleich.",
    "comparedWith[0].text": "Minamino ist ein bekanntes Marken-Compound dieser Art.",
}

PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Ein flüssiger Hefeextrakt; herzhaft und löslich.",
    "whyUseIt": "• Herzhafter Hefegeschmack\n• B-Vitamine\n• Starke Auslaugung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Köder mit herzhafter, hefiger Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Nicht übertreiben",
    "comparedWith[0].text": "Flüssige Hefe laugt langsamer aus.",
}

PLAIN["nectarblend"] = {
    "whatIsIt": "Ein honigsüßes Weichfutter einer Marke für nektarfressende Vögel. Etwa 9 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei erledigt die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Produkte unterscheiden sich: das Etikett lesen\n• Zu viel ergibt weiche Köder\n• Verschlossen lagern",
    "comparedWith[0].text": "Eikeks ist weniger süß.",
}

PLAIN["stevia_butterscotch_sweetener"] = {
    "whatIsIt": "Stevia-Süßstoff Butterscotch: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (Stevia mit Butterscotch-Aroma)\n• Rundet Frucht- und Süßaromen ab\n• 1–5 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Steviapulver hat kein eigenes Aroma.",
}

# Texts the English shares between the bait oils.
_OIL = {
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Etwas weichere Köder, die einen leichten Ölfilm abgeben.",
}
_OIL_PLAIN = {
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Etwas weichere Köder mit leichter Öl-Auslaugung.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "RNA-Hefeextrakt: mit Ribonukleinsäure und Nukleotiden angereicherter Hefeextrakt, etwa 55 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine umamireiche, herzhafte Hefe-Lockwirkung, die das ganze Jahr wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Hefeextrakt ist das lösliche Innere der Hefezellen: Peptide, freie Aminosäuren (vor allem Glutamat) und Nukleotide, die sich fast vollständig lösen und eine kräftige, herzhafte Auslaugung geben.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung; etwa 55 Prozent Protein und 0,5 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Kräftige, herzhafte Auslaugung, am schnellsten gleich nach dem Auswerfen.",
    "limitations[0]": "Hygroskopisch: verschlossen lagern, sonst wird es zu einem harten Klumpen.",
    "limitations[1]": "Ein Teil seines Stickstoffs ist Nukleinsäure, kein Protein.",
    "comparisons[0].summary": "Hefenukleotide sind der konzentrierte Nukleotidanteil; {{ingredient:rna_yeast_extract}} bringt auch Peptide und Aminosäuren mit.",
}

TECHNICAL["insect_oil"] = {
    **_OIL,
    "identity.shortDefinition": "Insektenöl: aus Larven der Schwarzen Soldatenfliege gepresstes Öl; ein laurinsäurereiches tierisches Fett, das bei Kälte fest ist.",
    "primaryFunctions[0]": "Bringt eine erdige Insektennote und als reines Fett Energie.",
    "mechanisms[1].summary": "Reich an Laurinsäure ist es in kaltem Wasser fest und gibt erst bei Wärme ab.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen. Vorher anwärmen; nur für warmes Wasser.",
    "limitations[0]": "In kaltem Wasser fest: nur für warmes Wasser.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen den Zerfall des Köders.",
    "comparisons[0].summary": "Beide sind laurinsäurereich und bei Kälte fest; {{ingredient:insect_oil}} bringt eine Insektennote statt Kokos.",
}

TECHNICAL["sunflower_oil"] = {
    **_OIL,
    "identity.shortDefinition": "Sonnenblumenöl: raffiniertes Sonnenblumenöl, ein neutrales, linolsäurereiches Trägerfett.",
    "primaryFunctions[0]": "Bringt ein neutrales Fett und als reines Fett Energie.",
    "mechanisms[1].summary": "Es trägt zugesetzte Aromen ohne kräftigen Eigengeschmack und bleibt in kaltem Wasser flüssig.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen. Im Sommer mehr, im Winter weniger.",
    "limitations[0]": "Neutral: Es bringt keine eigene Lockwirkung.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen den Zerfall des Köders.",
    "comparisons[0].summary": "Olivenöl ist fruchtiger; {{ingredient:sunflower_oil}} ist neutral.",
}

TECHNICAL["worm_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges Hydrolysat aus Regenwürmern.",
    "primaryFunctions[0]": "Bringt den Geschmack von Regenwurm, einer natürlichen Nahrung von Karpfen und anderen Arten.",
    "primaryFunctions[1]": "Laugt in Soaks und Pasten schnell aus.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in lösliche Peptide und freie Aminosäuren.",
    "mechanisms[1].summary": "Den Geschmack von Regenwurm kennen die Fische aus ihrem eigenen Gewässer.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit schneller Auslaugung nach natürlicher Nahrung.",
    "limitations[0]": "Wenige Produkte geben ihre Zusammensetzung an; seine Stärke ist unsicher.",
    "limitations[1]": "Nach dem Öffnen kühl und geschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} trägt den Geschmack von Zuckmückenlarven.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Getrocknetes Eiklar: fast reines Eiprotein, vor allem Ovalbumin, als feines Pulver verkauft.",
    "primaryFunctions[0]": "Bindet den Teig und lässt ihn beim Erhitzen fest stocken.",
    "primaryFunctions[1]": "Härtet Köder und ihre Haut.",
    "primaryFunctions[2]": "Hilft leichten Pop-up-Teigen, Luft zu halten.",
    "mechanisms[0].summary": "Eiklarproteine entfalten sich bei etwa 60 bis 80 Grad Celsius und verbinden sich zu einem festen Gel, das die Mischung zusammenhält.",
    "practicalUses.summary": "Etwa 3 bis 15 Prozent der Trockenmischung, um Hakenköder zu härten oder eine bröselige Basis zu festigen; schon wenig reicht weit.",
    "doughEffects.summary": "Löst sich in der Flüssigkeit und macht den Teig leicht klebrig und zusammenhängender.",
    "cookingEffects.summary": "Stockt beim Kochen schnell und gibt eine harte, gummiartige Haut; längeres Kochen härtet den Köder weiter.",
    "finishedBaitEffects.summary": "Harte, langlebige Köder, die Krebsen und kleinen Fischen standhalten, um den Preis eines langsameren Zerfalls.",
    "limitations[0]": "Zu viel macht Köder gummiartig und lässt sie ihre Lockstoffe langsam abgeben.",
    "comparisons[0].summary": "Albumin stockt durch Hitze und bindet schon in kleinen Dosen stark, während {{ingredient:acid_casein}} als unlösliche Proteinmasse Festigkeit bringt.",
}

TECHNICAL["sodium_caseinate"] = {
    "identity.shortDefinition": "Natriumkaseinat: mit Natronlauge neutralisiertes und getrocknetes Kasein; löst sich in Wasser und emulgiert Fette. Etwa 90 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bindet den Teig kräftig und festigt die Haut gekochter Köder.",
    "primaryFunctions[1]": "Emulgiert Öle und flüssige Lockstoffe in den Teig.",
    "primaryFunctions[2]": "Bringt lösliches Milchprotein, das eine cremige Note auslaugt.",
    "mechanisms[0].summary": "Mit Natrium neutralisiert wird Kasein wasserlöslich; in den Eiern gelöst bildet es eine klebrige, zähflüssige Phase, die die Partikel verklebt und beim Erhitzen mit dem Ei fest stockt.",
    "mechanisms[1].summary": "Kaseinatproteine lagern sich an Öl-Wasser-Grenzflächen an und halten Öltröpfchen auseinander, sodass sich Öle gleichmäßig verteilen, statt auszutreten.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung als Bindemittel und Emulgator in Milchprotein- und Fischmehlmischungen.",
    "doughEffects.summary": "Löst sich schnell und macht den Teig klebrig und elastisch; schon wenig reicht weit, zu viel ergibt einen leimigen Teig, der sich schwer rollen lässt.",
    "cookingEffects.summary": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBaitEffects.summary": "Feste Köder mit glatter Haut, die gleichmäßig eine cremige Milchnote abgeben.",
    "limitations[0]": "Zu viel macht den Teig leimig und die Köder gummiartig.",
    "limitations[1]": "Auf einmal in die Flüssigkeit gegeben bildet es Klumpen; zuerst unter die trockenen Pulver mischen.",
    "comparisons[0].summary": "{{ingredient:calcium_caseinate}} verteilt sich eher, als dass es sich löst, und stockt fester; Natriumkaseinat ist von beiden das löslichere, klebrigere und besser emulgierende.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Milchsäurekasein: durch Säuern aus Magermilch ausgefälltes, gewaschenes und getrocknetes Milchprotein; das klassische festigende Milchprotein von Ködermischungen. Etwa 88 Prozent Protein und 1,2 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Baut als dichte Milchproteinbasis feste, haltbare Köder.",
    "primaryFunctions[1]": "Erhöht den Proteingehalt (88 Prozent) fast ohne Fett und Milchzucker.",
    "primaryFunctions[2]": "Bindet, sobald es gequollen ist, und hält einen Teig mit wenig Mehl zusammen.",
    "mechanisms[0].summary": "Säuregefälltes Kasein löst sich beim pH-Wert eines Köderteigs nicht; seine Partikel nehmen Wasser aus den Eiern auf und quellen langsam.",
    "mechanisms[1].summary": "Gequollene Kaseinpartikel lagern sich zu einer dichten, gummiartigen Masse zusammen; Kasein ist hitzestabil und stockt beim Kochen nicht, doch das darum stockende Ei ergibt eine der festesten Strukturen im Köderbau.",
    "practicalUses.summary": "5 bis 30 Prozent der Trockenmischung in Milchprotein- und harten Hakenködermischungen, meist ausgeglichen mit einem löslichen Kaseinat, Molke oder einem Hydrolysat, das Lockwirkung bringt.",
    "doughEffects.summary": "Nimmt Flüssigkeit langsam auf: Der Teig fühlt sich zuerst trocken an und wird beim Stehen steifer; einige Minuten ruhen lassen, bevor die Flüssigkeit angepasst wird.",
    "cookingEffects.summary": "Das Kochen lässt das Ei um das gequollene Kasein stocken und gibt eine zähe, gummiartige Haut; langes Kochen härtet den Köder deutlich.",
    "finishedBaitEffects.summary": "Harte, langlebige Köder, die Weißfischen standhalten und langsam zerfallen, mit wenig eigener Auslaugung.",
    "limitations[0]": "Hohe Anteile machen Köder sehr hart, gummiartig und langsam im Zerfall.",
    "limitations[1]": "Allein fade: Es bringt wenig Lockwirkung und laugt wenig aus.",
    "limitations[2]": "Sorten unterscheiden sich in Körnung und Protein; feine Sorten mischen und rollen sich leichter.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} ist die neutralisierte, wasserlösliche Form: Es löst sich, laugt aus und emulgiert, während Kasein unlöslich bleibt und Härte aufbaut.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Eigelb; etwa 33 Prozent Protein und 58 Prozent Fett, von Natur aus emulgierend.",
    "primaryFunctions[0]": "Emulgiert Öle in den Teig.",
    "primaryFunctions[1]": "Färbt den Köder gelb und reichert ihn mit Fett an.",
    "primaryFunctions[2]": "Stockt nur schwach.",
    "mechanisms[0].summary": "Phospholipide (Lecithin) und Lipoproteine des Eigelbs halten Öltröpfchen im Wasser des Teigs verteilt.",
    "mechanisms[1].summary": "Eigelbproteine stocken beim Erhitzen, doch der hohe Fettanteil hält das Gel weich.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in öligen und cremigen Ködern.",
    "doughEffects.summary": "Macht den Teig gehaltvoll, geschmeidig und leicht schmierig.",
    "cookingEffects.summary": "Stockt beim Kochen weich.",
    "finishedBaitEffects.summary": "Weiche, gehaltvolle gelbe Köder.",
    "limitations[0]": "Schwaches Stocken: mit einem Bindemittel kombinieren.",
    "limitations[1]": "Fettreich: Es wird alt, verschlossen und kühl lagern.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} bindet weit besser; Eigelbpulver dient dem Emulgieren und dem Gehalt.",
}

PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Hefeextrakt mit zusätzlichen Nukleotiden.",
    "whyUseIt": "• Herzhafte Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich; der Teig wird klebrig.",
    "duringCooking": "Beim Kochen wird etwas ausgewaschen.",
    "finishedBait": "Kräftige, herzhafte Auslaugung.",
    "watchOut": "• Verschlossen lagern: Es verklumpt\n• Nicht sein ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Hefenukleotide sind konzentrierter.",
}

PLAIN["insect_oil"] = {
    **_OIL_PLAIN,
    "whatIsIt": "Öl aus Larven der Schwarzen Soldatenfliege.",
    "whyUseIt": "• Bringt eine erdige Insektennote\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "watchOut": "• Bei Kälte fest: nur für warmes Wasser\n• Vor dem Mischen schmelzen",
    "comparedWith[0].text": "Kokosöl ist ähnlich, riecht aber nach Kokos.",
}

PLAIN["sunflower_oil"] = {
    **_OIL_PLAIN,
    "whatIsIt": "Gewöhnliches raffiniertes Sonnenblumenöl.",
    "whyUseIt": "• Bringt ein neutrales Fett\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "watchOut": "• Kein Eigengeschmack\n• Im Winter weniger nehmen",
    "comparedWith[0].text": "Olivenöl schmeckt fruchtiger.",
}

PLAIN["worm_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Hydrolysat aus Regenwürmern.",
    "whyUseIt": "• Geschmack von Regenwurm, einer natürlichen Nahrung\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen.",
    "finishedBait": "Eine schnelle Auslaugung nach natürlicher Nahrung.",
    "watchOut": "• Stärke unsicher: dem Etikett folgen\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Zuckmückenlarven-Hydrolysat schmeckt nach Zuckmückenlarven.",
}

PLAIN["egg_albumin"] = {
    "whatIsIt": "Getrocknetes Eiklar: fast reines Eiprotein.",
    "whyUseIt": "• Bindet den Teig\n• Härtet den Köder und seine Haut\n• Hilft Pop-up-Teigen, Luft zu halten",
    "inTheDough": "Löst sich in der Flüssigkeit und macht den Teig etwas klebrig.",
    "duringCooking": "Stockt beim Kochen schnell zu einer harten, gummiartigen Haut.",
    "finishedBait": "Harte, langlebige Köder, die Krebse und kleine Fische in Ruhe lassen.",
    "watchOut": "• Zu viel macht Köder gummiartig, und sie geben ihre Lockstoffe langsam ab",
    "comparedWith[0].text": "Albumin klebt und stockt mit Hitze schon in kleinen Dosen; Säurekasein bringt feste Masse.",
}

PLAIN["sodium_caseinate"] = {
    "whatIsIt": "Mit Natrium löslich gemachtes Kasein; bindet und emulgiert. Etwa 90 Prozent Protein.",
    "whyUseIt": "• Bindet den Teig kräftig\n• Mischt Öle in den Teig\n• Bringt eine cremige Milch-Auslaugung",
    "inTheDough": "Löst sich schnell und macht den Teig klebrig und dehnbar. Schon wenig reicht weit.",
    "duringCooking": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBait": "Feste Köder mit glatter Haut und gleichmäßiger cremiger Auslaugung.",
    "watchOut": "• Zu viel macht den Teig leimig\n• Zuerst unter die trockenen Pulver mischen, damit keine Klumpen entstehen",
    "comparedWith[0].text": "Calciumkaseinat stockt fester; Natriumkaseinat klebt stärker und mischt Öl besser ein.",
}

PLAIN["casein"] = {
    "whatIsIt": "Milchsäurekasein, das klassische festigende Milchprotein. Etwa 88 Prozent Protein, fast ohne Fett.",
    "whyUseIt": "• Macht Köder fest und langlebig\n• Viel Protein, fast kein Fett\n• Bindet, sobald es nass ist",
    "inTheDough": "Nimmt Flüssigkeit langsam auf. Den Teig ruhen lassen, bevor mehr Flüssigkeit dazukommt.",
    "duringCooking": "Das Ei darum stockt beim Kochen zäh und gummiartig. Je länger gekocht wird, desto härter.",
    "finishedBait": "Harte, haltbare Köder, mit denen kleine Fische Mühe haben; wenig Eigengeschmack.",
    "watchOut": "• Zu viel ergibt steinharte Köder\n• Lockstoffe zugeben: Es schmeckt nach wenig\n• Feine Sorten rollen sich leichter",
    "comparedWith[0].text": "Natriumkaseinat löst sich und laugt aus; Kasein bleibt körnig und macht Köder hart.",
}

PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Getrocknetes Eigelb: etwa 58 Prozent Fett.",
    "whyUseIt": "• Mischt Öle in den Teig\n• Gelbe Farbe und Gehalt\n• Nur leichtes Stocken",
    "inTheDough": "Macht den Teig gehaltvoll, geschmeidig und etwas schmierig.",
    "duringCooking": "Stockt weich.",
    "finishedBait": "Weiche, gehaltvolle gelbe Köder.",
    "watchOut": "• Mit einem Bindemittel kombinieren\n• Wird alt: verschlossen lagern",
    "comparedWith[0].text": "Volleipulver bindet weit besser.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Glukosesirup: ein klarer, zähflüssiger Sirup aus Glukose, Maltose und längeren Zuckern aus Stärke.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Hält Köder geschmeidig, indem er Feuchtigkeit bindet.",
    "mechanisms[0].summary": "Glukose und Maltose lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks und Glugs.",
    "doughEffects.summary": "Zähflüssig und klebrig: Er macht den Teig klebriger und glatter. Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:invert_sugar}} ist süßer und dünner; Glukosesirup klebt stärker und ist weniger süß.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Flüssiges Maisquellwasser mit etwa 50 Prozent Trockenmasse; säuerlich, löslich und fermentiert. Etwa 22 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen säuerlichen, fermentierten Geschmack, reich an löslichen Aminosäuren und Peptiden.",
    "primaryFunctions[1]": "Laugt stark aus, auch in kaltem Wasser.",
    "primaryFunctions[2]": "Säuert den Köder leicht an.",
    "mechanisms[0].summary": "Beim Einweichen von Mais in warmem, geschwefeltem Wasser vergären Milchsäurebakterien die löslichen Stoffe; das Quellwasser ist sauer und reich an freien Aminosäuren, Peptiden, Milchsäure und Mineralien.",
    "mechanisms[1].summary": "Seine freien Aminosäuren und die Milchsäure lösen sich und laugen sofort aus.",
    "practicalUses.summary": "5 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; die Säure wird milder.",
    "finishedBaitEffects.summary": "Köder mit starker, säuerlicher Auslaugung.",
    "limitations[0]": "Sauer und kräftig: zu viel ergibt einen sauren, harschen Köder.",
    "limitations[1]": "Dick und schwankend: gut schütteln und den Trockenmasseanteil prüfen.",
    "comparisons[0].summary": "{{ingredient:csl}} ist dasselbe Produkt unter seinem kurzen Namen.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Raffiniertes Fischproteinkonzentrat mit etwa 82 Prozent Protein, wenig Fett und Asche; nicht hydrolysiert.",
    "primaryFunctions[0]": "Erhöht das marine Protein einer Mischung bei wenig Öl und Asche.",
    "primaryFunctions[1]": "Bindet besser als Fischmehl oder Hydrolysate.",
    "primaryFunctions[2]": "Laugt einen mäßigen Fischgeschmack aus.",
    "mechanisms[0].summary": "Gräten und der größte Teil des Öls sind entfernt, zurück bleibt intaktes Fischprotein; ein Teil davon ist löslich, das meiste nicht.",
    "mechanisms[1].summary": "Das intakte Protein nimmt Wasser auf und stockt mit dem Ei; es stärkt die Bindung also, statt sie zu schwächen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung, um eine marine Mischung zu verstärken, ohne sie weicher zu machen.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und ergibt einen glatten, zusammenhängenden Teig.",
    "cookingEffects.summary": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBaitEffects.summary": "Feste, sauber riechende Köder mit mäßiger, gleichmäßiger mariner Auslaugung.",
    "limitations[0]": "Teuer für seine Lockwirkung, die mäßig ist.",
    "limitations[1]": "Kein schnell abgebender Lockstoff; bei Bedarf einen löslichen zugeben.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} löst sich und laugt sofort aus, macht den Köder aber weicher; das Konzentrat bindet und laugt langsam aus.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: ein intensives rotes Farbfutter einer Marke mit Paprika; würzig und tiefrot. Etwa 14 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Färbt Köder tiefrot und gibt eine würzige rote Wolke ab.",
    "primaryFunctions[1]": "Bringt einen warmen, würzigen Geschmack.",
    "primaryFunctions[2]": "Dient als Aromaanteil in Vogelfutter- und Fischmehlködern.",
    "mechanisms[0].summary": "Paprika und Gewürze auf einer Zwieback- oder Keksbasis; die roten Carotinoide und die scharfen Stoffe geben Farbe und Schärfe.",
    "mechanisms[1].summary": "Die feinen roten Partikel und die lösliche Farbe gehen ins Wasser über und bilden eine sichtbare Wolke, am stärksten in warmem Wasser.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und färbt den Teig kräftig; bindet schwach.",
    "cookingEffects.summary": "Farbe und Würze überstehen das Kochen.",
    "finishedBaitEffects.summary": "Rote Köder mit würziger Auslaugung, die zu warmem Wasser passen.",
    "limitations[0]": "Die Rezeptur gehört dem Hersteller und kann sich ändern.",
    "limitations[1]": "Bindet schwach; große Anteile machen den Köder weich.",
    "limitations[2]": "Färbt Hände und Ausrüstung.",
    "comparisons[0].summary": "{{ingredient:robin_red}} ist das klassische, würzigere Konditionsfutter; bei Super Red geht es vor allem um die Farbe.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Enzymatisch vorverdautes Fischproteinkonzentrat aus löslichen Peptiden und freien Aminosäuren. Etwa 82 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die enzymatische Vorverdauung lässt den größten Teil des Proteins als lösliche Peptide und freie Aminosäuren zurück, die sich schnell aus dem Köder lösen.",
    "mechanisms[1].summary": _CARP_TASTE,
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig deutlich weicher und klebriger als die gleiche Menge Fischmehl; es bindet schwach.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} ist das bekannteste Markenprodukt dieser Art, mit angegebener Löslichkeit; beide werden gleich verwendet.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Native Kartoffelstärke; quillt beim Kochen stark und gibt eine glatte, straffe Haut.",
    "primaryFunctions[0]": "Bindet den Köder, sobald sie beim Kochen verkleistert ist.",
    "primaryFunctions[1]": "Gibt eine glatte, straffe Haut.",
    "mechanisms[0].summary": "Kartoffelstärke hat große Körner, die stark quellen und bei etwa 60 bis 65 Grad Celsius verkleistern; das ergibt eine zähflüssige, elastische Masse.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung als Bindemittel.",
    "doughEffects.summary": "Fühlt sich im rohen Teig seidig und trocken an; sie bindet erst gekocht.",
    "cookingEffects.summary": "Quillt und verkleistert beim Kochen und wird fest, wenn der Köder abkühlt.",
    "finishedBaitEffects.summary": "Köder mit glatter Haut, die gut zusammenhalten.",
    "limitations[0]": "Bindet erst gekocht: Einem bröseligen rohen Teig hilft sie nicht.",
    "limitations[1]": "Zu viel ergibt eine glasige Haut, die langsam abgibt.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} stockt ähnlich klar und elastisch; Kartoffelstärke quillt stärker und bindet mehr.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "Extrahiertes, entöltes Sojamehl mit etwa 50 Prozent Protein. Etwa 50 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert Pflanzenprotein (50 Prozent) mit der besten Aminosäurebilanz der gängigen Hülsenfrüchte.",
    "primaryFunctions[1]": "Bringt eine süße, bohnige Grundnote und Körper.",
    "primaryFunctions[2]": "Bindet mäßig und nimmt Wasser gut auf.",
    "mechanisms[0].summary": "Sojaprotein ist reich an Lysin, aber arm an Methionin; das meiste Öl wurde entfernt.",
    "mechanisms[1].summary": "Rohe Soja enthält Trypsinhemmer und einen grünen, bohnigen Geschmack; das Kochen des Köders verringert die Hemmer und den bohnigen Geschmack.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Fischmehl-, Vogelfutter- und Nussmischungen als günstigeres Protein.",
    "doughEffects.summary": "Nimmt recht viel Flüssigkeit auf und ergibt einen glatten Teig.",
    "cookingEffects.summary": "Wird beim Kochen mit dem Ei fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit süßer, nussig-bohniger Auslaugung.",
    "limitations[0]": "Arm an Methionin: mit tierischem Protein kombinieren.",
    "limitations[1]": "Ungeröstetes Mehl schmeckt grün und bohnig, bis es gekocht ist.",
    "limitations[2]": "Große Anteile machen Köder dicht und schwer.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} behält das Öl und hat daher weniger Protein und mehr Energie; entöltes Mehl ist magerer und hält länger.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Grob gemahlene ganze Tigernüsse; süß, knackig und faserig. Etwa 24 Prozent Fett und 8 Prozent Faser im Lieferzustand; von Natur aus süß.",
    "primaryFunctions[0]": "Bringt einen süßen, nussigen Geschmack, den Karpfen bereitwillig nehmen.",
    "primaryFunctions[1]": "Nimmt Flüssigkeiten und Aromen auf.",
    "primaryFunctions[2]": "Bringt Struktur und Energie.",
    "mechanisms[0].summary": "Tigernüsse sind Knollen, reich an Zucker, Stärke, Faser und einem Öl ähnlich dem Olivenöl; der Zucker löst sich und laugt aus, während die Partikel Wasser aufnehmen.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung, direkt in die Mischung: Die Partikel werden im Teig und beim Kochen weich.",
    "doughEffects.summary": "Grob und offen; die Partikel nehmen Flüssigkeit langsam auf, also den Teig stehen lassen, bevor mehr dazukommt.",
    "cookingEffects.summary": "Die Partikel werden beim Kochen weich; der süße Geschmack kommt durch.",
    "finishedBaitEffects.summary": "Süße, leicht knackige Köder mit zuckriger Auslaugung.",
    "limitations[0]": "Die Partikel nehmen nach dem Mischen weiter Flüssigkeit auf: den Teig beurteilen, wenn er gestanden hat.",
    "limitations[1]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[2]": "Das Öl wird mit der Zeit alt.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} ist fein und mischt sich glatt; die gemahlenen Nüsse bringen Biss.",
}

PLAIN["glucose_syrup"] = {
    "whatIsIt": "Klarer Glukosesirup; süß und klebrig.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Hält Köder geschmeidig",
    "inTheDough": "Macht den Teig klebriger und glatter. Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Invertzucker ist süßer und dünner.",
}

PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Flüssiges Maisquellwasser mit etwa 50 Prozent Trockenmasse.",
    "whyUseIt": "• Säuerlich-fermentierter Geschmack mit Aminosäuren\n• Starke Auslaugung, auch in kaltem Wasser\n• Säuert den Köder leicht an",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; die Säure wird milder.",
    "finishedBait": "Köder mit starker, säuerlicher Auslaugung.",
    "watchOut": "• Zu viel macht Köder sauer\n• Gut schütteln: Es setzt sich ab",
    "comparedWith[0].text": "CSL ist dasselbe Produkt.",
}

PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Raffiniertes Fischprotein, etwa 82 Prozent Protein, nicht aufgespalten.",
    "whyUseIt": "• Marines Protein mit wenig Öl und Gräten\n• Bindet besser als Fischmehl\n• Mäßiger Fischgeschmack",
    "inTheDough": "Nimmt Flüssigkeit auf und ergibt einen glatten Teig, der zusammenhält.",
    "duringCooking": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBait": "Feste Köder mit gleichmäßiger, mäßiger Fisch-Auslaugung.",
    "watchOut": "• Teuer für seine Lockwirkung\n• Bei Bedarf einen schnell auslaugenden Lockstoff zugeben",
    "comparedWith[0].text": "Hydrolysiertes Fischprotein laugt sofort aus, macht den Köder aber weicher; dieses bindet und laugt langsam aus.",
}

PLAIN["haiths_super_red"] = {
    "whatIsIt": "Ein intensives rotes Farbfutter einer Marke mit Paprika.",
    "whyUseIt": "• Tiefrote Farbe und eine würzige Wolke\n• Warmer, würziger Geschmack\n• Ein Aromaanteil der Mischung",
    "inTheDough": "Färbt den Teig kräftig; bindet schwach.",
    "duringCooking": "Farbe und Würze überstehen das Kochen.",
    "finishedBait": "Rote, würzige Köder, die zu warmem Wasser passen.",
    "watchOut": "• Der Hersteller bestimmt die Rezeptur\n• Zu viel macht den Köder weich\n• Färbt die Hände",
    "comparedWith[0].text": "Robin Red ist der Klassiker; bei Super Red geht es mehr um die Farbe.",
}

PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Durch Enzyme vorverdautes Fischprotein. Etwa 82 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig weicher und klebriger als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "CPSP 90 ist ein Markenprodukt derselben Art und wird gleich verwendet.",
}

PLAIN["potato_starch"] = {
    "whatIsIt": "Native Kartoffelstärke.",
    "whyUseIt": "• Bindet, sobald sie gekocht ist\n• Glatte, straffe Haut",
    "inTheDough": "Fühlt sich im rohen Teig seidig und trocken an; sie bindet erst gekocht.",
    "duringCooking": "Quillt beim Kochen und wird beim Abkühlen fest.",
    "finishedBait": "Köder mit glatter Haut, die zusammenhalten.",
    "watchOut": "• Bindet erst gekocht\n• Zu viel ergibt eine harte Haut",
    "comparedWith[0].text": "Tapiokastärke ist ähnlich, etwas schwächer.",
}

PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Sojamehl, dem das Öl entzogen wurde. Etwa 50 Prozent Protein und 1,5 Prozent Fett.",
    "whyUseIt": "• Preiswertes Pflanzenprotein\n• Eine süße, bohnige Note\n• Bindet mäßig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf; der Teig wird glatt.",
    "duringCooking": "Wird mit dem Ei fest.",
    "finishedBait": "Mäßig feste Köder mit süßer, nussiger Auslaugung.",
    "watchOut": "• Mit tierischem Protein kombinieren\n• Rohes Mehl schmeckt bohnig, bis es gekocht ist\n• Große Anteile ergeben dichte Köder",
    "comparedWith[0].text": "Vollfett-Soja behält das Öl; entöltes ist magerer.",
}

PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Grob gemahlene ganze Tigernüsse.",
    "whyUseIt": "• Süßer, nussiger Geschmack, den Karpfen lieben\n• Nimmt Flüssigkeiten und Aromen auf\n• Struktur und Energie",
    "inTheDough": "Grob und offen; stehen lassen, bevor Flüssigkeit dazukommt.",
    "duringCooking": "Wird beim Kochen weich; die Süße kommt durch.",
    "finishedBait": "Süße Köder mit zuckriger Auslaugung.",
    "watchOut": "• Den Teig stehen lassen, bevor Flüssigkeit dazukommt\n• Braucht Ei oder Bindemittel\n• Frisch halten",
    "comparedWith[0].text": "Das Mehl ist fein; gemahlene Nüsse bringen Biss.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "Dampfgetrocknetes Fischmehl aus ganzen Sardellen, der Art hinter dem meisten südamerikanischen Futtermittel-Fischmehl. Etwa 65 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 9 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} ist meist Sardellenmehl, nach seiner Herkunft verkauft; beide verhalten sich gleich, und die Qualitätsstufe des Lieferanten zählt mehr als der Name."
}

PLAIN["anchovy_meal"] = {
    "whatIsIt": "Fischmehl aus ganzen Sardellen. Etwa 65 Prozent Protein und 9 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Peruanisches Fischmehl ist meist ebenfalls Sardellenmehl; nach Qualität und Frische wählen."
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Nordatlantik-Hering, einem öligen Schwarmfisch; ein proteinreiches Mehl mit vollem Geruch. Etwa 70 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert einem Basismix konzentriertes tierisches Protein (70 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 70 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} stammt von magerem Weißfisch: milder, ölärmer und reicher an Knochenasche, während Heringsmehl gehaltvoller ist und stärker riecht."
}

PLAIN["herring_meal"] = {
    "whatIsIt": "Fischmehl aus Nordatlantik-Hering. Etwa 70 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Weißfischmehl ist milder und magerer; Heringsmehl riecht stärker und enthält mehr Öl."
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Resten der Lachsverarbeitung; fett, rosa getönt und stark aromatisch. Etwa 65 Prozent Protein und 12 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Bringt Fischöl (12 Prozent) mit, das Energie und eine ölige, sich langsam ausbreitende Spur gibt.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 12 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig. Das Fischöl lässt die Masse weich und etwas schmierig wirken.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit anhaltender, herzhafter mariner Auslaugung, die zunimmt, je länger der Köder im Wasser liegt. Das Öl gibt in warmem Wasser einen Film, bremst die Abgabe aber in kaltem Wasser.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "limitations[3]": "Ölige Mehle geben in kaltem Wasser langsamer ab; im Winter weniger davon verwenden.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} wird aus ganzem Fisch hergestellt und enthält mehr Protein und etwas weniger Öl; Lachsmehl aus Verarbeitungsresten ist fetter, rosiger und schwankt stärker mit der Rohware."
}

PLAIN["salmon_meal"] = {
    "whatIsIt": "Fischmehl aus Lachsresten. Etwa 65 Prozent Protein und 12 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Fischöl für Energie und eine ölige Spur",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen. Er fühlt sich weich und etwas schmierig an.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch schmecken und auslaugen. In warmem Wasser ein öliger Film.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten\n• In kaltem Wasser weniger verwenden",
    "comparedWith[0].text": "Heringsmehl hat mehr Protein und weniger Öl; Lachsmehl ist fetter und rosiger."
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Atlantik- oder Pazifiksardinen (Pilchard); stechend im Geruch und recht ölig. Etwa 64 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (64 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 64 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:anchovy_meal}} ist sehr ähnlich: Beide sind ölige Mehle aus Schwarmfischen; Sardinenmehl ist meist einen Hauch öliger und stechender."
}

PLAIN["sardine_meal"] = {
    "whatIsIt": "Fischmehl aus Sardinen (Pilchard). Etwa 64 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Sardellenmehl ist sehr ähnlich; Sardinenmehl ist einen Hauch öliger und riecht stärker."
}

TECHNICAL["tuna_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Nebenprodukten der Thunfischkonserven wie Köpfen, Gräten und dunklem Fleisch; dunkel, herzhaft und reich an Histidin. Etwa 60 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (60 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 60 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "Einfaches {{ingredient:fishmeal}} aus ganzem Fisch hat meist mehr Protein; Thunfischmehl aus Konservenresten ist dunkler, grätenreicher und herzhafter."
}

PLAIN["tuna_meal"] = {
    "whatIsIt": "Fischmehl aus Resten der Thunfischkonserven. Etwa 60 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Gewöhnliches Fischmehl hat mehr Protein; Thunfischmehl ist dunkler, grätenreicher und herzhafter."
}

TECHNICAL["white_fishmeal"] = {
    "identity.shortDefinition": "Fischmehl aus magerem Weißfisch wie Kabeljau und Seehecht, meist aus Filetierresten; milder Geruch, wenig Öl und mehr Knochenasche als Mehle aus fetten Fischen. Etwa 65 Prozent Protein und 5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Bringt marines Protein mit wenig Öl, für Köder, die sich gut halten und in kaltem Wasser sauber abgeben.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 5 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt. Mit wenig Öl halten sie sich gut und geben in kaltem Wasser gleichmäßig ab.",
    "limitations[0]": "Magere Mehle enthalten mehr Knochenasche, die Köder dichter macht, ohne Lockwirkung zu bringen.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} ist öliger und riecht stärker; Weißfischmehl ist die milde, ölarme Wahl für Köder, die lange halten oder in kaltem Wasser fangen sollen."
}

PLAIN["white_fishmeal"] = {
    "whatIsIt": "Fischmehl aus magerem Weißfisch wie Kabeljau und Seehecht. Etwa 65 Prozent Protein und 5 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Protein mit wenig Öl, gut in kaltem Wasser",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen. Bleibt frisch und gibt in kaltem Wasser gut ab.",
    "watchOut": "• Knochenreich, also die Lockwirkung anderswo holen\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Heringsmehl ist öliger und riecht stärker; Weißfischmehl ist mild und hält sich gut."
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Bei niedriger Temperatur getrocknetes Fischmehl, dessen Protein dadurch sehr gut verdaulich bleibt. Etwa 70 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert einem Basismix konzentriertes tierisches Protein (70 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 70 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "mechanisms[2].summary": "Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} ist eine benannte Niedertemperatur-Qualität mit angegebener Verdaulichkeit; dies ist dieselbe Art Mehl ohne diese besondere Einstufung."
}

PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Bei niedriger Temperatur getrocknetes Fischmehl, damit sein Protein verdaulich bleibt. Etwa 70 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "LT94 ist eine benannte Qualität derselben Art schonend getrockneten Mehls."
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "Dampfgetrocknetes Fischmehl aus peruanischer Sardelle, die weltweit gehandelte Standard-Futterqualität mit 65 Prozent. Etwa 65 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 9 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:chilean_fishmeal}} wird aus Sardelle und Stöcker hergestellt und meist als Prime-Qualität verkauft; beide sind dampfgetrocknete Standardmehle ähnlicher Stärke."
}

PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Dampfgetrocknetes Standard-Fischmehl aus peruanischer Sardelle. Etwa 65 Prozent Protein und 9 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Chilenisches Fischmehl ist sehr ähnlich; beide sind dampfgetrocknete Standardmehle."
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Chilenisches Fischmehl aus Sardelle und Stöcker, meist eine dampfgetrocknete Prime-Qualität. Etwa 66 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (66 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 66 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} wird überwiegend aus Sardelle allein hergestellt; beide verhalten sich gleich, Frische und Qualität zählen mehr als die Herkunft."
}

PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Fischmehl aus chilenischer Sardelle und Stöcker. Etwa 66 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Peruanisches Fischmehl verhält sich gleich; nach Frische und Qualität wählen."
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Dänisches Niedertemperatur-Fischmehl aus Sandaal und Sprotte; eine sehr gut verdauliche Premiumqualität. Etwa 71 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (71 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 71 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "mechanisms[2].summary": "Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:scandinavian_fishmeal}} ist dieselbe Art Niedertemperaturmehl aus der Nordsee, aus Hering und Blauem Wittling statt aus Sandaal und Sprotte."
}

PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Dänisches Niedertemperatur-Fischmehl aus Sandaal und Sprotte. Etwa 71 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Skandinavisches Fischmehl ist dieselbe Art schonend getrockneten Mehls aus anderen Arten."
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Bei niedriger Temperatur getrocknetes Fischmehl aus Nordsee-Hering und Blauem Wittling. Etwa 70 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert einem Basismix konzentriertes tierisches Protein (70 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 70 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "mechanisms[2].summary": "Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} ist eine benannte norwegische Qualität mit angegebener Verdaulichkeit; skandinavisches Fischmehl gehört zur selben Familie der Niedertemperaturmehle, ohne diese Einstufung."
}

PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Niedertemperatur-Fischmehl aus Nordsee-Hering und Blauem Wittling. Etwa 70 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "LT94 ist eine benannte Qualität derselben schonend getrockneten Art."
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Blauem Wittling, einem mageren Weißfisch des Nordatlantiks; milder Geruch und wenig Öl. Etwa 70 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert einem Basismix konzentriertes tierisches Protein (70 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Bringt marines Protein mit wenig Öl, für Köder, die sich gut halten und in kaltem Wasser sauber abgeben.",
    "mechanisms[0].summary": "Etwa 70 Prozent Protein und 6 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt. Mit wenig Öl halten sie sich gut und geben in kaltem Wasser gleichmäßig ab.",
    "limitations[0]": "Magere Mehle enthalten mehr Knochenasche, die Köder dichter macht, ohne Lockwirkung zu bringen.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} ist ebenfalls mager und mild, hat aber meist weniger Protein und mehr Knochenasche; Wittlingmehl wird aus ganzem Fisch statt aus Filetierresten hergestellt."
}

PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Fischmehl aus Blauem Wittling, einem mageren Weißfisch. Etwa 70 Prozent Protein und 6 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Protein mit wenig Öl, gut in kaltem Wasser",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen. Bleibt frisch und gibt in kaltem Wasser gut ab.",
    "watchOut": "• Knochenreich, also die Lockwirkung anderswo holen\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Weißfischmehl ist ähnlich, aber grätenreicher; Wittlingmehl hat mehr Protein."
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Lodde aus isländischer und norwegischer Fischerei, meist bei niedriger Temperatur getrocknet; proteinreich bei mäßigem Ölgehalt. Etwa 68 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (68 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 68 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "mechanisms[2].summary": "Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} ist ein naher Verwandter mit ähnlichem Ölgehalt; Loddenmehl wird meist als Niedertemperatur-Qualität verkauft und ist etwas milder."
}

PLAIN["capelin_meal"] = {
    "whatIsIt": "Isländisches und norwegisches Fischmehl aus Lodde. Etwa 68 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Heringsmehl ist ähnlich; Loddenmehl ist meist die schonender getrocknete Qualität."
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Amerikanisches Fischmehl aus Menhaden, einem öligen heringsartigen Fisch; fettreich mit kräftigem Geruch. Etwa 62 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (62 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 62 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} hat mehr Protein und einen saubereren Geruch; Menhadenmehl ist günstiger, schmeckt öliger und riecht stechender."
}

PLAIN["menhaden_meal"] = {
    "whatIsIt": "Amerikanisches Fischmehl aus Menhaden. Etwa 62 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Heringsmehl hat mehr Protein; Menhadenmehl ist günstiger und riecht stärker."
}

TECHNICAL["sprat_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Ostsee- und Nordseesprotte, meist bei niedriger Temperatur getrocknet; gehaltvoll und aromatisch. Etwa 68 Prozent Protein und 11 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (68 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Bringt Fischöl (11 Prozent), das Energie und eine ölige, langsam sich ausbreitende Spur gibt.",
    "mechanisms[0].summary": "Etwa 68 Prozent Protein und 11 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "mechanisms[2].summary": "Die Trocknung bei niedriger Temperatur begrenzt Hitzeschäden und Oxidation des Proteins, daher ist mehr davon verdaulich als bei dampfgetrockneten Standardqualitäten.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig. Das Fischöl lässt die Masse weich und etwas schmierig wirken.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit anhaltender, herzhafter mariner Auslaugung, die zunimmt, je länger der Köder im Wasser liegt. Das Öl gibt in warmem Wasser einen Film, bremst die Abgabe aber in kaltem Wasser.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "limitations[3]": "Ölige Mehle geben in kaltem Wasser langsamer ab; im Winter weniger davon verwenden.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} stammt vom größeren Verwandten der Sprotte und verhält sich weitgehend gleich; Sprottenmehl wird meist als Niedertemperatur-Qualität verkauft und ist etwas öliger."
}

PLAIN["sprat_meal"] = {
    "whatIsIt": "Fischmehl aus Ostsee- und Nordseesprotte. Etwa 68 Prozent Protein und 11 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Fischöl für Energie und eine ölige Spur",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen. Er fühlt sich weich und etwas schmierig an.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch schmecken und auslaugen. In warmem Wasser ein öliger Film.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten\n• In kaltem Wasser weniger verwenden",
    "comparedWith[0].text": "Heringsmehl verhält sich weitgehend gleich; Sprottenmehl ist meist schonender getrocknet."
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Fischmehl aus Makrele, einem öligen Schwarmfisch; fettreich und stechend im Geruch. Etwa 65 Prozent Protein und 12 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Bringt Fischöl (12 Prozent) mit, das Energie und eine ölige, sich langsam ausbreitende Spur gibt.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 12 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig. Das Fischöl lässt die Masse weich und etwas schmierig wirken.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit anhaltender, herzhafter mariner Auslaugung, die zunimmt, je länger der Köder im Wasser liegt. Das Öl gibt in warmem Wasser einen Film, bremst die Abgabe aber in kaltem Wasser.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "limitations[3]": "Ölige Mehle geben in kaltem Wasser langsamer ab; im Winter weniger davon verwenden.",
    "comparisons[0].summary": "{{ingredient:salmon_meal}} hat einen ähnlichen Ölgehalt, riecht aber milder und süßlicher; Makrelenmehl ist das stechendere der beiden."
}

PLAIN["mackerel_meal"] = {
    "whatIsIt": "Fischmehl aus Makrele. Etwa 65 Prozent Protein und 12 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Fischöl für Energie und eine ölige Spur",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen. Er fühlt sich weich und etwas schmierig an.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch schmecken und auslaugen. In warmem Wasser ein öliger Film.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten\n• In kaltem Wasser weniger verwenden",
    "comparedWith[0].text": "Lachsmehl ist ebenso ölig, aber milder; Makrelenmehl riecht stechender."
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Gemischtes Fischmehl aus Sardine und Sardelle; eine stechend riechende Standardqualität. Etwa 65 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert dem Basismix konzentriertes tierisches Protein (65 Prozent) von hohem Nährwert.",
    "primaryFunctions[1]": "Gibt dem Köder einen herzhaften Fischgeschmack und -geruch, den Fische schnell mit Futter verbinden.",
    "primaryFunctions[2]": "Gibt dem Teig als feines, größtenteils unlösliches Mehl Körper.",
    "mechanisms[0].summary": "Etwa 65 Prozent Protein und 10 Prozent Fischöl, der Rest größtenteils Knochenmineralien. Das Protein wurde bei der Herstellung gekocht und getrocknet; es ist daher weitgehend unlöslich und bringt Masse und Nährwert, statt sich zu lösen.",
    "mechanisms[1].summary": "Freie Aminosäuren, Nukleotide, Betain und kleine Peptide aus dem rohen Fisch lösen sich langsam aus dem Köder; Mischungen solcher Stoffe regen Fische zum Fressen an.",
    "practicalUses.summary": "5 bis 40 Prozent der Trockenmischung als mariner Kern eines Fischmehl-Basismixes, meist neben Milchproteinen, Vogelfutter oder Grieß, die dem Teig Struktur geben und ihn leichter rollen lassen.",
    "doughEffects.summary": "Ein feines Mehl, das mäßig Flüssigkeit aufnimmt und nur mäßig bindet; Eier und Bindemittel halten den Teig zusammen. Hohe Anteile ergeben einen kurzen, leicht körnigen Teig.",
    "cookingEffects.summary": "Es stockt selbst kaum: Das Ei stockt um die Partikel. Beim Kochen steigt ein kräftiger Fischgeruch auf, und ein Teil des löslichen Anteils geht ins Wasser.",
    "finishedBaitEffects.summary": "Dichte, feste Köder mit einer anhaltenden herzhaften, marinen Auslaugung, die stärker wird, je länger der Köder im Wasser liegt.",
    "limitations[0]": "Das Fischöl oxidiert an der Luft: kühl und verschlossen lagern und ranzig riechende Ware aussortieren.",
    "limitations[1]": "Chargen unterscheiden sich in Frische, Protein und Öl: Maßgeblich sind die Analyse des Lieferanten und der Geruch, nicht der Name.",
    "limitations[2]": "Es bindet nur mäßig; Mischungen mit viel Fischmehl brauchen Ei, Milchprotein oder ein Bindemittel, um zu rollen und zu halten.",
    "comparisons[0].summary": "{{ingredient:sardine_meal}} und {{ingredient:anchovy_meal}} sind seine beiden Bestandteile; die Mischung liegt dazwischen und gleicht Chargenunterschiede aus."
}

PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Ein gemischtes Mehl aus Sardine und Sardelle. Etwa 65 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Viel hochwertiges Protein\n• Herzhafter Fischgeruch und -geschmack\n• Körper für den Teig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf und bindet nur mäßig; Eier und Bindemittel halten ihn zusammen.",
    "duringCooking": "Stockt selbst kaum; das Ei stockt drumherum. Im Topf riecht es kräftig nach Fisch.",
    "finishedBait": "Feste Köder, die lange nach Fisch auslaugen.",
    "watchOut": "• Kühl und verschlossen lagern: ranziges Mehl verdirbt Köder\n• Die Qualität schwankt: Geruch und Lieferantenwerte prüfen\n• Braucht Ei oder Bindemittel, um zu halten",
    "comparedWith[0].text": "Es liegt zwischen Sardinen- und Sardellenmehl."
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Getrocknete, gemahlene Flusskrebse samt Panzer; ein Krebstier-Lockstoff mit natürlichen Carotinoiden. Etwa 40 Prozent Protein, 6 Prozent Fett und 12 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (40 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} hat etwas mehr Protein und weniger Panzer; Krebsmehl ist gröber und aschereicher."
}

PLAIN["crayfish_meal"] = {
    "whatIsIt": "Getrocknete, gemahlene Flusskrebse samt Panzer. Etwa 40 Prozent Protein, mit viel Panzer.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Garnelenmehl hat etwas mehr Protein und weniger Panzer."
}

TECHNICAL["soluble_marine_protein"] = {
    "identity.shortDefinition": "Wasserlöslicher Fischproteinanteil, der sich schnell löst und auslaugt, auch in kaltem Wasser. Etwa 78 Prozent Protein und 3 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Fischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} wirkt genauso; beide sind lösliche Fischproteine, und Peptidgröße und Proteinangabe des Lieferanten unterscheiden sie."
}

PLAIN["soluble_marine_protein"] = {
    "whatIsIt": "Der wasserlösliche Proteinanteil von Fisch, getrocknet. Etwa 78 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Fischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Fischhydrolysat-Pulver wirkt genauso."
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Niedermolekulares Fischpeptidpulver aus enzymatischer Hydrolyse. Etwa 85 Prozent Protein und 2 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Fischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} ist weniger weit aufgespalten; das Peptidpulver hat kleinere Peptide, löst sich schneller und kann bitterer schmecken."
}

PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Kleine Fischpeptide aus enzymatischer Aufspaltung. Etwa 85 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Fischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Hydrolysiertes Fischprotein ist weniger aufgespalten; Peptide laugen schneller aus, können aber bitter schmecken."
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Konzentriertes flüssiges Fischproteinhydrolysat mit etwa 20 Prozent Protein. Etwa 20 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} ist weniger konzentriert, für dieselbe Wirkung braucht es also mehr davon."
}

PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Ein konzentriertes flüssiges Fischproteinhydrolysat.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Fischhydrolysat ist schwächer, man braucht also mehr."
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Flüssiges, durch Enzyme vorverdautes Fischprotein; schnell auslaugende lösliche Peptide. Etwa 14 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_predigested_fish}} ist ein sehr ähnliches Produkt aus ganzem Fisch."
}

PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Flüssiges, durch Enzyme vorverdautes Fischprotein.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Flüssiger vorverdauter Fisch ist fast dasselbe."
}

TECHNICAL["tiger_nut_meal"] = {
    "identity.shortDefinition": "Mittelfein gemahlenes Tigernussmehl; süß mit offener Struktur. Etwa 24 Prozent Fett und 8 Prozent Faser im Lieferzustand; von Natur aus süß.",
    "primaryFunctions[0]": "Bringt einen süßen, nussigen Geschmack, den Karpfen gern nehmen.",
    "primaryFunctions[1]": "Saugt Flüssigkeiten und Aromen auf.",
    "primaryFunctions[2]": "Bringt Struktur und Energie.",
    "mechanisms[0].summary": "Tigernüsse sind Knollen voller Zucker, Stärke, Faser und einem Öl ähnlich dem Olivenöl; der Zucker löst sich und wird ausgelaugt, während die Partikel Wasser aufnehmen.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung, direkt in die Mischung: Die Partikel werden im Teig und beim Kochen weich.",
    "doughEffects.summary": "Grob und offen; die Partikel nehmen Flüssigkeit langsam auf, also den Teig stehen lassen, bevor mehr dazukommt.",
    "cookingEffects.summary": "Die Partikel werden beim Kochen weich; der süße Geschmack kommt durch.",
    "finishedBaitEffects.summary": "Süße, leicht knackige Köder mit zuckriger Auslaugung.",
    "limitations[0]": "Die Partikel nehmen nach dem Mischen weiter Flüssigkeit auf: den Teig erst beurteilen, wenn er gestanden hat.",
    "limitations[1]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[2]": "Das Öl wird mit der Zeit ranzig.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} ist feiner und glatter."
}

PLAIN["tiger_nut_meal"] = {
    "whatIsIt": "Mittelfein gemahlenes Tigernussmehl.",
    "whyUseIt": "• Süßer, nussiger Geschmack, den Karpfen lieben\n• Saugt Flüssigkeiten und Aromen auf\n• Struktur und Energie",
    "inTheDough": "Grob und offen; stehen lassen, bevor Flüssigkeit dazukommt.",
    "duringCooking": "Wird beim Kochen weich; die Süße kommt durch.",
    "finishedBait": "Süße Köder mit zuckriger Auslaugung.",
    "watchOut": "• Den Teig stehen lassen, bevor Flüssigkeit dazukommt\n• Braucht Ei oder Bindemittel\n• Frisch verwenden",
    "comparedWith[0].text": "Das feine Mehl ist feiner."
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Eierzwieback für Kanarien und Weichfresser; gelb, süß und sehr gut verdaulich. Etwa 18 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:egg_biscuit}} ist dieselbe Art zerbröselter Zwieback mit etwas weniger Protein."
}

PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Gelber Eierzwieback für Kanarien und Weichfresser. Etwa 18 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Eikeks ist dieselbe Art mit etwas weniger Protein."
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Zerbröselter Eierzwieback; ein süßes, gelbes Vogel-Konditionsfutter. Etwa 14 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} ist dieselbe Art mit etwas mehr Protein."
}

PLAIN["egg_biscuit"] = {
    "whatIsIt": "Zerbröselter süßer Eierzwieback. Etwa 14 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Eierzwieback für Vögel ist dieselbe Art, etwas gehaltvoller."
}

TECHNICAL["yellow_biscuit_meal"] = {
    "identity.shortDefinition": "Süßes gelbes Keksmehl in der Art des Eierzwiebacks. Etwa 12 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:red_biscuit_meal}} ist die rote, mit Paprika gefärbte Variante."
}

PLAIN["yellow_biscuit_meal"] = {
    "whatIsIt": "Süßes gelbes Keksmehl. Etwa 12 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Rotes Keksmehl ist die rote Variante."
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Süßes rot gefärbtes Keksmehl mit Paprika. Etwa 12 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Färbt Köder rot und bringt eine würzig-süße Note.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird. Paprika oder Capsicum gibt die rote Farbe und die Schärfe.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger, würziger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:yellow_biscuit_meal}} ist die schlichte gelbe Variante."
}

PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Süßes rotes Keksmehl mit Paprika. Etwa 12 Prozent Protein.",
    "whyUseIt": "• Rote Farbe und würzige Süße\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen, mit roter, würziger Auslaugung.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Gelbes Keksmehl ist die schlichte Variante."
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Feines, feuchtes Eifutter für Käfigvögel: Honig, Ei und Zwieback. Etwa 17 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_coarse}} ist die krümelige, gröbere Sorte und ergibt einen offeneren Köder."
}

PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Feines, feuchtes Eifutter für Käfigvögel. Etwa 17 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Die grobe Sorte ist offener."
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Grobes, krümeliges Eifutter für Käfigvögel: Honig, Ei und Zwieback. Etwa 16 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_fine}} ist feiner und rollt glatter."
}

PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Grobes, krümeliges Eifutter für Käfigvögel. Etwa 16 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Die feine Sorte rollt glatter."
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Allgemeine weiche Vogelfuttermischung aus Zwieback, Saaten und Honig; die Zusammensetzung unterscheidet sich von Produkt zu Produkt. Etwa 15 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:coarse_birdfood}} hat größere Saat- und Zwiebackstücke."
}

PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Eine allgemeine weiche Vogelfuttermischung. Etwa 15 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Grobes Vogelfutter hat größere Stücke."
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Grobes Weichfutter für Vögel mit Saat- und Zwiebackstücken; die Zusammensetzung unterscheidet sich von Produkt zu Produkt. Etwa 15 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} ist feiner und rollt leichter."
}

PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Ein grobes Weichfutter für Vögel mit Saat- und Zwiebackstücken. Etwa 15 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Die allgemeine Mischung ist feiner."
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: eine Weichfuttermischung einer Marke aus Zwieback, Samenmehlen und Gewürzen. Etwa 18 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt Süße, Farbe und eine weiche, verdauliche Basis.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} ist die allgemeine Art; dies ist die feste Rezeptur eines Herstellers."
}

PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Eine fertige Weichfuttermischung einer Marke. Etwa 18 Prozent Protein.",
    "whyUseIt": "• Süße, Farbe und eine weiche Basis\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Die allgemeine Vogelfuttermischung ist dieselbe Art."
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Rotes Zwieback-Vogelfutter mit Paprika; würzig-süß und farbenfroh. Etwa 16 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Färbt Köder rot und bringt eine würzig-süße Note.",
    "primaryFunctions[1]": "Zerfällt leicht und hilft dem Köder, Stoffe abzugeben.",
    "primaryFunctions[2]": "Trägt Aromen und Öle gut.",
    "mechanisms[0].summary": "Gebackener Zwieback und Keks mit Ei, Honig oder Zucker, Saatmehlen und Vitaminen: vorgekochte Stärke, die Flüssigkeit sofort aufnimmt, mit löslichem Zucker, der ausgelaugt wird. Paprika oder Capsicum gibt die rote Farbe und die Schärfe.",
    "mechanisms[1].summary": "Die Stärke wurde beim Backen verkleistert; das Futter quillt daher im Teig, ohne beim Kochen viel zusätzliche Festigkeit aufzubauen.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutterködern, neben Grieß oder Mehl für die Struktur und Milch- oder Meeresproteinen für den Nährwert.",
    "doughEffects.summary": "Trinkt Flüssigkeit schnell und ergibt einen weichen, leicht zu rollenden Teig; es bindet schwach.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; der Köder wird vor allem durch das Ei fest.",
    "finishedBaitEffects.summary": "Weiche bis mittelfeste Köder, die leicht zerfallen, mit süßer, brotiger, würziger Auslaugung.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt: maßgeblich ist das Etikett.",
    "limitations[1]": "Große Anteile ergeben weiche Köder, die schnell zerfallen.",
    "limitations[2]": "Zucker und Fette werden alt; gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:robin_red}} ist das bekannteste rote Vogelfutter einer Marke, würziger und reicher an Paprika."
}

PLAIN["birdfood_red"] = {
    "whatIsIt": "Rotes Zwieback-Vogelfutter mit Paprika. Etwa 16 Prozent Protein.",
    "whyUseIt": "• Rote Farbe und würzige Süße\n• Hilft dem Köder zu zerfallen\n• Trägt Aromen und Öle",
    "inTheDough": "Trinkt Flüssigkeit schnell; der Teig ist weich und rollt leicht.",
    "duringCooking": "Bringt wenig Festigkeit; das Ei macht die Arbeit.",
    "finishedBait": "Weichere Köder, die leicht zerfallen, mit roter, würziger Auslaugung.",
    "watchOut": "• Die Produkte unterscheiden sich: Etikett lesen\n• Zu viel ergibt weiche Köder\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Robin Red ist würziger."
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Konzentrierter Wasserextrakt aus Leber. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Die Wasserextraktion trägt die löslichen Stoffe der Leber: freie Aminosäuren, Nukleotide, Peptide und Hämfarbstoffe.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:liver_extract_liquid}} ist dicker und konzentrierter."
}

PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Ein konzentrierter Wasserextrakt aus Leber.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Das Leberextrakt-Konzentrat ist dicker."
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Dickes Leberextrakt-Konzentrat für Pasten und Soaks. Etwa 15 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Die Wasserextraktion trägt die löslichen Stoffe der Leber: freie Aminosäuren, Nukleotide, Peptide und Hämfarbstoffe.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} ist dünner und etwas schwächer."
}

PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Ein dickes Leberextrakt-Konzentrat.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Flüssiger Leberextrakt ist dünner."
}

TECHNICAL["tuna_liver_extract_liquid"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus Thunfischleber; ein voller, herzhafter mariner Lockstoff. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Die Wasserextraktion trägt die löslichen Stoffe der Leber: freie Aminosäuren, Nukleotide, Peptide und Hämfarbstoffe.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:beef_liver_extract}} ist fleischig statt marin."
}

PLAIN["tuna_liver_extract_liquid"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus Thunfischleber.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Rinderleberextrakt ist fleischig, nicht marin."
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Flüssiger Rinderleberextrakt; herzhaft, löslich und blutrot. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Die Wasserextraktion trägt die löslichen Stoffe der Leber: freie Aminosäuren, Nukleotide, Peptide und Hämfarbstoffe.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:tuna_liver_extract_liquid}} bringt eine marine Note und etwas Öl."
}

PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Ein flüssiger Rinderleberextrakt.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Thunfischleberextrakt ist marin."
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Getrocknete, gemahlene Garnelen samt Schale; süßer Krebstiergeschmack. Etwa 48 Prozent Protein, 6 Prozent Fett und 8 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (48 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} ist feiner gemahlen, mit weniger Schale und mehr Protein; Garnelenmehl ist gröber und günstiger."
}

PLAIN["prawn_meal"] = {
    "whatIsIt": "Getrocknete, gemahlene Garnelen samt Schale. Etwa 48 Prozent Protein, mit viel Schale.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Shrimp-Pulver ist feiner und hat mehr Protein; Garnelenmehl ist gröber."
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Getrocknete, gemahlene Shrimp-Köpfe und -Schalen; ein Krebstier-Lockstoff mit natürlicher Farbe. Etwa 45 Prozent Protein, 5 Prozent Fett und 9 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (45 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} wird aus ganzen Shrimps fein gemahlen, mit mehr Protein und weniger Schale als das Mehl aus Köpfen und Schalen."
}

PLAIN["shrimp_meal"] = {
    "whatIsIt": "Getrocknete, gemahlene Shrimp-Köpfe und -Schalen. Etwa 45 Prozent Protein, mit viel Schale.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Shrimp-Pulver hat mehr Fleisch und weniger Schale und mischt sich glatter."
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Fein gemahlene getrocknete ganze Shrimps, mit weniger Schale als Shrimp-Mehl. Etwa 55 Prozent Protein, 5 Prozent Fett und 6 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (55 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} aus Köpfen und Schalen ist gröber, schalenreicher und günstiger; das Pulver mischt sich glatter in Pasten und Hakenköderteige."
}

PLAIN["shrimp_powder"] = {
    "whatIsIt": "Fein gemahlene getrocknete Shrimps mit weniger Schale als Shrimp-Mehl. Etwa 55 Prozent Protein, mit etwas Schale.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Shrimp-Mehl ist gröber und günstiger; das Pulver mischt sich glatter."
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Mehl aus Süßwasserkrabben samt Panzer; Krebstierprotein und Schalenmineralien. Etwa 35 Prozent Protein, 4 Prozent Fett und 12 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (35 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:crab_meal}} aus Meereskrabben ist sehr ähnlich und etwas schalenreicher; beide sind Struktur- und Geschmacksmehle für kleine Anteile."
}

PLAIN["river_crab_meal"] = {
    "whatIsIt": "Mehl aus Süßwasserkrabben, samt Panzer. Etwa 35 Prozent Protein, mit viel Panzer.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Mehl aus Meereskrabben ist sehr ähnlich und etwas schalenreicher."
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Getrocknete, gemahlene Krabben samt Panzer; reich an Chitin und Calcium und grob in der Struktur. Etwa 32 Prozent Protein, 3 Prozent Fett und 14 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (32 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} enthält mehr Protein und weniger Schale; Krabbenmehl ist das gröbste, aschereichste der Krebstiermehle."
}

PLAIN["crab_meal"] = {
    "whatIsIt": "Getrocknete, gemahlene Krabben samt Panzer: grob und reich an Chitin und Calcium. Etwa 32 Prozent Protein, mit viel Panzer.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Shrimp-Mehl hat mehr Protein; Krabbenmehl hat die meiste Schale."
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Enzymatisch vorverdautes marines Proteinpulver einer Marke (PPD) für eine schnelle Abgabe von Aminosäuren. Etwa 75 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die enzymatische Vorverdauung lässt einen großen Teil des Proteins als lösliche Peptide und freie Aminosäuren zurück; wie weit, steht im Datenblatt des Herstellers.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig deutlich weicher und klebriger als die gleiche Menge Fischmehl; es bindet schwach.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} ist ein vergleichbares vorverdautes Fischprotein einer Marke mit etwas mehr Protein; beide werden gleich verwendet."
}

PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Ein enzymatisch vorverdautes marines Proteinpulver einer Marke (PPD). Etwa 75 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig weicher und klebriger als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "CPSP 90 ist ein vergleichbares Produkt."
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Vorverdautes Fischmehlprotein einer Marke (PDFM 100); lösliches, schnell auslaugendes marines Protein. Etwa 80 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die enzymatische Vorverdauung lässt einen großen Teil des Proteins als lösliche Peptide und freie Aminosäuren zurück; wie weit, steht im Datenblatt des Herstellers.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig deutlich weicher und klebriger als die gleiche Menge Fischmehl; es bindet schwach.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} ist das allgemeine Produkt derselben Art."
}

PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Ein vorverdautes Fischmehlprotein einer Marke (PDFM 100). Etwa 80 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig weicher und klebriger als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Das allgemeine vorverdaute Fischmehl wirkt genauso."
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Getrocknete eingedickte Fischlöslichkeiten (Fish Solubles): lösliche Peptide, Amine und freie Aminosäuren. Etwa 65 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Fischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Die Solubles sind die Wasserphase, die bei der Fischmehlherstellung aus dem gekochten Fisch gepresst wird, eingedickt und getrocknet: Peptide, freie Aminosäuren, Amine und Nukleotide, die sich sofort lösen und den Köder schnell verlassen.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_liquid}} ist dasselbe Material vor dem Trocknen und zählt zu den nassen Zutaten."
}

PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Getrocknete eingedickte Fish Solubles. Etwa 65 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Fischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Flüssige Fish Solubles sind dasselbe, ungetrocknet."
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Getrockneter fermentierter Fisch mit teilweise vorverdautem Protein und sehr starkem Aroma. Etwa 60 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die Fermentation spaltet einen Teil des Proteins in freie Aminosäuren und bildet stark riechende Amine und Säuren.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig etwas weicher als die gleiche Menge Fischmehl; es bindet schwach.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:fermented_fishmeal}} ist ein milderes fermentiertes Mehl; das Pulver riecht stärker und ist besser löslich."
}

PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Getrockneter fermentierter Fisch mit sehr starkem Aroma. Etwa 60 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig etwas weicher als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Fermentiertes Fischmehl ist milder."
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Getrocknete, gemahlene Bachflohkrebse (Gammarus), eine natürliche Nahrung des Karpfens. Etwa 45 Prozent Protein, 6 Prozent Fett und 8 Prozent Faser, größtenteils Chitin, im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen natürlichen Krebstiergeschmack und -geruch, den Karpfen von ihrer Nahrung kennen.",
    "primaryFunctions[1]": "Gibt Ködern eine gröbere, knackigere Struktur und eine natürliche rotbraune Farbe.",
    "primaryFunctions[2]": "Liefert eine mäßige Menge Protein (45 Prozent).",
    "mechanisms[0].summary": "Der Panzer ist mit Calciumcarbonat verbundenes Chitin, ein großer Teil des Mehls ist daher Asche und Faser statt Protein; der Fleischanteil trägt das Protein und die Carotinoidfarbe.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glycin, Alanin und Taurin lösen sich mit Betain und Nukleotiden langsam aus den Fleisch- und Panzerpartikeln.",
    "mechanisms[2].summary": "Bachflohkrebse sind eine natürliche Nahrung von Karpfen und Brassen; ihr Geschmack ist daher ein vertrautes Futtersignal.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung in Muschel- und Fischmehlmischungen oder in Pasten und Stickmixen, wo seine Struktur willkommen ist.",
    "doughEffects.summary": "Die Panzerpartikel nehmen wenig Flüssigkeit auf und binden nicht, der Teig fühlt sich daher grob und kurz an; feine Sorten rollen leichter als grobe.",
    "cookingEffects.summary": "Der Panzer verändert sich beim Kochen nicht; die Farbe dunkelt leicht nach, und der Krebstiergeruch wird stärker.",
    "finishedBaitEffects.summary": "Knackige, gesprenkelte Köder mit natürlicher Krebstier-Auslaugung; der Panzer macht sie für kleine Fische schwerer zu knacken und langsamer verdaulich.",
    "limitations[0]": "Viel Asche und Chitin senken das verdauliche Protein; nur einen kleinen Anteil der Mischung nehmen.",
    "limitations[1]": "Grobe Partikel können das Rollen erschweren und die Haut aufreißen.",
    "limitations[2]": "Die Qualität hängt vom Panzeranteil und von der Frische des Fangs ab.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} stammt von Meeresgarnelen; Gammarus ist eine Süßwassernahrung, die die Fische aus ihrem eigenen Gewässer kennen."
}

PLAIN["gammarus_powder"] = {
    "whatIsIt": "Getrocknete, gemahlene Bachflohkrebse (Gammarus), eine natürliche Karpfennahrung. Etwa 45 Prozent Protein, mit viel Schale.",
    "whyUseIt": "• Natürlicher Krebstiergeschmack und -geruch\n• Knackige Struktur und natürliche Farbe\n• Etwas Protein",
    "inTheDough": "Nimmt wenig Flüssigkeit auf und bindet nicht, der Teig fühlt sich daher grob an. Feine Sorten rollen besser.",
    "duringCooking": "Der Panzer bleibt, wie er ist; die Farbe dunkelt nach und der Geruch wird stärker.",
    "finishedBait": "Knackige, gesprenkelte Köder, die nach Krebstieren auslaugen.",
    "watchOut": "• Viel Panzer: nur einen kleinen Anteil nehmen\n• Grobe Stücke können den Köder aufreißen\n• Die Qualität hängt vom Panzeranteil ab",
    "comparedWith[0].text": "Shrimp-Mehl ist marin; Gammarus ist eine Nahrung, die die Fische in ihrem eigenen Gewässer finden."
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges Shrimp-Proteinhydrolysat für Soaks, Dips und Pasten. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Shrimp-Geschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} ist die getrocknete Form für die Trockenmischung."
}

PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Shrimp-Hydrolysat.",
    "whyUseIt": "• Schneller Shrimp-Geschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Die Pulverform kommt in die Trockenmischung."
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Eingedickte Fish Solubles mit etwa 50 Prozent Trockenmasse; dick, stechend und sehr gut löslich. Etwa 30 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Die Wasserphase, die bei der Fischmehlherstellung aus dem gekochten Fisch gepresst und eingedickt wird; sie enthält Peptide, freie Aminosäuren, Amine und Nukleotide.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} ist dasselbe Material getrocknet, mit der Trockenmischung dosiert."
}

PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Eingedickte Fish Solubles: dick, stechend und sehr gut löslich.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Fish-Solubles-Pulver ist dasselbe, getrocknet."
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Vorverdauter ganzer Fisch in flüssiger Form; schnell auslaugende Peptide. Etwa 14 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:predigested_fish_liquid}} ist ein sehr ähnliches Produkt; das Etikett entscheidet über die Stärke."
}

PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Ganzer Fisch, zu einer Flüssigkeit vorverdaut.",
    "whyUseIt": "• Schneller Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Vorverdaute Fischflüssigkeit ist fast dasselbe."
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Mischung aus Natrium- und Calciumkaseinat, die Löslichkeit und Stocken ausgleicht. Etwa 88 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bindet den Teig kräftig und festigt die Haut gekochter Köder.",
    "primaryFunctions[1]": "Emulgiert Öle und flüssige Lockstoffe in den Teig.",
    "primaryFunctions[2]": "Bringt lösliches Milchprotein, das eine cremige Note auslaugt.",
    "mechanisms[0].summary": "Mit Natrium und Calcium neutralisiert wird Kasein wasserlöslich; in den Eiern gelöst bildet es eine klebrige, zähflüssige Phase, die die Partikel verklebt und beim Erhitzen mit dem Ei fest stockt.",
    "mechanisms[1].summary": "Kaseinatproteine lagern sich an Öl-Wasser-Grenzflächen an und halten Öltröpfchen auseinander, sodass sich Öle gleichmäßig verteilen, statt auszutreten.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung als Bindemittel und Emulgator in Milchprotein- und Fischmehlmischungen.",
    "doughEffects.summary": "Löst sich schnell und macht den Teig klebrig und elastisch; schon wenig reicht weit, zu viel ergibt einen leimigen Teig, der sich schwer rollen lässt.",
    "cookingEffects.summary": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBaitEffects.summary": "Feste Köder mit glatter Haut, die gleichmäßig eine cremige Milchnote abgeben.",
    "limitations[0]": "Zu viel macht den Teig leimig und die Köder gummiartig.",
    "limitations[1]": "Auf einmal in die Flüssigkeit gegeben bildet es Klumpen; zuerst unter die trockenen Pulver mischen.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} allein klebt stärker und ist löslicher; die Mischung stockt etwas fester."
}

PLAIN["caseinate_blend"] = {
    "whatIsIt": "Eine Mischung aus Natrium- und Calciumkaseinat. Etwa 88 Prozent Protein.",
    "whyUseIt": "• Bindet den Teig kräftig\n• Mischt Öle in den Teig\n• Bringt eine cremige Milch-Auslaugung",
    "inTheDough": "Löst sich schnell und macht den Teig klebrig und dehnbar. Schon wenig reicht weit.",
    "duringCooking": "Stockt mit dem Ei fest und gibt eine glatte, zähe Haut.",
    "finishedBait": "Feste Köder mit glatter Haut und gleichmäßiger cremiger Auslaugung.",
    "watchOut": "• Zu viel macht den Teig leimig\n• Zuerst unter die trockenen Pulver mischen, damit keine Klumpen entstehen",
    "comparedWith[0].text": "Natriumkaseinat allein klebt stärker."
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknete Ziegenvollmilch mit einer eigenen säuerlichen Milchnote. Etwa 25 Prozent Protein und 26 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen cremigen, milchzuckersüßen Geschmack, der gut ausgelaugt wird.",
    "primaryFunctions[1]": "Bringt Milchfett, das den Köder weicher macht und Sahnearomen trägt.",
    "primaryFunctions[2]": "Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.",
    "mechanisms[0].summary": "Größtenteils Milchzucker mit 25 Prozent Milchprotein und 26 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und laugen aus.",
    "mechanisms[1].summary": "Milchzucker reagiert beim Erhitzen mit Milchprotein und gibt die braune Farbe und karamellartige Noten.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern.",
    "doughEffects.summary": "Löst sich teilweise und macht den Teig weicher und glatter; es bindet bestenfalls mäßig.",
    "cookingEffects.summary": "Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.",
    "finishedBaitEffects.summary": "Weichere Köder mit süßer, cremiger Auslaugung. Das Fett gibt eine glatte, reichhaltige Textur.",
    "limitations[0]": "Milchzucker zieht Feuchtigkeit an, und das Fett wird mit der Zeit alt: gut verschlossen aufbewahren und frisch verwenden.",
    "limitations[1]": "Hohe Anteile machen den Köder weicher und verkürzen seine Haltbarkeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} aus Kuhmilch ist milder; Ziegenmilch bringt bei gleichem Fettgehalt eine säuerlichere Note."
}

PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Sprühgetrocknete Ziegenvollmilch mit säuerlicher Note. Etwa 25 Prozent Protein und 26 Prozent Fett.",
    "whyUseIt": "• Cremiger, süßer Geschmack, der gut ausgelaugt wird\n• Milchfett für eine reichhaltige Textur\n• Eine Note gekochter Milch",
    "inTheDough": "Macht den Teig weicher und glatter.",
    "duringCooking": "Bräunt etwas und macht die Festigkeit weicher.",
    "finishedBait": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "watchOut": "• Verschlossen und frisch halten\n• Zu viel ergibt weiche Köder",
    "comparedWith[0].text": "Kuhmilchpulver ist milder."
}

TECHNICAL["sweet_whey_powder"] = {
    "identity.shortDefinition": "Getrocknete Süßmolke aus der Käserei: größtenteils Milchzucker, mit 12 Prozent Protein. Etwa 12 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen cremigen, milchzuckersüßen Geschmack, der gut ausgelaugt wird.",
    "primaryFunctions[1]": "Liefert lösliche Milchtrockenmasse mit wenig Fett.",
    "primaryFunctions[2]": "Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.",
    "mechanisms[0].summary": "Größtenteils Milchzucker mit 12 Prozent Milchprotein und 1 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und laugen aus.",
    "mechanisms[1].summary": "Milchzucker reagiert beim Erhitzen mit Milchprotein und gibt die braune Farbe und karamellartige Noten.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern.",
    "doughEffects.summary": "Löst sich teilweise und macht den Teig weicher und glatter; es bindet bestenfalls mäßig.",
    "cookingEffects.summary": "Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.",
    "finishedBaitEffects.summary": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "limitations[0]": "Milchzucker zieht Feuchtigkeit: verschlossen lagern.",
    "limitations[1]": "Hohe Anteile machen den Köder weicher und verkürzen seine Haltbarkeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} ist das aus der Molke konzentrierte Protein; Süßmolkenpulver ist größtenteils Zucker und süßt eher, als dass es bindet."
}

PLAIN["sweet_whey_powder"] = {
    "whatIsIt": "Getrocknete Süßmolke aus der Käserei; größtenteils Milchzucker. Etwa 12 Prozent Protein und 1 Prozent Fett.",
    "whyUseIt": "• Cremiger, süßer Geschmack, der gut auslaugt\n• Milchtrockenmasse mit wenig Fett\n• Eine Note gekochter Milch",
    "inTheDough": "Macht den Teig weicher und glatter.",
    "duringCooking": "Bräunt etwas und macht die Festigkeit weicher.",
    "finishedBait": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "watchOut": "• Verschlossen lagern: Es zieht Feuchtigkeit\n• Zu viel ergibt weiche Köder",
    "comparedWith[0].text": "Molkenprotein ist größtenteils Protein; dies ist größtenteils Zucker."
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Sprühgetrocknete Mischung aus Sahne und Glukosesirup; fettreich und cremig. Etwa 5 Prozent Protein und 30 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen cremigen, milchzuckersüßen Geschmack, der gut ausgelaugt wird.",
    "primaryFunctions[1]": "Bringt Milchfett, das den Köder weicher macht und Sahnearomen trägt.",
    "primaryFunctions[2]": "Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.",
    "mechanisms[0].summary": "Größtenteils Milchzucker mit 5 Prozent Milchprotein und 30 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und laugen aus.",
    "mechanisms[1].summary": "Milchzucker reagiert beim Erhitzen mit Milchprotein und gibt die braune Farbe und karamellartige Noten.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern.",
    "doughEffects.summary": "Löst sich teilweise und macht den Teig weicher und glatter; es bindet bestenfalls mäßig.",
    "cookingEffects.summary": "Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.",
    "finishedBaitEffects.summary": "Weichere Köder mit süßer, cremiger Auslaugung. Das Fett gibt eine glatte, reichhaltige Textur.",
    "limitations[0]": "Milchzucker zieht Feuchtigkeit an, und das Fett wird mit der Zeit alt: gut verschlossen aufbewahren und frisch verwenden.",
    "limitations[1]": "Hohe Anteile machen den Köder weicher und verkürzen seine Haltbarkeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} hat weit mehr Protein; der Creamer ist größtenteils Fett und Zucker und trägt vor allem Sahnearomen."
}

PLAIN["dairy_creamer"] = {
    "whatIsIt": "Sprühgetrocknete Sahne und Glukose; fettreich und cremig. Etwa 5 Prozent Protein und 30 Prozent Fett.",
    "whyUseIt": "• Cremiger, süßer Geschmack, der gut ausgelaugt wird\n• Milchfett für eine reichhaltige Textur\n• Eine Note gekochter Milch",
    "inTheDough": "Macht den Teig weicher und glatter.",
    "duringCooking": "Bräunt etwas und macht die Festigkeit weicher.",
    "finishedBait": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "watchOut": "• Verschlossen und frisch halten\n• Zu viel ergibt weiche Köder",
    "comparedWith[0].text": "Milchpulver hat mehr Protein; Creamer ist größtenteils Fett und Zucker."
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: ein süßes Milch-Lockstoffpulver einer Marke für cremige und fruchtige Köder. Etwa 20 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen cremigen, milchzuckersüßen Geschmack, der gut ausgelaugt wird.",
    "primaryFunctions[1]": "Bringt Milchfett, das den Köder weicher macht und Sahnearomen trägt.",
    "primaryFunctions[2]": "Bräunt und karamellisiert beim Kochen leicht und gibt eine Note gekochter Milch.",
    "mechanisms[0].summary": "Größtenteils Milchzucker mit 20 Prozent Milchprotein und 10 Prozent Milchfett; Milchzucker und Molkenproteine lösen sich und laugen aus.",
    "mechanisms[1].summary": "Milchzucker reagiert beim Erhitzen mit Milchprotein und gibt die braune Farbe und karamellartige Noten.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in süßen, cremigen und fruchtigen Ködern.",
    "doughEffects.summary": "Löst sich teilweise und macht den Teig weicher und glatter; es bindet bestenfalls mäßig.",
    "cookingEffects.summary": "Bräunt leicht und macht die Festigkeit weicher; langes Kochen dunkelt den Köder nach.",
    "finishedBaitEffects.summary": "Weichere Köder mit süßer, cremiger Auslaugung. Das Fett gibt eine glatte, reichhaltige Textur.",
    "limitations[0]": "Milchzucker zieht Feuchtigkeit an, und das Fett wird mit der Zeit alt: gut verschlossen aufbewahren und frisch verwenden.",
    "limitations[1]": "Hohe Anteile machen den Köder weicher und verkürzen seine Haltbarkeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} ist einfache Trockenmilch; dies ist eine gesüßte, aromatisierte Lockstoffmischung, deren Rezeptur der Hersteller bestimmt."
}

PLAIN["milk_b"] = {
    "whatIsIt": "Ein süßes Milch-Lockstoffpulver einer Marke. Etwa 20 Prozent Protein und 10 Prozent Fett.",
    "whyUseIt": "• Cremiger, süßer Geschmack, der gut ausgelaugt wird\n• Milchfett für eine reichhaltige Textur\n• Eine Note gekochter Milch",
    "inTheDough": "Macht den Teig weicher und glatter.",
    "duringCooking": "Bräunt etwas und macht die Festigkeit weicher.",
    "finishedBait": "Weichere Köder mit süßer, cremiger Auslaugung.",
    "watchOut": "• Verschlossen und frisch halten\n• Zu viel ergibt weiche Köder",
    "comparedWith[0].text": "Milchpulver ist schlicht; dies ist eine gesüßte Mischung."
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Teilentöltes Hanfsamenmehl; mehr Protein und weniger Fett als die ganze Saat. Etwa 33 Prozent Protein, 9 Prozent Fett und 26 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine nussige, grüne Grundnote und Pflanzenprotein (33 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit nussig-grüner Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "comparisons[0].summary": "{{ingredient:hemp_protein}} ist auf weit mehr Protein und weniger Faser gesiebt."
}

PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Teilentöltes Hanfsamenmehl. Etwa 33 Prozent Protein.",
    "whyUseIt": "• Eine nussige, grüne Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit nussig-grüner Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern",
    "comparedWith[0].text": "Hanfprotein ist weit proteinreicher."
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysierte Leber in flüssiger Form; schnell auslaugende herzhafte Peptide. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen vollen, herzhaften, blutartigen Geschmack, der stark auslaugt.",
    "primaryFunctions[1]": "Verstärkt herzhafte, fleischige und Fischmehlköder.",
    "primaryFunctions[2]": "Färbt Köder dunkel rotbraun.",
    "mechanisms[0].summary": "Enzyme spalten das Leberprotein in lösliche Peptide und freie Aminosäuren.",
    "mechanisms[1].summary": "Nukleotide wie Inosinmonophosphat und freie Aminosäuren sind starke Geschmacksreize für Fische.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; für eine stärkere Auslaugung einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "limitations[0]": "Verdirbt nach dem Öffnen schnell: kühl und geschlossen aufbewahren.",
    "limitations[1]": "Kräftig: Überdosiert dominiert es den Köder.",
    "limitations[2]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} ist ein Wasserextrakt mit weniger Peptiden."
}

PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Durch Enzyme aufgespaltene Leber, in flüssiger Form.",
    "whyUseIt": "• Voller, herzhafter, blutartiger Geschmack\n• Verstärkt fleischige und Fischmehlköder\n• Dunkle rotbraune Farbe",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Dunkle Köder mit starker, herzhafter Auslaugung.",
    "watchOut": "• Kühl und geschlossen aufbewahren\n• Kräftig: nicht übertreiben\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Leberextrakt hat weniger Peptide."
}

TECHNICAL["soluble_yeast_extract"] = {
    "identity.shortDefinition": "Löslicher Hefeextrakt: ein vollständig löslicher Hefeextrakt in Pulverform mit etwa 62 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine kräftige, würzige Hefe-Lockwirkung, die das ganze Jahr über wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Hefeextrakt ist das lösliche Innere der Hefezellen: Peptide, freie Aminosäuren (vor allem Glutamat) und Nukleotide, die sich fast vollständig lösen und stark und würzig ausgelaugt werden.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung; etwa 62 Prozent Protein und 0,3 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Kräftige, würzige Auslaugung, am schnellsten nach dem Auswerfen.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren, sonst wird es zu einem harten Klumpen.",
    "limitations[1]": "Ein Teil ihres Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
    "comparisons[0].summary": "Praktisch dasselbe Produkt; {{ingredient:soluble_yeast_extract}} wird als vollständig löslich geführt."
}

PLAIN["soluble_yeast_extract"] = {
    "whatIsIt": "Ein vollständig löslicher Hefeextrakt.",
    "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich; der Teig wird klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Kräftige, würzige Auslaugung.",
    "watchOut": "• Gut verschließen: Es verklumpt\n• Nicht sein ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Hefeextrakt-Pulver ist fast dasselbe."
}

TECHNICAL["yeast_hydrolysate"] = {
    "identity.shortDefinition": "Hefehydrolysat: enzymatisch hydrolysierte ganze Hefe; lösliche Peptide und Nukleotide, etwa 55 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine kräftige, würzige Hefe-Lockwirkung, die das ganze Jahr über wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Hefeextrakt ist das lösliche Innere der Hefezellen: Peptide, freie Aminosäuren (vor allem Glutamat) und Nukleotide, die sich fast vollständig lösen und stark und würzig ausgelaugt werden.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung; etwa 55 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Kräftige, würzige Auslaugung, am schnellsten nach dem Auswerfen.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren, sonst wird es zu einem harten Klumpen.",
    "limitations[1]": "Ein Teil ihres Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
    "comparisons[0].summary": "Autolysierte Hefe wird von ihren eigenen Enzymen abgebaut und behält mehr Zellwand; {{ingredient:yeast_hydrolysate}} ist besser löslich."
}

PLAIN["yeast_hydrolysate"] = {
    "whatIsIt": "Durch zugesetzte Enzyme abgebaute Hefe.",
    "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich; der Teig wird klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Kräftige, würzige Auslaugung.",
    "watchOut": "• Gut verschließen: Es verklumpt\n• Nicht sein ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Autolysierte Hefe ist weniger löslich."
}

TECHNICAL["strawberry_flavour"] = {
    "identity.shortDefinition": "Erdbeer-Flavour: ein süßes Erdbeeraroma-Konzentrat, eines der klassischen Köderaromen.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt gut zu Sahne, einem Süßstoff und etwas {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Himbeere ist herber und parfümierter; {{ingredient:strawberry_flavour}} ist süßer und marmeladiger."
}

PLAIN["strawberry_flavour"] = {
    "whatIsIt": "Ein süßes Erdbeeraroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Himbeere ist herber."
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Himbeer-Flavour: ein süßes Himbeeraroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahne und süßen Basismischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Erdbeere ist marmeladiger; {{ingredient:raspberry_flavour}} ist herber und parfümierter."
}

PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Ein süßes Himbeeraroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Erdbeere ist marmeladiger."
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Cassis-Flavour: ein herbes Aromakonzentrat aus schwarzer Johannisbeere.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu dunklen, süßen Ködern und kräftigen Fruchtmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Heidelbeere ist weicher und süßer; {{ingredient:blackcurrant_flavour}} ist herb und tief."
}

PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Ein herbes Aroma aus schwarzer Johannisbeere, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Heidelbeere ist weicher und süßer."
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Heidelbeer-Flavour: ein süßes Heidelbeeraroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu süßen und cremigen Basismischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Cassis ist herber; {{ingredient:blueberry_flavour}} ist weicher und süßer."
}

PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Ein süßes Heidelbeeraroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Cassis ist herber."
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Kirsch-Flavour: ein süßes Kirscharoma-Konzentrat mit einem Hauch Mandel.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Mandel- und Sahnearomen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Mandel-Flavour ist die Marzipannote allein; {{ingredient:cherry_flavour}} bringt die Frucht dazu."
}

PLAIN["cherry_flavour"] = {
    "whatIsIt": "Ein süßes Kirscharoma mit einem Hauch Mandel, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Mandel ist die Marzipannote allein."
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Pflaumen-Flavour: ein dunkles Pflaumenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu dunklen, süßen Ködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Traube ist heller und süßer; {{ingredient:plum_flavour}} ist dunkler und runder."
}

PLAIN["plum_flavour"] = {
    "whatIsIt": "Ein dunkles Pflaumenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Traube ist heller."
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Trauben-Flavour: ein süßes Aromakonzentrat nach dunkler Traube.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu süßen Ködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Pflaume ist dunkler; {{ingredient:grape_flavour}} ist heller und süßer."
}

PLAIN["grape_flavour"] = {
    "whatIsIt": "Ein süßes Traubenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Pflaume ist dunkler."
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Apfel-Flavour: ein frisches Aromakonzentrat nach grünem Apfel.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Leicht und frisch; passt zu Sommerködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Birnendrops ist süßer und esteriger; {{ingredient:apple_flavour}} ist frischer und grüner."
}

PLAIN["apple_flavour"] = {
    "whatIsIt": "Ein frisches Aroma nach grünem Apfel, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Birne ist süßer."
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Pfirsich-Flavour: ein saftiges Pfirsicharoma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahnearomen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Mango ist tropischer; {{ingredient:peach_flavour}} ist weicher und cremiger."
}

PLAIN["peach_flavour"] = {
    "whatIsIt": "Ein saftiges Pfirsicharoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Mango ist tropischer."
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Mango-Flavour: ein tropisches Mangoaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Ananas und Sahne.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Ananas ist spritziger; {{ingredient:mango_flavour}} ist runder und süßer."
}

PLAIN["mango_flavour"] = {
    "whatIsIt": "Ein tropisches Mangoaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Ananas ist spritziger."
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Ananas-Flavour: ein spritziges Ananasaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Ein Klassiker mit etwas {{ingredient:citric_acid}} und einem Süßstoff.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Mango ist runder; {{ingredient:pineapple_flavour}} ist spritziger."
}

PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Ein spritziges Ananasaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Mango ist runder."
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Bananen-Flavour: ein Aromakonzentrat nach reifer Banane; cremig und süß.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahne und Toffee.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Tutti Frutti ist eine Mischfruchtnote; {{ingredient:banana_flavour}} ist eine einzelne, cremige."
}

PLAIN["banana_flavour"] = {
    "whatIsIt": "Ein Aroma nach reifer Banane, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Tutti Frutti ist eine Mischung aus Früchten."
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Melonen-Flavour: ein frisches Aromakonzentrat nach Honigmelone.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Leicht und frisch.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Wassermelone ist grüner und wässriger; {{ingredient:melon_flavour}} ist süßer."
}

PLAIN["melon_flavour"] = {
    "whatIsIt": "Ein frisches Melonenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Wassermelone ist frischer."
}

TECHNICAL["watermelon_flavour"] = {
    "identity.shortDefinition": "Wassermelonen-Flavour: ein frisches Wassermelonenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Leicht und frisch; passt zu Sommerködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Melone ist süßer; {{ingredient:watermelon_flavour}} ist grüner."
}

PLAIN["watermelon_flavour"] = {
    "whatIsIt": "Ein frisches Wassermelonenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Fruchtnoten verfliegen am schnellsten",
    "comparedWith[0].text": "Melone ist süßer."
}

TECHNICAL["sweet_cream_flavour"] = {
    "identity.shortDefinition": "Süße-Sahne-Flavour: ein besonders süßes Sahnearoma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Eine süßere Spielart von Sahne.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Sahne-Flavour ist weicher und weniger süß."
}

PLAIN["sweet_cream_flavour"] = {
    "whatIsIt": "Ein besonders süßes Sahnearoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert schmeckt es süßlich-pappig",
    "comparedWith[0].text": "Sahne-Flavour ist weniger süß."
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Scopex-Squid-Flavour: Scopex mit Tintenfisch gemischt; ein süß-herzhaftes Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt gleichermaßen zu Fischmehl- und Milchproteinmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Scopex allein ist rein süß-cremig; {{ingredient:scopex_squid_flavour}} bringt eine herzhafte Tintenfischnote dazu."
}

PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex mit Tintenfisch gemischt, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Rezepturen unterscheiden sich je nach Hersteller",
    "comparedWith[0].text": "Reines Scopex ist nur süß."
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes enzymatisches Hydrolysat aus antarktischem Krill; ein löslicher rosa Lockstoff. Etwa 70 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Krillgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} ist das ganze Mehl: langsamer, öliger und Teil des Köderkörpers; das Hydrolysat laugt den Krillgeschmack sofort aus."
}

PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrockneter, durch Enzyme aufgespaltener Krill; ein löslicher rosa Lockstoff. Etwa 70 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Krillgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Krillmehl baut den Köder auf und laugt langsam aus; das Hydrolysat laugt sofort aus."
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes enzymatisches Muschelhydrolysat; ein löslicher Muschel-Lockstoff. Etwa 60 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Muschelgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} gibt seinen Geschmack langsam aus unlöslichen Fleischpartikeln ab; das Hydrolysat löst sich sofort."
}

PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknete, durch Enzyme aufgespaltene Muschel. Etwa 60 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Muschelgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Muschelmehl laugt langsam aus; das Hydrolysat sofort."
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Austernhydrolysat; ein löslicher, süßer Muschel-Lockstoff. Etwa 55 Prozent Protein und 5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen süßen Muschelgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} ist schärfer und etwas proteinreicher; das Austernhydrolysat ist süßer."
}

PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknete, durch Enzyme aufgespaltene Auster; süß und löslich. Etwa 55 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger süßer Muschelgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Muschelhydrolysat schmeckt schärfer; Auster ist süßer."
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Shrimp-Proteinhydrolysat; ein löslicher Krebstier-Lockstoff. Etwa 60 Prozent Protein und 4 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen Krebstiergeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} bringt Schale, Struktur und eine langsame Auslaugung; das Hydrolysat bringt nur den löslichen Geschmack, schnell."
}

PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknetes, durch Enzyme aufgespaltenes Shrimp-Protein. Etwa 60 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger Krebstiergeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Shrimp-Mehl bringt Struktur und eine langsame Auslaugung; dies ist nur schneller Geschmack."
}

TECHNICAL["squid_hydrolysate_powder"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Tintenfisch-Proteinhydrolysat; ein löslicher süß-herzhafter Lockstoff. Etwa 75 Prozent Protein und 3 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Gibt einen schnellen, kräftigen süß-herzhaften Tintenfischgeschmack ab, während lösliche Peptide und freie Aminosäuren aus dem Köder auslaugen.",
    "primaryFunctions[1]": "Liefert Protein, das bereits aufgespalten und daher sehr leicht verdaulich ist.",
    "primaryFunctions[2]": "Hebt die Lockwirkung in kaltem Wasser, wo intakte Proteine wenig abgeben.",
    "mechanisms[0].summary": "Enzyme haben das Protein in kleine Peptide und freie Aminosäuren zerlegt, die sich sofort in Wasser lösen; sie verlassen den Köder daher schnell und breiten sich als Geschmacksspur aus.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als löslicher Lockstoffanteil einer Basis oder in den Flüssigkeiten gelöst für Glugs und Pasten-Ummantelungen.",
    "doughEffects.summary": "Löst sich in den Eiern und der Flüssigkeit und macht den Teig weicher und klebriger; es bindet sehr wenig, also die Flüssigkeit etwas verringern und die Strukturproteine hoch halten.",
    "cookingEffects.summary": "Die löslichen Peptide stocken beim Kochen nicht, und ein Teil davon geht ins Wasser; kurzes Kochen oder Dämpfen hält mehr im Köder.",
    "finishedBaitEffects.summary": "Weichere Köder, die in den ersten Stunden schnell und stark auslaugen und dann nachlassen; sie zerfallen früher als Köder auf Basis ganzer Mehle.",
    "limitations[0]": "Hohe Anteile machen Köder weich, klebrig und im Wasser kurzlebig.",
    "limitations[1]": "Zieht Feuchtigkeit aus der Luft: verschlossen und trocken lagern, sonst verklumpt es.",
    "limitations[2]": "Stark hydrolysierte Sorten schmecken in hohen Dosen bitter; im Bereich des Lieferanten bleiben.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} baut feste Köder mit langsamer Auslaugung; das Hydrolysat löst sich und laugt sofort aus."
}

PLAIN["squid_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknetes, durch Enzyme aufgespaltenes Tintenfischprotein. Etwa 75 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, kräftiger süß-herzhafter Tintenfischgeschmack im Wasser\n• Leicht verdaulich\n• Wirkt in kaltem Wasser",
    "inTheDough": "Löst sich und macht den Teig weicher und klebriger. Etwas weniger Flüssigkeit nehmen.",
    "duringCooking": "Es stockt nicht, und beim Kochen wird etwas ausgewaschen. Kurzes Kochen hält mehr im Köder.",
    "finishedBait": "Köder, die anfangs schnell und stark auslaugen und früher zerfallen.",
    "watchOut": "• Zu viel ergibt weiche, kurzlebige Köder\n• Verschlossen lagern: Es zieht Feuchtigkeit\n• Kann in großen Mengen bitter schmecken",
    "comparedWith[0].text": "Tintenfischmehl baut den Köder auf; das Hydrolysat laugt sofort aus."
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Mit Proteasen behandeltes Fischmehl, dessen Protein aufgeschlossen ist; laugt schneller aus und ist leichter verdaulich. Etwa 70 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die Proteasebehandlung spaltet einen Teil des Proteins in Peptide; die Löslichkeit bleibt mäßig, der größte Teil des Mehls verhält sich also weiter wie Fischmehl.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig etwas weicher als die gleiche Menge Fischmehl; es bindet nur mäßig.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:hydrolysed_fishmeal}} ist weiter aufgespalten und löslicher; enzymbehandeltes Mehl bleibt näher am einfachen Fischmehl."
}

PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Mit Enzymen behandeltes Fischmehl, dessen Protein aufgeschlossen ist. Etwa 70 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig etwas weicher als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Hydrolysiertes Fischmehl ist löslicher."
}

TECHNICAL["soluble_fishmeal"] = {
    "identity.shortDefinition": "Mit eingedickten Fish Solubles angereichertes Fischmehl; löslich und schnell auslaugend. Etwa 70 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Die Solubles sind die aus dem gekochten Fisch gepresste Wasserphase, reich an Peptiden, freien Aminosäuren und Nukleotiden; dem Mehl wieder zugesetzt, machen sie einen großen Teil davon löslich.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig deutlich weicher und klebriger als die gleiche Menge Fischmehl; es bindet nur mäßig.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} sind die Solubles allein, ohne den Mehlanteil; sie sind löslicher und geben weniger Körper."
}

PLAIN["soluble_fishmeal"] = {
    "whatIsIt": "Mit getrockneten Fish Solubles angereichertes Fischmehl. Etwa 70 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig weicher und klebriger als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Fish-Solubles-Pulver ist der lösliche Anteil allein."
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Mit Milchsäurebakterien fermentiertes Fischmehl; säuerlich, mit teilweise vorverdautem Protein. Etwa 65 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Verbindet Fischmehlprotein mit einem löslichen Anteil, der schnell aus dem Köder auslaugt.",
    "primaryFunctions[1]": "Ist leichter verdaulich als einfaches Fischmehl, weil ein Teil des Proteins bereits aufgespalten ist.",
    "primaryFunctions[2]": "Verstärkt schon in kleinem Anteil die Lockwirkung von Fischmehlmischungen.",
    "mechanisms[0].summary": "Milchsäurebakterien senken den pH-Wert, und ihre Enzyme bauen das Protein teilweise ab; das gibt freie Aminosäuren und eine säuerliche Note.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung als Ersatz für einen Teil des einfachen Fischmehls, wo eine schnellere, stärkere Auslaugung gewünscht ist, besonders in kaltem Wasser.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und macht den Teig etwas weicher als die gleiche Menge Fischmehl; es bindet nur mäßig.",
    "cookingEffects.summary": "Der unlösliche Teil stockt wie Fischmehl mit dem Ei; der lösliche Teil stockt nicht, und ein Teil davon geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder, die früh einen kräftigen Fischgeschmack auslaugen und aus dem Mehlanteil langsamer nachlegen; sie zerfallen etwas schneller als reine Fischmehlköder.",
    "limitations[0]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "limitations[1]": "Zieht Feuchtigkeit und enthält Fischöl: verschlossen, kühl und trocken lagern.",
    "limitations[2]": "Produkte mit ähnlichen Namen unterscheiden sich darin, wie weit das Protein aufgespalten ist; es entscheidet die Löslichkeitsangabe des Lieferanten.",
    "comparisons[0].summary": "Einfaches {{ingredient:fishmeal}} ist geschmacklich neutral und laugt langsam aus; das fermentierte Mehl ist säuerlich und laugt schneller aus."
}

PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Mit Milchsäurebakterien fermentiertes Fischmehl. Etwa 65 Prozent Protein.",
    "whyUseIt": "• Fischmehlprotein plus ein schnell auslaugender Anteil\n• Leichter verdaulich als einfaches Fischmehl\n• Verstärkt Fischmehlköder in kleinen Mengen",
    "inTheDough": "Macht den Teig etwas weicher als einfaches Fischmehl.",
    "duringCooking": "Der Mehlanteil stockt mit dem Ei; der lösliche Anteil wird teilweise ausgewaschen.",
    "finishedBait": "Erst kräftige Fisch-Auslaugung, dann eine langsamere; zerfällt etwas schneller.",
    "watchOut": "• Zu viel ergibt weiche Köder\n• Verschlossen, kühl und trocken lagern\n• Produkte unterscheiden sich: das Etikett prüfen",
    "comparedWith[0].text": "Einfaches Fischmehl ist milder und langsamer; dieses ist säuerlich und schneller."
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Kokos-Flavour: ein cremiges Kokosaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Ananas und Sahne.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Kokosöl bringt Fett und eine milde Kokosnote; {{ingredient:coconut_flavour}} einen kräftigen Duft ohne Fett."
}

PLAIN["coconut_flavour"] = {
    "whatIsIt": "Ein cremiges Kokosaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann süßlich-pappig schmecken",
    "comparedWith[0].text": "Kokosöl bringt Fett; dies bringt nur Duft."
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges enzymatisches Muschelhydrolysat; ein löslicher Muschel-Lockstoff. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Muschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} ist ein Kochextrakt mit weniger Peptiden; das Hydrolysat enthält mehr vom aufgespaltenen Protein."
}

PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Muschelhydrolysat.",
    "whyUseIt": "• Schneller Muschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Muschelextrakt ist ein Kochsud mit weniger Peptiden."
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges Austernhydrolysat; ein süßer Muschel-Lockstoff. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen süßen Muschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_oyster_extract}} ist der Kochsud, ärmer an Peptiden."
}

PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Austernhydrolysat mit süßer Muschelnote.",
    "whyUseIt": "• Schneller süßer Muschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Austernextrakt ist der leichtere Kochsud."
}

TECHNICAL["squid_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges Tintenfisch-Proteinhydrolysat; ein süß-herzhafter löslicher Lockstoff. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Tintenfischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} ist ein Kochextrakt mit weniger Peptiden und weniger Protein."
}

PLAIN["squid_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Tintenfischhydrolysat, süß und herzhaft.",
    "whyUseIt": "• Schneller Tintenfischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Tintenfischextrakt ist ein leichterer Kochsud."
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Flüssiges Lachs-Proteinhydrolysat mit vollem Lachsaroma. Etwa 12 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Lachsgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} aus gemischtem Fisch ist die neutrale Wahl; die Lachsvariante riecht voller und öliger."
}

PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Ein flüssiges Lachs-Proteinhydrolysat mit vollem Lachsgeruch.",
    "whyUseIt": "• Schneller Lachsgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Fischhydrolysat ist neutraler; Lachs riecht voller."
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Flüssiges Hydrolysat des Ruderfußkrebses Calanus finmarchicus, ein natürlicher Zooplankton-Lockstoff. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Zooplanktongeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate}} ist das besser belegte Krebstierhydrolysat; Calanus gibt einen ähnlichen Zooplanktongeschmack mit mehr Öl."
}

PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Ein flüssiges Hydrolysat aus Calanus, einem winzigen Meeres-Ruderfußkrebs.",
    "whyUseIt": "• Schneller Zooplanktongeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Krillhydrolysat ist ähnlich und bekannter."
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Flüssiges Flusskrebshydrolysat; ein Krebstier-Lockstoff für Soaks und Pasten. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Flusskrebsgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in Peptide und freie Aminosäuren, die bereits gelöst sind und daher mit dem Wasser durch Diffusion aus dem Köder wandern.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate}} ist das marine Gegenstück; der Flusskrebs ist ein Krebstier des Süßwassers."
}

PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Ein flüssiges Flusskrebshydrolysat.",
    "whyUseIt": "• Schneller Flusskrebsgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Shrimp-Hydrolysat ist das marine Gegenstück."
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Labkasein: mit Lab dickgelegtes, gewaschenes und getrocknetes Milchprotein; calciumreich und das zäheste Kasein. Etwa 86 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Baut als dichte Milchproteinbasis feste, haltbare Köder.",
    "primaryFunctions[1]": "Erhöht den Proteingehalt (86 Prozent) fast ohne Fett und Milchzucker.",
    "primaryFunctions[2]": "Bindet, sobald es gequollen ist, und hält einen Teig mit wenig Mehl zusammen.",
    "mechanisms[0].summary": "Beim Dicklegen mit Lab bleibt das Calcium im Kasein; die Partikel bleiben daher unlöslich und nehmen Wasser langsam auf.",
    "mechanisms[1].summary": "Gequollene Kaseinpartikel lagern sich zu einer dichten, gummiartigen Masse zusammen; Kasein ist hitzestabil und stockt beim Kochen nicht, doch das darum stockende Ei ergibt eine der festesten Strukturen im Köderbau.",
    "practicalUses.summary": "5 bis 30 Prozent der Trockenmischung in Milchprotein- und harten Hakenködermischungen, meist ausgeglichen mit einem löslichen Kaseinat, Molke oder einem Hydrolysat, das Lockwirkung bringt.",
    "doughEffects.summary": "Nimmt Flüssigkeit langsam auf: Der Teig fühlt sich zuerst trocken an und wird beim Stehen steifer; einige Minuten ruhen lassen, bevor die Flüssigkeit angepasst wird.",
    "cookingEffects.summary": "Das Kochen lässt das Ei um das gequollene Kasein stocken und gibt eine zähe, gummiartige Haut; langes Kochen härtet den Köder deutlich.",
    "finishedBaitEffects.summary": "Harte, langlebige Köder, die Weißfischen standhalten und langsam zerfallen, mit wenig eigener Auslaugung.",
    "limitations[0]": "Hohe Anteile machen Köder sehr hart, gummiartig und langsam im Zerfall.",
    "limitations[1]": "Allein fade: Es bringt wenig Lockwirkung und laugt wenig aus.",
    "limitations[2]": "Sorten unterscheiden sich in Körnung und Protein; feine Sorten mischen und rollen sich leichter.",
    "comparisons[0].summary": "Säure- oder Milchsäure-{{ingredient:casein}} festigt Köder ebenfalls; Labkasein enthält mehr Calcium und ergibt von beiden die zähesten, gummiartigsten Köder."
}

PLAIN["rennet_casein"] = {
    "whatIsIt": "Mit Lab dickgelegtes Kasein; das zäheste Kasein. Etwa 86 Prozent Protein, fast ohne Fett.",
    "whyUseIt": "• Macht Köder fest und langlebig\n• Viel Protein, fast kein Fett\n• Bindet, sobald es nass ist",
    "inTheDough": "Nimmt Flüssigkeit langsam auf. Den Teig ruhen lassen, bevor mehr Flüssigkeit dazukommt.",
    "duringCooking": "Das Ei darum stockt beim Kochen zäh und gummiartig. Je länger gekocht wird, desto härter.",
    "finishedBait": "Harte, haltbare Köder, mit denen kleine Fische Mühe haben; wenig Eigengeschmack.",
    "watchOut": "• Zu viel ergibt steinharte Köder\n• Lockstoffe zugeben: Es schmeckt nach wenig\n• Feine Sorten rollen sich leichter",
    "comparedWith[0].text": "Gewöhnliches Kasein ist etwas weniger zäh."
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Mizellares Kasein: native Kaseinmizellen, durch Filtration statt durch Säure oder Lab aus Magermilch abgetrennt. Etwa 85 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Baut als dichte Milchproteinbasis feste, haltbare Köder.",
    "primaryFunctions[1]": "Erhöht den Proteingehalt (85 Prozent) fast ohne Fett und Milchzucker.",
    "primaryFunctions[2]": "Bindet, sobald es gequollen ist, und hält einen Teig mit wenig Mehl zusammen.",
    "mechanisms[0].summary": "Die nativen Mizellen verteilen sich langsam in Wasser, statt als harte Körner zu bleiben; das Protein quillt daher allmählich und dickt den Teig an.",
    "mechanisms[1].summary": "Gequollene Kaseinpartikel lagern sich zu einer dichten, gummiartigen Masse zusammen; Kasein ist hitzestabil und stockt beim Kochen nicht, doch das darum stockende Ei ergibt eine der festesten Strukturen im Köderbau.",
    "practicalUses.summary": "5 bis 30 Prozent der Trockenmischung in Milchprotein- und harten Hakenködermischungen, meist ausgeglichen mit einem löslichen Kaseinat, Molke oder einem Hydrolysat, das Lockwirkung bringt.",
    "doughEffects.summary": "Nimmt Flüssigkeit langsam auf: Der Teig fühlt sich zuerst trocken an und wird beim Stehen steifer; einige Minuten ruhen lassen, bevor die Flüssigkeit angepasst wird.",
    "cookingEffects.summary": "Das Kochen lässt das Ei um das gequollene Kasein stocken und gibt eine zähe, gummiartige Haut; langes Kochen härtet den Köder deutlich.",
    "finishedBaitEffects.summary": "Harte, langlebige Köder, die Weißfischen standhalten und langsam zerfallen, mit wenig eigener Auslaugung.",
    "limitations[0]": "Hohe Anteile machen Köder sehr hart, gummiartig und langsam im Zerfall.",
    "limitations[1]": "Allein fade: Es bringt wenig Lockwirkung und laugt wenig aus.",
    "limitations[2]": "Sorten unterscheiden sich in Körnung und Protein; feine Sorten mischen und rollen sich leichter.",
    "comparisons[0].summary": "Säuregefälltes {{ingredient:casein}} bleibt körnig und festigt härter; mizellares Kasein verteilt sich besser und ergibt eine glattere, etwas weichere Festigkeit."
}

PLAIN["micellar_casein"] = {
    "whatIsIt": "Aus Milch gefiltertes natives mizellares Kasein; mild und langsam löslich. Etwa 85 Prozent Protein, fast ohne Fett.",
    "whyUseIt": "• Macht Köder fest und langlebig\n• Viel Protein, fast kein Fett\n• Bindet, sobald es nass ist",
    "inTheDough": "Nimmt Flüssigkeit langsam auf. Den Teig ruhen lassen, bevor mehr Flüssigkeit dazukommt.",
    "duringCooking": "Das Ei darum stockt beim Kochen zäh und gummiartig. Je länger gekocht wird, desto härter.",
    "finishedBait": "Harte, haltbare Köder, mit denen kleine Fische Mühe haben; wenig Eigengeschmack.",
    "watchOut": "• Zu viel ergibt steinharte Köder\n• Lockstoffe zugeben: Es schmeckt nach wenig\n• Feine Sorten rollen sich leichter",
    "comparedWith[0].text": "Gewöhnliches Kasein ist körniger und stockt härter."
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Glutenfreies Buchweizenmehl mit erdiger, nussiger Note. Etwa 12,5 Prozent Protein und 3 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt die übrigen Zutaten als günstige Massenbasis.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Bindet mäßig, sobald die Stärke beim Kochen stockt.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und das Innere, während der Köder abkühlt.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert und Lockwirkung bringt.",
    "doughEffects.summary": "Buchweizenmehl nimmt Flüssigkeit bereitwillig auf und ergibt einen kurzen, dunklen Teig, der sauber rollt, allein aber wenig bindet.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die gleichmäßig zerfallen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die langsam zerfallen.",
    "comparisons[0].summary": "{{ingredient:rice_flour}} ist milder und feiner; Buchweizen bringt einen erdigen, nussigen Geschmack und mehr Protein."
}

PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Glutenfreies Buchweizenmehl mit erdiger, nussiger Note.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bindet mäßig, sobald es gekocht ist",
    "inTheDough": "Dunkel und kurz; allein bindet es wenig.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder",
    "comparedWith[0].text": "Reismehl ist milder; Buchweizen ist nussiger."
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Bierhefe Excell: eine entbitterte Premium-Bierhefe in heller, feiner Qualität, etwa 48 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine milde, herzhafte Hefe-Lockwirkung, die das ganze Jahr wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Getrocknete Hefezellen bringen Protein, B-Vitamine und Zellwände mit; der würzige lösliche Anteil wird nach und nach ausgelaugt, während die Zellwände im Köder bleiben.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung; etwa 48 Prozent Protein und 2 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; keine nennenswerte Bindung.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Würzige, an B-Vitaminen reiche Köder mit gleichmäßiger Auslaugung.",
    "limitations[0]": "Geschmacksstark: Über etwa 10 Prozent beherrscht sie den Köder.",
    "limitations[1]": "Ein Teil ihres Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
    "comparisons[0].summary": "Einfache Bierhefe ist bitterer; {{ingredient:brewers_yeast_excell}} ist milder und feiner."
}

PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Eine feine, entbitterte Bierhefe.",
    "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt etwas Flüssigkeit auf.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Würzige Köder mit gleichmäßiger Auslaugung.",
    "watchOut": "• Nicht überdosieren\n• Nicht ihr ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Einfache Bierhefe ist bitterer."
}

TECHNICAL["yeast_culture_brocacel"] = {
    "identity.shortDefinition": "Hefekultur (Brocacel): eine auf ihrem Gärmedium getrocknete Lebendhefekultur samt den gebildeten Stoffwechselprodukten; etwa 30 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine fermentierte, herzhafte Hefe-Lockwirkung, die das ganze Jahr wirkt.",
    "primaryFunctions[1]": "Erhöht Protein und B-Vitamine.",
    "mechanisms[0].summary": "Getrocknete Hefezellen bringen Protein, B-Vitamine und Zellwände mit; der würzige lösliche Anteil wird nach und nach ausgelaugt, während die Zellwände im Köder bleiben.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung; etwa 30 Prozent Protein und 3 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; keine nennenswerte Bindung.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Würzige, an B-Vitaminen reiche Köder mit gleichmäßiger Auslaugung.",
    "limitations[0]": "Geschmacksstark: Über etwa 10 Prozent beherrscht sie den Köder.",
    "limitations[1]": "Ein Teil ihres Stickstoffs stammt aus Nukleinsäuren, nicht aus Protein.",
    "comparisons[0].summary": "Bierhefe ist die Hefe allein; {{ingredient:yeast_culture_brocacel}} bringt auch ihr Gärmedium und ihre Stoffwechselprodukte mit."
}

PLAIN["yeast_culture_brocacel"] = {
    "whatIsIt": "Eine getrocknete Hefekultur einer Marke samt ihrem Nährmedium.",
    "whyUseIt": "• Würzige Hefe-Lockwirkung\n• Bringt Protein und B-Vitamine\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt etwas Flüssigkeit auf.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Würzige Köder mit gleichmäßiger Auslaugung.",
    "watchOut": "• Nicht überdosieren\n• Nicht ihr ganzer Stickstoff ist Protein",
    "comparedWith[0].text": "Bierhefe ist die Hefe allein."
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Algenmehl: getrocknetes Mehl aus gemischten Meeresalgen.",
    "primaryFunctions[0]": "Bringt Spurenelemente und eine grüne, marine Note.",
    "primaryFunctions[1]": "Gibt eine mittlere Struktur und etwas Körper.",
    "mechanisms[0].summary": "Kelp enthält Alginate und Spurenelemente wie Jod; das Alginat quillt mit Wasser und gibt etwas Körper, während Mineralien und salzige Meeresnoten langsam auslaugen.",
    "practicalUses.summary": "0,5 bis 3 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und quillt; der Teig wird etwas fester.",
    "cookingEffects.summary": "Das Alginat hält Wasser; sonst ändert sich wenig.",
    "finishedBaitEffects.summary": "Eine marine, mineralische Note, die langsam auslaugt.",
    "limitations[0]": "Sehr jodreich: die Dosis einhalten.",
    "limitations[1]": "Salzig; zu den übrigen Salzen zählen.",
    "comparisons[0].summary": "Kelpmehl stammt von einer einzigen, bestimmten Art; {{ingredient:seaweed_meal}} schwankt mit der Algenmischung."
}

PLAIN["seaweed_meal"] = {
    "whatIsIt": "Getrocknete, gemischte Meeresalgen.",
    "whyUseIt": "• Spurenelemente und eine marine Note\n• Eine mittlere Struktur\n• 0,5–3 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig wird etwas fester.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Eine langsame marine, mineralische Auslaugung.",
    "watchOut": "• Sehr jodreich\n• Salzig",
    "comparedWith[0].text": "Kelpmehl ist eine bestimmte Alge."
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Birnen-Flavour: ein Birnendrops-Aromakonzentrat; süß und esterig.",
    "primaryFunctions[0]": "Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Fruchtnoten beruhen vor allem auf Estern, Aldehyden und Lactonen; sie gehören zu den flüchtigsten Aromastoffen, verteilen sich daher schnell und gehen zum Teil mit dem Dampf verloren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Eine kräftige, esterige Note; vorsichtig dosieren.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Apfel ist grüner; {{ingredient:pear_flavour}} ist süßer, mit der lösungsmittelartigen Kante von Birnendrops."
}

PLAIN["pear_flavour"] = {
    "whatIsIt": "Ein süßes Birnendrops-Aroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen frischen, schnell verfliegenden Fruchtduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert riecht es stark nach Estern",
    "comparedWith[0].text": "Apfel ist frischer."
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Kondensmilch-Flavour: ein süßes Kondensmilcharoma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Milchproteinmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Echte Kondensmilch bringt Zucker und Milchtrockenmasse; {{ingredient:condensed_milk_flavour}} nur den Duft."
}

PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Ein süßes Kondensmilcharoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann süßlich-pappig schmecken",
    "comparedWith[0].text": "Echte Kondensmilch ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Milch-Flavour: ein Aromakonzentrat nach frischer Milch.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Milchproteinmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Sahne-Flavour ist voller; {{ingredient:milk_flavour}} ist leichter."
}

PLAIN["milk_flavour"] = {
    "whatIsIt": "Ein Aroma nach frischer Milch, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Leichte Note: leicht überdeckt",
    "comparedWith[0].text": "Sahne ist voller."
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Vanillepudding-Flavour: ein Aromakonzentrat nach Vanillecreme.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu ei- und milchreichen Basismischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Vanille ist eine einzelne Note; {{ingredient:custard_flavour}} bringt einen eierigen, cremigen Körper dazu."
}

PLAIN["custard_flavour"] = {
    "whatIsIt": "Ein Vanillepudding-Aroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann süßlich-pappig schmecken",
    "comparedWith[0].text": "Vanille ist schlichter."
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Karamell-Flavour: ein volles Karamellaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahne- und Nussaromen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Toffee ist butteriger; {{ingredient:caramel_flavour}} schmeckt mehr nach gebranntem Zucker."
}

PLAIN["caramel_flavour"] = {
    "whatIsIt": "Ein volles Karamellaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert kann es verbrannt schmecken",
    "comparedWith[0].text": "Toffee ist butteriger."
}

TECHNICAL["toffee_flavour"] = {
    "identity.shortDefinition": "Toffee-Flavour: ein butteriges Toffeearoma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahne- und Nussaromen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Karamell schmeckt mehr nach gebranntem Zucker; {{ingredient:toffee_flavour}} ist butteriger."
}

PLAIN["toffee_flavour"] = {
    "whatIsIt": "Ein butteriges Toffeearoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann süßlich-pappig schmecken",
    "comparedWith[0].text": "Karamell ist dunkler."
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Austern-Kochextrakt; eine süße Muschelnote. Etwa 6 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen süßen Muschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:oyster_hydrolysate}} enthält mehr aufgespaltenes Protein."
}

PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Ein flüssiger Austern-Kochextrakt mit süßer Muschelnote.",
    "whyUseIt": "• Schneller süßer Muschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Austernhydrolysat enthält mehr Protein."
}

TECHNICAL["squid_stim_extract"] = {
    "identity.shortDefinition": "Flüssiger Tintenfischextrakt mit zugesetzten Geschmacksreizstoffen; die Zusätze folgen der Rezeptur des Produkts. Etwa 6 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Tintenfischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} ist der reine Extrakt ohne zugesetzte Reizstoffe."
}

PLAIN["squid_stim_extract"] = {
    "whatIsIt": "Ein flüssiger Tintenfischextrakt mit zugesetzten Geschmacksreizstoffen.",
    "whyUseIt": "• Schneller Tintenfischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Tintenfischextrakt ist die reine Variante."
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Flüssiger Muschel-Kochextrakt; natürlicher Muschelgeschmack. Etwa 6 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Muschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate}} enthält mehr aufgespaltenes Protein; der Extrakt ist leichter."
}

PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Ein flüssiger Muschel-Kochextrakt.",
    "whyUseIt": "• Schneller Muschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Muschelhydrolysat enthält mehr Protein."
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Flüssiger Tintenfischextrakt; ein süß-herzhafter löslicher Lockstoff. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Tintenfischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:squid_hydrolysate}} enthält mehr aufgespaltenes Protein."
}

PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Ein flüssiger Tintenfischextrakt, süß und herzhaft.",
    "whyUseIt": "• Schneller Tintenfischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Tintenfischhydrolysat enthält mehr Protein."
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Haselnuss-Flavour: ein Aromakonzentrat nach gerösteter Haselnuss.",
    "primaryFunctions[0]": "Gibt dem Köder einen warmen, anhaltenden nussigen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Nuss- und Röstnoten stammen großteils von Pyrazinen und verwandten Stoffen, die beim Rösten entstehen; sie sind recht hitzestabil.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Schokolade und Sahne.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Erdnuss ist gerösteter und herzhafter; {{ingredient:hazelnut_flavour}} ist süßer."
}

PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Ein Aroma nach gerösteter Haselnuss, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen warmen, anhaltenden nussigen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert kann es verbrannt schmecken",
    "comparedWith[0].text": "Erdnuss ist herzhafter."
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelppulver: fein gemahlener Kelp; ein mineralstoffreiches, grünes Meerespulver.",
    "primaryFunctions[0]": "Bringt Spurenelemente und eine grüne, marine Note.",
    "primaryFunctions[1]": "Gibt eine feine Struktur und etwas Körper.",
    "mechanisms[0].summary": "Kelp enthält Alginate und Spurenelemente wie Jod; das Alginat quillt mit Wasser und gibt etwas Körper, während Mineralien und salzige Meeresnoten langsam auslaugen.",
    "practicalUses.summary": "0,5 bis 3 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und quillt; der Teig wird etwas fester.",
    "cookingEffects.summary": "Das Alginat hält Wasser; sonst ändert sich wenig.",
    "finishedBaitEffects.summary": "Eine marine, mineralische Note, die langsam auslaugt.",
    "limitations[0]": "Sehr jodreich: die Dosis einhalten.",
    "limitations[1]": "Salzig; zu den übrigen Salzen zählen.",
    "comparisons[0].summary": "Kelpmehl ist gröber; {{ingredient:kelp_powder}} verteilt sich gleichmäßig und laugt schneller aus."
}

PLAIN["kelp_powder"] = {
    "whatIsIt": "Fein gemahlener Kelp.",
    "whyUseIt": "• Spurenelemente und eine marine Note\n• Eine feine Struktur\n• 0,5–3 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig wird etwas fester.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Eine langsame marine, mineralische Auslaugung.",
    "watchOut": "• Sehr jodreich\n• Salzig",
    "comparedWith[0].text": "Kelpmehl ist gröber."
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Kelp-Algenmehl (grob): grob gemahlener getrockneter Kelp.",
    "primaryFunctions[0]": "Bringt Spurenelemente und eine grüne, marine Note.",
    "primaryFunctions[1]": "Gibt eine grobe Struktur und etwas Körper.",
    "mechanisms[0].summary": "Kelp enthält Alginate und Spurenelemente wie Jod; das Alginat quillt mit Wasser und gibt etwas Körper, während Mineralien und salzige Meeresnoten langsam auslaugen.",
    "practicalUses.summary": "0,5 bis 3 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und quillt; der Teig wird etwas fester.",
    "cookingEffects.summary": "Das Alginat hält Wasser; sonst ändert sich wenig.",
    "finishedBaitEffects.summary": "Eine marine, mineralische Note, die langsam auslaugt.",
    "limitations[0]": "Sehr jodreich: die Dosis einhalten.",
    "limitations[1]": "Salzig; zu den übrigen Salzen zählen.",
    "comparisons[0].summary": "Kelppulver ist fein; {{ingredient:kelp_seaweed_meal}} gibt sichtbare grobe Flocken."
}

PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Grob gemahlener getrockneter Kelp.",
    "whyUseIt": "• Spurenelemente und eine marine Note\n• Eine grobe Struktur\n• 0,5–3 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig wird etwas fester.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Eine langsame marine, mineralische Auslaugung.",
    "watchOut": "• Sehr jodreich\n• Salzig",
    "comparedWith[0].text": "Kelppulver ist fein."
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Kelpgranulat: granulierter getrockneter Kelp, der seine Mineralien langsam abgibt.",
    "primaryFunctions[0]": "Bringt Spurenelemente und eine grüne, marine Note.",
    "primaryFunctions[1]": "Gibt eine körnige Struktur und etwas Körper.",
    "mechanisms[0].summary": "Kelp enthält Alginate und Spurenelemente wie Jod; das Alginat quillt mit Wasser und gibt etwas Körper, während Mineralien und salzige Meeresnoten langsam auslaugen.",
    "practicalUses.summary": "0,5 bis 3 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und quillt; der Teig wird etwas fester.",
    "cookingEffects.summary": "Das Alginat hält Wasser; sonst ändert sich wenig.",
    "finishedBaitEffects.summary": "Eine marine, mineralische Note, die langsam auslaugt.",
    "limitations[0]": "Sehr jodreich: die Dosis einhalten.",
    "limitations[1]": "Salzig; zu den übrigen Salzen zählen.",
    "comparisons[0].summary": "Kelppulver gibt schnell ab; {{ingredient:kelp_granules}} gibt langsam ab."
}

PLAIN["kelp_granules"] = {
    "whatIsIt": "Granulierter getrockneter Kelp.",
    "whyUseIt": "• Spurenelemente und eine marine Note\n• Eine körnige Struktur\n• 0,5–3 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig wird etwas fester.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Eine langsame marine, mineralische Auslaugung.",
    "watchOut": "• Sehr jodreich\n• Salzig",
    "comparedWith[0].text": "Kelppulver gibt schneller ab."
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Schokoladen-Flavour: ein Schokoladenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Nuss- und Sahnearomen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Karamell ist süßer; {{ingredient:chocolate_flavour}} ist tiefer und leicht bitter."
}

PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Ein Schokoladenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert kann es bitter schmecken",
    "comparedWith[0].text": "Karamell ist süßer."
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Erdnuss-Flavour: ein Aromakonzentrat nach gerösteter Erdnuss.",
    "primaryFunctions[0]": "Gibt dem Köder einen warmen, anhaltenden nussigen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Nuss- und Röstnoten stammen großteils von Pyrazinen und verwandten Stoffen, die beim Rösten entstehen; sie sind recht hitzestabil.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Nuss- und Saatenmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Erdnussmehl bringt echtes Nussprotein und -fett; {{ingredient:peanut_flavour}} nur den Duft."
}

PLAIN["peanut_flavour"] = {
    "whatIsIt": "Ein Aroma nach gerösteter Erdnuss, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen warmen, anhaltenden nussigen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann verbrannt schmecken",
    "comparedWith[0].text": "Erdnussmehl ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["tiger_nut_flavour"] = {
    "identity.shortDefinition": "Tigernuss-Flavour: ein süßes Tigernussaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen warmen, anhaltenden nussigen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Nuss- und Röstnoten stammen großteils von Pyrazinen und verwandten Stoffen, die beim Rösten entstehen; sie sind recht hitzestabil.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Partikel- und Nussködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Tigernussmehl bringt echten Zucker und Faser; {{ingredient:tiger_nut_flavour}} nur den Duft."
}

PLAIN["tiger_nut_flavour"] = {
    "whatIsIt": "Ein süßes Tigernussaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen warmen, anhaltenden nussigen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Süß und kräftig",
    "comparedWith[0].text": "Tigernussmehl ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Hanf-Flavour: ein nussiges Aromakonzentrat nach Hanfsamen.",
    "primaryFunctions[0]": "Gibt dem Köder einen warmen, anhaltenden nussigen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Nuss- und Röstnoten stammen großteils von Pyrazinen und verwandten Stoffen, die beim Rösten entstehen; sie sind recht hitzestabil.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Ködern auf Saatenbasis.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Hanföl bringt Fett und eine mildere Note; {{ingredient:hemp_flavour}} einen stärkeren Duft ohne Fett."
}

PLAIN["hemp_flavour"] = {
    "whatIsIt": "Ein nussiges Hanfsamenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen warmen, anhaltenden nussigen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert grasig",
    "comparedWith[0].text": "Hanföl bringt Fett."
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Konzentrierter wasserlöslicher Extrakt aus Shrimps und Krabben für Dips und Pasten. Etwa 20 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Krebstiergeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} ist die schwächere, gebrauchsfertige Variante."
}

PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Ein konzentrierter löslicher Extrakt aus Shrimps und Krabben.",
    "whyUseIt": "• Schneller Krebstiergeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Der flüssige Krebstierextrakt ist schwächer."
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Flüssiger fermentierter Fischextrakt; stechend, herzhaft und sehr gut löslich. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen herzhaften Fischgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Die Fermentation spaltet das Fischprotein in freie Aminosäuren und bildet stark riechende Amine und Säuren, alles gelöst.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:fish_sauce_powder}} ist das getrocknete, gesalzene Gegenstück für die Trockenmischung."
}

PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Ein stechend riechender flüssiger fermentierter Fischextrakt.",
    "whyUseIt": "• Schneller herzhafter Fischgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Fischsaucenpulver ist das trockene Gegenstück."
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Wässriger Extrakt der Grünlippmuschel für Soaks, Dips und Pasten. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Grünlippmuschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} ist die ganze gefriergetrocknete Muschel, langsamer und nahrhafter; der Extrakt gibt den Geschmack sofort."
}

PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Ein flüssiger Extrakt der Grünlippmuschel.",
    "whyUseIt": "• Schneller Grünlippmuschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "GLM-Pulver ist die ganze Muschel; langsamer."
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus Meeresmikroalgen; eine grüne, marine Note.",
    "primaryFunctions[0]": "Trägt einen löslichen grün-marinen Geschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Die Extraktion trägt die löslichen Algenstoffe, also Aminosäuren, Zucker und Salze, und die Farbe.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:phytoplankton_powder}} ist die ganze getrocknete Alge, vor allem für die Farbe; der Extrakt dient seinem löslichen Geschmack."
}

PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus Meeresalgen mit grüner, mariner Note.",
    "whyUseIt": "• Schneller grün-mariner Geschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Phytoplanktonpulver ist die ganze getrocknete Alge."
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Konzentrierter Kochextrakt aus Mies- und Venusmuscheln. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Muschelgeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} ist schwächer und nur aus Miesmuscheln."
}

PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Ein konzentrierter Kochextrakt aus Mies- und Venusmuscheln.",
    "whyUseIt": "• Schneller Muschelgeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Muschelextrakt ist schwächer und nur aus Miesmuscheln."
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus Shrimps und Krabben. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Krebstiergeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:crustacean_extract_concentrate}} ist das stärkere Konzentrat."
}

PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus Shrimps und Krabben.",
    "whyUseIt": "• Schneller Krebstiergeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Das Konzentrat ist stärker."
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus Krabbenrogen, reich an freien Aminosäuren und Carotinoiden. Etwa 10 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Krabbengeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Die Extraktion trägt die löslichen Stoffe des Rogens: freie Aminosäuren, Nukleotide und Carotinoidfarbe.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} ist der breitere Extrakt aus Shrimps und Krabben; der Rogenextrakt ist spezieller und weniger belegt."
}

PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus Krabbenrogen.",
    "whyUseIt": "• Schneller Krabbengeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Krebstierextrakt ist die breitere, bekanntere Wahl."
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Flüssiger Extrakt der Strandkrabbe (Carcinus maenas), Produktcode 7419. Etwa 8 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Trägt einen löslichen Krabbengeschmack in den Köder, aus dem er schnell auslaugt.",
    "primaryFunctions[1]": "Zum Einlegen von Hakenködern und zum Verstärken von Pasten, Stickmixen und Futter.",
    "primaryFunctions[2]": "Ersetzt einen Teil der Flüssigkeit im Teig und bringt dabei Lockwirkung.",
    "mechanisms[0].summary": "Der Sud vom Kochen oder Pressen trägt die kleinen löslichen Stoffe, also freie Aminosäuren, Nukleotide, Betain und Salze, mit wenig intaktem Protein.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "10 bis 50 ml pro kg Trockenmischung, als Teil der nassen Zutaten gezählt, oder pur bzw. verdünnt als Soak für Hakenköder.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen als Soak oder Glug zugeben bewahrt mehr Lockwirkung.",
    "finishedBaitEffects.summary": "Köder mit sofortiger starker Auslaugung, die über Stunden nachlässt; eingelegte Köder tragen am meisten.",
    "limitations[0]": "Zu viel macht den Teig weich und kann verhindern, dass Köder richtig stocken.",
    "limitations[1]": "Nach dem Öffnen kann es verderben: kühl und geschlossen aufbewahren und vor Gebrauch schütteln.",
    "limitations[2]": "Die Stärke schwankt von Produkt zu Produkt; dem Etikett folgen.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} ist der allgemeine Extrakt aus Shrimps und Krabben; dies ist das spezifizierte Produkt eines Herstellers."
}

PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Ein flüssiger Strandkrabbenextrakt einer Marke (Produkt 7419).",
    "whyUseIt": "• Schneller Krabbengeschmack im Wasser\n• Für Soaks, Glugs und Pasten\n• Bringt als Teil der Flüssigkeit Lockwirkung",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen. Einen Teil nach dem Kochen als Soak zugeben.",
    "finishedBait": "Sofort eine starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Zu viel verhindert, dass der Köder stockt\n• Kühl und geschlossen aufbewahren; vor Gebrauch schütteln\n• Produkte unterscheiden sich: dem Etikett folgen",
    "comparedWith[0].text": "Krebstierextrakt ist die allgemeine Wahl."
}

TECHNICAL["whey_protein_concentrate"] = {
    "identity.shortDefinition": "Ultrafiltriertes Molkenproteinkonzentrat mit 78 bis 80 Prozent Protein. Etwa 78 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt lösliches, sehr gut verdauliches Milchprotein mit süßer Milchnote.",
    "primaryFunctions[1]": "Stockt beim Erhitzen und hilft, den Köder zu binden und zu festigen.",
    "primaryFunctions[2]": "Gibt ein mildes, milchiges Signal ab.",
    "mechanisms[0].summary": "Molkenproteine, vor allem Beta-Lactoglobulin, lösen sich im Teig und entfalten sich über etwa 70 Grad Celsius zu einem hitzegestockten Gel, das den Köder festigt.",
    "mechanisms[1].summary": "Die löslichen Proteine und der restliche Milchzucker lösen sich und diffundieren aus dem Köder.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung in Milchprotein- und Sahneködern.",
    "doughEffects.summary": "Löst sich und macht den Teig vor dem Kochen weicher und leicht klebrig.",
    "cookingEffects.summary": "Stockt beim Kochen mit dem Ei; der Köder wird fest, bleibt aber weniger gummiartig als mit Kasein.",
    "finishedBaitEffects.summary": "Gut verdauliche Köder mit milder, gleichmäßiger milchiger Auslaugung.",
    "limitations[0]": "Die Lockwirkung ist mild; es ist eher ein hochwertiges Protein als ein starker Lockstoff.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:whey_protein_isolate}} ist reiner, mit weniger Fett und Milchzucker; das Konzentrat ist günstiger und etwas süßer."
}

PLAIN["whey_protein_concentrate"] = {
    "whatIsIt": "Ultrafiltriertes Molkenproteinkonzentrat (WPC80). Etwa 78 Prozent Protein.",
    "whyUseIt": "• Lösliches, leicht verdauliches Milchprotein\n• Hilft, den Köder zu binden und zu festigen\n• Milde, milchige Auslaugung",
    "inTheDough": "Löst sich und macht den Teig etwas weicher und klebriger.",
    "duringCooking": "Stockt mit dem Ei; fest, aber nicht gummiartig.",
    "finishedBait": "Gut verdauliche Köder mit milder, milchiger Auslaugung.",
    "watchOut": "• Milder Geschmack: weitere Lockstoffe zugeben\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Das Isolat ist reiner; das Konzentrat ist günstiger."
}

TECHNICAL["whey_protein_isolate"] = {
    "identity.shortDefinition": "Molkenproteinisolat mit etwa 90 Prozent Protein bei wenig Milchzucker und Fett. Etwa 90 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt lösliches, sehr gut verdauliches Milchprotein mit süßer Milchnote.",
    "primaryFunctions[1]": "Stockt beim Erhitzen und hilft, den Köder zu binden und zu festigen.",
    "primaryFunctions[2]": "Gibt ein mildes, milchiges Signal ab.",
    "mechanisms[0].summary": "Molkenproteine, vor allem Beta-Lactoglobulin, lösen sich im Teig und entfalten sich über etwa 70 Grad Celsius zu einem hitzegestockten Gel, das den Köder festigt.",
    "mechanisms[1].summary": "Die löslichen Proteine und der restliche Milchzucker lösen sich und diffundieren aus dem Köder.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung in Milchprotein- und Sahneködern.",
    "doughEffects.summary": "Löst sich und macht den Teig vor dem Kochen weicher und leicht klebrig.",
    "cookingEffects.summary": "Stockt beim Kochen mit dem Ei; der Köder wird fest, bleibt aber weniger gummiartig als mit Kasein.",
    "finishedBaitEffects.summary": "Gut verdauliche Köder mit milder, gleichmäßiger milchiger Auslaugung.",
    "limitations[0]": "Die Lockwirkung ist mild; es ist eher ein hochwertiges Protein als ein starker Lockstoff.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:whey_protein_concentrate}} enthält mehr Milchzucker und Fett und ist günstiger; das Isolat löst sich am saubersten."
}

PLAIN["whey_protein_isolate"] = {
    "whatIsIt": "Molkenproteinisolat mit wenig Milchzucker und Fett. Etwa 90 Prozent Protein.",
    "whyUseIt": "• Lösliches, leicht verdauliches Milchprotein\n• Hilft, den Köder zu binden und zu festigen\n• Milde, milchige Auslaugung",
    "inTheDough": "Löst sich und macht den Teig etwas weicher und klebriger.",
    "duringCooking": "Stockt mit dem Ei; fest, aber nicht gummiartig.",
    "finishedBait": "Gut verdauliche Köder mit milder, milchiger Auslaugung.",
    "watchOut": "• Milder Geschmack: weitere Lockstoffe zugeben\n• Gut verschlossen aufbewahren",
    "comparedWith[0].text": "Das Konzentrat ist günstiger und süßer."
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Grob gemahlener gelber Mais; gibt eine offene, krümelige Struktur, die zerfällt. Etwa 8,5 Prozent Protein und 3,6 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen süßen Maisgeschmack und eine leuchtend gelbe Farbe.",
    "primaryFunctions[1]": "Lockert die Struktur, damit der Köder Wasser aufnimmt und zerfällt.",
    "primaryFunctions[2]": "Dient als günstiger, vertrauter Träger für partikelartige Köder.",
    "mechanisms[0].summary": "Die Maisstärke verkleistert bei normalem Kochen nur an der Oberfläche grober Partikel; die Partikel bleiben daher erkennbar, und die Bindung ist schwach bis mäßig.",
    "mechanisms[1].summary": "Mais enthält gelbe Carotinoide, und sein Protein ist arm an Lysin und Tryptophan.",
    "practicalUses.summary": "3 bis 40 Prozent der Trockenmischung in süßen und partikelartigen Basismischungen.",
    "doughEffects.summary": "Grobe Partikel nehmen Flüssigkeit langsam auf und ergeben einen krümeligen Teig; vor dem Rollen stehen lassen.",
    "cookingEffects.summary": "Die Partikel werden an der Oberfläche weich und bleiben erkennbar; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Offene, krümelige Köder, die schnell zerfallen und Lockstoffe schnell abgeben.",
    "limitations[0]": "Schwache Bindung: Grobe Sorten brauchen Ei und Bindemittel, um zu halten.",
    "limitations[1]": "Arm an Lysin: ein Träger, keine Proteinquelle.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} ist feiner und hält besser zusammen."
}

PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Grob gemahlener gelber Mais.",
    "whyUseIt": "• Süßer Maisgeschmack und gelbe Farbe\n• Lockert die Struktur\n• Günstiger, vertrauter Träger",
    "inTheDough": "Nimmt Flüssigkeit langsam auf und fühlt sich krümelig an; stehen lassen.",
    "duringCooking": "Die Partikel werden außen weich und bleiben erkennbar.",
    "finishedBait": "Offene Köder, die schnell zerfallen.",
    "watchOut": "• Braucht Ei und Bindemittel, um zu halten\n• Wenig wertvolles Protein",
    "comparedWith[0].text": "Maisgrieß ist feiner."
}

TECHNICAL["tapioca_starch"] = {
    "identity.shortDefinition": "Maniokstärke; ergibt beim Kochen ein klares, elastisches Gel.",
    "primaryFunctions[0]": "Bindet den Köder, sobald sie beim Kochen verkleistert ist.",
    "primaryFunctions[1]": "Gibt eine glatte, straffe Haut.",
    "mechanisms[0].summary": "Maniokstärke verkleistert bei recht niedriger Temperatur und bildet ein klares, dehnbares Gel.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung als Bindemittel.",
    "doughEffects.summary": "Fühlt sich im rohen Teig glatt und leicht rutschig an.",
    "cookingEffects.summary": "Quillt und verkleistert beim Kochen und wird fest, wenn der Köder abkühlt.",
    "finishedBaitEffects.summary": "Köder mit glatter Haut, die gut zusammenhalten.",
    "limitations[0]": "Bindet erst gekocht: Einem bröseligen rohen Teig hilft sie nicht.",
    "limitations[1]": "Zu viel ergibt eine glasige Haut, die langsam abgibt.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} quillt stärker und bindet etwas kräftiger."
}

PLAIN["tapioca_starch"] = {
    "whatIsIt": "Raffinierte Maniokstärke.",
    "whyUseIt": "• Bindet, sobald sie gekocht ist\n• Glatte, straffe Haut",
    "inTheDough": "Fühlt sich im rohen Teig glatt und leicht rutschig an.",
    "duringCooking": "Quillt beim Kochen und wird beim Abkühlen fest.",
    "finishedBait": "Köder mit glatter Haut, die zusammenhalten.",
    "watchOut": "• Bindet erst gekocht\n• Zu viel ergibt eine harte Haut",
    "comparedWith[0].text": "Kartoffelstärke bindet etwas mehr."
}

TECHNICAL["toasted_maize_meal"] = {
    "identity.shortDefinition": "Gerösteter gemahlener Mais mit keksartigem, karamellisiertem Aroma. Etwa 8,5 Prozent Protein und 3,8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen süßen Maisgeschmack und eine leuchtend gelbe Farbe.",
    "primaryFunctions[1]": "Lockert die Struktur, damit der Köder Wasser aufnimmt und zerfällt.",
    "primaryFunctions[2]": "Bringt ein geröstetes, karamellisiertes Aroma.",
    "mechanisms[0].summary": "Die Maisstärke verkleistert bei normalem Kochen nur an der Oberfläche grober Partikel; die Partikel bleiben daher erkennbar, und die Bindung ist schwach bis mäßig.",
    "mechanisms[1].summary": "Mais enthält gelbe Carotinoide, und sein Protein ist arm an Lysin und Tryptophan.",
    "practicalUses.summary": "3 bis 40 Prozent der Trockenmischung in süßen und partikelartigen Basismischungen.",
    "doughEffects.summary": "Grobe Partikel nehmen Flüssigkeit langsam auf und ergeben einen krümeligen Teig; vor dem Rollen stehen lassen.",
    "cookingEffects.summary": "Die Partikel werden an der Oberfläche weich und bleiben erkennbar; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Offene, krümelige Köder, die schnell zerfallen und Lockstoffe schnell abgeben.",
    "limitations[0]": "Schwache Bindung: Grobe Sorten brauchen Ei und Bindemittel, um zu halten.",
    "limitations[1]": "Arm an Lysin: ein Träger, keine Proteinquelle.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} ist ungeröstet und milder; das Rösten bringt ein Karamellaroma und etwas Lockwirkung."
}

PLAIN["toasted_maize_meal"] = {
    "whatIsIt": "Gerösteter gemahlener Mais mit keksartigem Aroma.",
    "whyUseIt": "• Süßer Maisgeschmack und gelbe Farbe\n• Lockert die Struktur\n• Bringt ein geröstetes, karamellisiertes Aroma",
    "inTheDough": "Nimmt Flüssigkeit langsam auf und fühlt sich krümelig an; stehen lassen.",
    "duringCooking": "Die Partikel werden außen weich und bleiben erkennbar.",
    "finishedBait": "Offene Köder, die schnell zerfallen.",
    "watchOut": "• Braucht Ei und Bindemittel, um zu halten\n• Wenig wertvolles Protein",
    "comparedWith[0].text": "Ungerösteter Mais ist milder."
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Mikronisierter Mais: mit Infrarot gegarte Maisflocken, deren Stärke bereits verkleistert ist, für schnellere Verdauung. Etwa 8,5 Prozent Protein und 3,8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen süßen Maisgeschmack und eine leuchtend gelbe Farbe.",
    "primaryFunctions[1]": "Lockert die Struktur, damit der Köder Wasser aufnimmt und zerfällt.",
    "primaryFunctions[2]": "Vorgegarte Stärke wird schneller verdaut und bindet etwas mehr.",
    "mechanisms[0].summary": "Die Maisstärke verkleistert bei normalem Kochen nur an der Oberfläche grober Partikel; die Partikel bleiben daher erkennbar, und die Bindung ist schwach bis mäßig.",
    "mechanisms[1].summary": "Mais enthält gelbe Carotinoide, und sein Protein ist arm an Lysin und Tryptophan.",
    "practicalUses.summary": "3 bis 40 Prozent der Trockenmischung in süßen und partikelartigen Basismischungen.",
    "doughEffects.summary": "Grobe Partikel nehmen Flüssigkeit langsam auf und ergeben einen krümeligen Teig; vor dem Rollen stehen lassen.",
    "cookingEffects.summary": "Die Partikel werden an der Oberfläche weich und bleiben erkennbar; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Offene, krümelige Köder, die schnell zerfallen und Lockstoffe schnell abgeben.",
    "limitations[0]": "Schwache Bindung: Grobe Sorten brauchen Ei und Bindemittel, um zu halten.",
    "limitations[1]": "Arm an Lysin: ein Träger, keine Proteinquelle.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} ist roh; mikronisierter Mais ist vorgegart, bindet etwas mehr und ist leichter verdaulich."
}

PLAIN["micronized_maize"] = {
    "whatIsIt": "Mit Infrarotwärme geflockter und gegarter Mais.",
    "whyUseIt": "• Süßer Maisgeschmack und gelbe Farbe\n• Lockert die Struktur\n• Vorgegarte Stärke wird schneller verdaut und bindet etwas mehr",
    "inTheDough": "Nimmt Flüssigkeit langsam auf und fühlt sich krümelig an; stehen lassen.",
    "duringCooking": "Die Partikel werden außen weich und bleiben erkennbar.",
    "finishedBait": "Offene Köder, die schnell zerfallen.",
    "watchOut": "• Braucht Ei und Bindemittel, um zu halten\n• Wenig wertvolles Protein",
    "comparedWith[0].text": "Roher gemahlener Mais bindet weniger und wird langsamer verdaut."
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Grobe entkeimte Maisgrits; knackig und langsam weich werdend. Etwa 8 Prozent Protein und 1 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen süßen Maisgeschmack und eine leuchtend gelbe Farbe.",
    "primaryFunctions[1]": "Lockert die Struktur, damit der Köder Wasser aufnimmt und zerfällt.",
    "primaryFunctions[2]": "Gibt eine knackige Struktur.",
    "mechanisms[0].summary": "Die Maisstärke verkleistert bei normalem Kochen nur an der Oberfläche grober Partikel; die Partikel bleiben daher erkennbar, und die Bindung ist schwach bis mäßig.",
    "mechanisms[1].summary": "Mais enthält gelbe Carotinoide, und sein Protein ist arm an Lysin und Tryptophan.",
    "practicalUses.summary": "3 bis 40 Prozent der Trockenmischung in süßen und partikelartigen Basismischungen.",
    "doughEffects.summary": "Grobe Partikel nehmen Flüssigkeit langsam auf und ergeben einen krümeligen Teig; vor dem Rollen stehen lassen.",
    "cookingEffects.summary": "Die Partikel werden an der Oberfläche weich und bleiben erkennbar; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Offene, krümelige Köder, die schnell zerfallen und Lockstoffe schnell abgeben.",
    "limitations[0]": "Schwache Bindung: Grobe Sorten brauchen Ei und Bindemittel, um zu halten.",
    "limitations[1]": "Arm an Lysin: ein Träger, keine Proteinquelle.",
    "comparisons[0].summary": "{{ingredient:cornmeal_coarse}} ist Vollkorn und etwas feiner; Grits sind entkeimt, härter und knackiger."
}

PLAIN["maize_grits"] = {
    "whatIsIt": "Grobe entkeimte Maisstücke; knackig.",
    "whyUseIt": "• Süßer Maisgeschmack und gelbe Farbe\n• Lockert die Struktur\n• Gibt eine knackige Struktur",
    "inTheDough": "Nimmt Flüssigkeit langsam auf und fühlt sich krümelig an; stehen lassen.",
    "duringCooking": "Die Partikel werden außen weich und bleiben erkennbar.",
    "finishedBait": "Offene Köder, die schnell zerfallen.",
    "watchOut": "• Braucht Ei und Bindemittel, um zu halten\n• Wenig wertvolles Protein",
    "comparedWith[0].text": "Grober Maisschrot ist weicher."
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Feine Pfeilwurzstärke; glänzende, elastische Bindung schon bei geringer Hitze.",
    "primaryFunctions[0]": "Bindet den Köder, sobald sie beim Kochen verkleistert ist.",
    "primaryFunctions[1]": "Gibt eine glatte, straffe Haut.",
    "mechanisms[0].summary": "Pfeilwurzstärke verkleistert bei niedrigerer Temperatur als Getreidestärken und gibt ein glänzendes, weicheres Gel.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung als Bindemittel.",
    "doughEffects.summary": "Fühlt sich seidig an; sie beginnt früh beim Kochen zu binden.",
    "cookingEffects.summary": "Quillt und verkleistert beim Kochen und wird fest, wenn der Köder abkühlt.",
    "finishedBaitEffects.summary": "Köder mit glatter Haut, die gut zusammenhalten.",
    "limitations[0]": "Bindet erst gekocht: Einem bröseligen rohen Teig hilft sie nicht.",
    "limitations[1]": "Zu viel ergibt eine glasige Haut, die langsam abgibt.",
    "comparisons[0].summary": "{{ingredient:corn_flour}} braucht mehr Hitze und stockt fester und trüber; Pfeilwurz stockt früher und weicher."
}

PLAIN["arrowroot"] = {
    "whatIsIt": "Feine Pfeilwurzstärke.",
    "whyUseIt": "• Bindet, sobald sie gekocht ist\n• Glatte, straffe Haut",
    "inTheDough": "Fühlt sich seidig an; sie beginnt früh beim Kochen zu binden.",
    "duringCooking": "Quillt beim Kochen und wird beim Abkühlen fest.",
    "finishedBait": "Köder mit glatter Haut, die zusammenhalten.",
    "watchOut": "• Bindet erst gekocht\n• Zu viel ergibt eine harte Haut",
    "comparedWith[0].text": "Maisstärke stockt fester; Pfeilwurz früher und weicher."
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Honig: überwiegend Fruktose und Glukose mit Aromastoffen; süß, aromatisch und sehr gut löslich.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Bringt ein blumiges Honigaroma.",
    "mechanisms[0].summary": "Fruktose und Glukose lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks und Glugs.",
    "doughEffects.summary": "Zähflüssig und klebrig: Er macht den Teig klebriger und glatter. Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:maple_syrup}} ist dünner, mit Karamellnote; Honig ist dicker und blumig."
}

PLAIN["honey"] = {
    "whatIsIt": "Natürlicher Bienenhonig; süß und aromatisch.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Bringt ein blumiges Honigaroma",
    "inTheDough": "Macht den Teig klebriger und glatter. Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Ahornsirup ist dünner und karamellartig."
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Ahornsirup: eingedickter Ahornsaft, überwiegend Saccharose; karamellsüß und aromatisch.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Bringt ein Karamell- und Ahornaroma.",
    "mechanisms[0].summary": "Saccharose löst sich und bindet Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks und Glugs.",
    "doughEffects.summary": "Zähflüssig und klebrig: Er macht den Teig klebriger und glatter. Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:honey}} ist dicker und blumig; Ahornsirup ist dünner, mit Karamell- und Ahornnote."
}

PLAIN["maple_syrup"] = {
    "whatIsIt": "Ahornsirup; karamellsüß und aromatisch.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Bringt ein Karamell- und Ahornaroma",
    "inTheDough": "Macht den Teig klebriger und glatter. Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Honig ist dicker und blumig."
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Malzextrakt: eingedickter Extrakt aus gemälzter Gerste, reich an Maltose; malzig und süß.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Bringt ein Malzaroma und etwas lösliches Protein.",
    "mechanisms[0].summary": "Maltose und Glukose lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks und Glugs.",
    "doughEffects.summary": "Zähflüssig und klebrig: Er macht den Teig klebriger und glatter. Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:barley_malt_syrup}} ist im Wesentlichen dasselbe Produkt; das Etikett entscheidet über Stärke und Farbe."
}

PLAIN["malt_extract"] = {
    "whatIsIt": "Flüssiger Malzextrakt; malzig und süß.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Bringt ein Malzaroma und etwas lösliches Protein",
    "inTheDough": "Macht den Teig klebriger und glatter. Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Gerstenmalzsirup ist im Wesentlichen dasselbe."
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Gerstenmalzsirup: Extrakt aus gemälzter Gerste mit etwas löslichem Protein; malzig-süß.",
    "primaryFunctions[0]": "Süßt den Köder und gibt ein zuckriges Signal ab.",
    "primaryFunctions[1]": "Bringt Klebkraft, die den Teig zusammenhalten hilft.",
    "primaryFunctions[2]": "Bringt ein Malzaroma und etwas lösliches Protein.",
    "mechanisms[0].summary": "Maltose und Glukose lösen sich und binden Wasser; der Sirup hält den Köder daher feucht und zieht Feuchtigkeit aus der Luft.",
    "mechanisms[1].summary": "Gelöster Zucker hebt die Temperatur, bei der Stärke verkleistert; zuckrige Teige stocken beim Kochen etwas später und weicher.",
    "practicalUses.summary": "10 bis 80 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks und Glugs.",
    "doughEffects.summary": "Zähflüssig und klebrig: Er macht den Teig klebriger und glatter. Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Ein Teil des Zuckers geht ins Wasser; die Oberfläche bräunt leicht, und die Festigkeit ist etwas weicher.",
    "finishedBaitEffects.summary": "Süße Köder, die geschmeidig bleiben und gleichmäßig Zucker auslaugen.",
    "limitations[0]": "Zu viel ergibt klebrige, weiche Köder, die schlecht stocken.",
    "limitations[1]": "Zieht Feuchtigkeit: Zuckrige Köder können schimmeln, wenn sie nicht getrocknet oder konserviert werden.",
    "comparisons[0].summary": "{{ingredient:malt_extract}} ist im Wesentlichen dasselbe Produkt."
}

PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Sirup aus Gerstenmalzextrakt; malzig-süß.",
    "whyUseIt": "• Süße und eine zuckrige Auslaugung\n• Klebkraft, die den Teig zusammenhält\n• Bringt ein Malzaroma und etwas lösliches Protein",
    "inTheDough": "Macht den Teig klebriger und glatter. Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Etwas Zucker wird ausgewaschen; der Köder bräunt leicht und stockt weicher.",
    "finishedBait": "Süße, geschmeidige Köder mit gleichmäßiger zuckriger Auslaugung.",
    "watchOut": "• Zu viel ergibt klebrige, weiche Köder\n• Zuckrige Köder können schimmeln",
    "comparedWith[0].text": "Malzextrakt ist dasselbe."
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Flüssiges enzymatisches Hydrolysat aus Mehlwurmlarven.",
    "primaryFunctions[0]": "Bringt den Geschmack von Insektenlarven, einer natürlichen Nahrung von Karpfen und anderen Arten.",
    "primaryFunctions[1]": "Laugt in Soaks und Pasten schnell aus.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in lösliche Peptide und freie Aminosäuren.",
    "mechanisms[1].summary": "Den Geschmack von Insektenlarven kennen die Fische aus ihrem eigenen Gewässer.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit schneller Auslaugung nach natürlicher Nahrung.",
    "limitations[0]": "Wenige Produkte geben ihre Zusammensetzung an; seine Stärke ist unsicher.",
    "limitations[1]": "Nach dem Öffnen kühl und geschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:worm_hydrolysate}} trägt den Geschmack von Regenwurm, einer häufigeren Karpfennahrung."
}

PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Ein flüssiges Hydrolysat aus Mehlwurmlarven.",
    "whyUseIt": "• Geschmack von Insektenlarven, einer natürlichen Nahrung\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen.",
    "finishedBait": "Eine schnelle Auslaugung nach natürlicher Nahrung.",
    "watchOut": "• Stärke unsicher: dem Etikett folgen\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Wurmhydrolysat schmeckt nach Regenwurm."
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Flüssiges enzymatisches Hydrolysat aus Zuckmückenlarven.",
    "primaryFunctions[0]": "Bringt den Geschmack von Zuckmückenlarven, einer natürlichen Nahrung von Karpfen und anderen Arten.",
    "primaryFunctions[1]": "Laugt in Soaks und Pasten schnell aus.",
    "mechanisms[0].summary": "Enzyme spalten das Protein in lösliche Peptide und freie Aminosäuren.",
    "mechanisms[1].summary": "Den Geschmack von Zuckmückenlarven kennen die Fische aus ihrem eigenen Gewässer.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit schneller Auslaugung nach natürlicher Nahrung.",
    "limitations[0]": "Wenige Produkte geben ihre Zusammensetzung an; seine Stärke ist unsicher.",
    "limitations[1]": "Nach dem Öffnen kühl und geschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:liquid_bloodworm_extract}} ist ein leichterer Extrakt."
}

PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Ein flüssiges Hydrolysat aus Zuckmückenlarven.",
    "whyUseIt": "• Geschmack von Zuckmückenlarven, einer natürlichen Nahrung\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen.",
    "finishedBait": "Eine schnelle Auslaugung nach natürlicher Nahrung.",
    "watchOut": "• Stärke unsicher: dem Etikett folgen\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Der Extrakt ist leichter."
}

TECHNICAL["talin"] = {
    "identity.shortDefinition": "Talin-Pulver: ein Süßverstärker auf Thaumatinbasis, auf einem Träger.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (auf Thaumatinbasis), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,05 bis 0,3 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Die Stärke hängt vom Produkt ab.",
    "comparisons[0].summary": "Die flüssige Form verteilt sich gleichmäßiger in den Eiern; {{ingredient:talin}} hält die Mischung trocken."
}

PLAIN["talin"] = {
    "whatIsIt": "Talin-Pulver: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (auf Thaumatinbasis)\n• Rundet Frucht- und Süßaromen ab\n• 0,05–0,3 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Die flüssige Form lässt sich gleichmäßiger einmischen."
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Getrocknetes, gemahlenes Miesmuschelfleisch; ein natürliches Muschelprotein. Etwa 55 Prozent Protein und 9 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt schon bei geringer Dosierung eine starke Muschel-Lockwirkung.",
    "primaryFunctions[1]": "Liefert gut verdauliches marines Protein (55 Prozent).",
    "primaryFunctions[2]": "Ergänzt Fischmehle und Krill in Mischungen mit Muschelcharakter.",
    "mechanisms[0].summary": "Muschelfleisch ist reich an freien Aminosäuren, vor allem Glycin, Alanin, Taurin und Glutaminsäure, und an Betain; diese lösen sich aus dem Köder und regen das Fressen an.",
    "mechanisms[1].summary": "Etwa 55 Prozent Protein und 9 Prozent Lipide, mit etwas feinem Schalenanteil, der Mineralien bringt.",
    "practicalUses.summary": "2 bis 12 Prozent der Trockenmischung; wenige Prozent genügen, um einer Basis eine deutliche Muschelnote zu geben.",
    "doughEffects.summary": "In diesen Mengen verändert es den Teig kaum: Es nimmt etwas Flüssigkeit auf und bindet schwach.",
    "cookingEffects.summary": "Geruch und Geschmack überstehen das Kochen gut; ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit deutlicher Muschel-Auslaugung, die Fischmehl- und Milchproteinmischungen ergänzt.",
    "limitations[0]": "Teuer: Sein Wert liegt in der Lockwirkung bei geringer Dosierung, nicht als Proteinmasse.",
    "limitations[1]": "Das Fett oxidiert nach dem Öffnen; verschlossen und kühl lagern.",
    "limitations[2]": "Die Stärke schwankt mit Rohware und Trocknung; nach Geruch und Lieferantenangaben beurteilen.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} aus der Grünlippmuschel ist stärker und teurer; Miesmuschelmehl ist das alltägliche Muschelmehl mit milderem Geschmack."
}

PLAIN["mussel_meal"] = {
    "whatIsIt": "Getrocknetes, gemahlenes Miesmuschelfleisch. Etwa 55 Prozent Protein.",
    "whyUseIt": "• Starke Muschel-Lockwirkung in kleinen Dosen\n• Verdauliches marines Protein\n• Passt gut zu Fisch- und Krillmehl",
    "inTheDough": "Beim üblichen kleinen Anteil verändert es den Teig kaum.",
    "duringCooking": "Geruch und Geschmack überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBait": "Köder mit deutlichem Muschelgeschmack im Wasser.",
    "watchOut": "• Teuer: als Lockstoff einsetzen, nicht als Masse\n• Verschlossen und kühl lagern\n• Die Stärke schwankt von Charge zu Charge",
    "comparedWith[0].text": "GLM-Pulver ist stärker und teurer; Muschelmehl ist die Alltagswahl."
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Milchproteinisolat mit etwa 89 Prozent Protein, Kasein und Molke zusammen. Etwa 89 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bindet fest und gibt Körper, als Kasein und Molke zusammen.",
    "primaryFunctions[1]": "Bringt hochwertiges Milchprotein (89 Prozent) mit einer cremigen Note.",
    "mechanisms[0].summary": "Die Kaseinmizellen nehmen Wasser auf und dicken den Teig an, und die Molkenproteine stocken beim Erhitzen; zusammen binden sie fest.",
    "mechanisms[1].summary": "Kasein und Molke stehen im natürlichen Verhältnis der Milch von etwa vier zu eins.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung als vielseitiges Milchprotein.",
    "doughEffects.summary": "Quillt gleichmäßig und ergibt einen glatten, zusammenhängenden Teig.",
    "cookingEffects.summary": "Stockt mit dem Ei fest, ohne die extreme Zähigkeit von Labkasein.",
    "finishedBaitEffects.summary": "Feste Köder mit milder, cremiger Auslaugung.",
    "limitations[0]": "Mild in der Lockwirkung.",
    "limitations[1]": "Nimmt viel Flüssigkeit auf; den Teig vor dem Nachjustieren ruhen lassen.",
    "comparisons[0].summary": "{{ingredient:milk_protein_concentrate}} ist etwas weniger rein und günstiger; im Teig verhalten sich beide gleich."
}

PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Milchproteinisolat: Kasein und Molke zusammen. Etwa 89 Prozent Protein.",
    "whyUseIt": "• Bindet fest\n• Hochwertiges Milchprotein mit cremiger Note",
    "inTheDough": "Nimmt gleichmäßig Flüssigkeit auf und ergibt einen glatten Teig.",
    "duringCooking": "Stockt mit dem Ei fest, nicht steinhart.",
    "finishedBait": "Feste Köder mit milder, cremiger Auslaugung.",
    "watchOut": "• Milder Geschmack\n• Durstig: den Teig ruhen lassen, bevor Flüssigkeit dazukommt",
    "comparedWith[0].text": "Das Konzentrat verhält sich gleich und kostet weniger."
}

TECHNICAL["toasted_soya_flour"] = {
    "identity.shortDefinition": "Geröstetes Vollfett-Sojamehl; nussig und süß. Etwa 38 Prozent Protein und 20 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert Pflanzenprotein (38 Prozent) mit der besten Aminosäurebilanz der gängigen Hülsenfrüchte.",
    "primaryFunctions[1]": "Bringt Sojaöl für Energie und einen vollen, süß-nussigen Geschmack.",
    "primaryFunctions[2]": "Bindet mäßig und nimmt Wasser gut auf.",
    "mechanisms[0].summary": "Sojaprotein ist reich an Lysin, aber arm an Methionin; das Öl bleibt im Mehl.",
    "mechanisms[1].summary": "Rohe Soja enthält Trypsinhemmer und einen grünen, bohnigen Geschmack; die Hitzebehandlung durch Rösten macht die meisten Hemmer unwirksam und den Geschmack süßer.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Fischmehl-, Vogelfutter- und Nussmischungen als günstigeres Protein.",
    "doughEffects.summary": "Nimmt recht viel Flüssigkeit auf und ergibt einen glatten Teig, der sich gehaltvoll und leicht ölig anfühlt.",
    "cookingEffects.summary": "Wird beim Kochen mit dem Ei fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit süß-nussig-bohniger Auslaugung und etwas Öl.",
    "limitations[0]": "Arm an Methionin: mit tierischem Protein kombinieren.",
    "limitations[1]": "Das Öl wird mit der Zeit alt: kühl lagern.",
    "limitations[2]": "Große Anteile ergeben dichte, schwere Köder.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} ist hitzebehandelt, aber weniger geröstet und daher milder."
}

PLAIN["toasted_soya_flour"] = {
    "whatIsIt": "Geröstetes Vollfett-Sojamehl; nussig und süß. Etwa 38 Prozent Protein und 20 Prozent Fett.",
    "whyUseIt": "• Preiswertes Pflanzenprotein\n• Sojaöl und ein voller, nussiger Geschmack\n• Bindet mäßig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf; der Teig ist glatt und etwas ölig.",
    "duringCooking": "Wird mit dem Ei fest.",
    "finishedBait": "Mäßig feste Köder mit süßer, nussiger Auslaugung.",
    "watchOut": "• Mit tierischem Protein kombinieren\n• Kühl lagern: Das Öl wird alt\n• Große Anteile ergeben dichte Köder",
    "comparedWith[0].text": "Einfaches Vollfett-Soja ist milder."
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Extrudierte Vollfett-Sojabohnen; unter Druck gegart, verdaulich und fettreich. Etwa 36 Prozent Protein und 19 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Liefert Pflanzenprotein (36 Prozent) mit der besten Aminosäurebilanz der gängigen Hülsenfrüchte.",
    "primaryFunctions[1]": "Bringt Sojaöl für Energie und einen vollen, süß-nussigen Geschmack.",
    "primaryFunctions[2]": "Bindet mäßig und nimmt Wasser gut auf.",
    "mechanisms[0].summary": "Sojaprotein ist reich an Lysin, aber arm an Methionin; das Öl bleibt im Mehl.",
    "mechanisms[1].summary": "Rohe Soja enthält Trypsinhemmer und einen grünen, bohnigen Geschmack; die Hitzebehandlung durch Extrusion macht die meisten Hemmer unwirksam und den Geschmack süßer.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Fischmehl-, Vogelfutter- und Nussmischungen als günstigeres Protein.",
    "doughEffects.summary": "Nimmt recht viel Flüssigkeit auf und ergibt einen glatten Teig, der sich gehaltvoll und leicht ölig anfühlt.",
    "cookingEffects.summary": "Wird beim Kochen mit dem Ei fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit süß-nussig-bohniger Auslaugung und etwas Öl.",
    "limitations[0]": "Arm an Methionin: mit tierischem Protein kombinieren.",
    "limitations[1]": "Das Öl wird mit der Zeit alt: kühl lagern.",
    "limitations[2]": "Große Anteile ergeben dichte, schwere Köder.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} ist ein feineres Mehl derselben Zusammensetzung; das extrudierte Schrot ist gröber und gründlicher gegart."
}

PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Extrudierte Vollfett-Sojabohnen: gegart und verdaulich. Etwa 36 Prozent Protein und 19 Prozent Fett.",
    "whyUseIt": "• Preiswertes Pflanzenprotein\n• Sojaöl und ein voller, nussiger Geschmack\n• Bindet mäßig",
    "inTheDough": "Nimmt recht viel Flüssigkeit auf; der Teig ist glatt und etwas ölig.",
    "duringCooking": "Wird mit dem Ei fest.",
    "finishedBait": "Mäßig feste Köder mit süßer, nussiger Auslaugung.",
    "watchOut": "• Mit tierischem Protein kombinieren\n• Kühl lagern: Das Öl wird alt\n• Große Anteile ergeben dichte Köder",
    "comparedWith[0].text": "Vollfett-Sojamehl ist feiner."
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Mittleres Roggenmehl; klebrig, dicht und leicht säuerlich. Etwa 9 Prozent Protein und 1,5 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt die übrigen Zutaten als günstige Massenbasis.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Ergibt einen klebrigen Teig: Seine Pentosan-Schleimstoffe halten Wasser.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und das Innere, während der Köder abkühlt.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert und Lockwirkung bringt.",
    "doughEffects.summary": "Roggenmehl nimmt viel Flüssigkeit auf und ergibt einen dichten, leicht klebrigen Teig; es bildet wenig Gluten.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die gleichmäßig zerfallen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die langsam zerfallen.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} bildet mehr Gluten und rollt sauberer; Roggenmehl ist wegen seiner Pentosane klebriger und ergibt einen dichteren Köder."
}

PLAIN["rye_flour"] = {
    "whatIsIt": "Mittleres Roggenmehl: klebrig, dicht und leicht säuerlich.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Ergibt einen klebrigen Teig: Seine Pentosan-Schleimstoffe halten Wasser",
    "inTheDough": "Dicht und leicht klebrig; nimmt viel Flüssigkeit auf.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder",
    "comparedWith[0].text": "Weizenmehl rollt sauberer; Roggen ist klebriger."
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Fein gemahlener Hafer; ein weicher, leicht süßer Träger mit etwas Fett. Etwa 13 Prozent Protein und 7 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Trägt die übrigen Zutaten als günstige Massenbasis.",
    "primaryFunctions[1]": "Lässt den Teig leicht und sauber rollen.",
    "primaryFunctions[2]": "Bringt Haferfett und eine weiche, süße Note.",
    "mechanisms[0].summary": "Die Stärkekörner quellen und verkleistern beim Kochen; sie festigen die Haut und das Innere, während der Köder abkühlt.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger; unter etwa der Hälfte der Mischung halten, da es wenig Nährwert und Lockwirkung bringt.",
    "doughEffects.summary": "Hafermehl trinkt Flüssigkeit und macht den Teig weich und leicht klebrig; seine Schleimstoffe geben etwas Zusammenhalt, aber keine Dehnbarkeit.",
    "cookingEffects.summary": "Die Stärke stockt beim Kochen und festigt den Köder; kurzes Kochen lässt die Mitte weich.",
    "finishedBaitEffects.summary": "Feste Köder mit feiner Struktur, die gleichmäßig zerfallen und zugesetzte Lockstoffe tragen.",
    "limitations[0]": "Arm an Protein und Lockwirkung: ein Träger, kein Futtersignal.",
    "limitations[1]": "Große Anteile ergeben pappige, dichte Köder, die langsam zerfallen.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} ist gröber und lockert die Struktur; Hafermehl ist glatt."
}

PLAIN["oat_flour"] = {
    "whatIsIt": "Fein gemahlener Hafer; weich und leicht süß.",
    "whyUseIt": "• Günstige Masse, die alles andere trägt\n• Rollt leicht\n• Bringt Haferfett und eine weiche, süße Note",
    "inTheDough": "Weich und leicht klebrig; etwas Zusammenhalt, keine Dehnbarkeit.",
    "duringCooking": "Stockt beim Kochen und festigt den Köder; lange genug kochen, sonst bleibt die Mitte weich.",
    "finishedBait": "Feste, fein strukturierte Köder, die Ihre Aromen tragen.",
    "watchOut": "• Ein Träger, kein Lockstoff\n• Zu viel ergibt pappige Köder",
    "comparedWith[0].text": "Haferschrot ist gröber; Hafermehl ist glatt."
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Sesam-Presskuchen; geröstet, nussig und reich an Methionin. Etwa 40 Prozent Protein, 10 Prozent Fett und 6 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine geröstet-nussige Grundnote und Pflanzenprotein (40 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit geröstet-nussiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ist faseriger; Sesammehl enthält mehr Methionin, das Hülsenfruchtproteine ergänzt."
}

PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Gepresster Sesamkuchen; geröstet und nussig. Etwa 40 Prozent Protein.",
    "whyUseIt": "• Eine geröstet-nussige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit geröstet-nussiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern",
    "comparedWith[0].text": "Hanfmehl ist faseriger; Sesam ergänzt Soja."
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Kürbiskern-Presskuchen; grün, nussig und proteinreich. Etwa 55 Prozent Protein, 10 Prozent Fett und 5 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine grüne, nussige Grundnote und Pflanzenprotein (55 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit grün-nussiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_flour}} ist feiner gemahlen und proteinreicher."
}

PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Gepresster Kürbiskernkuchen; grün und nussig. Etwa 55 Prozent Protein.",
    "whyUseIt": "• Eine grüne, nussige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit grün-nussiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern",
    "comparedWith[0].text": "Kürbiskernmehl ist feiner und proteinreicher."
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Fein gemahlenes entöltes Kürbiskern-Proteinmehl. Etwa 60 Prozent Protein, 8 Prozent Fett und 5 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine grüne, nussige Grundnote und Pflanzenprotein (60 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit grün-nussiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_meal}} ist der gröbere Presskuchen mit mehr Öl."
}

PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Fein gemahlenes entöltes Kürbiskern-Proteinmehl. Etwa 60 Prozent Protein.",
    "whyUseIt": "• Eine grüne, nussige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit grün-nussiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern",
    "comparedWith[0].text": "Kürbiskern-Presskuchen ist gröber und öliger."
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus Zuckmückenlarven (Chironomiden).",
    "primaryFunctions[0]": "Bringt den Geschmack von Zuckmückenlarven, einer natürlichen Nahrung von Karpfen und anderen Arten.",
    "primaryFunctions[1]": "Laugt in Soaks und Pasten schnell aus.",
    "mechanisms[0].summary": "Die Extraktion trägt die löslichen Geschmacksstoffe: freie Aminosäuren, Nukleotide und Salze.",
    "mechanisms[1].summary": "Den Geschmack von Zuckmückenlarven kennen die Fische aus ihrem eigenen Gewässer.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten oder in Soaks.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit schneller Auslaugung nach natürlicher Nahrung.",
    "limitations[0]": "Wenige Produkte geben ihre Zusammensetzung an; seine Stärke ist unsicher.",
    "limitations[1]": "Nach dem Öffnen kühl und geschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} enthält mehr aufgespaltenes Protein."
}

PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus Zuckmückenlarven.",
    "whyUseIt": "• Geschmack von Zuckmückenlarven, einer natürlichen Nahrung\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen.",
    "finishedBait": "Eine schnelle Auslaugung nach natürlicher Nahrung.",
    "watchOut": "• Stärke unsicher: dem Etikett folgen\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Das Hydrolysat enthält mehr Protein."
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Getrocknetes, gemahlenes Austernfleisch; ein zinkreiches Muschelprotein mit süßer Note. Etwa 45 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt schon bei geringer Dosierung eine starke Muschel-Lockwirkung.",
    "primaryFunctions[1]": "Liefert gut verdauliches marines Protein (45 Prozent).",
    "primaryFunctions[2]": "Ergänzt Fischmehle und Krill in Mischungen mit Muschelcharakter.",
    "mechanisms[0].summary": "Muschelfleisch ist reich an freien Aminosäuren, vor allem Glycin, Alanin, Taurin und Glutaminsäure, und an Betain; diese lösen sich aus dem Köder und regen das Fressen an.",
    "mechanisms[1].summary": "Etwa 45 Prozent Protein und 8 Prozent Lipide, mit etwas feinem Schalenanteil, der Mineralien bringt.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung; wenige Prozent genügen, um einer Basis eine deutliche Muschelnote zu geben.",
    "doughEffects.summary": "In diesen Mengen verändert es den Teig kaum: Es nimmt etwas Flüssigkeit auf und bindet schwach.",
    "cookingEffects.summary": "Geruch und Geschmack überstehen das Kochen gut; ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit deutlicher Muschel-Auslaugung, die Fischmehl- und Milchproteinmischungen ergänzt.",
    "limitations[0]": "Teuer: Sein Wert liegt in der Lockwirkung bei geringer Dosierung, nicht als Proteinmasse.",
    "limitations[1]": "Das Fett oxidiert nach dem Öffnen; verschlossen und kühl lagern.",
    "limitations[2]": "Die Stärke schwankt mit Rohware und Trocknung; nach Geruch und Lieferantenangaben beurteilen.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} hat mehr Protein und einen schärferen Muschelgeschmack; Austernmehl ist süßer und milder."
}

PLAIN["oyster_meal"] = {
    "whatIsIt": "Getrocknetes, gemahlenes Austernfleisch. Etwa 45 Prozent Protein.",
    "whyUseIt": "• Starke Muschel-Lockwirkung in kleinen Dosen\n• Verdauliches marines Protein\n• Passt gut zu Fisch- und Krillmehl",
    "inTheDough": "Beim üblichen kleinen Anteil verändert es den Teig kaum.",
    "duringCooking": "Geruch und Geschmack überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBait": "Köder mit deutlichem Muschelgeschmack im Wasser.",
    "watchOut": "• Teuer: als Lockstoff einsetzen, nicht als Masse\n• Verschlossen und kühl lagern\n• Die Stärke schwankt von Charge zu Charge",
    "comparedWith[0].text": "Muschelmehl hat mehr Protein und einen schärferen Geschmack; Auster ist süßer."
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Getrocknetes Pulver aus dänischem Miesmuschelfleisch eines Herstellers (Vilsund); ein natürliches Muschelprotein. Etwa 58 Prozent Protein und 10 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt schon bei geringer Dosierung eine starke Muschel-Lockwirkung.",
    "primaryFunctions[1]": "Liefert gut verdauliches marines Protein (58 Prozent).",
    "primaryFunctions[2]": "Ergänzt Fischmehle und Krill in Mischungen mit Muschelcharakter.",
    "mechanisms[0].summary": "Muschelfleisch ist reich an freien Aminosäuren, vor allem Glycin, Alanin, Taurin und Glutaminsäure, und an Betain; diese lösen sich aus dem Köder und regen das Fressen an.",
    "mechanisms[1].summary": "Etwa 58 Prozent Protein und 10 Prozent Lipide, mit etwas feinem Schalenanteil, der Mineralien bringt.",
    "practicalUses.summary": "1 bis 8 Prozent der Trockenmischung; wenige Prozent genügen, um einer Basis eine deutliche Muschelnote zu geben.",
    "doughEffects.summary": "In diesen Mengen verändert es den Teig kaum: Es nimmt etwas Flüssigkeit auf und bindet schwach.",
    "cookingEffects.summary": "Geruch und Geschmack überstehen das Kochen gut; ein Teil der löslichen Anteile geht ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit deutlicher Muschel-Auslaugung, die Fischmehl- und Milchproteinmischungen ergänzt.",
    "limitations[0]": "Teuer: Sein Wert liegt in der Lockwirkung bei geringer Dosierung, nicht als Proteinmasse.",
    "limitations[1]": "Das Fett oxidiert nach dem Öffnen; verschlossen und kühl lagern.",
    "limitations[2]": "Die Stärke schwankt mit Rohware und Trocknung; nach Geruch und Lieferantenangaben beurteilen.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} ist das allgemeine Produkt; dieses Pulver ist die spezifizierte, feine und gleichmäßige Qualität eines Herstellers, dessen Datenblatt gilt."
}

PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Getrocknetes Pulver aus dänischem Miesmuschelfleisch eines Herstellers. Etwa 58 Prozent Protein.",
    "whyUseIt": "• Starke Muschel-Lockwirkung in kleinen Dosen\n• Verdauliches marines Protein\n• Passt gut zu Fisch- und Krillmehl",
    "inTheDough": "Beim üblichen kleinen Anteil verändert es den Teig kaum.",
    "duringCooking": "Geruch und Geschmack überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBait": "Köder mit deutlichem Muschelgeschmack im Wasser.",
    "watchOut": "• Teuer: als Lockstoff einsetzen, nicht als Masse\n• Verschlossen und kühl lagern\n• Die Stärke schwankt von Charge zu Charge",
    "comparedWith[0].text": "Muschelmehl ist das allgemeine Produkt; dies ist die gleichmäßige Qualität eines Herstellers."
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Sprühgetrockneter Kochextrakt aus Muscheln und Shrimps; ein Kochextrakt, kein Hydrolysat. Etwa 50 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen sofortigen Muschelgeschmack, der sich aus dem Köder löst.",
    "primaryFunctions[1]": "Verstärkt Muschel- und Fischmischungen schon in kleinem Anteil.",
    "mechanisms[0].summary": "Das Kochen zieht die kleinen löslichen Stoffe des Fleisches heraus, also freie Aminosäuren, Nukleotide, Betain und Salze, ohne viel intaktes Protein; daher löst sich fast alles.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung oder in den Flüssigkeiten gelöst für Soaks und Pasten.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher und klebriger; bindet so gut wie nicht.",
    "cookingEffects.summary": "Stockt nicht; ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder mit schneller, kräftiger Geschmacks-Auslaugung, die nachlässt, während der Extrakt ausgewaschen wird.",
    "limitations[0]": "Zieht Feuchtigkeit: verschlossen und trocken lagern.",
    "limitations[1]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} entsteht durch enzymatische Verdauung und enthält mehr Peptide; der Kochextrakt enthält vor allem die kleinen Geschmacksstoffe."
}

PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Ein sprühgetrockneter Kochextrakt aus Muscheln und Shrimps.",
    "whyUseIt": "• Sofortiger Muschelgeschmack\n• Verstärkt Muschel- und Fischköder",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Eine schnelle, kräftige Geschmacks-Auslaugung, die nachlässt.",
    "watchOut": "• Verschlossen und trocken lagern\n• Zu viel macht den Köder weich",
    "comparedWith[0].text": "Das Hydrolysat enthält mehr Peptide; der Extrakt vor allem Geschmacksstoffe."
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Sprühgetrockneter Muschel-Kochextrakt; ein Kochextrakt, kein Hydrolysat. Etwa 45 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Bringt einen sofortigen Muschelgeschmack, der sich aus dem Köder löst.",
    "primaryFunctions[1]": "Verstärkt Muschel- und Fischmischungen schon in kleinem Anteil.",
    "mechanisms[0].summary": "Das Kochen zieht die kleinen löslichen Stoffe des Fleisches heraus, also freie Aminosäuren, Nukleotide, Betain und Salze, ohne viel intaktes Protein; daher löst sich fast alles.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung oder in den Flüssigkeiten gelöst für Soaks und Pasten.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher und klebriger; bindet so gut wie nicht.",
    "cookingEffects.summary": "Stockt nicht; ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Köder mit schneller, kräftiger Geschmacks-Auslaugung, die nachlässt, während der Extrakt ausgewaschen wird.",
    "limitations[0]": "Zieht Feuchtigkeit: verschlossen und trocken lagern.",
    "limitations[1]": "Zu viel macht den Köder weich und verkürzt seine Standzeit im Wasser.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} ist enzymatisch verdautes Fleisch mit mehr Protein; der Extrakt ist der getrocknete Kochsud."
}

PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Ein sprühgetrockneter Muschel-Kochextrakt.",
    "whyUseIt": "• Sofortiger Muschelgeschmack\n• Verstärkt Muschel- und Fischköder",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Eine schnelle, kräftige Geschmacks-Auslaugung, die nachlässt.",
    "watchOut": "• Verschlossen und trocken lagern\n• Zu viel macht den Köder weich",
    "comparedWith[0].text": "Das Hydrolysat hat mehr Protein."
}

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfam-K: ein Intensivsüßstoff als Kaliumsalz, etwa 200-mal süßer als Zucker, sehr gut löslich und hitzestabil.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (etwa 200-mal Zucker), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,05 bis 0,3 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Winzige Mengen genau abwiegen; schon etwas zu viel schmeckt man.",
    "comparisons[0].summary": "Sucralose ist etwa dreimal stärker und schmeckt sauberer; {{ingredient:acesulfame_k}} wird früher bitter."
}

PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfam-K: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (etwa 200-mal Zucker)\n• Rundet Frucht- und Süßaromen ab\n• 0,05–0,3 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Sorgfältig abwiegen",
    "comparedWith[0].text": "Sucralose ist stärker und schmeckt sauberer."
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Saccharin-Natrium: ein Intensivsüßstoff, etwa 400-mal süßer als Zucker, sehr gut löslich und stabil.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (etwa 400-mal Zucker), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,05 bis 0,3 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Bei höheren Dosen ein deutlicher metallischer Nachgeschmack.",
    "comparisons[0].summary": "Die Mischung ist mit Dextrose verdünntes Saccharin und leichter zu dosieren; {{ingredient:saccharin_sodium}} ist der reine Süßstoff."
}

PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Saccharin-Natrium: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (etwa 400-mal Zucker)\n• Rundet Frucht- und Süßaromen ab\n• 0,05–0,3 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Überdosiert metallischer Nachgeschmack",
    "comparedWith[0].text": "Die Mischung ist verdünnt und leichter zu dosieren."
}

TECHNICAL["stevia_powder"] = {
    "identity.shortDefinition": "Steviapulver: Steviolglykoside aus Stevia-Blättern, ein pflanzlicher Intensivsüßstoff, etwa 200- bis 300-mal süßer als Zucker.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (etwa 200- bis 300-mal Zucker), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,05 bis 0,3 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Bei höheren Dosen ein lakritzartiger, bitterer Nachgeschmack.",
    "comparisons[0].summary": "Thaumatin ist ein süßes Protein, das auch Aromen verstärkt; {{ingredient:stevia_powder}} hat einen leichten Lakritz-Nachgeschmack."
}

PLAIN["stevia_powder"] = {
    "whatIsIt": "Steviapulver: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (etwa 200- bis 300-mal Zucker)\n• Rundet Frucht- und Süßaromen ab\n• 0,05–0,3 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Lakritzartiger Nachgeschmack",
    "comparedWith[0].text": "Thaumatin verstärkt auch Aromen; Stevia kann etwas nach Lakritz schmecken."
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Aus Meeresalgen gewonnene freie Aminosäuren und Betaine.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein grün-marines Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} ist der ganze Kelpextrakt mit Mineralien; der Aminosäureextrakt ist auf Aminosäuren und Betaine konzentriert."
}

PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Aus Meeresalgen gewonnene freie Aminosäuren und Betaine.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein grün-marines Profil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Flüssiger Kelp ist der breitere Extrakt."
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: ein süßer Aminosäuresirup einer Marke, mit Phosphor angereichert.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein süßes Aminosäure-Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} ist ein vergleichbarer süßer Aminosäuresirup einer Marke ohne den Schwerpunkt Phosphor."
}

PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Ein mit Phosphor angereicherter süßer Aminosäuresirup einer Marke.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein süßes Aminosäureprofil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Minamino ist ein vergleichbarer Markensirup."
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Süßes, fruchtiges Compound aus freien Aminosäuren.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein süßes, fruchtiges Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:summer_amino_compound}} ist ohne Aroma und für warmes Wasser abgestimmt."
}

PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Ein süßes, fruchtiges Compound aus freien Aminosäuren.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein süßes, fruchtiges Profil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Das Sommer-Compound ist ohne Aroma."
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: ein süßer Aminosäuresirup einer Marke mit Vitaminen; ein klassischer Zusatz für Soaks und Pasten.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein süßes Aminosäure-Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:amino_liquid_compounds}} ist die allgemeine Art."
}

PLAIN["minamino_syrup"] = {
    "whatIsIt": "Ein süßer Aminosäuresirup einer Marke mit Vitaminen.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein süßes Aminosäureprofil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Allgemeine Aminosäure-Compounds sind dieselbe Art."
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Freie Aminosäuren aus marinen Hydrolysaten in flüssiger Form.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein marines Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:marine_amino_blend}} setzt derselben Art Basis Betain zu."
}

PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Freie Aminosäuren aus marinen Hydrolysaten in flüssiger Form.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein marines Profil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Die marine Mischung enthält zusätzlich Betain."
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Gemischte marine freie Aminosäuren und Betain.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein marines Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} fehlt das zugesetzte Betain."
}

PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Gemischte marine freie Aminosäuren mit Betain.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein marines Profil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Das marine Compound enthält kein zugesetztes Betain."
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Freie Aminosäuren aus Fisch in flüssiger Form.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein Fisch-Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} enthält neben Aminosäuren auch Peptide und wird höher dosiert; das Compound ist stärker auf freie Aminosäuren konzentriert."
}

PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Freie Aminosäuren aus Fisch in flüssiger Form.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein Fischprofil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Fischhydrolysat enthält auch Peptide."
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Freie Aminosäuren aus Schalentieren, mit Glycin und Alanin.",
    "primaryFunctions[0]": "Gibt freie Aminosäuren ab, die das Fressen anregen, auch in kaltem Wasser.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten für Hakenköder.",
    "primaryFunctions[2]": "Bringt ein süßes Muschel-Geschmacksprofil.",
    "mechanisms[0].summary": "Freie Aminosäuren wie Alanin, Glycin, Prolin und Glutaminsäure sind starke Geschmacksreize für Karpfen; gelöst verlassen sie den Köder sofort.",
    "mechanisms[1].summary": "Als vollständig lösliche kleine Moleküle diffundieren sie schneller aus dem Köder als jedes Protein.",
    "practicalUses.summary": "2 bis 30 ml pro kg Trockenmischung oder in Soaks nach Angabe des Etiketts.",
    "doughEffects.summary": "Eine kleine Menge dünner Flüssigkeit; in diesen Dosen verändert sie den Teig kaum.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser oder wird zersetzt; einen Teil nach dem Kochen zugeben bewahrt mehr.",
    "finishedBaitEffects.summary": "Köder mit schneller, starker Aminosäure-Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Die Zusammensetzung gehört dem Hersteller und wird selten angegeben; nach Etikett dosieren.",
    "limitations[1]": "Überdosiert schmeckt es harsch und unnatürlich.",
    "limitations[2]": "Gesüßte Compounds können nach dem Öffnen gären; kühl aufbewahren.",
    "comparisons[0].summary": "{{ingredient:fish_amino_compound}} ist herzhafter; das Schalentierprofil ist durch Glycin und Alanin süßer."
}

PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Freie Aminosäuren aus Schalentieren mit Glycin und Alanin.",
    "whyUseIt": "• Schnelle Aminosäure-Auslaugung, auch in kaltem Wasser\n• Für Soaks, Glugs und Pasten\n• Ein süßes Muschelprofil",
    "inTheDough": "In der üblichen kleinen Dosis verändert er den Teig kaum.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, starke Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Nach Etikett dosieren\n• Zu viel schmeckt harsch\n• Nach dem Öffnen kühl aufbewahren",
    "comparedWith[0].text": "Das Fisch-Compound ist herzhafter."
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Saccharin-Mischung: mit Dextrose verdünntes Saccharin, damit sich kleine Süßemengen leichter dosieren lassen.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (Saccharin in Dextrose), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Die Stärke hängt von der Verdünnung des Produkts ab.",
    "comparisons[0].summary": "Reines Saccharin-Natrium ist pro Gramm um ein Mehrfaches stärker; die {{ingredient:saccharin_blend}} tauscht Stärke gegen leichteres Abwiegen."
}

PLAIN["saccharin_blend"] = {
    "whatIsIt": "Saccharin-Mischung: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (Saccharin in Dextrose)\n• Rundet Frucht- und Süßaromen ab\n• 0,2–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Produkte unterscheiden sich in der Stärke",
    "comparedWith[0].text": "Reines Saccharin ist pro Gramm viel stärker."
}

TECHNICAL["sucralose_feed_grade"] = {
    "identity.shortDefinition": "Sucralose (Futtermittelqualität): ein chlorierter Zucker, etwa 600-mal süßer als Zucker, hitzestabil und sauber im Geschmack.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (etwa 600-mal Zucker), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,02 bis 0,1 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "So stark, dass wenige Gramm pro Charge genügen; genau abwiegen.",
    "comparisons[0].summary": "Acesulfam-K ist schwächer und wird früher bitter; {{ingredient:sucralose_feed_grade}} schmeckt sauberer."
}

PLAIN["sucralose_feed_grade"] = {
    "whatIsIt": "Sucralose (Futtermittelqualität): ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (etwa 600-mal Zucker)\n• Rundet Frucht- und Süßaromen ab\n• 0,02–0,1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Wenige Gramm pro Charge reichen reichlich",
    "comparedWith[0].text": "Acesulfam-K ist schwächer und wird früher bitter."
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (Neohesperidin-Dihydrochalkon): ein Intensivsüßstoff aus Zitrusfrüchten, der auch Bitterkeit überdeckt.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (etwa 1000-mal Zucker oder mehr), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,01 bis 0,05 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Spät einsetzende, lange anhaltende Süße mit Lakritz-Menthol-Note.",
    "comparisons[0].summary": "Thaumatin verstärkt auch Aromen; {{ingredient:nhdc_sweetener}} wird geschätzt, weil es Bitterkeit überdeckt, etwa von Gewürzen oder Aminosäuren."
}

PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (Neohesperidin-Dihydrochalkon): ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (etwa 1000-mal Zucker oder mehr)\n• Rundet Frucht- und Süßaromen ab\n• 0,01–0,05 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Lang anhaltender Nachgeschmack",
    "comparedWith[0].text": "NHDC überdeckt Bitteres am besten."
}

TECHNICAL["thaumatin"] = {
    "identity.shortDefinition": "Thaumatin: ein süßes Protein aus der Katemfe-Frucht, einer der stärksten bekannten Süßstoffe, der auch Aromen verstärkt.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (tausendfach süßer als Zucker), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "0,005 bis 0,05 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Als Protein kann es bei langem Erhitzen an Süße verlieren.",
    "comparisons[0].summary": "Talin-Pulver ist ein Produkt auf Thaumatinbasis auf einem Träger; reines {{ingredient:thaumatin}} ist pro Gramm weit stärker."
}

PLAIN["thaumatin"] = {
    "whatIsIt": "Thaumatin: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (tausendfach süßer als Zucker)\n• Rundet Frucht- und Süßaromen ab\n• 0,005–0,05 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Langes Kochen kann es abschwächen",
    "comparedWith[0].text": "Talin ist Thaumatin auf einem Träger, pro Gramm schwächer."
}

TECHNICAL["thaumatin_liquid"] = {
    "identity.shortDefinition": "Thaumatin flüssig: in einem flüssigen Träger gelöstes Thaumatin zum leichten Dosieren.",
    "primaryFunctions[0]": "Süßt den Köder intensiv (Thaumatin in Lösung), ohne Masse hinzuzufügen.",
    "primaryFunctions[1]": "Rundet süße und fruchtige Aromen ab.",
    "mechanisms[0].summary": "Intensivsüßstoffe wirken schon in winzigen Konzentrationen auf die Süßrezeptoren und süßen daher, ohne Masse zu bringen; wie stark Karpfen auf Süßstoffe für Menschen ansprechen, ist unsicher.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,05 bis 0,3 Prozent der Trockenmischung (0,5 bis 3 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Flüssigkeiten gemischt; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht normales Kochen.",
    "finishedBaitEffects.summary": "Ein süßer Geschmack, der mit dem löslichen Anteil aus dem Köder auslaugt.",
    "limitations[0]": "Überdosiert gibt es einen bitteren oder metallischen Nachgeschmack.",
    "limitations[1]": "Die Stärke hängt von der Konzentration des Produkts ab.",
    "comparisons[0].summary": "Das Pulver ist pro Gramm stärker; {{ingredient:thaumatin_liquid}} lässt sich gleichmäßiger dosieren."
}

PLAIN["thaumatin_liquid"] = {
    "whatIsIt": "Thaumatin flüssig: ein sehr starker Süßstoff.",
    "whyUseIt": "• Süßt kräftig (Thaumatin in Lösung)\n• Rundet Frucht- und Süßaromen ab\n• 0,5–3 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Süße Auslaugung aus dem Köder.",
    "watchOut": "• Zu viel schmeckt bitter\n• Produkte unterscheiden sich in der Stärke",
    "comparedWith[0].text": "Das Pulver ist stärker, aber schwerer zu dosieren."
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Orangen-Flavour: ein süßes Orangenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen spritzigen, frischen Zitrusduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Zitrusnoten stammen vor allem von Terpenen wie Limonen und Citral, die flüchtig und fettliebend sind und mit der Zeit oxidieren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Sahne und einem Süßstoff.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Zitrone ist spritziger; {{ingredient:orange_flavour}} ist süßer."
}

PLAIN["orange_flavour"] = {
    "whatIsIt": "Ein süßes Orangenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen spritzigen, frischen Zitrusduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Zitrusöle werden nach dem Öffnen alt",
    "comparedWith[0].text": "Zitrone ist spritziger."
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Zitronen-Flavour: ein spritziges Zitronenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen spritzigen, frischen Zitrusduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Zitrusnoten stammen vor allem von Terpenen wie Limonen und Citral, die flüchtig und fettliebend sind und mit der Zeit oxidieren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Mit {{ingredient:citric_acid}} noch spritziger.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Limette ist frischer und grüner; {{ingredient:lemon_flavour}} ist spritziger."
}

PLAIN["lemon_flavour"] = {
    "whatIsIt": "Ein spritziges Zitronenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen spritzigen, frischen Zitrusduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Zitrusöle werden nach dem Öffnen alt",
    "comparedWith[0].text": "Limette ist frischer."
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Limetten-Flavour: ein frisches Limettenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen spritzigen, frischen Zitrusduft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Zitrusnoten stammen vor allem von Terpenen wie Limonen und Citral, die flüchtig und fettliebend sind und mit der Zeit oxidieren.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Frisch und spritzig.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Zitrone ist spritziger; {{ingredient:lime_flavour}} ist grüner."
}

PLAIN["lime_flavour"] = {
    "whatIsIt": "Ein frisches Limettenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen spritzigen, frischen Zitrusduft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Zitrusöle werden nach dem Öffnen alt",
    "comparedWith[0].text": "Zitrone ist spritziger."
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Sahnearomen (Pulvermischung): pulverförmige Sahnearoma-Mischung auf einem Maltodextrin-Träger.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Der Träger löst sich in der Flüssigkeit des Teigs und gibt das Aroma frei, das dann mit dem löslichen Anteil auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, mit den Pulvern gemischt; das Aroma sitzt auf einem Maltodextrin-Träger.",
    "doughEffects.summary": "Mischt sich unter die Pulver und löst sich, wenn die Flüssigkeit dazukommt; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Das flüssige Konzentrat kommt in die Eier; {{ingredient:cream_flavours}} kommen in die Trockenmischung."
}

PLAIN["cream_flavours"] = {
    "whatIsIt": "Sahnearoma als Pulver.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Mit den Pulvern mischen; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kann süßlich-pappig schmecken",
    "comparedWith[0].text": "Die Flüssigkeit kommt in die Eier."
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex-Pulver: pulverförmiges Scopex-Aroma nach Butterscotch und Sahne auf einem Träger.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Der Träger löst sich in der Flüssigkeit des Teigs und gibt das Aroma frei, das dann mit dem löslichen Anteil auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, mit den Pulvern gemischt; das Aroma sitzt auf einem Maltodextrin-Träger.",
    "doughEffects.summary": "Mischt sich unter die Pulver und löst sich, wenn die Flüssigkeit dazukommt; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Die Flüssigkeit kommt in die Eier, {{ingredient:scopex_powder}} in die Trockenmischung."
}

PLAIN["scopex_powder"] = {
    "whatIsIt": "Scopex-Aroma als Pulver.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Mit den Pulvern mischen; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Rezepturen unterscheiden sich je nach Hersteller",
    "comparedWith[0].text": "Die Flüssigkeit kommt in die Eier."
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Krill-Flavour: ein Krillaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Fischmehl- und Krillmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Krillmehl bringt echtes Protein und Lockstoffe; {{ingredient:krill_flavour}} nur den Duft."
}

PLAIN["krill_flavour"] = {
    "whatIsIt": "Ein Krillaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger mariner Geruch",
    "comparedWith[0].text": "Krillmehl ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["squid_flavour"] = {
    "identity.shortDefinition": "Squid-Flavour: ein süß-herzhaftes Tintenfischaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Fischmehlmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Squid Stim ist ein pulverförmiger Geschmacksreizstoff; {{ingredient:squid_flavour}} gibt den Duft."
}

PLAIN["squid_flavour"] = {
    "whatIsIt": "Ein süß-herzhaftes Tintenfischaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger mariner Geruch",
    "comparedWith[0].text": "Squid Stim wirkt auf den Geschmack, dies auf den Geruch."
}

TECHNICAL["vanilla_powder"] = {
    "identity.shortDefinition": "Vanillepulver: pulverförmiges Vanillearoma, Vanillin auf einem Träger.",
    "primaryFunctions[0]": "Gibt dem Köder einen runden, anhaltenden süßen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Der Träger löst sich in der Flüssigkeit des Teigs und gibt das Aroma frei, das dann mit dem löslichen Anteil auslaugt.",
    "mechanisms[1].summary": "Süße und cremige Noten beruhen auf Vanillin, Lactonen, Diacetyl und Karamellstoffen, die weniger flüchtig sind als Fruchtester und das Kochen besser überstehen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, mit den Pulvern gemischt; das Aroma sitzt auf einem Maltodextrin-Träger.",
    "doughEffects.summary": "Mischt sich unter die Pulver und löst sich, wenn die Flüssigkeit dazukommt; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Das flüssige Konzentrat wird in die Eier gemischt; {{ingredient:vanilla_powder}} lässt die Flüssigkeit unverändert."
}

PLAIN["vanilla_powder"] = {
    "whatIsIt": "Vanillearoma als Pulver.",
    "whyUseIt": "• Gibt dem Köder einen runden, anhaltenden süßen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Mit den Pulvern mischen; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Überdosiert scharf",
    "comparedWith[0].text": "Die Flüssigkeit kommt in die Eier."
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Shrimp-Flavour: ein Shrimp-Aromakonzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Fischmehl- und Muschelmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Krabbe ist süßer; {{ingredient:shrimp_flavour}} ist salziger nach Meer."
}

PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Ein Shrimp-Aroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger mariner Geruch",
    "comparedWith[0].text": "Krabbe ist süßer."
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Krabben-Flavour: ein Krabbenaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Muschelmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Shrimp ist salziger nach Meer; {{ingredient:crab_flavour}} süßer."
}

PLAIN["crab_flavour"] = {
    "whatIsIt": "Ein Krabbenaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger mariner Geruch",
    "comparedWith[0].text": "Shrimp ist salziger nach Meer."
}

TECHNICAL["tuna_flavour"] = {
    "identity.shortDefinition": "Thunfisch-Flavour: ein Thunfischaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Fischmehlmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Lachs ist voller und öliger; {{ingredient:tuna_flavour}} ist fleischiger."
}

PLAIN["tuna_flavour"] = {
    "whatIsIt": "Ein Thunfischaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger Fischgeruch",
    "comparedWith[0].text": "Lachs ist öliger."
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Lachs-Flavour: ein Lachsaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu {{ingredient:salmon_oil}}.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Lachsöl bringt Fett und eine echte ölige Note; {{ingredient:salmon_flavour}} einen stärkeren Duft ohne Fett."
}

PLAIN["salmon_flavour"] = {
    "whatIsIt": "Ein Lachsaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger Fischgeruch",
    "comparedWith[0].text": "Lachsöl bringt Fett."
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Leber-Flavour: ein fleischiges, herzhaftes Leberaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu {{ingredient:liver_powder}}.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Leberpulver bringt echtes Protein und Lockstoffe; {{ingredient:liver_flavour}} nur den Duft."
}

PLAIN["liver_flavour"] = {
    "whatIsIt": "Ein fleischiges Leberaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger Fleischgeruch",
    "comparedWith[0].text": "Leberpulver ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Fleisch-Flavour: ein fleischiges Aromakonzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Fleisch- und Hefemischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Leber ist voller und blutiger; {{ingredient:meat_flavour}} ist eine allgemeine Fleischnote."
}

PLAIN["meat_flavour"] = {
    "whatIsIt": "Ein fleischiges Aroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger Fleischgeruch",
    "comparedWith[0].text": "Leber ist voller."
}

TECHNICAL["yeast_extract_flavour"] = {
    "identity.shortDefinition": "Hefeextrakt-Flavour: ein Aromakonzentrat nach Hefeextrakt mit tiefer, herzhafter Note.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu herzhaften und Fischmehlmischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Hefeextrakt-Pulver bringt echte lösliche Peptide und Nukleotide; {{ingredient:yeast_extract_flavour}} nur den Duft."
}

PLAIN["yeast_extract_flavour"] = {
    "whatIsIt": "Ein herzhaftes Hefearoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Kräftiger herzhafter Geruch",
    "comparedWith[0].text": "Das Pulver ist Nahrung; dies ist nur Aroma."
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Knoblauch-Flavour: ein Knoblaucharoma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder einen fleischigen oder marinen Duft.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Herzhafte und Meeresfrüchtenoten verbinden Schwefelverbindungen, Pyrazine und aminartige Noten; mehrere davon wirken schon in kleinsten Konzentrationen sehr stark.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Eine kräftige Note für Winter- und Flussköder.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Knoblauchpulver ist das echte Gewürz mit Körper; {{ingredient:garlic_flavour}} ist ein stärkerer, reinerer Duft."
}

PLAIN["garlic_flavour"] = {
    "whatIsIt": "Ein Knoblaucharoma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder einen fleischigen oder marinen Duft\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Der Geruch hält sich lange",
    "comparedWith[0].text": "Knoblauchpulver ist das echte Gewürz."
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Anis-Flavour: ein Anisaroma-Konzentrat mit kräftiger Lakritznote.",
    "primaryFunctions[0]": "Gibt dem Köder eine warme, anhaltende Gewürznote.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Gewürznoten stammen von Stoffen ätherischer Öle wie Anethol und Eugenol sowie von Extrakten vom Capsaicinoid- oder Piperin-Typ, die fettlöslich und beständig sind.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Ein Klassiker in süßen und würzigen Ködern.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Sternanispulver ist das ganze Gewürz; {{ingredient:aniseed_flavour}} ist eine konzentrierte Flüssigkeit."
}

PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Ein lakritzartiges Anisaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder eine warme, anhaltende Gewürznote\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Sehr kräftig: wenig nehmen",
    "comparedWith[0].text": "Sternanis ist das ganze Gewürz."
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Schwarzer-Pfeffer-Flavour: ein Aromakonzentrat nach schwarzem Pfeffer.",
    "primaryFunctions[0]": "Gibt dem Köder eine warme, anhaltende Gewürznote.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Gewürznoten stammen von Stoffen ätherischer Öle wie Anethol und Eugenol sowie von Extrakten vom Capsaicinoid- oder Piperin-Typ, die fettlöslich und beständig sind.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Gewürz- und Vogelfuttermischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Das Oleoresin bringt echte Pfefferschärfe; {{ingredient:black_pepper_flavour}} vor allem das Aroma."
}

PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Ein Aroma nach schwarzem Pfeffer, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder eine warme, anhaltende Gewürznote\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Würzige Noten halten sich lange",
    "comparedWith[0].text": "Das Oleoresin ist schärfer."
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Chili-Flavour: ein scharfes Chiliaroma-Konzentrat.",
    "primaryFunctions[0]": "Gibt dem Köder eine warme, anhaltende Gewürznote.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Gewürznoten stammen von Stoffen ätherischer Öle wie Anethol und Eugenol sowie von Extrakten vom Capsaicinoid- oder Piperin-Typ, die fettlöslich und beständig sind.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu Gewürz- und Vogelfuttermischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Capsicum-Oleoresin ist schärfer und röter; {{ingredient:chilli_flavour}} ist die Aromavariante."
}

PLAIN["chilli_flavour"] = {
    "whatIsIt": "Ein scharfes Chiliaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder eine warme, anhaltende Gewürznote\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Würzige Noten halten sich lange",
    "comparedWith[0].text": "Das Oleoresin ist schärfer."
}

TECHNICAL["spice_flavour"] = {
    "identity.shortDefinition": "Gewürz-Flavour: ein gemischtes Aromakonzentrat warmer Gewürze.",
    "primaryFunctions[0]": "Gibt dem Köder eine warme, anhaltende Gewürznote.",
    "primaryFunctions[1]": "Kennzeichnet einen Köder, sodass Fische lernen können, ihn wiederzuerkennen.",
    "mechanisms[0].summary": "Das Aroma sitzt in einem Träger, meist Propylenglykol oder Ethanol, der sich mit den Eiern mischt und mit dem löslichen Anteil aus dem Köder auslaugt.",
    "mechanisms[1].summary": "Gewürznoten stammen von Stoffen ätherischer Öle wie Anethol und Eugenol sowie von Extrakten vom Capsaicinoid- oder Piperin-Typ, die fettlöslich und beständig sind.",
    "practicalUses.summary": "2 bis 6 ml pro kg Trockenmischung (0,2 bis 0,6 Prozent), vor den Pulvern in die Eier gerührt. Passt zu roten Vogelfuttermischungen.",
    "doughEffects.summary": "Mischt sich in die Eier; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Ein Teil des flüchtigsten Aromas geht mit dem Dampf verloren; kurzes Kochen bewahrt mehr davon.",
    "finishedBaitEffects.summary": "Das Aroma laugt in den ersten Tagen gleichmäßig aus und lässt nach, wenn der Köder altert.",
    "limitations[0]": "Stärke und Zusammensetzung unterscheiden sich je nach Hersteller; niedrig beginnen und dem Etikett folgen.",
    "limitations[1]": "Überdosiert riecht es scharf und chemisch und kann Fische abschrecken.",
    "limitations[2]": "Ein Aroma bringt nur Geruch und Geschmack: keinen Nährwert.",
    "comparisons[0].summary": "Eine gemahlene Gewürzmischung bringt Körper und Farbe; {{ingredient:spice_flavour}} nur das Aroma."
}

PLAIN["spice_flavour"] = {
    "whatIsIt": "Ein warmes Gewürzaroma, als flüssiges Konzentrat.",
    "whyUseIt": "• Gibt dem Köder eine warme, anhaltende Gewürznote\n• Fische können lernen, ihn wiederzuerkennen\n• 2–6 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier rühren; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht; kurzes Kochen bewahrt mehr.",
    "finishedBait": "Riecht in den ersten Tagen am stärksten und lässt dann nach.",
    "watchOut": "• Hersteller unterscheiden sich: niedrig beginnen\n• Zu viel riecht scharf\n• Würzige Noten halten sich lange",
    "comparedWith[0].text": "Gemahlene Gewürze bringen Körper und Farbe."
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Sardinenöl: Öl aus Sardinen mit kräftigem, stechendem Meeresaroma.",
    "primaryFunctions[0]": "Bringt ein kräftiges, stechendes Meeresaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Ein sehr starker Geruch.",
    "comparisons[0].summary": "Heringsöl ist milder; {{ingredient:sardine_oil}} ist kräftiger."
}

PLAIN["sardine_oil"] = {
    "whatIsIt": "Öl aus Sardinen.",
    "whyUseIt": "• Bringt ein kräftiges, stechendes Meeresaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Sehr kräftiger Geruch",
    "comparedWith[0].text": "Heringsöl ist milder."
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Raffiniertes Krillöl: raffiniertes Krillöl mit milderem Geruch und tiefroter Farbe.",
    "primaryFunctions[0]": "Bringt ein mildes Krebstieraroma, rote Farbe und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Das Raffinieren nimmt einen Teil des Geruchs.",
    "comparisons[0].summary": "Rohes Krillöl riecht stärker; {{ingredient:refined_krill_oil}} ist milder."
}

PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Gereinigtes Krillöl.",
    "whyUseIt": "• Bringt ein mildes Krebstieraroma und rote Farbe\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Milderer Geruch",
    "comparedWith[0].text": "Rohes Krillöl ist kräftiger."
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Rapspresskuchen-Schrot; proteinreich mit leicht bitterer Note. Etwa 35 Prozent Protein, 3 Prozent Fett und 12 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine leicht bittere, erdige Grundnote und Pflanzenprotein (35 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit leicht bitterer, erdiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "limitations[2]": "Durch seine Glucosinolate leicht bitter: nur einen kleinen Anteil nehmen.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} ist milder und faseriger; Rapsschrot hat mehr Protein, aber eine bittere Note."
}

PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Gepresstes Rapsschrot; leicht bitter. Etwa 35 Prozent Protein.",
    "whyUseIt": "• Eine leicht bittere, erdige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit leicht bitterer, erdiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern\n• Leicht bitter: wenig nehmen",
    "comparedWith[0].text": "Sonnenblumenschrot ist milder."
}

TECHNICAL["sunflower_meal"] = {
    "identity.shortDefinition": "Extrahiertes Sonnenblumenschrot mit Schalen; ein faseriges, günstiges Pflanzenprotein. Etwa 32 Prozent Protein, 2 Prozent Fett und 22 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine milde, nussige Grundnote und Pflanzenprotein (32 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit milder, nussiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "limitations[2]": "Schalenreich: nur einen kleinen Anteil nehmen, sonst wird der Köder faserig.",
    "comparisons[0].summary": "{{ingredient:sunflower_kernel_meal}} sind gemahlene ganze Kerne voller Öl; Sonnenblumenschrot ist das entölte, schalenreiche Nebenprodukt."
}

PLAIN["sunflower_meal"] = {
    "whatIsIt": "Extrahiertes Sonnenblumenschrot mit Schalen; faserig und günstig. Etwa 32 Prozent Protein.",
    "whyUseIt": "• Eine milde, nussige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit milder, nussiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern\n• Viele Schalen: nur einen kleinen Anteil nehmen",
    "comparedWith[0].text": "Sonnenblumenkernmehl steckt voller Öl."
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Gemischte Insektenmehle: eine Mischung aus getrockneten Fliegenlarven-, Mehlwurm- und Grillenmehlen, etwa 52 Prozent Protein und 18 Prozent Fett.",
    "primaryFunctions[0]": "Bringt gemischtes Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 52 Prozent Protein und 18 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; leicht schmierig.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Herzhafte, mittelfeste Köder.",
    "limitations[0]": "Das Mischungsverhältnis schwankt.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Insektenmehl aus einer Quelle ist gleichmäßiger; {{ingredient:insect_meals}} schwanken mit der Mischung."
}

PLAIN["insect_meals"] = {
    "whatIsIt": "Eine Mischung aus mehreren Insektenmehlen.",
    "whyUseIt": "• Gemischtes Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Mischungen schwanken\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Ein einzelnes Insektenmehl ist gleichmäßiger."
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Natürliche Farbstoffe: Lebensmittelfarben aus Pflanzen wie Rote-Bete-Rot, Curcumin-Gelb und Spirulina-Blau.",
    "primaryFunctions[0]": "Färbt Köder mit natürlichen Lebensmittelfarben.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Wasser- oder fettlösliche Pflanzenpigmente färben die jeweils passende Phase des Teigs.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Manche Pflanzenfarben wie Rote-Bete-Rot verlieren durch Hitze einen Teil ihrer Farbe.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Manche natürlichen Farben wie Rote-Bete-Rot verblassen beim Kochen.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Fluoro-Farben sind viel leuchtender; {{ingredient:natural_dyes}} geben weichere, natürliche Töne."
}

PLAIN["natural_dyes"] = {
    "whatIsIt": "Lebensmittelfarben auf Pflanzenbasis.",
    "whyUseIt": "• Färbt Köder mit natürlichen Lebensmittelfarben.\n• Macht Köder unterscheidbar\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Manche Töne verblassen beim Kochen\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Fluoro-Farben sind weit leuchtender."
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Natürliche Farbmischung: eine Mischung natürlicher Lebensmittelfarben für eigene Farbtöne.",
    "primaryFunctions[0]": "Gibt einen fertigen eigenen Farbton.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Pflanzenpigmente färben den Teig; die Mischung bestimmt den Farbton.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Die Hitzestabilität hängt von den Pigmenten der Mischung ab.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Farbton und Hitzestabilität hängen von der Mischung ab.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Einzelne natürliche Farbstoffe lassen einen Ton selbst mischen; die {{ingredient:natural_dye_blend}} kommt fertig gemischt."
}

PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Eine Mischung natürlicher Lebensmittelfarben.",
    "whyUseIt": "• Gibt einen fertigen eigenen Farbton.\n• Macht Köder unterscheidbar\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Mischungen unterscheiden sich\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Mit einzelnen Farben mischt man den eigenen Ton."
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Knoblauchpulver: getrockneter Knoblauch, etwa 17 Prozent Protein; stechend und herzhaft.",
    "primaryFunctions[0]": "Bringt eine stechende, herzhafte Knoblauchnote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Die aus Alliin gebildeten Schwefelverbindungen sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit einer stechenden, herzhaften Knoblauchnote; die Wirkung hält an.",
    "limitations[0]": "Der Geruch hält sich an Händen und Ausrüstung.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Knoblauch-Flavour ist ein flüssiges Konzentrat; {{ingredient:garlic_powder}} bringt auch Körper."
}

PLAIN["garlic_powder"] = {
    "whatIsIt": "Getrockneter, gepulverter Knoblauch.",
    "whyUseIt": "• Bringt eine stechende, herzhafte Knoblauchnote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit stechender, herzhafter Knoblauchnote.",
    "watchOut": "• Der Geruch hält sich lange\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Knoblauch-Flavour ist eine Flüssigkeit."
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Lebertran: Öl aus Kabeljauleber, reich an den Vitaminen A und D, mit kräftiger Meeresnote.",
    "primaryFunctions[0]": "Bringt ein kräftiges Meeresaroma, die Vitamine A und D und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Reich an den Vitaminen A und D: bei normalen Dosen bleiben.",
    "comparisons[0].summary": "Raffinierter Lebertran ist desodoriert und milder; {{ingredient:cod_liver_oil}} behält den kräftigen Geruch."
}

PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Öl aus Kabeljauleber.",
    "whyUseIt": "• Bringt ein kräftiges Meeresaroma und die Vitamine A und D\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Viele Vitamine: bei der Dosis bleiben",
    "comparedWith[0].text": "Raffinierter Lebertran riecht milder."
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Raffinierter Lebertran: desodorierter Lebertran mit milderem Geruch als das Rohöl.",
    "primaryFunctions[0]": "Bringt ein mildes Meeresaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Das Desodorieren nimmt einen großen Teil des Geruchs.",
    "comparisons[0].summary": "Roher Lebertran riecht viel stärker; {{ingredient:refined_cod_oil}} ist milder."
}

PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Gereinigter Lebertran.",
    "whyUseIt": "• Bringt ein mildes Meeresaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Milderer Geruch",
    "comparedWith[0].text": "Roher Lebertran ist kräftiger."
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Lachsöl: aus Lachs gepresstes Öl; ein süßliches, volles Fischaroma.",
    "primaryFunctions[0]": "Bringt ein süßliches, volles Fischaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Zucht- und Wildherkunft unterscheiden sich im Geruch.",
    "comparisons[0].summary": "Allgemeines Fischöl ist schärfer; {{ingredient:salmon_oil}} ist süßer und runder."
}

PLAIN["salmon_oil"] = {
    "whatIsIt": "Öl aus Lachs.",
    "whyUseIt": "• Bringt ein süßliches, volles Fischaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Herkünfte unterscheiden sich",
    "comparedWith[0].text": "Fischöl ist schärfer."
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Leinsamen-Presskuchen; sein Schleim bindet Wasser und macht den Teig geschmeidig. Etwa 33 Prozent Protein, 9 Prozent Fett und 9 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine milde, nussige Grundnote und Pflanzenprotein (33 Prozent).",
    "primaryFunctions[1]": "Lockert die Struktur mit seinen Fasern.",
    "primaryFunctions[2]": "Bringt etwas Restöl der Samen mit.",
    "mechanisms[0].summary": "Das Pressen entfernt das meiste Öl und lässt Protein, Schalenfasern und etwas Öl in einem groben Kuchen zurück; die Fasern nehmen Wasser auf, ohne zu binden.",
    "mechanisms[1].summary": "Der Schleim der Samenschale quillt in Wasser und macht den Teig geschmeidig und etwas zusammenhängend.",
    "practicalUses.summary": "5 bis 20 Prozent der Trockenmischung in Saaten-, Nuss- und Vogelfutter-Basismischungen.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf und ergibt einen leicht groben Teig; es bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit milder, nussiger Auslaugung.",
    "limitations[0]": "Bindet schwach: braucht Ei oder Bindemittel.",
    "limitations[1]": "Das Restöl wird alt: kühl und trocken lagern.",
    "limitations[2]": "Roher Leinsamen enthält cyanogene Stoffe: Kochen und Hitzebehandlung verringern sie.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} hat mehr Faser und keinen Schleim; Leinsamenmehl macht den Teig glitschig und hält Wasser."
}

PLAIN["linseed_meal"] = {
    "whatIsIt": "Gepresster Leinsamenkuchen. Etwa 33 Prozent Protein.",
    "whyUseIt": "• Eine milde, nussige Grundnote und Pflanzenprotein\n• Lockert die Struktur\n• Etwas Samenöl",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig ist etwas grob und bindet schwach.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit milder, nussiger Auslaugung.",
    "watchOut": "• Braucht Ei oder Bindemittel\n• Kühl und trocken lagern\n• Roher Leinsamen muss gekocht werden",
    "comparedWith[0].text": "Hanfmehl hat keinen glitschigen Schleim."
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Schottisches Lachsöl: Öl aus schottischem Zuchtlachs; ein frisches, sauberes Lachsaroma.",
    "primaryFunctions[0]": "Bringt ein frisches, sauberes Lachsaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Eine Premiumquelle: Der Preis ist höher.",
    "comparisons[0].summary": "Dieselbe Art Öl; {{ingredient:scottish_salmon_oil}} nennt eine Premiumquelle mit saubererem Geruch."
}

PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Öl aus schottischem Lachs.",
    "whyUseIt": "• Bringt ein frisches, sauberes Lachsaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Kostet mehr",
    "comparedWith[0].text": "Einfaches Lachsöl ist dieselbe Art."
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Sardellenöl: rohes Sardellenöl; stechend und reich an Omega-3.",
    "primaryFunctions[0]": "Bringt ein stechendes Fischaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Rohöl verdirbt schneller.",
    "comparisons[0].summary": "Raffiniertes Fischöl ist milder; rohes {{ingredient:anchovy_oil}} ist stechender."
}

PLAIN["anchovy_oil"] = {
    "whatIsIt": "Rohes Öl aus Sardellen.",
    "whyUseIt": "• Bringt ein stechendes Fischaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Roh: verdirbt schneller",
    "comparedWith[0].text": "Fischöl ist milder."
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Heringsöl: Öl aus Hering; ein volles Meeresaroma mit mäßig viel Omega-3.",
    "primaryFunctions[0]": "Bringt ein volles Meeresaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Für ein Fischöl mäßig viel Omega-3.",
    "comparisons[0].summary": "Sardinenöl ist kräftiger und reicher an Omega-3; {{ingredient:herring_oil}} ist milder."
}

PLAIN["herring_oil"] = {
    "whatIsIt": "Öl aus Hering.",
    "whyUseIt": "• Bringt ein volles Meeresaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Milder als Sardine",
    "comparedWith[0].text": "Sardinenöl ist kräftiger."
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Heilbuttöl: Heilbuttleberöl, sehr reich an den Vitaminen A und D.",
    "primaryFunctions[0]": "Bringt ein Meeresaroma, die Vitamine A und D und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Sehr reich an den Vitaminen A und D: nicht überdosieren.",
    "comparisons[0].summary": "Lebertran ist das gängigere Leberöl; {{ingredient:halibut_oil}} ist noch vitaminreicher."
}

PLAIN["halibut_oil"] = {
    "whatIsIt": "Öl aus Heilbuttlebern.",
    "whyUseIt": "• Bringt ein Meeresaroma und die Vitamine A und D\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Sehr viele Vitamine: bei der Dosis bleiben",
    "comparedWith[0].text": "Lebertran hat weniger Vitamine."
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Marine Ölmischung: eine Mischung aus Fisch- und Krillölen für ein rundes marines Profil.",
    "primaryFunctions[0]": "Bringt ein rundes Meeresaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Das Mischungsverhältnis hängt vom Produkt ab.",
    "comparisons[0].summary": "Fischöl ist eine einzelne Quelle; {{ingredient:marine_blend_oil}} bringt Krill dazu."
}

PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Eine Mischung aus Fisch- und Krillölen.",
    "whyUseIt": "• Bringt ein rundes Meeresaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Mischungen unterscheiden sich",
    "comparedWith[0].text": "Fischöl ist eine einzelne Quelle."
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Schalentier-Ölmischung: Fischöl, gemischt mit Aromen aus Krebstier- und Muschelextrakten.",
    "primaryFunctions[0]": "Bringt ein Muschelaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Die Mischung hängt vom Produkt ab.",
    "comparisons[0].summary": "Krillöl ist ein einzelnes Krebstieröl; {{ingredient:shellfish_oil_blend}} ist Fischöl mit zugesetzten Muschelnoten."
}

PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Fischöl mit Muschelaromen.",
    "whyUseIt": "• Bringt ein Muschelaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Mischungen unterscheiden sich",
    "comparedWith[0].text": "Krillöl ist ein einzelnes Krebstieröl."
}

TECHNICAL["squid_oil"] = {
    "identity.shortDefinition": "Tintenfischöl: Öl aus Tintenfischleber; ein süß-herzhaftes Meeresaroma.",
    "primaryFunctions[0]": "Bringt ein süß-herzhaftes Meeresaroma und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen und laugt als feiner Ölfilm aus.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Meeresöle sind reich an langkettigen Omega-3-Fettsäuren, die in kaltem Wasser flüssig bleiben; sie treten als Tröpfchen und feiner Film aus dem Köder aus und tragen das Fischaroma des Öls.",
    "mechanisms[2].summary": "Die vielen Doppelbindungen der Omega-3-Fettsäuren reagieren leicht mit Sauerstoff, deshalb wird das Öl durch Luft, Licht und Wärme ranzig; Antioxidantien bremsen das, verhindern es aber nicht.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen; in kaltem Wasser weniger nehmen, wenn die Fische weniger fressen und ein fettreicher Köder langsamer auslaugt.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig und schwer zu rollen.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Die Köder geben Öl und Fischaroma ab; sie sind etwas weicher und leichter als ohne.",
    "limitations[0]": "Oxidiert: verschlossen, kühl und dunkel lagern und innerhalb des Datums verbrauchen.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen Zerfall und Auslaugung des Köders.",
    "limitations[2]": "Ein kräftiger Geruch.",
    "comparisons[0].summary": "Krillöl stammt von Krebstieren; {{ingredient:squid_oil}} ist süßer und tintenfischartig."
}

PLAIN["squid_oil"] = {
    "whatIsIt": "Öl aus Tintenfischleber.",
    "whyUseIt": "• Bringt ein süß-herzhaftes Meeresaroma\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Die Köder geben Öl und Fischgeruch ab.",
    "watchOut": "• Verschlossen, kühl und dunkel lagern\n• In kaltem Wasser weniger nehmen\n• Kräftiger Geruch",
    "comparedWith[0].text": "Krillöl ist anders."
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Olivenöl: ein fruchtiges Trägerfett, überwiegend Ölsäure.",
    "primaryFunctions[0]": "Bringt eine fruchtige Note und als reines Fett Energie.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen.",
    "mechanisms[0].summary": "Öl überzieht die Pulverpartikel und konkurriert mit dem Wasser um ihre Oberflächen; der Teig nimmt daher weniger Flüssigkeit auf, fühlt sich weicher und glatter an, und der gestockte Köder ist etwas weniger fest.",
    "mechanisms[1].summary": "Überwiegend einfach ungesättigt, wird es langsamer ranzig als Saatöle und bleibt in kühlem Wasser flüssig.",
    "practicalUses.summary": "5 bis 50 ml pro kg Trockenmischung (0,5 bis 5 Prozent), in die Eier geschlagen.",
    "doughEffects.summary": "Der Teig wird weicher und glatter und braucht etwas weniger Flüssigkeit; zu viel macht ihn schmierig.",
    "cookingEffects.summary": "Das Öl bleibt im Köder; ein wenig steigt an die Oberfläche des Kochwassers.",
    "finishedBaitEffects.summary": "Etwas weichere Köder, die einen leichten Ölfilm abgeben.",
    "limitations[0]": "Wird nahe dem Gefrierpunkt trüb und dick.",
    "limitations[1]": "Zählt als 100 Prozent Fett; hohe Dosen verlangsamen den Zerfall des Köders.",
    "comparisons[0].summary": "Sonnenblumenöl ist neutral; {{ingredient:olive_oil}} hat eine fruchtige Note und hält sich besser."
}

PLAIN["olive_oil"] = {
    "whatIsIt": "Olivenöl.",
    "whyUseIt": "• Bringt eine fruchtige Note\n• Trägt ölige Aromen\n• 5–50 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig weicher und glatter. Zu viel macht ihn schmierig.",
    "duringCooking": "Bleibt im Köder; ein wenig schwimmt auf.",
    "finishedBait": "Etwas weichere Köder mit leichter Öl-Auslaugung.",
    "watchOut": "• Wird in sehr kaltem Wasser dick\n• Wenig eigene Lockwirkung",
    "comparedWith[0].text": "Sonnenblumenöl ist neutral."
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Insektenproteinkonzentrat: entöltes Insektenprotein mit etwa 65 Prozent Protein und 8 Prozent Fett.",
    "primaryFunctions[0]": "Bringt konzentriertes Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 65 Prozent Protein und 8 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Nimmt Flüssigkeit gut auf; der Teig wird beim Ruhen fester.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Feste, herzhafte Köder.",
    "limitations[0]": "Teurer als einfaches Insektenmehl.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Insektenmehl enthält mehr Fett und Chitin; {{ingredient:insect_protein_concentrate}} mehr Protein."
}

PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Konzentriertes, entöltes Insektenprotein.",
    "whyUseIt": "• Konzentriertes Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Kostet mehr\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Insektenmehl hat mehr Fett."
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Mehlwurmmehl: getrocknete, gemahlene Larven des Gelben Mehlwurms mit etwa 52 Prozent Protein und 28 Prozent Fett.",
    "primaryFunctions[0]": "Bringt fettreiches Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Insektenmehl besteht aus Protein, Fett und etwas Chitin aus der Kutikula; es ist unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 52 Prozent Protein und 28 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Schmierig; es nimmt weniger Flüssigkeit auf als magere Mehle.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Gehaltvolle, weich strukturierte, herzhafte Köder.",
    "limitations[0]": "Viel Fett: auf das Gesamtöl des Köders achten.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Entöltes Insektenmehl ist magerer; {{ingredient:mealworm_meal}} bringt viel mehr Fett."
}

PLAIN["mealworm_meal"] = {
    "whatIsIt": "Gemahlene getrocknete Mehlwürmer.",
    "whyUseIt": "• Fettreiches Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Nimmt Flüssigkeit auf; sonst ändert sich wenig.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Es ist sehr fett\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Insektenmehl ist magerer."
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaxanthin (10 Prozent, Futtermittelqualität): das rote Carotinoid-Pigment von Lachs, Krill und Garnelen.",
    "primaryFunctions[0]": "Färbt Köder rot-rosa.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Ein fettlösliches Carotinoid, das sich in der Ölphase löst und sie rot färbt; es ist zugleich ein Antioxidans.",
    "practicalUses.summary": "0,01 bis 0,1 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Carotinoide sind bei kurzem Kochen recht hitzestabil.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Teuer; der Farbton verblasst durch Licht und Luft.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Canthaxanthin ist orangefarbener; {{ingredient:astaxanthin}} ist röter und zugleich ein Antioxidans."
}

PLAIN["astaxanthin"] = {
    "whatIsIt": "Ein rotes Pigment, die Farbe von Lachs und Krill.",
    "whyUseIt": "• Färbt Köder rot-rosa.\n• Macht Köder unterscheidbar\n• 0,01–0,1 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Verblasst durch Licht und Luft\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Canthaxanthin ist orangefarbener."
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Canthaxanthin (10 Prozent, Futtermittelqualität): ein orangerotes Carotinoid-Pigment.",
    "primaryFunctions[0]": "Färbt Köder orangerot.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Ein fettlösliches Carotinoid, das die Ölphase färbt.",
    "practicalUses.summary": "0,01 bis 0,1 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Carotinoide sind bei kurzem Kochen recht hitzestabil.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Verblasst durch Licht und Luft.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Astaxanthin ist röter; {{ingredient:canthaxanthin}} ist orangefarbener."
}

PLAIN["canthaxanthin"] = {
    "whatIsIt": "Ein orangerotes Pigment.",
    "whyUseIt": "• Färbt Köder orangerot.\n• Macht Köder unterscheidbar\n• 0,01–0,1 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Verblasst durch Licht und Luft\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Astaxanthin ist röter."
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Beta-Carotin-Farbe (10 Prozent, dispergierbar): ein oranges Carotinoid-Pigment.",
    "primaryFunctions[0]": "Färbt Köder orange bis gelb.",
    "primaryFunctions[1]": "Macht Köder leichter unterscheidbar und besser sichtbar.",
    "mechanisms[0].summary": "Eine dispergierbare Carotinoid-Zubereitung, die sich in der Wasserphase verteilt und sie orange färbt.",
    "practicalUses.summary": "0,02 bis 0,2 Prozent der Trockenmischung; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst mit den Flüssigkeiten mischen.",
    "cookingEffects.summary": "Carotinoide sind bei kurzem Kochen recht hitzestabil.",
    "finishedBaitEffects.summary": "Gefärbte Köder; in diesen Dosen ohne Nährwert und ohne Geschmack.",
    "limitations[0]": "Verblasst durch Licht und Luft.",
    "limitations[1]": "Nur Farbe: Es bringt keine Lockwirkung über den Geschmack.",
    "comparisons[0].summary": "Canthaxanthin gibt ein röteres Orange; {{ingredient:beta_carotene_colour}} ein gelberes."
}

PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Ein oranges Pigment.",
    "whyUseIt": "• Färbt Köder orange bis gelb.\n• Macht Köder unterscheidbar\n• 0,02–0,2 % der Trockenmischung verwenden",
    "inTheDough": "Färbt den Teig; für einen gleichmäßigen Farbton zuerst in die Eier mischen.",
    "duringCooking": "Behält beim Kochen den größten Teil seiner Farbe.",
    "finishedBait": "Gefärbte Köder.",
    "watchOut": "• Verblasst durch Licht und Luft\n• Nur Farbe, kein Geschmack",
    "comparedWith[0].text": "Canthaxanthin ist röter."
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Paprikaflocken: getrocknete Gemüsepaprikaflocken, etwa 14 Prozent Protein und 13 Prozent Fett; mild und rot.",
    "primaryFunctions[0]": "Bringt einen milden, süßen Paprikageschmack und rote Sprenkel.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit mildem, süßem Paprikageschmack und roten Sprenkeln; die Wirkung hält an.",
    "limitations[0]": "Flocken können eine dünne Haut schwächen.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Paprikapulver färbt den ganzen Köder; {{ingredient:paprika}} gibt sichtbare rote Sprenkel."
}

PLAIN["paprika"] = {
    "whatIsIt": "Getrocknete Gemüsepaprikaflocken.",
    "whyUseIt": "• Bringt einen milden, süßen Paprikageschmack und rote Sprenkel\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit mildem, süßem Paprikageschmack und roten Sprenkeln.",
    "watchOut": "• Große Flocken schwächen dünne Häute\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Pulver färbt den ganzen Köder."
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Paprikapulver: gemahlener Edelsüß-Paprika, etwa 14 Prozent Protein und 13 Prozent Fett; rote Farbe und warmer Geschmack.",
    "primaryFunctions[0]": "Bringt einen warmen Geschmack und eine rote Farbe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit warmem Geschmack und roter Farbe; die Wirkung hält an.",
    "limitations[0]": "Die Farbe verblasst im Licht.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Chilipulver ist scharf; {{ingredient:paprika_powder}} ist mild und süß."
}

PLAIN["paprika_powder"] = {
    "whatIsIt": "Gemahlener Edelsüß-Paprika.",
    "whyUseIt": "• Bringt einen warmen Geschmack und eine rote Farbe\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit warmem Geschmack und roter Farbe.",
    "watchOut": "• Die Farbe verblasst im Licht\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Chili ist scharf; Paprika ist mild."
}

TECHNICAL["spanish_pepper_rrr"] = {
    "identity.shortDefinition": "Spanischer Pfeffer RRR (Haiths): gemahlener spanischer roter Pfeffer in der tiefroten Farbqualität, etwa 14 Prozent Protein und 12 Prozent Fett.",
    "primaryFunctions[0]": "Bringt einen süßen Geschmack und eine tiefrote Farbe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit süßem Geschmack und tiefroter Farbe; die Wirkung hält an.",
    "limitations[0]": "Eine Markenqualität; Chargen schwanken.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Gewöhnliches Paprikapulver ist blasser; {{ingredient:spanish_pepper_rrr}} ist eine ausgewählte tiefrote Qualität."
}

PLAIN["spanish_pepper_rrr"] = {
    "whatIsIt": "Ein tiefroter gemahlener Pfeffer für Köder.",
    "whyUseIt": "• Bringt einen süßen Geschmack und eine tiefrote Farbe\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit süßem Geschmack und tiefroter Farbe.",
    "watchOut": "• Ein Markenprodukt\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Normaler Paprika ist blasser."
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Haiths GTP Spice: eine warme, pfeffrige gemahlene Gewürzmischung für Köder.",
    "primaryFunctions[0]": "Bringt einen warmen, pfeffrigen Geschmack.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit warmem, pfeffrigem Geschmack; die Wirkung hält an.",
    "limitations[0]": "Die Rezeptur gehört dem Hersteller.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Schwarzer-Pfeffer-Oleoresin ist ein einzelner konzentrierter Extrakt; {{ingredient:haiths_gtp_spice}} ist eine gemahlene Mischung."
}

PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Eine pfeffrige Gewürzmischung für Köder.",
    "whyUseIt": "• Bringt einen warmen, pfeffrigen Geschmack\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit warmem, pfeffrigem Geschmack.",
    "watchOut": "• Eine Markenmischung\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Oleoresin ist ein einzelnes konzentriertes Gewürz."
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Zimtpulver: gemahlene Zimtrinde; ein süßes, warmes Gewürz.",
    "primaryFunctions[0]": "Bringt eine süße, warme Gewürznote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Zimtaldehyd und die übrigen Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit süßer, warmer Gewürznote; die Wirkung hält an.",
    "limitations[0]": "Seine Faser nimmt etwas Flüssigkeit auf.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Muskat ist wärmer und fetter; {{ingredient:cinnamon_powder}} ist süßer."
}

PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Gemahlener Zimt.",
    "whyUseIt": "• Bringt eine süße, warme Gewürznote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit süßer, warmer Gewürznote.",
    "watchOut": "• Nimmt etwas Flüssigkeit auf\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Muskat ist wärmer."
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Nelkenpulver: gemahlene Gewürznelken, reich an Eugenol; ein kräftiges, warmes Gewürz.",
    "primaryFunctions[0]": "Bringt eine kräftige, warme Nelkennote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Eugenol und die übrigen Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit kräftiger, warmer Nelkennote; die Wirkung hält an.",
    "limitations[0]": "Eugenol wirkt lokal betäubend (Nelkenöl dient zum Betäuben von Fischen): bei kleinen Dosen bleiben.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Zimt ist süßer und milder; {{ingredient:clove_powder}} ist viel kräftiger und leicht betäubend."
}

PLAIN["clove_powder"] = {
    "whatIsIt": "Gemahlene Gewürznelken.",
    "whyUseIt": "• Bringt eine kräftige, warme Nelkennote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit kräftiger, warmer Nelkennote.",
    "watchOut": "• Sehr kräftig: wenig nehmen\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Zimt ist milder."
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Muskatpulver: gemahlene Muskatnuss; ein warmes, süßes Gewürz mit etwa 36 Prozent Fett.",
    "primaryFunctions[0]": "Bringt eine warme, süße Gewürznote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit warmer, süßer Gewürznote; die Wirkung hält an.",
    "limitations[0]": "Enthält Myristicin: bei Gewürzdosen bleiben.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Zimt ist süßer und magerer; {{ingredient:nutmeg_powder}} ist gehaltvoller und aromatischer."
}

PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Gemahlene Muskatnuss.",
    "whyUseIt": "• Bringt eine warme, süße Gewürznote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit warmer, süßer Gewürznote.",
    "watchOut": "• Bei kleinen Dosen bleiben\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Zimt ist süßer."
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Kardamompulver: gemahlener Kardamom; ein süßes, aromatisches Gewürz.",
    "primaryFunctions[0]": "Bringt eine süße, aromatische Gewürznote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Seine Aroma- und Schärfestoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit süßer, aromatischer Gewürznote; die Wirkung hält an.",
    "limitations[0]": "Sein Aroma verfliegt gemahlen schnell.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Sternanis schmeckt nach Lakritz; {{ingredient:cardamom_powder}} ist blumiger."
}

PLAIN["cardamom_powder"] = {
    "whatIsIt": "Gemahlener Kardamom.",
    "whyUseIt": "• Bringt eine süße, aromatische Gewürznote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit süßer, aromatischer Gewürznote.",
    "watchOut": "• Das Aroma verfliegt nach dem Öffnen\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Sternanis schmeckt nach Lakritz."
}

TECHNICAL["star_anise_powder"] = {
    "identity.shortDefinition": "Sternanispulver: gemahlener Sternanis; ein lakritzsüßes Gewürz, reich an Anethol.",
    "primaryFunctions[0]": "Bringt eine süße Lakritznote.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Anethol und die übrigen Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit süßer Lakritznote; die Wirkung hält an.",
    "limitations[0]": "Eine kräftige, anhaltende Note.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Anis-Flavour ist ein flüssiges Konzentrat; {{ingredient:star_anise_powder}} ist das ganze gemahlene Gewürz."
}

PLAIN["star_anise_powder"] = {
    "whatIsIt": "Gemahlener Sternanis.",
    "whyUseIt": "• Bringt eine süße Lakritznote\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit süßer Lakritznote.",
    "watchOut": "• Kräftig und anhaltend\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Anis-Flavour ist ein flüssiges Konzentrat."
}

TECHNICAL["turmeric_powder"] = {
    "identity.shortDefinition": "Kurkumapulver: gemahlene Kurkumawurzel; leuchtend gelb mit erdigem Geschmack.",
    "primaryFunctions[0]": "Bringt einen erdigen Geschmack und eine gelbe Farbe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Curcumin und die übrigen Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit erdigem Geschmack und gelber Farbe; die Wirkung hält an.",
    "limitations[0]": "Färbt Hände und Werkzeug gelb.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Kurkumagranulat ist gröber; {{ingredient:turmeric_powder}} färbt gleichmäßig."
}

PLAIN["turmeric_powder"] = {
    "whatIsIt": "Gemahlene Kurkuma.",
    "whyUseIt": "• Bringt einen erdigen Geschmack und eine gelbe Farbe\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit erdigem Geschmack und gelber Farbe.",
    "watchOut": "• Färbt gelb\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Granulat ist gröber."
}

TECHNICAL["turmeric"] = {
    "identity.shortDefinition": "Kurkumawurzel-Granulat: getrocknetes Kurkumawurzel-Granulat; erdig und gelb.",
    "primaryFunctions[0]": "Bringt einen erdigen Geschmack und gelbe Punkte.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Curcumin und die übrigen Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit erdigem Geschmack und gelben Punkten; die Wirkung hält an.",
    "limitations[0]": "Färbt Hände und Werkzeug gelb.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Das Pulver färbt den ganzen Köder; {{ingredient:turmeric}} gibt Punkte."
}

PLAIN["turmeric"] = {
    "whatIsIt": "Getrocknetes Kurkumagranulat.",
    "whyUseIt": "• Bringt einen erdigen Geschmack und gelbe Punkte\n• Kräftig schon in kleinen Mengen\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit erdigem Geschmack und gelben Punkten.",
    "watchOut": "• Färbt gelb\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Pulver färbt gleichmäßig."
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Kolanusspulver: gemahlene Kolanuss; bitter und reich an Koffein.",
    "primaryFunctions[0]": "Bringt eine bittere Note.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Koffein, Theobromin und die Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit bitterer Note; die Wirkung hält an.",
    "limitations[0]": "Behauptungen über eine anregende Wirkung auf Fische sind unbewiesen.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Zimt ist süß und aromatisch; {{ingredient:kola_nut_powder}} ist bitter."
}

PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Gemahlene Kolanuss.",
    "whyUseIt": "• Bringt eine bittere Note\n• Kräftig schon in kleinen Mengen\n• 0,2–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit bitterer Note.",
    "watchOut": "• Wirkung auf Fische unbewiesen\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Zimt ist süß."
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Reines Piperin (95 Prozent): der isolierte Scharfstoff des schwarzen Pfeffers.",
    "primaryFunctions[0]": "Bringt Pfefferschärfe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Piperin und etwaige Spuren von Pfefferaromastoffen sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "0,005 bis 0,05 Prozent der Trockenmischung.",
    "doughEffects.summary": "Mischt sich unter die Pulver; in diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit Pfefferschärfe; die Wirkung hält an.",
    "limitations[0]": "Extrem stark: winzige Mengen abwiegen.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Schwarzer-Pfeffer-Oleoresin trägt auch das Pfefferaroma; {{ingredient:pure_piperine}} ist nur Schärfe."
}

PLAIN["pure_piperine"] = {
    "whatIsIt": "Der gereinigte Scharfstoff des schwarzen Pfeffers.",
    "whyUseIt": "• Bringt Pfefferschärfe\n• Kräftig schon in kleinen Mengen\n• 0,005–0,05 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit Pfefferschärfe.",
    "watchOut": "• Winzige Mengen abwiegen\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Oleoresin riecht auch nach Pfeffer."
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Paprika-Oleoresin: ein konzentrierter Paprikaextrakt mit intensiv roter Farbe, etwa 90 Prozent ölartige Stoffe.",
    "primaryFunctions[0]": "Bringt eine tiefrote Farbe und einen milden Paprikageschmack.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Die roten Carotinoide und die Aromastoffe sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,05 bis 0,3 Prozent der Trockenmischung (0,5 bis 3 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Eier oder das Öl mischen; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit tiefroter Farbe und mildem Paprikageschmack; die Wirkung hält an.",
    "limitations[0]": "Zählt als Fett (etwa 90 Prozent).",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Paprikapulver bringt Masse; {{ingredient:paprika_oleoresin}} färbt schon in winzigen Dosen kräftig."
}

PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Konzentrierter Paprikaextrakt.",
    "whyUseIt": "• Bringt eine tiefrote Farbe und einen milden Paprikageschmack\n• Kräftig schon in kleinen Mengen\n• 0,5–3 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier oder das Öl mischen.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit tiefroter Farbe und mildem Paprikageschmack.",
    "watchOut": "• Färbt stark\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Pulver ist schwächer."
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Flüssiger Extrakt aus fermentierten Sojabohnen; eine tiefe, herzhafte Umami-Note.",
    "primaryFunctions[0]": "Bringt einen herzhaften, fermentierten Umami-Geschmack.",
    "primaryFunctions[1]": "Laugt schnell aus dem Köder aus.",
    "mechanisms[0].summary": "Schimmelpilze und Bakterien spalten Sojaprotein in freie Aminosäuren, vor allem Glutamat, das den Umami-Geschmack gibt.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit herzhafter, fermentierter Umami-Auslaugung.",
    "limitations[0]": "Oft salzig: zu viel macht Köder harsch.",
    "limitations[1]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:koji_fermented_grain_extract}} bringt fermentierten Reis für eine süßere Note dazu."
}

PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Ein flüssiger Extrakt aus fermentierten Sojabohnen; tiefes Umami.",
    "whyUseIt": "• Herzhafter, fermentierter Umami-Geschmack\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Köder mit herzhafter, fermentierter Umami-Auslaugung.",
    "watchOut": "• Oft salzig: wenig nehmen\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Der Koji-Extrakt ist süßer."
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Mit Koji fermentierter Extrakt aus Reis und Soja; herzhaft und umamireich.",
    "primaryFunctions[0]": "Bringt einen herzhaften, fermentierten Umami-Geschmack.",
    "primaryFunctions[1]": "Laugt schnell aus dem Köder aus.",
    "mechanisms[0].summary": "Die Enzyme des Koji-Schimmels spalten Stärke in Zucker und Protein in freie Aminosäuren; das gibt süße und Umami-Noten.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit herzhafter, fermentierter Umami-Auslaugung.",
    "limitations[0]": "Oft salzig: zu viel macht Köder harsch.",
    "limitations[1]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:fermented_soy_extract}} ist nur Soja und herzhafter."
}

PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Ein mit Koji fermentierter Extrakt aus Reis und Soja; herzhaft.",
    "whyUseIt": "• Herzhafter, fermentierter Umami-Geschmack\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Köder mit herzhafter, fermentierter Umami-Auslaugung.",
    "watchOut": "• Oft salzig: wenig nehmen\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Der Sojaextrakt ist herzhafter."
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Flüssigkeit aus fermentiertem Getreide; sauer, hefig und löslich.",
    "primaryFunctions[0]": "Bringt einen sauren, hefigen, fermentierten Geschmack.",
    "primaryFunctions[1]": "Laugt schnell aus dem Köder aus.",
    "mechanisms[0].summary": "Hefen und Milchsäurebakterien vergären den Getreidezucker zu Säuren, Alkoholen und Aromastoffen und setzen einige Aminosäuren frei.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit saurer, hefiger, fermentierter Auslaugung.",
    "limitations[0]": "Oft salzig: zu viel macht Köder harsch.",
    "limitations[1]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "{{ingredient:csl}} ist ein proteinreicheres Maisquellwasser; die Getreideflüssigkeit ist leichter und hefiger."
}

PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Flüssigkeit aus fermentiertem Getreide; sauer und hefig.",
    "whyUseIt": "• Saurer, hefiger, fermentierter Geschmack\n• Laugt schnell aus",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Köder mit saurer, hefiger, fermentierter Auslaugung.",
    "watchOut": "• Oft salzig: wenig nehmen\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "CSL ist proteinreicher."
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Hydrolysiertes Leberpulver: mit Enzymen in lösliche Peptide aufgespaltene Leber; etwa 68 Prozent Protein und 8 Prozent Fett.",
    "primaryFunctions[0]": "Bringt ein schnell auslaugendes, herzhaftes Lebersignal.",
    "primaryFunctions[1]": "Wirkt gut in kaltem Wasser.",
    "mechanisms[0].summary": "Die enzymatische Hydrolyse macht aus den Leberproteinen lösliche Peptide und freie Aminosäuren, die schnell auslaugen.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Bringt wenig Festigkeit; ein Teil geht ins Kochwasser.",
    "finishedBaitEffects.summary": "Kräftige, würzige Auslaugung, am schnellsten nach dem Auswerfen.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren.",
    "limitations[1]": "Bindet nicht; es kann den Köder weicher machen.",
    "comparisons[0].summary": "Einfaches Leberpulver gibt langsam ab; {{ingredient:hydrolysed_liver_powder}} laugt schnell aus."
}

PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "In lösliche Bestandteile aufgespaltene Leber.",
    "whyUseIt": "• Schnell auslaugender Lebergeschmack\n• Gut in kaltem Wasser\n• 2–10 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich und macht den Teig klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Kräftige, würzige Auslaugung.",
    "watchOut": "• Verschlossen lagern\n• Kann den Köder weicher machen",
    "comparedWith[0].text": "Einfaches Leberpulver laugt langsam aus."
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolysat der Schwarzen Soldatenfliege: hydrolysiertes Larvenprotein-Pulver mit etwa 60 Prozent Protein und 6 Prozent Fett; löslich und herzhaft.",
    "primaryFunctions[0]": "Bringt lösliches Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Die Hydrolyse zerlegt das Insektenprotein in lösliche Peptide und freie Aminosäuren, die sich lösen und schnell auslaugen.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 60 Prozent Protein und 6 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Stockt nicht; ein Teil geht ins Wasser.",
    "finishedBaitEffects.summary": "Schnell auslaugende herzhafte Köder.",
    "limitations[0]": "Bringt keine Bindung.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Das Mehl gibt langsam ab; {{ingredient:black_soldier_fly_hydrolysate}} laugt schnell aus."
}

PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Lösliches Protein aus Larven der Schwarzen Soldatenfliege.",
    "whyUseIt": "• Lösliches Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich und macht den Teig klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Es bindet nicht\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Das Mehl laugt langsam aus."
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Insektenproteinhydrolysat: enzymatisch hydrolysiertes Insektenproteinpulver mit etwa 65 Prozent Protein und 5 Prozent Fett.",
    "primaryFunctions[0]": "Bringt lösliches Insektenprotein mit einer würzigen, erdigen Note.",
    "primaryFunctions[1]": "Bietet ein natürliches Futtersignal wirbelloser Tiere.",
    "mechanisms[0].summary": "Die Hydrolyse zerlegt das Insektenprotein in lösliche Peptide und freie Aminosäuren, die sich lösen und schnell auslaugen.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung; etwa 65 Prozent Protein und 5 Prozent Fett im Lieferzustand.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Stockt nicht; ein Teil geht ins Wasser.",
    "finishedBaitEffects.summary": "Schnell auslaugende herzhafte Köder.",
    "limitations[0]": "Bringt keine Bindung.",
    "limitations[1]": "Kühl und verschlossen lagern: Fett und erdiger Geruch verändern sich mit der Zeit.",
    "comparisons[0].summary": "Das Konzentrat bleibt im Köder; {{ingredient:insect_protein_hydrolysate}} laugt aus."
}

PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Lösliches Insektenprotein.",
    "whyUseIt": "• Lösliches Insektenprotein\n• Ein natürliches Futtersignal\n• 3–15 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich und macht den Teig klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Herzhafte Köder mit erdiger Note.",
    "watchOut": "• Es bindet nicht\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Das Konzentrat bleibt im Köder."
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Schwarzer-Pfeffer-Oleoresin: ein konzentrierter, piperinreicher Extrakt aus schwarzem Pfeffer, etwa 60 Prozent ölartige Stoffe.",
    "primaryFunctions[0]": "Bringt Pfefferschärfe und -aroma.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Piperin und die Pfefferöle sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,02 bis 0,2 Prozent der Trockenmischung (0,2 bis 2 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Eier oder das Öl mischen; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit Pfefferschärfe und -aroma; die Wirkung hält an.",
    "limitations[0]": "Zählt als Fett (etwa 60 Prozent).",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Schwarzer-Pfeffer-Flavour ist ein leichteres Aromakonzentrat; {{ingredient:black_pepper_oleoresin}} ist der echte Extrakt mit kräftiger Schärfe."
}

PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Konzentrierter Extrakt aus schwarzem Pfeffer.",
    "whyUseIt": "• Bringt Pfefferschärfe und -aroma\n• Kräftig schon in kleinen Mengen\n• 0,2–2 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier oder das Öl mischen.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit Pfefferschärfe und -aroma.",
    "watchOut": "• Sehr kräftig\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Das Pfeffer-Aromakonzentrat ist milder."
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Capsicum-Oleoresin: ein konzentrierter Extrakt aus scharfem Paprika, stechend und rot, etwa 90 Prozent ölartige Stoffe.",
    "primaryFunctions[0]": "Bringt kräftige Schärfe und rote Farbe.",
    "primaryFunctions[1]": "Gibt dem Köder schon in kleinen Mengen einen deutlichen, kräftigen Charakter.",
    "mechanisms[0].summary": "Capsaicin und die roten Pigmente sind überwiegend fettlöslich; sie verteilen sich im Fett des Köders und gehen langsam ins Wasser über.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,02 bis 0,2 Prozent der Trockenmischung (0,2 bis 2 ml pro kg) gezählt.",
    "doughEffects.summary": "In die Eier oder das Öl mischen; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Ein Teil des flüchtigen Aromas geht mit dem Dampf verloren; die Schärfe bleibt.",
    "finishedBaitEffects.summary": "Köder mit kräftiger Schärfe und roter Farbe; die Wirkung hält an.",
    "limitations[0]": "Reizt Haut und Augen: Handschuhe tragen.",
    "limitations[1]": "Kräftig: Überdosiert kann es Fische abschrecken.",
    "comparisons[0].summary": "Chilipulver ist milder und bringt Masse; {{ingredient:capsicum_oleoresin}} ist sehr konzentriert."
}

PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Konzentrierter Extrakt aus scharfem Paprika.",
    "whyUseIt": "• Bringt kräftige Schärfe und rote Farbe\n• Kräftig schon in kleinen Mengen\n• 0,2–2 ml pro kg Trockenmischung verwenden",
    "inTheDough": "In die Eier oder das Öl mischen.",
    "duringCooking": "Beim Kochen geht etwas Aroma verloren.",
    "finishedBait": "Köder mit kräftiger Schärfe und roter Farbe.",
    "watchOut": "• Handschuhe tragen\n• Zu viel kann Fische abschrecken",
    "comparedWith[0].text": "Chilipulver ist milder."
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Flüssiger Kelpextrakt: Mineralien, Betaine und eine marine Note.",
    "primaryFunctions[0]": "Bringt Mineralien, Betaine und eine leichte marine Note.",
    "primaryFunctions[1]": "Ergänzt marine und herzhafte Köder.",
    "mechanisms[0].summary": "Kelpextrakt enthält Meeresmineralien und Jod, lösliche Zucker wie Mannit und Betaine, die sich lösen und auslaugen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit leichter mariner, mineralischer Auslaugung.",
    "limitations[0]": "Salzig und mineralisch: zu viel macht Köder harsch.",
    "limitations[1]": "Seine Lockwirkung ist mild; als unterstützende Note einsetzen.",
    "comparisons[0].summary": "{{ingredient:kelp_extract_liquid}} ist konzentrierter."
}

PLAIN["liquid_kelp"] = {
    "whatIsIt": "Flüssiger Extrakt aus Seetang (Kelp).",
    "whyUseIt": "• Mineralien, Betaine und eine leichte Meeresnote\n• Passt zu marinen und herzhaften Ködern",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Eine leichte marine, mineralische Auslaugung.",
    "watchOut": "• Salzig: wenig nehmen\n• Mild: eine unterstützende Note",
    "comparedWith[0].text": "Der Kelpextrakt ist stärker."
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Konzentrierter flüssiger Kelpextrakt.",
    "primaryFunctions[0]": "Bringt Mineralien, Betaine und eine leichte marine Note.",
    "primaryFunctions[1]": "Ergänzt marine und herzhafte Köder.",
    "mechanisms[0].summary": "Kelpextrakt enthält Meeresmineralien und Jod, lösliche Zucker wie Mannit und Betaine, die sich lösen und auslaugen.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser.",
    "finishedBaitEffects.summary": "Köder mit leichter mariner, mineralischer Auslaugung.",
    "limitations[0]": "Salzig und mineralisch: zu viel macht Köder harsch.",
    "limitations[1]": "Seine Lockwirkung ist mild; als unterstützende Note einsetzen.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} ist die dünnere, gebrauchsfertige Form."
}

PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Konzentrierter flüssiger Kelpextrakt.",
    "whyUseIt": "• Mineralien, Betaine und eine leichte Meeresnote\n• Passt zu marinen und herzhaften Ködern",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird beim Kochen ausgewaschen.",
    "finishedBait": "Eine leichte marine, mineralische Auslaugung.",
    "watchOut": "• Salzig: wenig nehmen\n• Mild: eine unterstützende Note",
    "comparedWith[0].text": "Flüssiger Kelp ist dünner."
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Flüssiger, gewürzter roter Lockstoff in der Art des roten Vogelfutters; die Rezeptur gehört dem Hersteller.",
    "primaryFunctions[0]": "Färbt Köder rot und gibt eine würzige rote Wolke ab.",
    "primaryFunctions[1]": "Bringt in Soaks und Pasten einen warmen, würzigen Geschmack.",
    "mechanisms[0].summary": "In Flüssigkeit verteilte Paprikafarbe und Gewürzstoffe gehen als rote Wolke aus dem Köder ins Wasser über.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Farbe und Würze überstehen das Kochen; ein Teil geht ins Wasser.",
    "finishedBaitEffects.summary": "Rote Köder mit würziger Auslaugung.",
    "limitations[0]": "Der Hersteller bestimmt die Rezeptur.",
    "limitations[1]": "Färbt Hände und Ausrüstung.",
    "comparisons[0].summary": "{{ingredient:robin_red}} ist das trockene Vogelfutter; die Flüssigkeit gibt seine Farbe und Würze ohne den Zwieback."
}

PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Ein flüssiger, gewürzter roter Lockstoff.",
    "whyUseIt": "• Rote Farbe und eine würzige Wolke\n• Warmer, würziger Geschmack",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Farbe und Würze überstehen das Kochen.",
    "finishedBait": "Rote Köder mit würziger Auslaugung.",
    "watchOut": "• Der Hersteller bestimmt die Rezeptur\n• Färbt die Hände",
    "comparedWith[0].text": "Robin Red ist die trockene Form mit Zwieback."
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Fein gemahlenes Steinsalz: fast reines Natriumchlorid, das sich schnell löst.",
    "primaryFunctions[0]": "Würzt den Köder gleichmäßig.",
    "primaryFunctions[1]": "Senkt die Wasseraktivität leicht.",
    "mechanisms[0].summary": "Gelöstes Natriumchlorid senkt die Wasseraktivität und verstärkt den salzigen Geschmack; bei 0,5 bis 2 Prozent der Trockenmischung ist seine Wirkung auf Mikroben gering im Vergleich zu Feuchthaltemitteln und Konservierungsstoffen.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, direkt unter die Pulver gemischt.",
    "doughEffects.summary": "Verteilt sich gleichmäßig und löst sich sofort; in diesen Dosen kaum Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bleibt im Köder; ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Ein gleichmäßiger, salziger Geschmack, der schnell auslaugt.",
    "limitations[0]": "Unter 2 Prozent der Mischung bleiben.",
    "limitations[1]": "Feines Salz verklumpt bei feuchter Lagerung.",
    "comparisons[0].summary": "Meersalz bringt ein paar Mineralien mehr; {{ingredient:rock_salt_powder}} ist die einfache, schnell lösliche Form."
}

PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Fein gemahlenes Steinsalz.",
    "whyUseIt": "• Würzt den Köder gleichmäßig\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Mischt sich gleichmäßig ein und löst sich sofort.",
    "duringCooking": "Bleibt größtenteils im Köder.",
    "finishedBait": "Ein gleichmäßiger, salziger Geschmack.",
    "watchOut": "• Unter 2 % bleiben\n• Trocken lagern, sonst verklumpt es",
    "comparedWith[0].text": "Meersalz hat ein paar Mineralien mehr; dies ist einfaches Salz."
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Pop-up-Basismix natur: eine vollständige Hakenköderbasis aus Kaseinen, Eiklar und feinen Mehlen, ohne Ei.",
    "primaryFunctions[0]": "Bietet eine vollständige Basis für Pop-up-Hakenköder.",
    "primaryFunctions[1]": "Stockt mit dem Ei bei kurzem Kochen fest.",
    "mechanisms[0].summary": "Eiklar und die zugegebenen Eier stocken bei Hitze um die feinen Kaseine und Mehle und schließen Luft in einer leichten, festen Krume ein.",
    "mechanisms[1].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "practicalUses.summary": "30 bis 100 Prozent der Trockenmischung: der ganze Pop-up, etwa ein Drittel eines Wafters, gestreckt mit Grundködermix; nur Eier und Aroma zugeben.",
    "doughEffects.summary": "Rollt mit Eiern zu einer glatten, leichten Masse; einige Minuten ruhen lassen, bevor die Flüssigkeit beurteilt wird.",
    "cookingEffects.summary": "Kurzes Kochen oder Dämpfen lässt die Haut stocken und hält das Innere leicht.",
    "finishedBaitEffects.summary": "Leichte, feste Hakenköder, die auftreiben; der Auftrieb hängt vom Kochen ab.",
    "limitations[0]": "Langes Kochen verringert den Auftrieb.",
    "limitations[1]": "Etwa 40 Prozent Protein und 5 Prozent Fett im Lieferzustand; die Zusammensetzung ist die des Herstellers.",
    "comparisons[0].summary": "Die Variante mit Ei enthält bereits 20 Prozent Eipulver und braucht nur Wasser; {{ingredient:popup_plain_base_mix}} braucht frische Eier."
}

PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Ein fertiger Pop-up-Basismix; die Eier gibt man selbst dazu.",
    "whyUseIt": "• Eine fertige Basis für Pop-up-Hakenköder\n• Stockt bei kurzem Kochen fest\n• 30–100 % der Trockenmischung verwenden",
    "inTheDough": "Flüssigkeit langsam zugeben; die Masse wird beim Ruhen fester.",
    "duringCooking": "Kurz kochen, damit der Auftrieb bleibt.",
    "finishedBait": "Leichte, feste Hakenköder, die auftreiben.",
    "watchOut": "• Langes Kochen verringert den Auftrieb\n• Die Rezeptur des Herstellers: das Etikett prüfen",
    "comparedWith[0].text": "Die Variante mit Ei braucht nur Wasser."
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Lösliche Peptide und freie Aminosäuren in flüssiger Form; etwa 15 Prozent Protein im Lieferzustand.",
    "primaryFunctions[0]": "Laugt Peptide und freie Aminosäuren schnell aus.",
    "primaryFunctions[1]": "Verstärkt Soaks, Glugs und Pasten.",
    "mechanisms[0].summary": "Gelöste Peptide und freie Aminosäuren diffundieren aus dem Köder und wirken als Geschmacksreize.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Köder mit schneller Auslaugung, die über Stunden nachlässt.",
    "limitations[0]": "Herkunft und Zusammensetzung sind nicht angegeben; nach Etikett dosieren.",
    "limitations[1]": "Zu viel macht den Teig weich.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} ist nachweislich aus Fisch; die Herkunft dieser Flüssigkeit ist nicht angegeben."
}

PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Flüssige Peptide und freie Aminosäuren.",
    "whyUseIt": "• Schnelle Auslaugung von Peptiden und Aminosäuren\n• Für Soaks, Glugs und Pasten",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle Auslaugung, die über Stunden nachlässt.",
    "watchOut": "• Herkunft nicht angegeben: nach Etikett dosieren\n• Zu viel macht den Teig weich",
    "comparedWith[0].text": "Fischproteinhydrolysat hat eine angegebene Fischherkunft."
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Liquid Superstim: eine flüssige Markenmischung aus Geschmacksreizstoffen und Süßstoffen für Soaks und Pasten.",
    "primaryFunctions[0]": "Laugt Geschmacksreize und Süße schnell aus.",
    "primaryFunctions[1]": "Verstärkt Soaks und Pasten für Hakenköder.",
    "mechanisms[0].summary": "Gelöste Geschmacksreizstoffe und Süßstoffe diffundieren sofort aus dem Köder; die genauen Stoffe bestimmt der Hersteller.",
    "practicalUses.summary": "5 bis 60 ml pro kg Trockenmischung als Teil der nassen Zutaten.",
    "doughEffects.summary": "Zählt als Flüssigkeit: Eier oder andere Flüssigkeiten entsprechend verringern, sonst wird der Teig klebrig und weich.",
    "cookingEffects.summary": "Viel davon geht beim Kochen ins Wasser; einen Teil nach dem Kochen zugeben.",
    "finishedBaitEffects.summary": "Köder mit schneller, süßer Auslaugung.",
    "limitations[0]": "Die Rezeptur gehört dem Hersteller und ist nicht angegeben.",
    "limitations[1]": "Überdosiert schmeckt es harsch.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} baut auf Aminosäuren auf, Superstim auf Reizstoffen und Süßstoffen."
}

PLAIN["liquid_superstim"] = {
    "whatIsIt": "Eine flüssige Markenmischung aus Geschmacksreizstoffen und Süßstoffen.",
    "whyUseIt": "• Schnelle süße, anregende Auslaugung\n• Für Soaks und Pasten",
    "inTheDough": "Zählt als Flüssigkeit: weniger Ei oder andere Flüssigkeit nehmen, sonst wird der Teig klebrig.",
    "duringCooking": "Viel davon wird ausgewaschen; einen Teil nach dem Kochen zugeben.",
    "finishedBait": "Eine schnelle, süße Auslaugung.",
    "watchOut": "• Rezeptur nicht angegeben: nach Etikett dosieren\n• Zu viel schmeckt harsch",
    "comparedWith[0].text": "Minamino baut auf Aminosäuren auf."
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Calciumpropionat (E282): das Calciumsalz der Propionsäure, der übliche Schimmelhemmer in Backwaren.",
    "primaryFunctions[0]": "Hemmt Schimmel in haltbaren Ködern.",
    "primaryFunctions[1]": "Bringt in seiner Wirkdosis kaum Geschmack.",
    "mechanisms[0].summary": "Undissoziierte Propionsäure (pKa etwa 4,9) hemmt Schimmel; sie wirkt am besten unter etwa pH 5,5 und kaum gegen Hefen.",
    "practicalUses.summary": "0,1 bis 0,3 Prozent der Trockenmischung, mit den Pulvern gemischt; in haltbaren Ködern mit einem Feuchthaltemittel und leicht gesenktem pH-Wert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzestabil; übersteht das Kochen.",
    "finishedBaitEffects.summary": "Verzögert sichtbaren Schimmel auf gelagerten Ködern.",
    "limitations[0]": "Schwach gegen Hefen, daher kann es in süßen, feuchten Ködern trotzdem gären.",
    "limitations[1]": "Verliert in einem neutralen Köder seine Wirkung.",
    "comparisons[0].summary": "Kaliumsorbat hemmt auch Hefen und wirkt bei etwas höherem pH-Wert; {{ingredient:calcium_propionate}} ist vor allem ein Schimmelhemmer."
}

PLAIN["calcium_propionate"] = {
    "whatIsIt": "Der Schimmelhemmer aus dem Brot.",
    "whyUseIt": "• Verzögert Schimmel auf gelagerten Ködern\n• Kaum Geschmack\n• 0,1–0,3 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Gelagerte Köder bleiben länger schimmelfrei.",
    "watchOut": "• Wirkt kaum gegen Hefe\n• Wirkt am besten in leicht sauren Ködern",
    "comparedWith[0].text": "Kaliumsorbat hemmt auch Hefe; Propionat vor allem Schimmel."
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Gemischte Tocopherole (natürliches Vitamin E, E306): ein öliges Antioxidans-Konzentrat mit etwa 70 Prozent Tocopherolen in Pflanzenöl.",
    "primaryFunctions[0]": "Verlangsamt das Ranzigwerden von Fischölen und öligen Mehlen im Köder.",
    "primaryFunctions[1]": "Verlängert die Haltbarkeit fettreicher Köder und Öle.",
    "mechanisms[0].summary": "Tocopherole geben ein Wasserstoffatom an Fettradikale ab und stoppen die Oxidationskettenreaktion, die ungesättigte Öle ranzig macht.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,02 bis 0,2 Prozent der Trockenmischung (0,2 bis 2 ml pro kg) gezählt, am besten ins Öl gerührt, bevor es auf die anderen Zutaten trifft.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur recht hitzestabil.",
    "finishedBaitEffects.summary": "Ölige Köder behalten bei der Lagerung länger ihren frischen Geruch.",
    "limitations[0]": "Verlangsamt das Ranzigwerden, kann es aber nicht rückgängig machen; mit frischem Öl beginnen.",
    "limitations[1]": "Hohe Dosen können in manchen Ölen prooxidativ wirken.",
    "comparisons[0].summary": "Rosmarinextrakt wirkt über einen verwandten Radikalfänger-Mechanismus, und beide werden oft kombiniert; {{ingredient:mixed_tocopherols}} bringen keine Kräuternote."
}

PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Natürliches Vitamin E in Öl; schützt Fette vor dem Ranzigwerden.",
    "whyUseIt": "• Hält Fischöle länger frisch\n• Verlängert die Haltbarkeit öliger Köder\n• 0,2–2 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Ölige Köder riechen länger frisch.",
    "watchOut": "• Kann bereits ranziges Öl nicht retten\n• Mehr ist nicht immer besser",
    "comparedWith[0].text": "Rosmarinextrakt erfüllt eine ähnliche Aufgabe, und beide ergänzen sich gut."
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Phosphor-Calcium-Mischung: eine Calciumphosphat-Mischung für das Mineralstoffgleichgewicht.",
    "primaryFunctions[0]": "Gleicht Calcium und Phosphor aus.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Calciumphosphate liefern beide Mineralien in schwer löslicher Form.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Dicalciumphosphat ist das einzelne, bestimmte Salz; {{ingredient:phosphorus_calcium_blend}} ist eine Mischung, deren Verhältnis vom Produkt abhängt."
}

PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Eine Mineralstoffmischung aus Calcium und Phosphor.",
    "whyUseIt": "• Gleicht Calcium und Phosphor aus.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Produkte unterscheiden sich\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Dicalciumphosphat ist das einzelne, bestimmte Salz."
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Leberhydrolysat-Pulver: ein sprühgetrocknetes, sehr gut lösliches Leberhydrolysat mit etwa 70 Prozent Protein und 6 Prozent Fett.",
    "primaryFunctions[0]": "Bringt eine intensive, schnelle, herzhafte Auslaugung.",
    "primaryFunctions[1]": "Verstärkt Köder für kaltes Wasser.",
    "mechanisms[0].summary": "Die hydrolysierten Leberproteine lösen sich fast vollständig und laugen schnell aus.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich und macht den Teig klebrig.",
    "cookingEffects.summary": "Geht beim Kochen teilweise ins Wasser.",
    "finishedBaitEffects.summary": "Intensive, herzhafte Auslaugung.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren.",
    "limitations[1]": "Bringt keine Bindung.",
    "comparisons[0].summary": "Ein sehr ähnliches Produkt; {{ingredient:liver_hydrolysate_powder}} wird mit etwas mehr Protein und weniger Fett geführt."
}

PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Sprühgetrocknetes, lösliches Leberhydrolysat.",
    "whyUseIt": "• Intensive, herzhafte Auslaugung\n• Gut in kaltem Wasser\n• 2–10 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig klebrig.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Intensive, herzhafte Auslaugung.",
    "watchOut": "• Verschlossen lagern\n• Es bindet nicht",
    "comparedWith[0].text": "Hydrolysiertes Leberpulver ist sehr ähnlich."
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Maisquellwasser-Pulver: getrocknetes Maisquellwasser, das fermentierte Einweichwasser der Maismüllerei; säuerlich und reich an löslichem Stickstoff, etwa 45 Prozent Protein.",
    "primaryFunctions[0]": "Bringt eine säuerliche, fermentierte, lösliche Auslaugung.",
    "primaryFunctions[1]": "Wirkt gut in kaltem Wasser.",
    "mechanisms[0].summary": "Die Milchsäuregärung beim Einweichen setzt Peptide, Aminosäuren und organische Säuren frei, die sich lösen und schnell auslaugen.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich und macht den Teig leicht klebrig und sauer.",
    "cookingEffects.summary": "Ein Teil geht ins Kochwasser über.",
    "finishedBaitEffects.summary": "Säuerliche, schnelle Auslaugung.",
    "limitations[0]": "Hygroskopisch: gut verschlossen aufbewahren.",
    "limitations[1]": "Seine Säure schwächt in hohen Dosen das Stocken des Eis etwas.",
    "comparisons[0].summary": "Flüssiges CSL bringt dieselben löslichen Stoffe mit Wasser; {{ingredient:corn_steep_liquor_powder}} hält die Mischung trocken."
}

PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Getrocknetes Maisquellwasser: säuerliche, fermentierte lösliche Maisstoffe.",
    "whyUseIt": "• Säuerliche, schnelle Auslaugung\n• Gut in kaltem Wasser\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig etwas klebrig und sauer.",
    "duringCooking": "Ein Teil wird beim Kochen ausgewaschen.",
    "finishedBait": "Säuerliche, schnelle Auslaugung.",
    "watchOut": "• Verschlossen lagern\n• Zu viel macht die Festigkeit weicher",
    "comparedWith[0].text": "Flüssiges CSL ist dasselbe mit Wasser."
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Dicalciumphosphat: ein Futtermittelphosphat, das Calcium und Phosphor liefert.",
    "primaryFunctions[0]": "Liefert Calcium und Phosphor.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Ein schwer lösliches Calciumphosphat, das beide Mineralien liefert.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Fischmehlreiche Mischungen enthalten beide Mineralien bereits reichlich.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Calciumcarbonat liefert nur Calcium; {{ingredient:dicalcium_phosphate}} liefert auch Phosphor."
}

PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Ein Futtermineral mit Calcium und Phosphor.",
    "whyUseIt": "• Liefert Calcium und Phosphor.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Fischmehlmischungen brauchen es selten\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Calciumcarbonat gibt nur Calcium."
}

TECHNICAL["trace_mineral_blends"] = {
    "identity.shortDefinition": "Spurenelement-Mischung: Spurenelemente wie Zink, Eisen, Mangan, Kupfer, Jod und Selen.",
    "primaryFunctions[0]": "Liefert Spurenelemente.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Liefert Spurenelemente, die pflanzlichen Mischungen fehlen können.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Eine Überdosis an Spurenelementen wie Kupfer und Selen schadet; beim Etikett bleiben.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Beide liefern Spurenelemente; eine Vormischung ist auf einem Träger verdünnt, damit sie sich gleichmäßig einmischt."
}

PLAIN["trace_mineral_blends"] = {
    "whatIsIt": "Eine Mischung aus Spurenelementen.",
    "whyUseIt": "• Liefert Spurenelemente.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Bei der Dosis auf dem Etikett bleiben\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Eine Vormischung ist auf einem Träger verdünnt."
}

TECHNICAL["trace_mineral_premix"] = {
    "identity.shortDefinition": "Spurenelement-Vormischung: Spurenelemente auf einem Träger für gleichmäßiges Dosieren.",
    "primaryFunctions[0]": "Liefert Spurenelemente gleichmäßig.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Der Träger verdünnt die Spurenelemente, sodass sich eine kleine Dosis gleichmäßig in der Mischung verteilt.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Bei der Dosis auf dem Etikett bleiben.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Die Mischung ist konzentrierter; {{ingredient:trace_mineral_premix}} lässt sich gleichmäßiger einmischen."
}

PLAIN["trace_mineral_premix"] = {
    "whatIsIt": "Spurenelemente auf einem Träger.",
    "whyUseIt": "• Liefert Spurenelemente gleichmäßig.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Bei der Dosis auf dem Etikett bleiben\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Die Mischung ist pro Gramm stärker."
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Mineral-Vormischung (Aquakultur): eine Spurenelement-Vormischung für Fischfutter.",
    "primaryFunctions[0]": "Liefert die Mineralien, auf die Fischfutter abgestimmt ist.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Auf den Mineralstoffbedarf von Zuchtfischen abgestimmt.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Bei der Dosis auf dem Etikett bleiben.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Die kombinierte Vormischung bringt auch Vitamine; {{ingredient:mineral_premix_aquaculture}} nur Mineralien."
}

PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Eine Mineral-Vormischung für Fischfutter.",
    "whyUseIt": "• Liefert die Mineralien, auf die Fischfutter abgestimmt ist.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Bei der Dosis auf dem Etikett bleiben\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Die kombinierte Vormischung enthält auch Vitamine."
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Elektrolyt-Mineralmischung: lösliche Natrium-, Kalium- und Magnesiumchloride.",
    "primaryFunctions[0]": "Bringt lösliche Mineralien und eine salzige Auslaugung.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Die Salze lösen sich, laugen schnell aus und senken die Wasseraktivität etwas.",
    "practicalUses.summary": "0,2 bis 2 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Zählt zum Gesamtsalz des Köders.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Meersalz ist überwiegend Natriumchlorid; {{ingredient:electrolyte_mineral_blend}} bringt mehr Kalium und Magnesium."
}

PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Lösliche Mineralsalze.",
    "whyUseIt": "• Bringt lösliche Mineralien und eine salzige Auslaugung.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,2–2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Es bringt Salz\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Meersalz ist überwiegend einfaches Salz."
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Calciumcarbonat: gemahlener Kalkstein; eine Calciumquelle und ein inerter, dichter Füllstoff.",
    "primaryFunctions[0]": "Bringt Calcium und dichten Füllstoff.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Beim pH-Wert des Köders ist es unlöslich und wirkt als feiner, dichter Füllstoff; in einem sauren Köder neutralisiert es einen Teil der Säure und setzt Kohlendioxid frei.",
    "practicalUses.summary": "0,5 bis 5 Prozent der Trockenmischung.",
    "doughEffects.summary": "Macht den Teig etwas trockener und schwerer.",
    "cookingEffects.summary": "Mineralien verändern sich beim Kochen nicht.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Es neutralisiert Säuren und schwächt damit saure Konservierungsmittel.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Dicalciumphosphat liefert auch Phosphor; {{ingredient:calcium_carbonate}} liefert nur Calcium und neutralisiert Säure."
}

PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Gemahlener Kalkstein: eine Calciumquelle und ein dichter Füllstoff.",
    "whyUseIt": "• Bringt Calcium und dichten Füllstoff.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,5–5 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig etwas trockener und schwerer.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Es hebt saure Konservierungsmittel auf\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Dicalciumphosphat liefert auch Phosphor."
}

TECHNICAL["vitamin_premix_aquaculture"] = {
    "identity.shortDefinition": "Vitamin-Vormischung (Aquakultur): eine Vitamin-Vormischung für Fischfutter.",
    "primaryFunctions[0]": "Liefert Vitamine für das Langzeitfüttern.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Liefert Vitamine in stabilisierter Form; hitzeempfindliche Vitamine verlieren beim Kochen dennoch einen Teil ihrer Wirkung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzeempfindliche Vitamine verlieren beim Kochen einen Teil ihrer Wirkung; der Rest bleibt unberührt.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Ein Teil der Vitamine geht beim Kochen und Lagern verloren.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Das flüssige Compound wird in die Eier gemischt; {{ingredient:vitamin_premix_aquaculture}} ist eine trockene Vormischung."
}

PLAIN["vitamin_premix_aquaculture"] = {
    "whatIsIt": "Eine Vitamin-Vormischung für Fischfutter.",
    "whyUseIt": "• Liefert Vitamine für das Langzeitfüttern.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen gehen einige Vitamine verloren.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Beim Kochen gehen einige Vitamine verloren\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Die flüssige Form kommt zu den Eiern."
}

TECHNICAL["vitamin_mineral_premix"] = {
    "identity.shortDefinition": "Vitamin-Mineral-Vormischung: Vitamine und Spurenelemente kombiniert.",
    "primaryFunctions[0]": "Liefert Vitamine und Spurenelemente in einem.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Verbindet Vitamine und Spurenelemente auf einem Träger.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung, nach Etikett dosiert.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzeempfindliche Vitamine verlieren beim Kochen einen Teil ihrer Wirkung; der Rest bleibt unberührt.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Ein Teil der Vitamine geht beim Kochen verloren.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Die Vitamin-Vormischung enthält keine Mineralien; {{ingredient:vitamin_mineral_premix}} enthält beides."
}

PLAIN["vitamin_mineral_premix"] = {
    "whatIsIt": "Vitamine und Mineralien in einem Pulver.",
    "whyUseIt": "• Liefert Vitamine und Spurenelemente in einem.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen gehen einige Vitamine verloren.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Beim Kochen gehen einige Vitamine verloren\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Die Vitamin-Vormischung enthält keine Mineralien."
}

TECHNICAL["vitamin_c_phosphate_35"] = {
    "identity.shortDefinition": "Vitamin-C-Phosphat 35 Prozent: stabilisiertes Vitamin C (Ascorbylphosphat) mit etwa 35 Prozent Wirkstoff.",
    "primaryFunctions[0]": "Liefert Vitamin C, das die Verarbeitung übersteht.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Der Phosphatester schützt Vitamin C vor Hitze und Oxidation, bis er im Darm des Fisches gespalten wird.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "In diesen Dosen kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzeempfindliche Vitamine verlieren beim Kochen einen Teil ihrer Wirkung; der Rest bleibt unberührt.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Im Köder kein Antioxidans: Der Ester ist geschützt.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Ascorbinsäure wirkt auch als Antioxidans und Säure, geht aber beim Kochen verloren; {{ingredient:vitamin_c_phosphate_35}} übersteht es."
}

PLAIN["vitamin_c_phosphate_35"] = {
    "whatIsIt": "Hitzestabiles Vitamin-C-Pulver.",
    "whyUseIt": "• Liefert Vitamin C, das die Verarbeitung übersteht.\n• Rundet die Ernährung in Langzeitködern ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen gehen einige Vitamine verloren.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Es schützt die Fette des Köders nicht\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Einfaches Vitamin C geht beim Kochen verloren."
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Multivitamin-Compound: ein flüssiges Multivitamin-Konzentrat für Köder.",
    "primaryFunctions[0]": "Liefert Vitamine in flüssiger Form.",
    "primaryFunctions[1]": "Rundet die Ernährung von Langzeit-Futtermischungen ab.",
    "mechanisms[0].summary": "Gelöste Vitamine verteilen sich gleichmäßig in den nassen Zutaten.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,2 bis 1 Prozent der Trockenmischung (2 bis 10 ml pro kg) gezählt.",
    "doughEffects.summary": "Mischt sich in die Eier; kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzeempfindliche Vitamine verlieren beim Kochen einen Teil ihrer Wirkung; der Rest bleibt unberührt.",
    "finishedBaitEffects.summary": "In diesen Dosen keine spürbare Änderung von Struktur oder Geschmack.",
    "limitations[0]": "Vitamine in Flüssigkeit bauen nach dem Öffnen schneller ab.",
    "limitations[1]": "Bringt keine eigene Lockwirkung.",
    "comparisons[0].summary": "Die trockene Vormischung hält länger; {{ingredient:multi_vitamin_compound}} mischt sich in die Eier."
}

PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Ein flüssiges Vitaminkonzentrat.",
    "whyUseIt": "• Liefert Vitamine in flüssiger Form.\n• Rundet die Ernährung in Langzeitködern ab\n• 2–10 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Mischt sich mit den Eiern.",
    "duringCooking": "Beim Kochen gehen einige Vitamine verloren.",
    "finishedBait": "Keine Änderung von Geschmack oder Struktur.",
    "watchOut": "• Nach dem Öffnen aufbrauchen\n• Keine eigene Lockwirkung",
    "comparedWith[0].text": "Die trockene Vormischung hält länger."
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Pop-up-Basis mit hohem Auftrieb: eine vollständige leichte Basis für stark auftreibende Hakenköder.",
    "primaryFunctions[0]": "Bietet eine vollständige Basis für stark auftreibende Pop-up-Hakenköder.",
    "primaryFunctions[1]": "Stockt mit dem Ei bei kurzem Kochen fest.",
    "mechanisms[0].summary": "Leichte Füllstoffe und das stockende Ei halten Luft in einer Krume geringer Dichte, die nach dem Kochen schwimmt.",
    "mechanisms[1].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "practicalUses.summary": "30 bis 100 Prozent der Trockenmischung; Eier und Aroma zugeben, kurz kochen, damit der Auftrieb bleibt.",
    "doughEffects.summary": "Sehr leichte Masse; die Eier langsam zugeben.",
    "cookingEffects.summary": "Nur kurz kochen: Längeres Kochen lässt Wasser eindringen und kostet Auftrieb.",
    "finishedBaitEffects.summary": "Stark auftreibende Hakenköder; sie halten kleine Gewichte.",
    "limitations[0]": "Langes Kochen kostet Auftrieb.",
    "limitations[1]": "Etwa 35 Prozent Protein und 6 Prozent Fett im Lieferzustand; die Zusammensetzung ist die des Herstellers.",
    "comparisons[0].summary": "Der einfache Pop-up-Mix treibt weniger stark auf; {{ingredient:high_buoyancy_pop_up_base}} ist leichter."
}

PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Eine fertige Basis für stark schwimmende Hakenköder.",
    "whyUseIt": "• Eine fertige Basis für stark auftreibende Pop-up-Hakenköder\n• Stockt bei kurzem Kochen fest\n• 30–100 % der Trockenmischung verwenden",
    "inTheDough": "Flüssigkeit langsam zugeben; die Masse wird beim Ruhen fester.",
    "duringCooking": "Kurz kochen, damit der Auftrieb bleibt.",
    "finishedBait": "Stark auftreibende Hakenköder.",
    "watchOut": "• Kurz kochen\n• Die Rezeptur des Herstellers: das Etikett prüfen",
    "comparedWith[0].text": "Der einfache Mix treibt weniger auf."
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Basis mit neutralem Auftrieb: eine vollständige Basis für langsam sinkende, ausbalancierte Hakenköder (Wafter).",
    "primaryFunctions[0]": "Bietet eine vollständige Basis für ausbalancierte, langsam sinkende Hakenköder.",
    "primaryFunctions[1]": "Stockt mit dem Ei bei kurzem Kochen fest.",
    "mechanisms[0].summary": "Die mit Ei gestockte Proteinkrume ist auf eine Dichte nahe der von Wasser abgestimmt, sodass die Köder langsam sinken.",
    "practicalUses.summary": "30 bis 100 Prozent der Trockenmischung; nur Eier und Aroma zugeben.",
    "doughEffects.summary": "Rollt zu einer glatten Masse; vor dem Anpassen der Flüssigkeit ruhen lassen.",
    "cookingEffects.summary": "Normales Kochen lässt sie stocken; die Balance wird nach dem Kochen geprüft.",
    "finishedBaitEffects.summary": "Langsam sinkende Hakenköder, die sich sanft über der Montage ablegen.",
    "limitations[0]": "Die Balance ändert sich mit Haken und Kochen; jede Charge testen.",
    "limitations[1]": "Etwa 45 Prozent Protein und 6 Prozent Fett im Lieferzustand; die Zusammensetzung ist die des Herstellers.",
    "comparisons[0].summary": "Die Basis mit hohem Auftrieb schwimmt; {{ingredient:neutral_buoyancy_base}} sinkt langsam."
}

PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Eine fertige Basis für langsam sinkende, ausbalancierte Hakenköder.",
    "whyUseIt": "• Eine fertige Basis für ausbalancierte, langsam sinkende Hakenköder\n• Stockt bei kurzem Kochen fest\n• 30–100 % der Trockenmischung verwenden",
    "inTheDough": "Flüssigkeit langsam zugeben; die Masse wird beim Ruhen fester.",
    "duringCooking": "Kurz kochen, damit der Auftrieb bleibt.",
    "finishedBait": "Langsam sinkende Hakenköder, die sich sanft über der Montage ablegen..",
    "watchOut": "• Die Balance am eigenen Haken testen\n• Die Rezeptur des Herstellers: das Etikett prüfen",
    "comparedWith[0].text": "Die Basis mit hohem Auftrieb schwimmt."
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Hanfproteinpulver aus gepressten Hanfsamen; grün und erdig. Etwa 50 Prozent Protein, 10 Prozent Fett und 18 Prozent Faser im Lieferzustand.",
    "primaryFunctions[0]": "Bringt argininreiches Pflanzenprotein.",
    "primaryFunctions[1]": "Gibt eine nussige, erdige Note und eine grünbraune Farbe.",
    "primaryFunctions[2]": "Lockert die Struktur mit seinen Fasern.",
    "mechanisms[0].summary": "Edestinreiches Samenprotein mit hohem Arginingehalt, dazu Schalenfasern und Rest-Hanföl, reich an mehrfach ungesättigten Fettsäuren.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Saaten- und Nussmischungen.",
    "doughEffects.summary": "Die Fasern nehmen Flüssigkeit auf; der Teig ist leicht grob und kurz.",
    "cookingEffects.summary": "Wird mit dem Ei fest; die Fasern halten den Köder offen.",
    "finishedBaitEffects.summary": "Offen strukturierte Köder mit nussiger Auslaugung.",
    "limitations[0]": "Das Restöl wird alt; kühl lagern.",
    "limitations[1]": "Bindet schwach; braucht Bindemittel.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ist der Presskuchen mit weniger Protein und mehr Faser; das Proteinpulver ist konzentrierter."
}

PLAIN["hemp_protein"] = {
    "whatIsIt": "Hanfsamen-Proteinpulver, etwa 50 Prozent Protein.",
    "whyUseIt": "• Argininreiches Pflanzenprotein\n• Nussige, erdige Note\n• Lockert die Struktur",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig fühlt sich etwas grob an.",
    "duringCooking": "Wird mit dem Ei fest und bleibt offen.",
    "finishedBait": "Offene Köder mit nussiger Auslaugung.",
    "watchOut": "• Kühl lagern\n• Braucht Bindemittel",
    "comparedWith[0].text": "Hanfsamenmehl hat weniger Protein und mehr Faser."
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: ein gewürztes Vogel-Tonikum-Konditionsfutter einer Marke mit warmer, aromatischer Note; etwa 14 Prozent Protein und 7 Prozent Fett im Lieferzustand.",
    "primaryFunctions[0]": "Bringt eine warme, würzig-aromatische Note.",
    "primaryFunctions[1]": "Dient als Aromaanteil in Vogelfutter- und Fischmehlködern.",
    "mechanisms[0].summary": "Gewürze auf einer Zwieback- und Saatenbasis geben aromatische, leicht scharfe Stoffe ins Wasser ab; die Gewürzmischung bestimmt der Hersteller.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung, meist am unteren Ende als Aromaanteil.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf und bindet schwach; bei kleinen Anteilen verändert es den Teig kaum.",
    "cookingEffects.summary": "Das Aroma übersteht das Kochen.",
    "finishedBaitEffects.summary": "Köder mit warmer, würziger Auslaugung.",
    "limitations[0]": "Die Rezeptur gehört dem Hersteller und kann sich ändern.",
    "limitations[1]": "Große Anteile machen den Köder weich und überdecken andere Aromen.",
    "comparisons[0].summary": "{{ingredient:robin_red}} beruht auf Paprika und gibt rote Farbe und Schärfe; PTX ist eher aromatisch als scharf und wird für seine Gewürznote eingesetzt."
}

PLAIN["ptx"] = {
    "whatIsIt": "Ein gewürztes Tonikumfutter einer Marke für Vögel.",
    "whyUseIt": "• Warme, würzig-aromatische Note\n• Ein Aromaanteil der Mischung",
    "inTheDough": "Bindet schwach; bei kleinen Anteilen verändert es den Teig kaum.",
    "duringCooking": "Das Aroma übersteht das Kochen.",
    "finishedBait": "Köder mit warmer, würziger Auslaugung.",
    "watchOut": "• Der Hersteller bestimmt die Rezeptur\n• Zu viel überdeckt andere Aromen",
    "comparedWith[0].text": "Robin Red ist rot und scharf; PTX ist aromatischer."
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Flüssiges Sojalecithin: noch in Sojaöl gelöste Phospholipide, etwa 98 Prozent fettartige Stoffe und dick wie Honig.",
    "primaryFunctions[0]": "Emulgiert Öle in den Teig und in die Auslaugung des Boilies.",
    "primaryFunctions[1]": "Trägt öllösliche Aromen.",
    "mechanisms[0].summary": "Phospholipide haben einen wasserliebenden Kopf und fettliebende Schwänze; sie sitzen an der Öl-Wasser-Grenzfläche und halten Öltröpfchen verteilt, statt dass sie sich sammeln.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,5 bis 2 Prozent der Trockenmischung (5 bis 20 ml pro kg) gezählt; in die Eier schlagen oder ins Köderöl rühren.",
    "doughEffects.summary": "Macht den Teig glatter und geschmeidiger und verteilt das Öl gleichmäßig.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Eine gleichmäßige, feine Öl-Auslaugung; auch in Glugs verwendet, um Öle in der Schwebe zu halten.",
    "limitations[0]": "Bringt Fett: zu den Ölen zählen.",
    "limitations[1]": "Kalt sehr zäh und klebrig beim Abmessen; leicht anwärmen.",
    "comparisons[0].summary": "Das Pulver ist entölt und wird in eine Trockenmischung dosiert; {{ingredient:liquid_lecithin}} bringt sein Trägeröl zum Fett des Köders."
}

PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Flüssiges Sojalecithin, ein Emulgator, noch in seinem Öl.",
    "whyUseIt": "• Verteilt Öle gleichmäßig in Ködern und Glugs\n• Trägt ölige Aromen\n• 5–20 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Glatterer, geschmeidigerer Teig mit gleichmäßig verteiltem Öl.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Eine gleichmäßige, feine Öl-Auslaugung.",
    "watchOut": "• Es bringt Fett\n• Kalt dick: etwas anwärmen",
    "comparedWith[0].text": "Das Pulver enthält kein Öl und wird unter die trockenen Zutaten gemischt."
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Gereinigtes Cellulosepulver: etwa 95 Prozent unlösliche Faser, ein inerter Füllstoff.",
    "primaryFunctions[0]": "Lockert die Struktur dichter Pasten und Köder.",
    "primaryFunctions[1]": "Bringt Masse ohne Nährwert.",
    "mechanisms[0].summary": "Unlösliche Cellulosefasern saugen Wasser in ihre Poren und halten Partikel auseinander; das gibt eine offene, weniger dichte Struktur.",
    "practicalUses.summary": "1 bis 5 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt etwas Flüssigkeit auf und macht den Teig trockener und kürzer.",
    "cookingEffects.summary": "Beim Kochen unverändert.",
    "finishedBaitEffects.summary": "Ein offenerer Köder, der Wasser aufnimmt und etwas schneller zerfällt.",
    "limitations[0]": "Kein Nährwert und keine Bindung.",
    "limitations[1]": "Zu viel macht den Teig bröselig.",
    "comparisons[0].summary": "Weizenkleie bringt auch Faser, dazu aber Stärke und Protein; {{ingredient:cellulose_powder}} ist reine inerte Faser."
}

PLAIN["cellulose_powder"] = {
    "whatIsIt": "Reines Pflanzenfaserpulver ohne Nährwert.",
    "whyUseIt": "• Lockert dichte Köder\n• Bringt Masse\n• 1–5 % der Trockenmischung verwenden",
    "inTheDough": "Trinkt etwas Flüssigkeit; der Teig wird trockener.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Ein offenerer Köder, der etwas schneller zerfällt.",
    "watchOut": "• Bringt keinen Nährwert\n• Zu viel lässt den Teig zerbröseln",
    "comparedWith[0].text": "Weizenkleie bringt auch etwas Nahrung; Cellulose ist nur Faser."
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-Alanin: eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich, etwa 165 g/l; süß schmeckend.",
    "primaryFunctions[0]": "Wirkt als einer der stärksten Aminosäure-Fressreize für Karpfen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; oft mit Glycin und {{ingredient:l_proline}} in süßen und fischigen Ködern kombiniert.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Überdosiert bringt es keinen Vorteil und kann den Köder fade schmecken lassen.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Glycin ist günstiger und ebenfalls süß; {{ingredient:alanine}} gilt meist als der stärkere Reiz."
}

PLAIN["alanine"] = {
    "whatIsIt": "L-Alanin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Wirkt als einer der stärksten Aminosäure-Fressreize für Karpfen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Mehr ist nicht besser\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Glycin ist günstiger; Alanin ist meist der stärkere Reiz."
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "L-Asparaginsäure: eine einzelne freie Aminosäure als reines kristallines Pulver; schwer löslich, etwa 5 g/l; sauer.",
    "primaryFunctions[0]": "Bringt eine saure Note und einen schwachen Geschmacksreiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie löst sich schlecht, daher laugt wenig davon aus dem Köder aus; sie wirkt vor allem als Nahrung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; eher zum Ausgleich des Profils als zur Lockwirkung.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Bleibt größtenteils im Köder und wird erst frei, wenn der Köder zerfällt.",
    "limitations[0]": "Schwacher Reiz und sauer: kein Hauptlockstoff.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Glutaminsäure ist ihr herzhafter Zwilling; beide lösen sich in ihrer Säureform schlecht."
}

PLAIN["aspartic_acid"] = {
    "whatIsIt": "L-Asparaginsäure: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt eine saure Note und einen schwachen Geschmacksreiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Bleibt im Köder; kaum etwas laugt aus.",
    "watchOut": "• Ein schwacher Lockstoff\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Glutaminsäure ist herzhaft; beide lösen sich schlecht."
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-Alanin (3-Aminopropansäure): eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich, etwa 500 g/l; süß.",
    "primaryFunctions[0]": "Bringt einen mäßigen süßen Geschmacksreiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; mit anderen süßen Aminosäuren kombiniert.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Ein mäßiger Reiz; es ersetzt L-Alanin nicht.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Alanin ist der stärkere Reiz; {{ingredient:beta_alanine}} ist ein verwandtes, aber anderes Molekül."
}

PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-Alanin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen mäßigen süßen Geschmacksreiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Nicht dasselbe wie L-Alanin\n• Zählt nicht als Protein",
    "comparedWith[0].text": "L-Alanin ist meist stärker."
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "L-Glutaminsäure: eine einzelne freie Aminosäure als reines kristallines Pulver; in der Säureform schwer löslich, etwa 9 g/l; die Umami-Aminosäure.",
    "primaryFunctions[0]": "Bringt dort, wo sie sich löst, einen herzhaften Geschmack (Umami).",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie löst sich schlecht, daher laugt wenig davon aus dem Köder aus; sie wirkt vor allem als Nahrung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; stattdessen {{ingredient:msg}} nehmen, wenn das Umami schnell auslaugen soll.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Bleibt größtenteils im Köder und wird erst frei, wenn der Köder zerfällt.",
    "limitations[0]": "Die Säureform laugt wenig aus; sie säuert den Köder leicht an.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "MSG ist das Natriumsalz und löst sich fast vollständig; {{ingredient:glutamic_acid}} bleibt größtenteils ungelöst."
}

PLAIN["glutamic_acid"] = {
    "whatIsIt": "L-Glutaminsäure: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt dort, wo sie sich löst, einen herzhaften Geschmack (Umami)\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Bleibt im Köder; kaum etwas laugt aus.",
    "watchOut": "• Laugt wenig aus: MSG ist die auslaugende Form\n• Zählt nicht als Protein",
    "comparedWith[0].text": "MSG löst sich leicht; die Säureform laugt kaum aus."
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glycin: eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich, etwa 250 g/l; süß.",
    "primaryFunctions[0]": "Wirkt als starker, günstiger süßer Fressreiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; eine gängige Basis von Aminosäuremischungen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Überdosiert bringt es keine zusätzliche Wirkung.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Alanin gilt oft als stärker; {{ingredient:glycine}} ist günstiger und löst sich ebenso leicht."
}

PLAIN["glycine"] = {
    "whatIsIt": "Glycin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Wirkt als starker, günstiger süßer Fressreiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Mehr ist nicht besser\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Alanin ist oft stärker; Glycin ist günstiger."
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-Arginin: eine einzelne freie Aminosäure als reines kristallines Pulver; gut löslich, etwa 150 g/l; leicht bitter und basisch.",
    "primaryFunctions[0]": "Wirkt als einer der besseren Geschmacksreize für Karpfen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; oft mit süßen Aminosäuren kombiniert.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Seine basische Reaktion hebt den pH-Wert leicht, was saure Konservierungsmittel schwächt.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Lysin dient vor allem dazu, eine Nährstofflücke zu schließen; {{ingredient:l_arginine}} wird eher für den Geschmack gewählt."
}

PLAIN["l_arginine"] = {
    "whatIsIt": "L-Arginin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Wirkt als einer der besseren Geschmacksreize für Karpfen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Kann saure Konservierungsmittel schwächen\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Lysin dient vor allem der Ernährung; Arginin eher dem Geschmack."
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-Serin: eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich, etwa 250 g/l; süß.",
    "primaryFunctions[0]": "Bringt einen mäßigen süßen Geschmacksreiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; mit Glycin und Alanin kombiniert.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Nur ein mäßiger Reiz.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Glycin ist günstiger und ähnlich in der Wirkung; {{ingredient:l_serine}} bringt Abwechslung in eine Mischung."
}

PLAIN["l_serine"] = {
    "whatIsIt": "L-Serin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen mäßigen süßen Geschmacksreiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Ein mäßiger Lockstoff\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Glycin ist günstiger und ähnlich."
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-Cystein (als Hydrochlorid): eine einzelne freie Aminosäure als reines kristallines Pulver; gut löslich; es riecht schwefelig.",
    "primaryFunctions[0]": "Bringt einen schwefeligen, fleischigen Geschmack, auf den Karpfen ansprechen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; wegen des Geruchs niedrig dosieren.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Sein Hydrochlorid ist sauer, und an der Luft oxidiert es zu Cystin.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Cystin ist die unlösliche, oxidierte Form, die nichts auslaugt; {{ingredient:l_cysteine}} löst sich und riecht."
}

PLAIN["l_cysteine"] = {
    "whatIsIt": "L-Cystein: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen schwefeligen, fleischigen Geschmack, auf den Karpfen ansprechen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Überdosiert starker Schwefelgeruch\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Cystin ist die unlösliche Form; Cystein laugt aus."
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-Cystin: eine einzelne freie Aminosäure als reines kristallines Pulver; praktisch unlöslich, etwa 0,1 g/l; fast geschmacklos.",
    "primaryFunctions[0]": "Bringt schwefelhaltige Aminosäure für die Ernährung, ohne Geschmack.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie löst sich schlecht, daher laugt wenig davon aus dem Köder aus; sie wirkt vor allem als Nahrung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; sie laugt nichts aus.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Bleibt größtenteils im Köder und wird erst frei, wenn der Köder zerfällt.",
    "limitations[0]": "Keine Auslaugung und keine Lockwirkung.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Cystein löst sich und gibt die Schwefelnote; {{ingredient:l_cystine}} bleibt im Köder."
}

PLAIN["l_cystine"] = {
    "whatIsIt": "L-Cystin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt schwefelhaltige Aminosäure für die Ernährung, ohne Geschmack\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Bleibt im Köder; kaum etwas laugt aus.",
    "watchOut": "• Keine Lockwirkung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Cystein löst sich und riecht; Cystin tut beides nicht."
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-Glutamin: eine einzelne freie Aminosäure als reines kristallines Pulver; mäßig löslich, etwa 40 g/l; leicht herzhaft.",
    "primaryFunctions[0]": "Bringt einen leicht herzhaften Geschmack und Nährwert.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; beachten, dass es sich in einem gekochten, gelagerten Köder langsam in Glutamat umwandelt.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "In gelagerten, feuchten Ködern nicht stabil.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Glutaminsäure ist die Säureform; {{ingredient:l_glutamine}} ist löslicher und wandelt sich mit Hitze und Zeit teilweise in Glutamat um."
}

PLAIN["l_glutamine"] = {
    "whatIsIt": "L-Glutamin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen leicht herzhaften Geschmack und Nährwert\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Verändert sich in gelagerten Ködern\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Glutamin wandelt sich mit der Zeit teilweise in Glutamat um."
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-Histidin: eine einzelne freie Aminosäure als reines kristallines Pulver; mäßig löslich, etwa 45 g/l; gibt die herzhafte Note von Thunfisch und anderen dunkelfleischigen Fischen.",
    "primaryFunctions[0]": "Bringt die herzhafte, fischige Note dunkelfleischiger Fische.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; passt zu Fisch- und Thunfischködern.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Allein nur ein mäßiger Reiz.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Taurin ist eine Sulfonsäure, die viele Fische stark wahrnehmen; {{ingredient:l_histidine}} gibt die Note dunkler Fische."
}

PLAIN["l_histidine"] = {
    "whatIsIt": "L-Histidin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt die herzhafte, fischige Note dunkelfleischiger Fische\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Allein ein mäßiger Lockstoff\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Taurin ist ein anderer Reiz; Histidin schmeckt nach dunklem Fisch."
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-Lysin (als Hydrochlorid): eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich; leicht bitter.",
    "primaryFunctions[0]": "Schließt die Lysinlücke von Weizen- und Maismischungen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; wo Getreidemehle überwiegen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Bringt wenig Lockwirkung.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Methionin schließt die Lücke an schwefelhaltigen Aminosäuren bei Pflanzenmehlen; {{ingredient:l_lysine}} die Lysinlücke bei Getreide."
}

PLAIN["l_lysine"] = {
    "whatIsIt": "L-Lysin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt die Lysinlücke von Weizen- und Maismischungen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Vor allem für die Ernährung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Methionin schließt eine andere Lücke."
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-Methionin: eine einzelne freie Aminosäure als reines kristallines Pulver; mäßig löslich, etwa 55 g/l; es hat eine Schwefelnote.",
    "primaryFunctions[0]": "Schließt die Methioninlücke von Mischungen auf Basis von Pflanzenmehlen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; nützlich mit Soja- und Erbsenproteinen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "In höheren Dosen ein Schwefelgeruch.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Lysin schließt die Getreidelücke; {{ingredient:l_methionine}} die Lücke der Hülsenfruchtmehle."
}

PLAIN["l_methionine"] = {
    "whatIsIt": "L-Methionin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt die Methioninlücke von Mischungen auf Basis von Pflanzenmehlen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Überdosiert Schwefelgeruch\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Lysin schließt eine andere Lücke."
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-Ornithin (als Hydrochlorid): eine einzelne freie Aminosäure als reines kristallines Pulver; sehr gut löslich; mild im Geschmack.",
    "primaryFunctions[0]": "Bringt eine lösliche Aminosäure mit wenig bekannter Wirkung auf Karpfen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; eher ein Versuch als erwiesen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Wenig Belege für eine Lockwirkung.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Arginin ist der bekanntere Reiz; {{ingredient:l_ornithine}} ist mit ihm verwandt, beim Karpfen aber wenig untersucht."
}

PLAIN["l_ornithine"] = {
    "whatIsIt": "L-Ornithin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt eine lösliche Aminosäure mit wenig bekannter Wirkung auf Karpfen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Wenig Belege für eine Lockwirkung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Arginin ist die bekanntere Wahl."
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-Prolin: eine einzelne freie Aminosäure als reines kristallines Pulver; äußerst gut löslich; süß.",
    "primaryFunctions[0]": "Wirkt als einer der stärksten Aminosäurereize für Karpfen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; ein Favorit in süßen und fischigen Aminosäuremischungen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Teuer: dort einsetzen, wo die Auslaugung am meisten zählt.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Beide sind süße, starke Reize; {{ingredient:l_proline}} löst sich noch leichter."
}

PLAIN["l_proline"] = {
    "whatIsIt": "L-Prolin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Wirkt als einer der stärksten Aminosäurereize für Karpfen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Teuer pro kg\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Beide sind stark und süß."
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-Threonin: eine einzelne freie Aminosäure als reines kristallines Pulver; löslich, etwa 90 g/l; leicht süß.",
    "primaryFunctions[0]": "Bringt einen mäßigen Geschmacksreiz und schließt eine Nährstofflücke.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; nützlich in getreidereichen Mischungen.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "Ein mäßiger Reiz.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Serin ist süßer; {{ingredient:l_threonine}} wird ebenso für die Ernährung wie für den Geschmack gewählt."
}

PLAIN["l_threonine"] = {
    "whatIsIt": "L-Threonin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen mäßigen Geschmacksreiz und schließt eine Nährstofflücke\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Ein mäßiger Lockstoff\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Serin ist süßer."
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-Tryptophan: eine einzelne freie Aminosäure als reines kristallines Pulver; schwer löslich, etwa 11 g/l; bitter.",
    "primaryFunctions[0]": "Schließt eine Tryptophanlücke für die Ernährung.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie löst sich schlecht, daher laugt wenig davon aus dem Köder aus; sie wirkt vor allem als Nahrung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; für die Ernährung, nicht zur Lockwirkung.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Bleibt größtenteils im Köder und wird erst frei, wenn der Köder zerfällt.",
    "limitations[0]": "Bitter und als Lockstoff schwach.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Lysin ist die übliche erste Lücke von Getreidemischungen; {{ingredient:l_tryptophan}} zählt in Mischungen auf Maisbasis."
}

PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-Tryptophan: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt eine Tryptophanlücke für die Ernährung\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Bleibt im Köder; kaum etwas laugt aus.",
    "watchOut": "• Bitter: nur für die Ernährung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Lysin ist meist die erste Lücke."
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-Tyrosin: eine einzelne freie Aminosäure als reines kristallines Pulver; praktisch unlöslich, etwa 0,5 g/l; fast geschmacklos.",
    "primaryFunctions[0]": "Bringt aromatische Aminosäure, nur für die Ernährung.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie löst sich schlecht, daher laugt wenig davon aus dem Köder aus; sie wirkt vor allem als Nahrung.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; sie laugt nichts aus.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Bleibt größtenteils im Köder und wird erst frei, wenn der Köder zerfällt.",
    "limitations[0]": "Keine Auslaugung und keine Lockwirkung.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Phenylalanin löst sich ein wenig; {{ingredient:l_tyrosine}} praktisch gar nicht."
}

PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-Tyrosin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt aromatische Aminosäure, nur für die Ernährung\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Bleibt im Köder; kaum etwas laugt aus.",
    "watchOut": "• Keine Lockwirkung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Phenylalanin löst sich ein wenig; Tyrosin gar nicht."
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-Valin: eine einzelne freie Aminosäure als reines kristallines Pulver; löslich, etwa 88 g/l; bittersüß.",
    "primaryFunctions[0]": "Bringt einen mäßigen bittersüßen Reiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Es löst sich leicht und laugt daher aus dem Köder in das umgebende Wasser aus, wo Karpfen es mit Lippen und Barteln schmecken.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; die löslichste der verzweigtkettigen Aminosäuren.",
    "doughEffects.summary": "Löst sich im Ei oder wird als feines Pulver mitgetragen; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt mit dem löslichen Anteil in den ersten Stunden im Wasser aus.",
    "limitations[0]": "In höheren Dosen eine bittere Note.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Leucin löst sich viel schlechter und schmeckt bitterer; {{ingredient:l_valine}} laugt besser aus."
}

PLAIN["l_valine"] = {
    "whatIsIt": "L-Valin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen mäßigen bittersüßen Reiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt in den ersten Stunden aus dem Köder aus.",
    "watchOut": "• Überdosiert bitter\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Leucin löst sich schlechter und ist bitterer."
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-Asparagin: eine einzelne freie Aminosäure als reines kristallines Pulver; wenig löslich, etwa 25 g/l; mild im Geschmack.",
    "primaryFunctions[0]": "Bringt einen milden Nährstoff mit schwacher Geschmackswirkung.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie ist nur wenig löslich und laugt daher langsam aus: Was sich löst, gelangt ins Wasser um den Köder, wo Karpfen es mit Lippen und Barteln schmecken, der Rest bleibt im Köder.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; vor allem für die Ernährung.",
    "doughEffects.summary": "Bleibt im Teig größtenteils als feines Pulver ungelöst; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt am ersten Tag im Wasser langsam aus; ein Teil bleibt, bis der Köder zerfällt.",
    "limitations[0]": "Schwache Geschmackswirkung: kein Lockstoff.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Asparaginsäure ist ihr saurer Verwandter; {{ingredient:l_asparagine}} ist milder und etwas löslicher."
}

PLAIN["l_asparagine"] = {
    "whatIsIt": "L-Asparagin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Bringt einen milden Nährstoff mit schwacher Geschmackswirkung\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt am ersten Tag langsam aus.",
    "watchOut": "• Schwacher Lockstoff\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Asparaginsäure ist sauer; Asparagin ist milder."
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-Isoleucin: eine einzelne freie Aminosäure als reines kristallines Pulver; wenig löslich, etwa 40 g/l; bitter.",
    "primaryFunctions[0]": "Schließt eine Lücke an verzweigtkettigen Aminosäuren; ein schwacher Reiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie ist nur wenig löslich und laugt daher langsam aus: Was sich löst, gelangt ins Wasser um den Köder, wo Karpfen es mit Lippen und Barteln schmecken, der Rest bleibt im Köder.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; wegen ihrer Bitterkeit niedrig dosieren.",
    "doughEffects.summary": "Bleibt im Teig größtenteils als feines Pulver ungelöst; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt am ersten Tag im Wasser langsam aus; ein Teil bleibt, bis der Köder zerfällt.",
    "limitations[0]": "Bitter: ein schwacher Reiz.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Valin ist löslicher und bittersüß; {{ingredient:l_isoleucine}} ist bitterer."
}

PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-Isoleucin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt eine Lücke an verzweigtkettigen Aminosäuren; ein schwacher Reiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt am ersten Tag langsam aus.",
    "watchOut": "• Bitter: niedrig dosieren\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Valin ist weniger bitter."
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-Leucin: eine einzelne freie Aminosäure als reines kristallines Pulver; wenig löslich, etwa 24 g/l; bitter.",
    "primaryFunctions[0]": "Schließt eine Lücke an verzweigtkettigen Aminosäuren; ein schwacher Reiz für Karpfen.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie ist nur wenig löslich und laugt daher langsam aus: Was sich löst, gelangt ins Wasser um den Köder, wo Karpfen es mit Lippen und Barteln schmecken, der Rest bleibt im Köder.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; vor allem für die Ernährung.",
    "doughEffects.summary": "Bleibt im Teig größtenteils als feines Pulver ungelöst; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt am ersten Tag im Wasser langsam aus; ein Teil bleibt, bis der Köder zerfällt.",
    "limitations[0]": "Bitter und als Lockstoff schwach.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "Beide sind bittere verzweigtkettige Aminosäuren; {{ingredient:l_leucine}} ist die weniger lösliche."
}

PLAIN["l_leucine"] = {
    "whatIsIt": "L-Leucin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt eine Lücke an verzweigtkettigen Aminosäuren; ein schwacher Reiz für Karpfen\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt am ersten Tag langsam aus.",
    "watchOut": "• Bitter: vor allem für die Ernährung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Beide sind bitter; Leucin löst sich schlechter."
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-Phenylalanin: eine einzelne freie Aminosäure als reines kristallines Pulver; wenig löslich, etwa 28 g/l; bitter.",
    "primaryFunctions[0]": "Schließt eine Lücke an aromatischen Aminosäuren; ein schwacher Reiz.",
    "primaryFunctions[1]": "Vervollständigt das Aminosäureprofil des Köders.",
    "mechanisms[0].summary": "Sie ist nur wenig löslich und laugt daher langsam aus: Was sich löst, gelangt ins Wasser um den Köder, wo Karpfen es mit Lippen und Barteln schmecken, der Rest bleibt im Köder.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung; vor allem für die Ernährung.",
    "doughEffects.summary": "Bleibt im Teig größtenteils als feines Pulver ungelöst; in diesen Dosen kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Übersteht normales Kochen; ein wenig kann mit Zuckern bräunen (Maillard-Reaktion).",
    "finishedBaitEffects.summary": "Laugt am ersten Tag im Wasser langsam aus; ein Teil bleibt, bis der Köder zerfällt.",
    "limitations[0]": "Bitter; als Lockstoff schwach.",
    "limitations[1]": "Im Katalog nicht als Protein gezählt: Freie Aminosäuren werden getrennt vom Gesamtprotein geführt.",
    "comparisons[0].summary": "L-Tyrosin ist praktisch unlöslich; {{ingredient:l_phenylalanine}} löst sich ein wenig und ist seine Vorstufe."
}

PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-Phenylalanin: eine einzelne reine Aminosäure als Pulver.",
    "whyUseIt": "• Schließt eine Lücke an aromatischen Aminosäuren; ein schwacher Reiz\n• Rundet die Aminosäuren der Mischung ab\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Laugt am ersten Tag langsam aus.",
    "watchOut": "• Bitter: vor allem für die Ernährung\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Tyrosin löst sich kaum."
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Entöltes Lecithinpulver: etwa 95 Prozent Phospholipide und verwandte fettartige Stoffe, ein natürlicher Emulgator.",
    "primaryFunctions[0]": "Verteilt Öle und ölige Aromen gleichmäßig im Teig.",
    "primaryFunctions[1]": "Hilft Ölen, in feinen Tröpfchen statt als Film aus dem Köder auszulaugen.",
    "mechanisms[0].summary": "Phospholipide haben einen wasserliebenden Kopf und fettliebende Schwänze; sie sitzen an der Öl-Wasser-Grenzfläche und halten Öltröpfchen verteilt, statt dass sie sich sammeln.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung, unter die Pulver gemischt oder vorher im Öl verteilt.",
    "doughEffects.summary": "Öle werden gleichmäßiger aufgenommen, und der Teig fühlt sich weniger schmierig an.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Öl und ölige Aromen werden im Wasser gleichmäßiger abgegeben.",
    "limitations[0]": "Zählt in der Analyse als Fett (etwa 95 Prozent).",
    "limitations[1]": "Über etwa 1 Prozent kann es den Köder weich machen und bitter schmecken.",
    "comparisons[0].summary": "Flüssiges Lecithin enthält noch sein Sojaöl; das entölte {{ingredient:lecithin_powder}} lässt sich leichter in eine Trockenmischung dosieren."
}

PLAIN["lecithin_powder"] = {
    "whatIsIt": "Ein trockener Emulgator aus Lecithin, dem fettartigen Anteil der Sojabohne.",
    "whyUseIt": "• Verteilt Öle gleichmäßig im Teig\n• Hilft Ölen, in feinen Tröpfchen auszulaugen\n• 0,2–1 % der Trockenmischung verwenden",
    "inTheDough": "Der Teig nimmt Öl gleichmäßiger auf und fühlt sich weniger schmierig an.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Öle und Aromen kommen gleichmäßiger aus dem Köder.",
    "watchOut": "• Zählt als Fett\n• Zu viel macht den Köder weich und bitter",
    "comparedWith[0].text": "Flüssiges Lecithin enthält noch sein Öl; das Pulver mischt sich leichter unter trockene Zutaten."
}

TECHNICAL["soy_lecithin_powder"] = {
    "identity.shortDefinition": "Entöltes Sojalecithin-Granulat: etwa 95 Prozent Phospholipide aus Sojabohnen, ein natürlicher Emulgator.",
    "primaryFunctions[0]": "Emulgiert Öle und Aromen im Teig.",
    "primaryFunctions[1]": "Verbessert die Verteilung von Öl im Wasser um den Köder.",
    "mechanisms[0].summary": "Phospholipide haben einen wasserliebenden Kopf und fettliebende Schwänze; sie sitzen an der Öl-Wasser-Grenzfläche und halten Öltröpfchen verteilt, statt dass sie sich sammeln.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung; Granulat löst man am leichtesten zuerst in den Eiern oder in warmem Öl.",
    "doughEffects.summary": "Verteilt Öl gleichmäßig; der Teig fühlt sich glatter an.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Ölige Lockstoffe werden in einem feinen, gleichmäßigen Strom abgegeben.",
    "limitations[0]": "Zählt als Fett (etwa 95 Prozent).",
    "limitations[1]": "Trocken eingemischtes Granulat kann Pünktchen hinterlassen; zuerst auflösen.",
    "comparisons[0].summary": "Dieselbe Art Produkt; {{ingredient:soy_lecithin_powder}} nennt Soja als Quelle und kommt als Granulat, das sich langsamer löst als ein feines Pulver."
}

PLAIN["soy_lecithin_powder"] = {
    "whatIsIt": "Entöltes Sojalecithin-Granulat, ein natürlicher Emulgator.",
    "whyUseIt": "• Verteilt Öle und Aromen gleichmäßig\n• Hilft dem Öl, aus dem Köder auszulaugen\n• 0,2–1 % der Trockenmischung verwenden",
    "inTheDough": "Öl mischt sich gleichmäßig ein, und der Teig fühlt sich glatter an.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Öle kommen in einem feinen, gleichmäßigen Strom aus dem Köder.",
    "watchOut": "• Zählt als Fett\n• Das Granulat zuerst auflösen",
    "comparedWith[0].text": "Dieselbe Art Produkt wie Lecithinpulver, aber als Granulat."
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- und Diglyceride von Speisefettsäuren (E471): ein Emulgatorpulver auf Fettbasis, etwa 95 Prozent fettartige Stoffe.",
    "primaryFunctions[0]": "Verteilt Fette und ölige Aromen in der Masse.",
    "primaryFunctions[1]": "Macht die Krume weicher und verzögert das Altbackenwerden stärkereicher Köder.",
    "mechanisms[0].summary": "Die Partialglyceride richten sich an Fett-Wasser-Grenzflächen aus und halten Fett fein verteilt.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung, in der Ölphase geschmolzen.",
    "doughEffects.summary": "Fett wird gleichmäßiger gehalten; der Teig rollt weniger schmierig.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Gleichmäßigere Ölabgabe und eine etwas weichere Struktur.",
    "limitations[0]": "Zählt als Fett (etwa 95 Prozent).",
    "limitations[1]": "In fettarmen Ködern wenig Wirkung.",
    "comparisons[0].summary": "GMS ist das reinere Monoglycerid; das gemischte {{ingredient:mono_diglycerides_emulsifier}} ist pro Gramm etwas schwächer."
}

PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Ein gängiger Lebensmittelemulgator (E471) aus Fetten.",
    "whyUseIt": "• Verteilt Fett gleichmäßig in der Masse\n• Hält stärkereiche Köder weicher\n• 0,2–1 % der Trockenmischung verwenden",
    "inTheDough": "Hält das Fett gleichmäßig.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Gleichmäßigere Ölabgabe.",
    "watchOut": "• Zählt als Fett\n• In fettarmen Ködern wenig sinnvoll",
    "comparedWith[0].text": "GMS ist die reinere, etwas stärkere Form."
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polysorbat 20 (E432): ein wasserlöslicher flüssiger Emulgator, der Aromakonzentrate in Wasser verteilt.",
    "primaryFunctions[0]": "Verteilt ölige Aromen und ätherische Öle in wässrigen Flüssigkeiten und Soaks.",
    "primaryFunctions[1]": "Hilft einem Aroma, als Wolke aus dem Köder ins Wasser zu gehen.",
    "mechanisms[0].summary": "Sein großer wasserliebender Kopf und ein kurzer Laurinsäure-Schwanz machen ihn zu einem stark hydrophilen Emulgator, der kleine Öltröpfchen umhüllt und im Wasser hält.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,05 bis 0,5 Prozent der Trockenmischung (0,5 bis 5 ml pro kg) gezählt; vor dem Wasser mit dem Aroma mischen.",
    "doughEffects.summary": "Kein Einfluss auf die Bindung; das Aroma verteilt sich gleichmäßig.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Eine trübere, schnellere Abgabe des Aromas ins Wasser.",
    "limitations[0]": "Überdosiert schmeckt es seifig und schäumt.",
    "limitations[1]": "Lässt Aromen schneller auslaugen, der Köder verliert sie also früher.",
    "comparisons[0].summary": "Polysorbat 80 passt zu schwereren Ölen; {{ingredient:polysorbate_20_emulsifier}} passt zu leichten Aromaölen und ätherischen Ölen."
}

PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Ein flüssiger Emulgator, mit dem sich ölige Aromen mit Wasser mischen.",
    "whyUseIt": "• Löst Aromaöle in Wasser und Soaks\n• Lässt das Aroma als Wolke aus dem Köder gehen\n• 0,5–5 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Kein Einfluss auf den Teig; das Aroma verteilt sich gleichmäßig.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Das Aroma geht schneller als Wolke aus dem Köder.",
    "watchOut": "• Zu viel schmeckt seifig\n• Das Aroma ist früher aufgebraucht",
    "comparedWith[0].text": "Polysorbat 80 passt zu schwereren Ölen, 20 zu leichten Aromaölen."
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polysorbat 80 (E433): ein wasserlöslicher flüssiger Emulgator, der Fette und Aromen in Wasser verteilt.",
    "primaryFunctions[0]": "Verteilt Fischöle und Aromen in wässrigen Glugs und Flüssigkeiten.",
    "primaryFunctions[1]": "Macht aus Ölfilmen eine feine Wolke um den Köder.",
    "mechanisms[0].summary": "Sein Ölsäure-Schwanz verankert sich in Öltröpfchen, während sein Polyoxyethylen-Kopf sie im Wasser hält; das ergibt eine stabile Öl-in-Wasser-Emulsion.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,05 bis 0,5 Prozent der Trockenmischung (0,5 bis 5 ml pro kg) gezählt; ins Öl mischen, bevor das Öl auf Wasser trifft.",
    "doughEffects.summary": "Kein Einfluss auf die Bindung; Öle verteilen sich gleichmäßig.",
    "cookingEffects.summary": "Bei Kochtemperatur stabil.",
    "finishedBaitEffects.summary": "Öle werden als milchige Wolke statt als Oberflächenfilm abgegeben.",
    "limitations[0]": "Überdosiert schmeckt es seifig.",
    "limitations[1]": "Beschleunigt den Ölverlust des Köders.",
    "comparisons[0].summary": "Flüssiges Lecithin ist ein natürlicher, sanfterer Emulgator; {{ingredient:polysorbate_80_emulsifier}} verteilt Öl in Wasser viel stärker."
}

PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Ein flüssiger Emulgator, der Öle ins Wasser mischt.",
    "whyUseIt": "• Mischt Fischöle in wässrige Glugs\n• Öl geht als Wolke ab, statt aufzuschwimmen\n• 0,5–5 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Kein Einfluss auf den Teig.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Öl verlässt den Köder als milchige Wolke.",
    "watchOut": "• Zu viel schmeckt seifig\n• Öl verlässt den Köder früher",
    "comparedWith[0].text": "Lecithin ist sanfter; Polysorbat 80 mischt Öl viel stärker ins Wasser."
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Betain-Hydrochlorid: die saure Salzform von Betain.",
    "primaryFunctions[0]": "Regt das Fressen an wie Betain.",
    "primaryFunctions[1]": "Senkt den pH-Wert des Köders leicht.",
    "mechanisms[0].summary": "Betain (Trimethylglycin) ist sehr gut löslich und für viele Fischarten als Fressstimulator gut belegt; es wird schnell aus dem Köder ausgelaugt und wirkt auch in kaltem Wasser.",
    "mechanisms[1].summary": "Gelöst setzt es Salzsäure frei und säuert daher den Köder an, was schwachsauren Konservierungsmitteln helfen kann.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich leicht; ein stark saurer Teig stockt etwas weniger fest.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Schnelle Geschmacks-Auslaugung mit schärferer Note als reines Betain.",
    "limitations[0]": "Sauer: In hohen Dosen kann es die Eibindung schwächen.",
    "limitations[1]": "Hygroskopisch; verschlossen lagern.",
    "comparisons[0].summary": "Reines Betain ist neutral; {{ingredient:betaine_hcl}} bringt auch Säure mit und liefert pro Gramm etwas weniger Betain."
}

PLAIN["betaine_hcl"] = {
    "whatIsIt": "Die saure Form von Betain.",
    "whyUseIt": "• Ein Fressreiz\n• Macht den Köder leicht sauer\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich; ein sehr saurer Teig stockt etwas weicher.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Schnell auslaugender Geschmack mit schärferer Kante.",
    "watchOut": "• Zu viel macht eigebundene Köder weicher\n• Verschlossen lagern",
    "comparedWith[0].text": "Reines Betain ist nicht sauer und pro Gramm etwas stärker."
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta Stim: eine Reizstoffmischung einer Marke auf Betainbasis; die genaue Zusammensetzung hängt vom Produkt ab.",
    "primaryFunctions[0]": "Regt mit Betain und ergänzenden Reizstoffen das Fressen an.",
    "primaryFunctions[1]": "Bringt schnell auslaugenden Geschmack, auch in kaltem Wasser.",
    "mechanisms[0].summary": "Betain (Trimethylglycin) ist sehr gut löslich und für viele Fischarten als Fressstimulator gut belegt; es wird schnell aus dem Köder ausgelaugt und wirkt auch in kaltem Wasser.",
    "practicalUses.summary": "0,5 bis 2 Prozent der Trockenmischung, nach Gewicht dosiert.",
    "doughEffects.summary": "Löst sich; kann den Teig leicht erweichen.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Schnelle Geschmacks-Auslaugung.",
    "limitations[0]": "Die Zusammensetzung legt der Hersteller fest, und sie kann sich ändern.",
    "limitations[1]": "Hygroskopisch; verschlossen lagern.",
    "comparisons[0].summary": "Reines Betain ist ein bekannter Wirkstoff; {{ingredient:beta_stim}} ist eine Mischung, deren Partner der Hersteller bestimmt."
}

PLAIN["beta_stim"] = {
    "whatIsIt": "Eine Fressreiz-Mischung einer Marke auf Betainbasis.",
    "whyUseIt": "• Ein Fressreiz auf Betainbasis\n• Laugt schnell aus, auch im Winter\n• 0,5–2 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich; der Teig kann etwas weicher werden.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Der Geschmack laugt schnell aus.",
    "watchOut": "• Die Rezeptur gehört dem Hersteller\n• Verschlossen lagern",
    "comparedWith[0].text": "Reines Betain ist der bekannte Einzelstoff."
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (Dimethylpropiothetin): eine Schwefelverbindung aus Meeresalgen, als sehr gut lösliches Fressreiz-Pulver verkauft.",
    "primaryFunctions[0]": "Wirkt schon in kleinen Dosen als starker Fressreiz.",
    "primaryFunctions[1]": "Bringt eine marine, schwefelige Note.",
    "mechanisms[0].summary": "Wie Betain ist es eine methylierte, sehr gut lösliche Verbindung; Versuche in der Aquakultur berichten bei mehreren Fischarten von stärkeren Fressreaktionen, für Karpfen in Ködern stammen die Belege aber vor allem aus der Praxis.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Schnell auslaugendes, marin riechendes Geschmackssignal.",
    "limitations[0]": "Die Belege für Karpfen stammen vor allem aus der Praxis; Versprechen mit Vorsicht sehen.",
    "limitations[1]": "Überdosiert ein starker Geruch.",
    "comparisons[0].summary": "Betain ist der gut untersuchte Klassiker; {{ingredient:dmpt}} wird niedriger dosiert und riecht stärker."
}

PLAIN["dmpt"] = {
    "whatIsIt": "Ein schwefelhaltiger Fressreiz aus Meeresalgen.",
    "whyUseIt": "• Ein starker Fressreiz in kleinen Dosen\n• Bringt eine marine Note\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Schnell auslaugender mariner Geschmack.",
    "watchOut": "• Belege für Karpfen stammen vor allem aus Anglererfahrung\n• Riecht überdosiert stark",
    "comparedWith[0].text": "Betain ist die besser untersuchte Wahl."
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Eine fertige flüssige Konservierungsmischung für haltbare Köder, meist Feuchthalte-Glykole mit Sorbat und einer Säure; die genaue Zusammensetzung hängt vom Produkt ab.",
    "primaryFunctions[0]": "Bringt Feuchthaltemittel, Schimmelhemmer und Säuerungsmittel in einer abgemessenen Flüssigkeit.",
    "primaryFunctions[1]": "Vereinfacht die Herstellung haltbarer Köder.",
    "mechanisms[0].summary": "Es verbindet mehrere Hürden: Die Glykole senken die Wasseraktivität, die Säure senkt den pH-Wert und aktiviert so das mitgeführte schwachsaure Konservierungsmittel.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,5 bis 2 Prozent der Trockenmischung (5 bis 20 ml pro kg) gezählt oder nach Etikett; kein weiteres Konservierungsmittel zugeben, ohne das Etikett zu prüfen.",
    "doughEffects.summary": "Macht den Teig wegen des Glykols etwas weicher.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Verschlossene Köder halten bei richtiger Dosis und Lagerung monatelang.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt; die Dosis auf dem Etikett entscheidet.",
    "limitations[1]": "Gleicht zu kurz gekochte oder feucht gelagerte Köder nicht aus.",
    "comparisons[0].summary": "Kaliumsorbat ist ein einzelner Wirkstoff; das {{ingredient:liquid_bait_preservative}} bringt mehrere Hürden in einem, seine Zusammensetzung bestimmt aber der Hersteller."
}

PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Ein fertig gemischtes flüssiges Konservierungsmittel für haltbare Köder.",
    "whyUseIt": "• Konservierung in einem\n• Leicht zu dosieren\n• 5–20 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht den Teig etwas weicher.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Verschlossene Köder halten monatelang.",
    "watchOut": "• Dem Etikett folgen: Produkte unterscheiden sich\n• Köder trotzdem trocken und verschlossen lagern",
    "comparedWith[0].text": "Kaliumsorbat ist ein einzelner Stoff; diese Flüssigkeit verbindet mehrere."
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Eine Konservierungsflüssigkeit für im Glas gelagerte Hakenköder, meist auf Glykolbasis mit einem Schimmelhemmer; die Zusammensetzung hängt vom Produkt ab.",
    "primaryFunctions[0]": "Hält Hakenköder im Glas weich und schimmelfrei.",
    "primaryFunctions[1]": "Kann als Soak dienen, der auch Aroma trägt.",
    "mechanisms[0].summary": "Darin eingelegte oder gelagerte Köder nehmen Glykol auf, das ihre Wasseraktivität senkt, während die mitgeführte Säure und das Konservierungsmittel Schimmel und Hefen zurückhalten.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,5 bis 3 Prozent der Trockenmischung (5 bis 30 ml pro kg) gezählt oder zum Bedecken fertiger Hakenköder im Glas.",
    "doughEffects.summary": "Macht die Masse etwas weicher.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Hakenköder im Glas bleiben lange weich und schimmelfrei.",
    "limitations[0]": "Die Zusammensetzung unterscheidet sich von Produkt zu Produkt; dem Etikett folgen.",
    "limitations[1]": "Köder, die lange darin liegen, werden weicher und schmecken süßer.",
    "comparisons[0].summary": "Das {{ingredient:liquid_bait_preservative}} ist für ganze Boilie-Chargen gedacht; {{ingredient:hookbait_preservative_liquids}} für ein paar Hakenköder im Glas."
}

PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Eine Konservierungsflüssigkeit für Hakenköder im Glas.",
    "whyUseIt": "• Hält Hakenköder im Glas weich und schimmelfrei\n• Dient auch als Soak\n• 5–30 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Macht die Masse etwas weicher.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Hakenköder halten sich lange im Glas.",
    "watchOut": "• Produkte unterscheiden sich: dem Etikett folgen\n• Lange Lagerung macht Köder weich",
    "comparedWith[0].text": "Das flüssige Köder-Konservierungsmittel ist für ganze Chargen; dies für ein paar Hakenköder."
}

TECHNICAL["taurine"] = {
    "identity.shortDefinition": "Taurin: eine schwefelhaltige Aminosulfonsäure, die viele Fische stark wahrnehmen; ein freies, lösliches Pulver.",
    "primaryFunctions[0]": "Bringt einen Geschmacksreiz, den Fische schon in geringer Menge wahrnehmen.",
    "primaryFunctions[1]": "Passt zu Fisch- und Muschelködern.",
    "mechanisms[0].summary": "Taurin ist im Fleisch von Fischen und Schalentieren reichlich vorhanden; es löst sich, laugt aus und gibt ein meeresartiges Geschmackssignal.",
    "practicalUses.summary": "0,1 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Sehr hitzestabil.",
    "finishedBaitEffects.summary": "Gleichmäßige Auslaugung eines marinen Geschmackssignals.",
    "limitations[0]": "Die Reaktionen unterscheiden sich je nach Art; die Belege für Karpfen sind uneinheitlich.",
    "limitations[1]": "Bringt keinen Proteinwert.",
    "comparisons[0].summary": "Betain ist der breitere, süßere Reiz; {{ingredient:taurine}} gibt eine marine Note."
}

PLAIN["taurine"] = {
    "whatIsIt": "Eine schwefelhaltige Aminoverbindung aus Fisch und Schalentieren.",
    "whyUseIt": "• Ein mariner Geschmacksreiz\n• Passt zu Fisch- und Muschelködern\n• 0,1–1 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Beim Kochen sehr stabil.",
    "finishedBait": "Gleichmäßige marine Geschmacks-Auslaugung.",
    "watchOut": "• Die Belege für Karpfen sind uneinheitlich\n• Zählt nicht als Protein",
    "comparedWith[0].text": "Betain ist süßer und breiter in der Wirkung."
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Dinatriuminosinat (E631): das Natriumsalz des Inosinmonophosphats, ein Umami-Geschmacksverstärker.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "Guanylat ist pro Gramm stärker; beide werden meist zusammen als {{ingredient:nucleotides}} verkauft."
}

PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Ein Umami-Verstärker (E631).",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "Guanylat ist stärker; beide werden oft zusammen verwendet."
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Dinatriumguanylat (E627): das Natriumsalz des Guanosinmonophosphats, ein starker Umami-Geschmacksverstärker.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "Inosinat ist das mildere, fischtypische Nukleotid; {{ingredient:disodium_guanylate_e627}} ist stärker."
}

PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Ein starker Umami-Verstärker (E627).",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "Inosinat ist milder und typisch für Fisch."
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Inosinmonophosphat (IMP): das Umami-Nukleotid, das sich nach dem Tod im Fischfleisch bildet.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "GMP ist pro Gramm stärker; {{ingredient:inosine_monophosphate_imp}} ist das, das natürlich in Fisch vorkommt."
}

PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "Das herzhafte Nukleotid des Fischfleisches.",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "GMP ist stärker; IMP ist das aus dem Fisch."
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Guanosinmonophosphat (GMP): ein starkes Umami-Nukleotid, typisch für Pilze und Hefe.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "IMP ist das fischtypische Nukleotid; {{ingredient:guanosine_monophosphate_gmp}} ist stärker."
}

PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Ein starkes herzhaftes Nukleotid.",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "IMP ist milder und typisch für Fisch."
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nukleotide: eine Mischung der 5'-Ribonukleotide IMP und GMP, ein Umami-Verstärker.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "MSG liefert Glutamat; {{ingredient:nucleotides}} vervielfachen seine Wirkung."
}

PLAIN["nucleotides"] = {
    "whatIsIt": "Eine Mischung der beiden herzhaften Nukleotide.",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "MSG gibt den herzhaften Geschmack; Nukleotide verstärken ihn."
}

TECHNICAL["yeast_nucleotides"] = {
    "identity.shortDefinition": "Hefenukleotide: ein Nukleotidkonzentrat aus Hefe-RNA.",
    "primaryFunctions[0]": "Verstärkt den herzhaften Geschmack (Umami) zusammen mit freien Aminosäuren.",
    "primaryFunctions[1]": "Bringt ein schnell auslaugendes, herzhaftes Signal.",
    "mechanisms[0].summary": "Nukleotide wie IMP und GMP geben Umami-Geschmack und verstärken den Geschmack von Glutamat und anderen freien Aminosäuren stark; mehrere Fischarten sprechen auf IMP als Fressreiz an.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, zusammen mit Aminosäuren oder einer herzhaften Basis.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Bei Kochtemperatur für die Dauer des Kochens stabil.",
    "finishedBaitEffects.summary": "Ein herzhafter Geschmack, der schnell auslaugt.",
    "limitations[0]": "Wirkt am besten mit Glutamat oder Aminosäuren; allein wenig Wirkung.",
    "limitations[1]": "Teuer; kleine Dosen genügen.",
    "comparisons[0].summary": "RNA-Hefeextrakt bringt auch Peptide und Aminosäuren; {{ingredient:yeast_nucleotides}} sind der konzentrierte Nukleotidanteil."
}

PLAIN["yeast_nucleotides"] = {
    "whatIsIt": "Herzhafte Nukleotide aus Hefe.",
    "whyUseIt": "• Verstärkt den herzhaften Geschmack\n• Wirkt mit Aminosäuren\n• 0,05–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Herzhafter Geschmack, der schnell auslaugt.",
    "watchOut": "• Braucht Aminosäuren oder MSG, um zu wirken\n• Wenig genügt",
    "comparedWith[0].text": "RNA-Hefeextrakt ist weniger konzentriert, aber voller."
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Geflügelmehl: ausgeschmolzenes Mehl aus Geflügel-Nebenprodukten mit etwa 65 Prozent Protein und 12 Prozent Fett.",
    "primaryFunctions[0]": "Bringt herzhaftes tierisches Protein zu mäßigen Kosten.",
    "primaryFunctions[1]": "Ersetzt in nicht marinen Ködern einen Teil des Fischmehls.",
    "mechanisms[0].summary": "Das Ausschmelzen gart und trocknet das Protein; es ist daher unlöslich und wirkt als herzhafte Proteinmasse.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; sein Fett macht den Teig leicht schmierig.",
    "cookingEffects.summary": "Kaum Veränderung; sein Protein ist bereits gegart.",
    "finishedBaitEffects.summary": "Herzhafte Köder mittlerer Härte.",
    "limitations[0]": "Die Qualität schwankt mit Rohware und Ausschmelzen.",
    "limitations[1]": "Sein Fett kann ranzig werden; kühl und verschlossen lagern.",
    "comparisons[0].summary": "Fleischknochenmehl hat weniger Protein und viel mehr Asche; {{ingredient:poultry_meal}} ist das reichere Protein."
}

PLAIN["poultry_meal"] = {
    "whatIsIt": "Getrocknetes, ausgeschmolzenes Geflügelmehl.",
    "whyUseIt": "• Herzhaftes tierisches Protein\n• Eine Proteinwahl ohne Fisch\n• 2–15 % der Trockenmischung verwenden",
    "inTheDough": "Der Teig wird etwas schmierig.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Herzhafte, mittelfeste Köder.",
    "watchOut": "• Die Qualität schwankt\n• Kühl und verschlossen lagern",
    "comparedWith[0].text": "Fleischknochenmehl hat weniger Protein und mehr Knochen."
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Fleischknochenmehl: ausgeschmolzenes Fleisch und Knochen mit etwa 50 Prozent Protein und 10 Prozent Fett, reich an Asche und Calcium.",
    "primaryFunctions[0]": "Bringt herzhaftes Protein und Mineralien.",
    "primaryFunctions[1]": "Bringt Dichte.",
    "mechanisms[0].summary": "Ein großer Teil ist Knochenmineral, das Gewicht und Calcium bringt, aber keine Bindung.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung.",
    "doughEffects.summary": "Körnig; nimmt Flüssigkeit langsam auf.",
    "cookingEffects.summary": "Beim Kochen ändert sich wenig.",
    "finishedBaitEffects.summary": "Dichte, herzhafte Köder.",
    "limitations[0]": "Viel Asche senkt das verdauliche Protein.",
    "limitations[1]": "Verwendung und Handel sind in manchen Ländern beschränkt; die örtlichen Regeln prüfen.",
    "comparisons[0].summary": "Geflügelmehl ist proteinreicher und aschärmer; {{ingredient:meat_and_bone_meal}} bringt mehr Mineralien."
}

PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Ausgeschmolzenes Fleischknochenmehl.",
    "whyUseIt": "• Herzhaftes Protein mit Mineralien\n• Bringt Gewicht\n• 2–15 % der Trockenmischung verwenden",
    "inTheDough": "Fühlt sich körnig an.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Dichte, herzhafte Köder.",
    "watchOut": "• Viel Knochen, weniger echtes Protein\n• In manchen Ländern beschränkt",
    "comparedWith[0].text": "Geflügelmehl hat mehr Protein und weniger Knochen."
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Enzymbehandelte Leber: mit Proteasen behandeltes Leberpulver; etwa 65 Prozent Protein und 10 Prozent Fett, löslicher als einfache Leber.",
    "primaryFunctions[0]": "Bringt herzhafte Leber-Lockwirkung mit schnellerer Abgabe als einfache Leber.",
    "primaryFunctions[1]": "Erhöht das Protein.",
    "mechanisms[0].summary": "Eine teilweise Proteasebehandlung setzt Peptide und Aminosäuren frei; daher löst sich mehr davon als aus einfacher Leber, während ein Teil noch stockt.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich teilweise; der Teig wird etwas klebrig.",
    "cookingEffects.summary": "Ein Teil stockt; einiges geht ins Wasser.",
    "finishedBaitEffects.summary": "Herzhafte Köder, die schneller auslaugen als mit einfacher Leber.",
    "limitations[0]": "Das Fett oxidiert: kühl und verschlossen lagern.",
    "limitations[1]": "Die Stärke der Behandlung unterscheidet sich von Produkt zu Produkt.",
    "comparisons[0].summary": "Einfaches Leberpulver gibt langsam ab; {{ingredient:enzyme_treated_liver}} liegt zwischen ihm und einem vollen Hydrolysat."
}

PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Durch Enzyme teilweise aufgespaltenes Leberpulver.",
    "whyUseIt": "• Herzhafte Leber-Lockwirkung\n• Laugt schneller aus als einfache Leber\n• 2–10 % der Trockenmischung verwenden",
    "inTheDough": "Etwas klebrig.",
    "duringCooking": "Stockt teilweise, wird teilweise ausgewaschen.",
    "finishedBait": "Herzhafte Köder mit schnellerer Auslaugung.",
    "watchOut": "• Kühl und verschlossen lagern\n• Produkte unterscheiden sich",
    "comparedWith[0].text": "Einfaches Leberpulver laugt langsamer aus."
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Muschelschalenpulver: gemahlene Meeresmuscheln, überwiegend Calciumcarbonat; dicht und körnig.",
    "primaryFunctions[0]": "Lässt Hakenköder sinken und am Grund liegen.",
    "primaryFunctions[1]": "Gleicht den Auftrieb von Pop-up-Zutaten aus.",
    "mechanisms[0].summary": "Gemahlene Schale ist dichtes Calciumcarbonat, das Gewicht und eine körnige Struktur bringt.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Bringt Gewicht und macht den Teig etwas trockener; es bindet nicht.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Schwerere Hakenköder, die schneller sinken und fest am Grund liegen.",
    "limitations[0]": "Es neutralisiert Säuren und schwächt damit saure Konservierungsmittel.",
    "limitations[1]": "Kein Nährwert; nur für Hakenköder und in kleinen Dosen.",
    "comparisons[0].summary": "Feines Calciumcarbonat ist glatt; {{ingredient:shell_powder}} ist körnig."
}

PLAIN["shell_powder"] = {
    "whatIsIt": "Gemahlene Meeresmuscheln.",
    "whyUseIt": "• Lässt Hakenköder sinken\n• Gleicht Pop-up-Köder aus\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig schwerer und etwas trockener.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Schwerere Köder, die sinken und liegen bleiben.",
    "watchOut": "• Körnige Struktur\n• Kein Nährwert",
    "comparedWith[0].text": "Feines Calciumcarbonat ist glatter."
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Feines Calciumcarbonat: mikronisiertes Calciumcarbonat; ein dichter, weißer Mineralfüllstoff.",
    "primaryFunctions[0]": "Lässt Hakenköder sinken und am Grund liegen.",
    "primaryFunctions[1]": "Gleicht den Auftrieb von Pop-up-Zutaten aus.",
    "mechanisms[0].summary": "Mikronisiertes Calciumcarbonat ist dicht und beim pH-Wert des Köders unlöslich; in einem sauren Köder neutralisiert es Säure.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Bringt Gewicht und macht den Teig etwas trockener; es bindet nicht.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Schwerere Hakenköder, die schneller sinken und fest am Grund liegen.",
    "limitations[0]": "Es neutralisiert Säuren und schwächt damit saure Konservierungsmittel.",
    "limitations[1]": "Kein Nährwert; nur für Hakenköder und in kleinen Dosen.",
    "comparisons[0].summary": "Muschelschalenpulver ist gröber; {{ingredient:fine_calcium_carbonate}} ist glatt und hellt die Masse auf."
}

PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Ein feines, weißes Mineralpulver.",
    "whyUseIt": "• Lässt Hakenköder sinken\n• Gleicht Pop-up-Köder aus\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig schwerer und etwas trockener.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Schwerere Köder, die sinken und liegen bleiben.",
    "watchOut": "• Hebt saure Konservierungsmittel auf\n• Kein Nährwert",
    "comparedWith[0].text": "Muschelschalenpulver ist körnig."
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Leuchtpigment: ein photolumineszierendes Pigment, das nach Lichteinwirkung nachleuchtet.",
    "primaryFunctions[0]": "Lässt Hakenköder bei wenig Licht nachleuchten.",
    "primaryFunctions[1]": "Hebt Hakenköder vom Futter ab.",
    "mechanisms[0].summary": "Es speichert Energie aus Licht und gibt sie langsam als Leuchten ab; es ist dicht (etwa 1,3 g/ml).",
    "practicalUses.summary": "0,5 bis 3 Prozent der Trockenmischung.",
    "doughEffects.summary": "Für eine gleichmäßige Verteilung mit den Pulvern mischen; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Hakenköder mit Nachleuchten bei wenig Licht.",
    "limitations[0]": "Dicht: Es verringert den Auftrieb von Pop-ups.",
    "limitations[1]": "Nur fürs Auge: kein Nährwert und kein Geschmack.",
    "comparisons[0].summary": "UV-Pulver reflektiert das Licht, das darauf fällt; {{ingredient:glow_pigment}} leuchtet weiter, wenn das Licht fort ist."
}

PLAIN["glow_pigment"] = {
    "whatIsIt": "Ein im Dunkeln leuchtendes Pigment.",
    "whyUseIt": "• Nachleuchten bei wenig Licht\n• Hakenköder fallen auf\n• 0,5–3 % der Trockenmischung verwenden",
    "inTheDough": "Mit den Pulvern mischen.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Hakenköder mit Nachleuchten bei wenig Licht.",
    "watchOut": "• Schwer: schwächt den Pop-up-Auftrieb\n• Nur Optik: kein Nährwert",
    "comparedWith[0].text": "UV-Pulver reflektiert nur Licht."
}

TECHNICAL["tapioca_flour"] = {
    "identity.shortDefinition": "Tapiokamehl: Maniokmehl, das fast reine Stärke ist, mit leichter, elastischer Festigkeit.",
    "primaryFunctions[0]": "Bindet nach dem Kochen mit leichter, elastischer Festigkeit.",
    "primaryFunctions[1]": "Trägt die Mischung als neutrale, glutenfreie Basis.",
    "mechanisms[0].summary": "Maniokstärke verkleistert bei recht niedriger Temperatur und bildet ein klares, dehnbares Gel.",
    "practicalUses.summary": "3 bis 50 Prozent der Trockenmischung als Träger.",
    "doughEffects.summary": "Rollt glatt; der rohe Teig ist leicht rutschig.",
    "cookingEffects.summary": "Stockt beim Kochen elastisch und leicht durchscheinend.",
    "finishedBaitEffects.summary": "Federnde, mäßig feste Köder.",
    "limitations[0]": "Kein Protein: nur ein Träger.",
    "limitations[1]": "Große Anteile ergeben zähe, gummiartige Köder.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} ist die raffinierte Stärke, in kleinerer Dosis als Bindemittel verwendet; das Mehl dient als Masse."
}

PLAIN["tapioca_flour"] = {
    "whatIsIt": "Maniokmehl, fast reine Stärke.",
    "whyUseIt": "• Leichte, federnde Festigkeit nach dem Kochen\n• Neutrale, glutenfreie Masse",
    "inTheDough": "Rollt glatt; fühlt sich etwas rutschig an.",
    "duringCooking": "Stockt beim Kochen federnd.",
    "finishedBait": "Federnde, recht feste Köder.",
    "watchOut": "• Kein Protein\n• Zu viel macht Köder zäh",
    "comparedWith[0].text": "Tapiokastärke ist das raffinierte Bindemittel; das Mehl ist Masse."
}

TECHNICAL["wheat_germ_meal"] = {
    "identity.shortDefinition": "Gemahlener Weizenkeim; etwa 26 Prozent Protein und 9 Prozent Fett, reich an Vitamin E.",
    "primaryFunctions[0]": "Bringt Protein, Vitamin E und einen süßen, nussigen Geschmack.",
    "primaryFunctions[1]": "Reichert Getreide- und Vogelfuttermischungen an.",
    "mechanisms[0].summary": "Der Keim enthält gut ausgewogenes Protein, mehrfach ungesättigtes Öl und Vitamin E; Öl und Enzyme lassen ihn schnell ranzig werden.",
    "practicalUses.summary": "3 bis 15 Prozent der Trockenmischung.",
    "doughEffects.summary": "Nimmt mäßig Flüssigkeit auf; der Teig ist leicht ölig.",
    "cookingEffects.summary": "Wird mit dem Ei mäßig fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit süßer, nussiger Auslaugung.",
    "limitations[0]": "Wird innerhalb von Wochen ranzig: kühl lagern und frisch verwenden.",
    "limitations[1]": "Bindet schwach.",
    "comparisons[0].summary": "{{ingredient:wheat_bran}} ist überwiegend Faser; der Keim ist der nahrhafte, ölige Teil des Korns."
}

PLAIN["wheat_germ_meal"] = {
    "whatIsIt": "Gemahlener Weizenkeim: Protein, Öl und Vitamin E.",
    "whyUseIt": "• Protein, Vitamin E und ein nussiger Geschmack\n• Reichert Getreide- und Vogelfutterköder an",
    "inTheDough": "Nimmt etwas Flüssigkeit auf; der Teig fühlt sich etwas ölig an.",
    "duringCooking": "Wird mit dem Ei mäßig fest.",
    "finishedBait": "Recht feste Köder mit süßer, nussiger Auslaugung.",
    "watchOut": "• Wird in Wochen ranzig: kühl lagern\n• Bindet schwach",
    "comparedWith[0].text": "Kleie ist überwiegend Faser; der Keim ist der nahrhafte Teil."
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Weichfresserfutter auf Basis getrockneter Insekten statt Zwieback; etwa 25 Prozent Protein und 12 Prozent Fett, herzhaft. Die Zusammensetzung unterscheidet sich von Produkt zu Produkt.",
    "primaryFunctions[0]": "Bringt herzhaftes Insektenprotein und Fett.",
    "primaryFunctions[1]": "Gibt ein natürliches Futtersignal, anders als süße Zwiebackfutter.",
    "mechanisms[0].summary": "Getrocknete Insekten wie Mehlwürmer oder Fliegenlarven mit einer Zwieback- oder Saatenbasis; Insektenprotein und Fett mit Chitin aus dem Außenskelett.",
    "practicalUses.summary": "5 bis 25 Prozent der Trockenmischung in Vogelfutter- und herzhaften Ködern.",
    "doughEffects.summary": "Nimmt Flüssigkeit auf; der Teig ist leicht grob und bindet schwach.",
    "cookingEffects.summary": "Wird mit dem Ei fest; der herzhafte Geruch trägt.",
    "finishedBaitEffects.summary": "Mittelfeste Köder mit herzhafter Auslaugung.",
    "limitations[0]": "Die Produkte unterscheiden sich stark; das Etikett entscheidet.",
    "limitations[1]": "Das Insektenfett wird alt: verschlossen lagern.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} ist süßer Zwieback; das Insektenfutter ist herzhaft und proteinreicher."
}

PLAIN["insect_birdfood"] = {
    "whatIsIt": "Vogelfutter mit getrockneten Insekten, etwa 25 Prozent Protein.",
    "whyUseIt": "• Herzhaftes Insektenprotein und Fett\n• Ein natürliches Futtersignal",
    "inTheDough": "Nimmt Flüssigkeit auf; der Teig ist etwas grob.",
    "duringCooking": "Wird mit dem Ei fest.",
    "finishedBait": "Mittelfeste Köder mit herzhafter Auslaugung.",
    "watchOut": "• Produkte unterscheiden sich: das Etikett lesen\n• Verschlossen lagern",
    "comparedWith[0].text": "Eierzwieback ist süß; dies ist herzhaft und proteinreicher."
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Zitronensäure (E330): eine kristalline Fruchtsäure, die sich leicht löst und scharf sauer schmeckt.",
    "primaryFunctions[0]": "Senkt den pH-Wert eines Köders, damit schwachsaure Konservierungsmittel besser wirken.",
    "primaryFunctions[1]": "Schärft fruchtige Aromen.",
    "mechanisms[0].summary": "Als dreiprotonige Säure (pKa-Werte etwa 3,1, 4,8 und 6,4) senkt sie den pH-Wert der flüssigen Phase und verschiebt Sorbat und Benzoat in ihre wirksame undissoziierte Form.",
    "mechanisms[1].summary": "Sie bindet Metallionen wie Eisen und Kupfer, die das Ranzigwerden von Fett beschleunigen.",
    "practicalUses.summary": "0,1 bis 0,5 Prozent der Trockenmischung, in den Flüssigkeiten gelöst; üblich in Fruchtködern und Haltbarkeitssystemen.",
    "doughEffects.summary": "Löst sich vollständig; ein stark saurer Teig kann sich etwas weicher anfühlen, weil Eiproteine bei niedrigem pH-Wert weniger binden.",
    "cookingEffects.summary": "Hitzestabil; übersteht das Kochen.",
    "finishedBaitEffects.summary": "Ein frischerer, spritzigerer Geschmack in Fruchtködern und besser wirkende Konservierungsmittel.",
    "limitations[0]": "Zu viel macht den Köder harsch und sauer.",
    "limitations[1]": "Ein niedriger pH-Wert schwächt die Festigkeit eigebundener Köder.",
    "comparisons[0].summary": "Ascorbinsäure ist eine schwächere Säure und vor allem ein Antioxidans; {{ingredient:citric_acid}} ist die bessere Wahl, um den pH-Wert zu senken."
}

PLAIN["citric_acid"] = {
    "whatIsIt": "Die saure Säure der Zitrone, als Pulver.",
    "whyUseIt": "• Lässt Konservierungsmittel besser wirken\n• Schärft Fruchtaromen\n• 0,1–0,5 % der Trockenmischung verwenden",
    "inTheDough": "Löst sich vollständig. Ein sehr saurer Teig kann etwas weicher sein.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Fruchtköder schmecken frischer.",
    "watchOut": "• Zu viel schmeckt harsch\n• Sehr saure Köder stocken etwas weniger fest",
    "comparedWith[0].text": "Vitamin C ist als Säure schwächer und schützt vor allem Fette; um einen Köder sauer zu machen, Zitronensäure nehmen."
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Rosmarinextrakt: ein Antioxidans-Konzentrat aus Carnosolsäure und Carnosol in einem flüssigen Ölträger.",
    "primaryFunctions[0]": "Schützt Öle und fetthaltige Mehle vor dem Ranzigwerden.",
    "primaryFunctions[1]": "Ergänzt Tocopherole in ölreichen Ködern.",
    "mechanisms[0].summary": "Seine phenolischen Diterpene fangen die freien Radikale ab, die die Fettoxidation antreiben, und binden Metallionen.",
    "practicalUses.summary": "Bei den nassen Zutaten mit 0,05 bis 0,3 Prozent der Trockenmischung (0,5 bis 3 ml pro kg) gezählt, ins Öl gerührt.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Hitzestabil; nützlich für gekochte oder gebackene Köder.",
    "finishedBaitEffects.summary": "Öle bleiben länger frisch; in hohen Dosen eine leichte Kräuternote.",
    "limitations[0]": "Überdosiert bringt es einen kräuterigen, bitteren Geschmack.",
    "limitations[1]": "Die Stärke hängt vom Carnosolsäuregehalt des Produkts ab.",
    "comparisons[0].summary": "Tocopherole sind die geschmacksneutrale Wahl; {{ingredient:rosemary_extract}} ist sehr hitzestabil, kann aber eine Kräuternote bringen."
}

PLAIN["rosemary_extract"] = {
    "whatIsIt": "Ein Rosmarinkonzentrat, das Fette schützt.",
    "whyUseIt": "• Bremst ranziges Öl\n• Wirkt gut mit Vitamin E\n• 0,5–3 ml pro kg Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Übersteht Hitze gut.",
    "finishedBait": "Öle bleiben länger frisch.",
    "watchOut": "• Zu viel schmeckt nach Kräutern\n• Produkte unterscheiden sich in der Stärke",
    "comparedWith[0].text": "Vitamin E ist geschmacksneutral; Rosmarin kann eine Kräuternote bringen."
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Ethylmaltol: ein kristalliner Aromastoff mit kräftigem Zuckerwatte- und Karamellgeruch, als süßer Geschmacksverstärker verwendet.",
    "primaryFunctions[0]": "Bringt und rundet ein süßes Karamell-Bonbon-Aroma ab.",
    "primaryFunctions[1]": "Verstärkt Frucht- und Sahnearomen schon in sehr kleinen Dosen.",
    "mechanisms[0].summary": "Es ist ein starker Aromastoff, den Menschen als süß wahrnehmen; er verstärkt süße Aromen, ohne Zucker zuzufügen.",
    "practicalUses.summary": "0,02 bis 0,2 Prozent der Trockenmischung, in den Flüssigkeiten gelöst.",
    "doughEffects.summary": "Kein Einfluss auf die Verarbeitung.",
    "cookingEffects.summary": "Recht hitzestabil; etwas Aroma geht mit dem Dampf verloren.",
    "finishedBaitEffects.summary": "Ein süßes, bonbonartiges Aroma.",
    "limitations[0]": "Überdosiert gibt es eine pappig-süße Note nach gebranntem Zucker.",
    "limitations[1]": "Löst sich in kaltem Wasser nur mäßig; in warmer Flüssigkeit oder im Aroma lösen.",
    "comparisons[0].summary": "Sucralose bringt süßen Geschmack; {{ingredient:ethyl_maltol}} bringt süßen Duft."
}

PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Ein süß nach Zuckerwatte riechender Geschmacksverstärker.",
    "whyUseIt": "• Bringt einen süßen Karamellduft\n• Verstärkt Frucht- und Sahnearomen\n• 0,02–0,2 % der Trockenmischung verwenden",
    "inTheDough": "Keine Veränderung des Teigs.",
    "duringCooking": "Etwas Duft verkocht.",
    "finishedBait": "Ein süßer, bonbonartiger Duft.",
    "watchOut": "• Zu viel riecht verbrannt und pappig\n• In warmer Flüssigkeit lösen",
    "comparedWith[0].text": "Sucralose süßt den Geschmack; Ethylmaltol süßt den Duft."
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Beschwerungsmittel für Hakenköder: ein inertes Mineralpulver (lose etwa 1,4 g/ml), das Hakenköder sinken und am Grund liegen lässt.",
    "primaryFunctions[0]": "Lässt Hakenköder sinken und am Grund liegen.",
    "primaryFunctions[1]": "Gleicht den Auftrieb von Pop-up-Zutaten aus.",
    "mechanisms[0].summary": "Ein dichtes, unlösliches Mineral hebt die Dichte des Köders über die von Wasser.",
    "practicalUses.summary": "1 bis 10 Prozent der Trockenmischung.",
    "doughEffects.summary": "Bringt Gewicht und macht den Teig etwas trockener; es bindet nicht.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Schwerere Hakenköder, die schneller sinken und fest am Grund liegen.",
    "limitations[0]": "Die Zusammensetzung hängt vom Produkt ab.",
    "limitations[1]": "Kein Nährwert; nur für Hakenköder und in kleinen Dosen.",
    "comparisons[0].summary": "Muschelschalenmehl bringt zusätzlich Calcium und Körnung; {{ingredient:dense_hookbait_weighting_agent}} ist dichter."
}

PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Ein schweres Mineralpulver für Hakenköder.",
    "whyUseIt": "• Lässt Hakenköder sinken\n• Gleicht Pop-up-Köder aus\n• 1–10 % der Trockenmischung verwenden",
    "inTheDough": "Macht den Teig schwerer und etwas trockener.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Schwerere Köder, die sinken und liegen bleiben.",
    "watchOut": "• Die Produkte sind verschieden\n• Kein Nährwert",
    "comparedWith[0].text": "Muschelschalenmehl ist leichter und körnig."
}

TECHNICAL["uv_reflective_powders"] = {
    "identity.shortDefinition": "UV-reflektierendes Pulver: ein Pigmentpulver, das ultraviolettes Licht zurückwirft.",
    "primaryFunctions[0]": "Lässt Hakenköder unter UV-Licht hell leuchten.",
    "primaryFunctions[1]": "Hebt Hakenköder vom Futter ab.",
    "mechanisms[0].summary": "Es wirft ultraviolettes Licht zurück, das viele Fische sehen, Menschen aber nicht.",
    "practicalUses.summary": "0,05 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Für eine gleichmäßige Verteilung mit den Pulvern mischen; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Hakenköder, die unter UV-Licht hell erscheinen.",
    "limitations[0]": "Der Nutzen hängt von Sichttiefe und Licht ab.",
    "limitations[1]": "Nur fürs Auge: kein Nährwert und kein Geschmack.",
    "comparisons[0].summary": "Nachleuchtpigment leuchtet, nachdem es belichtet wurde; {{ingredient:uv_reflective_powders}} werfen UV-Licht zurück, solange Licht da ist."
}

PLAIN["uv_reflective_powders"] = {
    "whatIsIt": "Ein Pulver, das unter UV-Licht leuchtet.",
    "whyUseIt": "• Heller Auftritt unter UV-Licht\n• Hakenköder fallen auf\n• 0,05–1 % der Trockenmischung",
    "inTheDough": "Mit den Pulvern mischen.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Hakenköder, die unter UV-Licht hell erscheinen.",
    "watchOut": "• Der Nutzen hängt von den Bedingungen ab\n• Nur Optik: kein Nährwert",
    "comparedWith[0].text": "Nachleuchtpigment leuchtet im Dunkeln."
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Perlglimmerpulver: ein perlmuttartiges Glimmerpigment für einen schimmernden Überzug.",
    "primaryFunctions[0]": "Gibt Hakenködern einen Perlmuttschimmer.",
    "primaryFunctions[1]": "Hebt Hakenköder vom Futter ab.",
    "mechanisms[0].summary": "Dünne, mit Metalloxiden beschichtete Glimmerplättchen werfen das Licht in Schichten zurück und erzeugen einen Perlmuttglanz.",
    "practicalUses.summary": "0,05 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Für eine gleichmäßige Verteilung mit den Pulvern mischen; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Hakenköder mit Perlmuttschimmer.",
    "limitations[0]": "Etwas dicht: bei Pop-ups ein wenig weniger Auftrieb.",
    "limitations[1]": "Nur fürs Auge: kein Nährwert und kein Geschmack.",
    "comparisons[0].summary": "Glitzer gibt einzelne Funkelpunkte; {{ingredient:pearl_mica_powder}} einen gleichmäßigen Glanz."
}

PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Ein schimmerndes Glimmerpulver.",
    "whyUseIt": "• Perlmuttschimmer\n• Hakenköder fallen auf\n• 0,05–1 % der Trockenmischung",
    "inTheDough": "Mit den Pulvern mischen.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Hakenköder mit Perlmuttschimmer.",
    "watchOut": "• Etwas schwer\n• Nur Optik: kein Nährwert",
    "comparedWith[0].text": "Glitzer funkelt punktuell."
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Mikroglitzer: feine, essbare Glitzerflocken für Funkeln.",
    "primaryFunctions[0]": "Lässt Hakenköder funkeln.",
    "primaryFunctions[1]": "Hebt Hakenköder vom Futter ab.",
    "mechanisms[0].summary": "Flache Flocken werfen das Licht wie kleine Spiegel zurück, wenn sich der Köder dreht.",
    "practicalUses.summary": "0,05 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Für eine gleichmäßige Verteilung mit den Pulvern mischen; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Funkelnde Hakenköder.",
    "limitations[0]": "Nur essbaren Glitzer verwenden.",
    "limitations[1]": "Nur fürs Auge: kein Nährwert und kein Geschmack.",
    "comparisons[0].summary": "Perlglimmer gibt einen gleichmäßigen Glanz; {{ingredient:micro_glitter}} einzelne Funkelpunkte."
}

PLAIN["micro_glitter"] = {
    "whatIsIt": "Feiner, essbarer Glitzer.",
    "whyUseIt": "• Funkeln\n• Hakenköder fallen auf\n• 0,05–1 % der Trockenmischung",
    "inTheDough": "Mit den Pulvern mischen.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Funkelnde Hakenköder.",
    "watchOut": "• Nur essbarer Glitzer\n• Nur Optik: kein Nährwert",
    "comparedWith[0].text": "Glimmer gibt einen gleichmäßigen Glanz."
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Fluofarbstoffe: kräftige fluoreszierende Farbstoffe für weithin sichtbare Hakenköder.",
    "primaryFunctions[0]": "Gibt Hakenködern eine leuchtende Fluofarbe.",
    "primaryFunctions[1]": "Hebt Hakenköder vom Futter ab.",
    "mechanisms[0].summary": "Fluoreszierende Farbstoffe nehmen Licht auf und geben es mit größerer Wellenlänge wieder ab, deshalb leuchten sie bei Tageslicht kräftig.",
    "practicalUses.summary": "0,05 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Für eine gleichmäßige Verteilung mit den Pulvern mischen; kein Einfluss auf die Bindung.",
    "cookingEffects.summary": "Langes Kochen lässt manche Farbstoffe matter werden.",
    "finishedBaitEffects.summary": "Hakenköder in leuchtender Fluofarbe.",
    "limitations[0]": "Bleicht im Sonnenlicht aus.",
    "limitations[1]": "Nur fürs Auge: kein Nährwert und kein Geschmack.",
    "comparisons[0].summary": "Die Mischung kommt in einem fertigen Farbton; {{ingredient:fluoro_dyes}} sind Einzeltöne zum Selbstmischen."
}

PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Leuchtende fluoreszierende Farbstoffe.",
    "whyUseIt": "• Leuchtende Fluofarbe\n• Hakenköder fallen auf\n• 0,05–1 % der Trockenmischung",
    "inTheDough": "Mit den Pulvern mischen.",
    "duringCooking": "Langes Kochen macht die Farbe matter.",
    "finishedBait": "Hakenköder in leuchtender Fluofarbe.",
    "watchOut": "• Bleicht im Sonnenlicht aus\n• Nur Optik: kein Nährwert",
    "comparedWith[0].text": "Die Mischung ist fertig abgetönt."
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Eiproteinhydrolysat: enzymatisch aufgespaltenes Eiklar mit etwa 80 Prozent Protein, als lösliche Peptide verkauft.",
    "primaryFunctions[0]": "Bringt lösliche Eipeptide, die schnell auslaugen.",
    "primaryFunctions[1]": "Erhöht den Proteingehalt, ohne den Köder fester zu machen.",
    "mechanisms[0].summary": "Die Enzyme zerlegen die Eiproteine in kurze Peptide, die sich lösen und bei Hitze nicht mehr stocken; es laugt also aus, bindet aber nicht.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas klebrig.",
    "cookingEffects.summary": "Stockt nicht: anders als Eiklar macht es den Köder nicht fester.",
    "finishedBaitEffects.summary": "Schneller Auslaug von Peptiden; der Köder bleibt weicher als mit Eiklar.",
    "limitations[0]": "Bindet nicht: genug stockendes Protein in der Mischung lassen.",
    "limitations[1]": "Hygroskopisch; verschlossen lagern.",
    "comparisons[0].summary": "Eialbumin stockt beim Kochen hart; {{ingredient:egg_protein_hydrolysate}} laugt stattdessen aus."
}

PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Eiklar, in lösliche Stücke zerlegt.",
    "whyUseIt": "• Schnell auslaugende Eipeptide\n• Protein ohne zusätzliche Härte\n• 2–15 % der Trockenmischung",
    "inTheDough": "Löst sich und macht den Teig etwas klebrig.",
    "duringCooking": "Stockt beim Kochen nicht.",
    "finishedBait": "Stark auslaugende, weichere Köder.",
    "watchOut": "• Es bindet nicht\n• Verschlossen lagern",
    "comparedWith[0].text": "Eialbumin stockt hart; dieses laugt aus."
}

TECHNICAL["titanium_dioxide"] = {
    "identity.shortDefinition": "Titandioxid: ein weißes Mineralpigment für helle, deckende Hakenköder; in der EU seit 2022 nicht mehr in Lebensmitteln zugelassen (früher E171).",
    "primaryFunctions[0]": "Macht Hakenköder strahlend weiß und deckend.",
    "primaryFunctions[1]": "Hellt andere Farben zu Pastelltönen auf.",
    "mechanisms[0].summary": "Seine feinen Teilchen streuen das Licht sehr stark und überdecken die Eigenfarbe der Mischung.",
    "practicalUses.summary": "0,05 bis 0,5 Prozent der Trockenmischung, nur für Hakenköder; dosieren, bis der Farbton erreicht ist.",
    "doughEffects.summary": "Färbt den Teig weiß; für eine gleichmäßige Farbe mit den Pulvern vermischen.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Strahlend weiße, deckende Hakenköder.",
    "limitations[0]": "In der EU seit 2022 nicht mehr als Lebensmittelzusatzstoff zugelassen, weil ein Verdacht auf Genotoxizität nicht ausgeräumt werden konnte; vor der Verwendung die Vorschriften prüfen.",
    "limitations[1]": "Inert und unlöslich: kein Nährwert.",
    "comparisons[0].summary": "Perlglimmer bringt Schimmer; {{ingredient:titanium_dioxide}} gibt ein flaches, deckendes Weiß."
}

PLAIN["titanium_dioxide"] = {
    "whatIsIt": "Ein weißes Mineralpigment.",
    "whyUseIt": "• Strahlend weiße Hakenköder\n• Hellt andere Farben auf\n• 0,05–0,5 % der Trockenmischung",
    "inTheDough": "Färbt den Teig weiß.",
    "duringCooking": "Verändert sich beim Kochen nicht.",
    "finishedBait": "Strahlend weiße, deckende Hakenköder.",
    "watchOut": "• In der EU seit 2022 in Lebensmitteln verboten: Vorschriften prüfen\n• Kein Nährwert",
    "comparedWith[0].text": "Perlglimmer schimmert; Titandioxid ist flach weiß."
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Entöltes, fein gemahlenes Kokosfleisch; etwa 18 Prozent Protein, 12 Prozent Fett und 14 Prozent Ballaststoffe.",
    "primaryFunctions[0]": "Saugt stark Flüssigkeit auf.",
    "primaryFunctions[1]": "Bringt eine milde, süße Kokosnote und Ballaststoffe.",
    "mechanisms[0].summary": "Kokosfasern nehmen ein Mehrfaches ihres Gewichts an Flüssigkeit auf und machen den Teig trockener und fester.",
    "practicalUses.summary": "Mit 5 bis 20 Prozent der Trockenmischung verwendet.",
    "doughEffects.summary": "Sehr durstig: der Teig zieht schnell an; Flüssigkeit nach und nach zugeben.",
    "cookingEffects.summary": "Bleibt saugfähig; der Köder wird mäßig fest.",
    "finishedBaitEffects.summary": "Mäßig feste Köder mit mildem Kokos-Auslaug.",
    "limitations[0]": "Saugt viel Flüssigkeit auf; die Eier anpassen.",
    "limitations[1]": "Bindet schwach.",
    "comparisons[0].summary": "{{ingredient:grated_dry_coconut_flakes}} behalten ihr Fett und geben Biss; das Mehl ist mager und saugfähig."
}

PLAIN["coconut_flour"] = {
    "whatIsIt": "Entöltes, fein gemahlenes Kokosfleisch.",
    "whyUseIt": "• Saugt stark Flüssigkeit auf\n• Milde Kokosnote und Ballaststoffe",
    "inTheDough": "Sehr durstig: Flüssigkeit nach und nach zugeben.",
    "duringCooking": "Wird mäßig fest.",
    "finishedBait": "Recht feste Köder mit mildem Kokos-Auslaug.",
    "watchOut": "• Die Flüssigkeit anpassen\n• Bindet schwach",
    "comparedWith[0].text": "Kokosraspel behalten ihr Fett und geben Biss."
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Buttersäure (Butansäure): eine kurzkettige Fettsäure mit stechendem Geruch nach ranziger Butter und Käse, in winzigen Dosen als flüssiger Lockstoff verwendet.",
    "primaryFunctions[0]": "Bringt eine kräftige Käse- und Ranzige-Butter-Note, die Karpfenangler als Lockstoff nutzen.",
    "primaryFunctions[1]": "Hebt Milch- und Käsearomen.",
    "mechanisms[0].summary": "Sie ist wasserlöslich und zugleich flüchtig, verteilt sich also vom Köder ins Wasser und trägt schon in sehr geringer Konzentration einen starken Geruch.",
    "practicalUses.summary": "Bei den flüssigen Zutaten gezählt, mit 0,02 bis 0,2 Prozent der Trockenmischung (0,2 bis 2 ml pro kg), oft zusammen mit Käse- oder Sahnearomen.",
    "doughEffects.summary": "Löst sich in den flüssigen Zutaten; in diesen Dosen keine Wirkung auf die Bindung.",
    "cookingEffects.summary": "Ein Teil geht beim Kochen mit dem Dampf verloren.",
    "finishedBaitEffects.summary": "Ein stechender Käsegeruch mit gleichmäßigem Auslaug.",
    "limitations[0]": "Konzentriert ätzend und kaum von Haut und Kleidung abzuwaschen: nur mit Handschuhen verarbeiten.",
    "limitations[1]": "Überdosiert schreckt sie eher ab, als dass sie lockt.",
    "comparisons[0].summary": "Ein Käse-Lockstoffpulver gibt einen runderen Milchgeschmack; {{ingredient:butyric_acid}} liefert die scharfe, stechende Kopfnote."
}

PLAIN["butyric_acid"] = {
    "whatIsIt": "Eine stark riechende Säure mit Geruch nach Käse und ranziger Butter.",
    "whyUseIt": "• Ein klassischer Käse-Lockstoff\n• Verstärkt Milcharomen\n• 0,2–2 ml pro kg Trockenmischung",
    "inTheDough": "Wird mit den Flüssigkeiten eingemischt; der Teig ändert sich nicht.",
    "duringCooking": "Etwas Duft verkocht.",
    "finishedBait": "Die Köder riechen kräftig nach Käse.",
    "watchOut": "• Handschuhe tragen: der Geruch haftet an allem\n• Wenige Tropfen reichen weit",
    "comparedWith[0].text": "Käse-Lockstoffpulver schmecken runder; Buttersäure ist der scharfe Geruch."
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodextrin: eine sprühgetrocknete, teilweise abgebaute Stärke; kaum süß und schnell löslich.",
    "primaryFunctions[0]": "Dient als Träger für Pulveraromen und Flüssigkeiten.",
    "primaryFunctions[1]": "Bringt lösliche Masse, die sich aus dem Köder herauslöst.",
    "mechanisms[0].summary": "Seine kurzen Glucoseketten lösen sich schnell; es verlässt den Köder also früh und öffnet ihn.",
    "practicalUses.summary": "1 bis 8 Prozent der Trockenmischung; auch der übliche Träger von Pulveraromen.",
    "doughEffects.summary": "Löst sich in der Flüssigkeit und macht den Teig etwas klebrig.",
    "cookingEffects.summary": "Ein Teil löst sich ins Kochwasser.",
    "finishedBaitEffects.summary": "Etwas schnellerer Zerfall und Auslaug.",
    "limitations[0]": "Wenig Geschmack und außer Energie kaum Nährwert.",
    "limitations[1]": "Hohe Dosen machen den Teig klebrig.",
    "comparisons[0].summary": "Dextrose ist süß und ein Einfachzucker; {{ingredient:maltodextrin}} ist kaum süß und vor allem ein Träger."
}

PLAIN["maltodextrin"] = {
    "whatIsIt": "Ein kaum süßes, schnell lösliches Stärkepulver.",
    "whyUseIt": "• Trägt Pulveraromen\n• Hilft dem Köder beim Zerfallen\n• 1–8 % der Trockenmischung",
    "inTheDough": "Löst sich und macht den Teig etwas klebrig.",
    "duringCooking": "Ein Teil löst sich ins Kochwasser.",
    "finishedBait": "Die Köder zerfallen und laugen etwas schneller aus.",
    "watchOut": "• Kaum Eigengeschmack\n• Zu viel macht den Teig klebrig",
    "comparedWith[0].text": "Dextrose ist süß; Maltodextrin kaum."
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Flüssiges Betain: in Wasser gelöstes Betain für Einlegen, Glugs und Pasten.",
    "primaryFunctions[0]": "Bringt Betain ohne Trockenpulver in Einlegeflüssigkeiten und Pasten.",
    "primaryFunctions[1]": "Wertet Hakenköder und Partikel als Glug auf.",
    "mechanisms[0].summary": "Betain (Trimethylglycin) ist sehr gut löslich und für viele Fischarten als Fressstimulator gut belegt; es wird schnell aus dem Köder ausgelaugt und wirkt auch in kaltem Wasser.",
    "practicalUses.summary": "Bei den flüssigen Zutaten gezählt, mit 0,5 bis 3 Prozent der Trockenmischung (5 bis 30 ml pro kg), oder zum Einlegen.",
    "doughEffects.summary": "Bringt Wasser mit; andere Flüssigkeiten entsprechend verringern.",
    "cookingEffects.summary": "Stabil; nach dem Kochen zum Einlegen verwendet, bleibt es nahe der Köderoberfläche.",
    "finishedBaitEffects.summary": "Eine starke, schnelle Geschmacksabgabe, besonders aus eingelegten Hakenködern.",
    "limitations[0]": "Sein Wasser zählt zur Teigflüssigkeit.",
    "limitations[1]": "Die Stärke hängt von der Konzentration des Produkts ab.",
    "comparisons[0].summary": "Das Pulver ist konzentrierter; {{ingredient:liquid_betaine}} ist zum Einlegen praktischer."
}

PLAIN["liquid_betaine"] = {
    "whatIsIt": "In Wasser gelöstes Betain.",
    "whyUseIt": "• Betain bequem zum Einlegen und für Pasten\n• Wertet Hakenköder auf\n• 5–30 ml pro kg Trockenmischung",
    "inTheDough": "Bringt Wasser mit: etwas weniger andere Flüssigkeit nehmen.",
    "duringCooking": "Übersteht das Kochen; beim Einlegen bleibt es an der Oberfläche.",
    "finishedBait": "Schnelle, starke Geschmacksabgabe.",
    "watchOut": "• Bringt Wasser in den Teig\n• Die Produkte sind verschieden stark",
    "comparedWith[0].text": "Das Pulver ist pro Gramm stärker."
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "MSG (Mononatriumglutamat): das Natriumsalz der Glutaminsäure, ein sehr gut löslicher Umami-Geschmacksverstärker.",
    "primaryFunctions[0]": "Bringt herzhaften (Umami-)Geschmack, der schnell auslaugt.",
    "primaryFunctions[1]": "Verstärkt andere Aminosäuren und Nukleotide.",
    "mechanisms[0].summary": "Freies Glutamat schmeckt nach Umami; Nukleotide wie IMP und GMP vervielfachen seine Wirkung.",
    "practicalUses.summary": "0,2 bis 1 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich sofort; keine Wirkung auf die Bindung.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Schneller herzhafter Auslaug.",
    "limitations[0]": "Bringt Natrium; den Gesamtsalzgehalt im Blick behalten.",
    "limitations[1]": "Allein ist es für Karpfen ein mäßiger Fressreiz.",
    "comparisons[0].summary": "Glutaminsäure ist die schwer lösliche Säureform; {{ingredient:msg}} löst sich und laugt vollständig aus.",
    "comparisons[1].summary": "Nukleotide verstärken MSG; am besten setzt man beide zusammen ein."
}

PLAIN["msg"] = {
    "whatIsIt": "Der klassische herzhafte Geschmacksverstärker.",
    "whyUseIt": "• Herzhafter Geschmack, der schnell auslaugt\n• Verstärkt Aminosäuren\n• 0,2–1 % der Trockenmischung",
    "inTheDough": "Löst sich sofort.",
    "duringCooking": "Übersteht das Kochen.",
    "finishedBait": "Schneller herzhafter Auslaug.",
    "watchOut": "• Bringt Salz mit\n• Am besten mit Nukleotiden oder Aminosäuren",
    "comparedWith[0].text": "Glutaminsäure löst sich kaum; MSG laugt vollständig aus.",
    "comparedWith[1].text": "Nukleotide vervielfachen die Wirkung von MSG."
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Sprühgetrocknetes Blutmehl: ein dunkles, eisenreiches tierisches Protein mit etwa 88 Prozent Protein und 1 Prozent Fett.",
    "primaryFunctions[0]": "Hebt den Proteingehalt schon bei kleinen Anteilen stark an.",
    "primaryFunctions[1]": "Färbt den Köder dunkel und bringt eine herzhafte, blutige Note.",
    "mechanisms[0].summary": "Sein Protein besteht vor allem aus Hämoglobin und Serumproteinen, die beim Trocknen durch Hitze gestockt sind; es löst sich daher schlecht und wirkt als dichter Proteinfüllstoff.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung; meist am unteren Ende als Farb- und Proteinverstärker.",
    "doughEffects.summary": "Schwer löslich; nimmt Flüssigkeit langsam auf und färbt den Teig dunkel.",
    "cookingEffects.summary": "Wenig Veränderung: seine Proteine sind schon denaturiert und tragen kaum zum Stocken bei.",
    "finishedBaitEffects.summary": "Dunkle, feste Köder mit herzhaftem Geruch; allein laugt es wenig aus.",
    "limitations[0]": "Arm an Isoleucin: es sollte nicht das Hauptprotein sein.",
    "limitations[1]": "Trocken lagern: es zieht Feuchtigkeit und verdirbt.",
    "comparisons[0].summary": "Hämoglobinpulver ist der Anteil der roten Blutkörperchen, röter und besser löslich; {{ingredient:blood_meal}} ist dunkler und löst sich schlecht."
}

PLAIN["blood_meal"] = {
    "whatIsIt": "Getrocknetes Blut: sehr proteinreich und dunkel.",
    "whyUseIt": "• Viel Protein in kleiner Menge\n• Färbt den Köder dunkel\n• 2–15 % der Trockenmischung",
    "inTheDough": "Nimmt Flüssigkeit langsam auf und färbt den Teig dunkel.",
    "duringCooking": "Ändert sich beim Kochen kaum.",
    "finishedBait": "Dunkle, feste Köder mit herzhaftem Geruch.",
    "watchOut": "• Nicht zum Hauptprotein machen\n• Trocken lagern",
    "comparedWith[0].text": "Hämoglobinpulver ist röter und löst sich besser."
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Hämoglobinpulver: sprühgetrocknete rote Blutkörperchen, ein tiefrotes, eisenreiches Protein mit etwa 90 Prozent Protein.",
    "primaryFunctions[0]": "Hebt den Proteingehalt und färbt den Köder rot.",
    "primaryFunctions[1]": "Bringt einen blutroten, herzhaften Auslaug.",
    "mechanisms[0].summary": "Schonend sprühgetrocknetes Hämoglobin bleibt zum Teil löslich; es färbt das Wasser um den Köder und laugt ein herzhaftes Signal aus.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung.",
    "doughEffects.summary": "Löst sich teilweise und färbt den Teig tiefrot.",
    "cookingEffects.summary": "Der lösliche Anteil stockt beim Kochen und macht den Köder etwas fester.",
    "finishedBaitEffects.summary": "Rote Köder mit herzhaftem Auslaug.",
    "limitations[0]": "Unausgewogene Aminosäuren: mit anderen Proteinen kombinieren.",
    "limitations[1]": "Zieht Feuchtigkeit; verschlossen lagern.",
    "comparisons[0].summary": "Blutmehl ist dunkler und weniger löslich; {{ingredient:haemoglobin_powder}} ist röter und laugt stärker aus."
}

PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Getrocknete rote Blutkörperchen: sehr proteinreich und leuchtend rot.",
    "whyUseIt": "• Viel Protein\n• Färbt Köder rot\n• 2–15 % der Trockenmischung",
    "inTheDough": "Färbt den Teig tiefrot.",
    "duringCooking": "Macht den Köder etwas fester.",
    "finishedBait": "Rote Köder mit herzhaftem Auslaug.",
    "watchOut": "• Mit anderen Proteinen mischen\n• Verschlossen lagern",
    "comparedWith[0].text": "Blutmehl ist dunkler und löst sich schlechter."
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Airball-Pulver: ultraleichte, expandierte Polymerkügelchen, zu Pulver gemahlen, für starken Auftrieb.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch expandierte Polymerkügelchen.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Die expandierten Kügelchen bestehen größtenteils aus Luft in dünnen Polymerwänden und nehmen fast kein Wasser auf.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Die hohlen Teilchen nehmen keine Flüssigkeit auf und machen die Paste leicht und trocken; sanft kneten, denn kräftiges Bearbeiten zerdrückt einen Teil davon.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Das Polymer und seine Hitzegrenzen hängen vom Produkt ab.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Kork ist natürlich und nimmt langsam Wasser auf; {{ingredient:airball_powder}} gibt stärkeren Auftrieb und bleibt trocken."
}

PLAIN["airball_powder"] = {
    "whatIsIt": "Sehr leichtes, expandiertes Kunststoffpulver.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch expandierte Polymerkügelchen\n• 2–10 % der Trockenmischung",
    "inTheDough": "Leicht und trocken; sanft kneten, damit die Teilchen nicht zerdrückt werden.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Die Produkte sind verschieden\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Kork ist natürlich, aber schwächer."
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Glashohlkugeln: hohle Glas-Mikrokugeln (etwa 0,15 g/ml); sehr leicht und druckfest.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch hohle Glaskügelchen.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Dünne Glashüllen schließen Gas ein und werden beim Kneten und Rollen nicht zerdrückt.",
    "practicalUses.summary": "2 bis 10 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Rieselfähig; die Paste wird leichter, ohne schwammig zu werden.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Eingeatmeter Staub reizt: nicht einatmen.",
    "limitations[1]": "Kein Lebensmittelmaterial.",
    "limitations[2]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Kunststoff-Mikrokugeln heben pro Gramm mehr; {{ingredient:glass_bubbles_microspheres}} halten Druck und Hitze besser aus."
}

PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Winzige hohle Glaskügelchen.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch hohle Glaskügelchen\n• 2–10 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Den Staub nicht einatmen\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Kunststoffkügelchen heben pro Gramm mehr."
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Phenolharz-Mikrohohlkugeln: hohle Mikrokugeln aus Phenolharz (etwa 0,12 g/ml); ein leichter, dunkler Auftriebsfüllstoff.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch hohle Phenolharzkügelchen.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Dünne Harzhüllen schließen Gas ein; die dunkle Farbe tönt helle Pasten.",
    "practicalUses.summary": "2 bis 8 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Leicht und staubig; tönt die Paste braun.",
    "cookingEffects.summary": "Vom Kochen unberührt.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Ein Industriefüllstoff, kein Lebensmittelmaterial.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Lebensmitteltaugliche Mikrohohlkugeln sind für den Kontakt mit Lebensmitteln gemacht; {{ingredient:phenolic_microballoons}} sind ein Industriefüllstoff."
}

PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Winzige hohle Harzkügelchen.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch hohle Phenolharzkügelchen\n• 2–8 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Industriematerial, nicht lebensmitteltauglich\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Lebensmitteltaugliche Mikrohohlkugeln sind für Lebensmittel gemacht."
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Lebensmitteltaugliche Mikrohohlkugeln: hohle Mikrokugeln in Lebensmittelqualität (etwa 0,14 g/ml) für auftreibende Hakenköder.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch lebensmitteltaugliche Hohlkügelchen.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Dünne Hüllen schließen Gas ein und senken die Dichte des Köders.",
    "practicalUses.summary": "2 bis 8 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Leicht und staubig; die Paste wird leichter.",
    "cookingEffects.summary": "Normales Kochen lässt es unberührt.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Zu viel macht die Paste schwach.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Phenolharz-Mikrohohlkugeln sind dunkler und nicht lebensmitteltauglich; {{ingredient:food_grade_microballoons}} sind für den Kontakt mit Lebensmitteln gemacht."
}

PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Winzige hohle Kügelchen in Lebensmittelqualität.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch lebensmitteltaugliche Hohlkügelchen\n• 2–8 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Zu viel schwächt die Paste\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Phenolharzkügelchen sind nicht lebensmitteltauglich."
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Korkmehl: feines Korkpulver (lose etwa 0,18 g/ml), ein natürliches Auftriebsmaterial, das sich in Hakenköderpaste einrollen lässt.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch natürlichen Kork.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Kork ist Rinde aus geschlossenen, luftgefüllten Zellen mit wachsartigen Wänden; er bleibt daher leicht und nimmt nur langsam Wasser auf.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Feines Korkmehl nimmt kaum Flüssigkeit auf und macht die Paste leichter; der Teig wird trockener und bröseliger, also Flüssigkeit langsam zugeben und zum Zusammenhalten auf Eialbumin oder Caseinat setzen.",
    "cookingEffects.summary": "Übersteht das Kochen; kurzes Kochen erhält den meisten Auftrieb, weil die umgebende Paste dann weniger Wasser aufnimmt.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Nimmt langsam Wasser auf: Pop-ups verlieren im Wasser über Tage an Auftrieb.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Korkgranulat ist gröber und gibt eine rauere Oberfläche; {{ingredient:cork_dust}} rollt sich glatt."
}

PLAIN["cork_dust"] = {
    "whatIsIt": "Feines Korkpulver.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch natürlichen Kork\n• 2–15 % der Trockenmischung",
    "inTheDough": "Macht die Paste leicht und etwas bröselig; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Verliert im Wasser langsam an Auftrieb\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Granulat ist gröber."
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Kork-Mikrogranulat: sehr feines Korkgranulat von 0,2 bis 0,5 mm (lose etwa 0,20 g/ml) für eine glatte, auftreibende Paste.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch feinen Kork.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Geschlossene, luftgefüllte Korkzellen halten das Granulat leicht.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Zwischen Mehl und Granulat: das Mikrogranulat verteilt sich gleichmäßig, hebt gut und hinterlässt eine glattere Haut als grobes Granulat.",
    "cookingEffects.summary": "Übersteht das Kochen; kurzes Kochen erhält den meisten Auftrieb.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Nimmt über Tage langsam Wasser auf.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Korkmehl ist noch feiner; {{ingredient:cork_microgranules}} geben etwas mehr Struktur."
}

PLAIN["cork_microgranules"] = {
    "whatIsIt": "Sehr feines Korkgranulat.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch feinen Kork\n• 2–15 % der Trockenmischung",
    "inTheDough": "Verteilt sich gleichmäßig und lässt eine glatte Haut.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Verliert im Wasser langsam an Auftrieb\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Korkmehl ist feiner."
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Korkgranulat: kleine Korkkörner (lose etwa 0,22 g/ml); natürlicher Auftrieb mit grober Struktur.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch groben Kork.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Geschlossene, luftgefüllte Korkzellen halten das Granulat leicht.",
    "practicalUses.summary": "3 bis 20 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Die groben Körner sitzen als sichtbare Krümel in der Paste; sie heben gut, öffnen aber die Oberfläche, daher in eine fest bindende Paste einrollen.",
    "cookingEffects.summary": "Übersteht das Kochen.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Grobe Körner können durch die Haut stoßen und Wasser eindringen lassen.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Korkmehl rollt sich glatter; {{ingredient:cork_granules}} hinterlässt eine grobe, narbige Oberfläche."
}

PLAIN["cork_granules"] = {
    "whatIsIt": "Kleine Korkkörner.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch groben Kork\n• 3–20 % der Trockenmischung",
    "inTheDough": "Grobe Krümel, die gut heben, aber die Oberfläche öffnen.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Grob: kann die Haut schwächen\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Korkmehl rollt sich glatter."
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Korkkugeln zum Ummanteln: vorgeformte Korkkugeln (etwa 0,25 g/ml), die für exakt ausbalancierte Köder mit Paste ummantelt werden.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch einen Korkkern.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Ein fester Korkkern gibt einen festen, berechenbaren Auftrieb, den die Pasteschicht darum ausbalanciert.",
    "practicalUses.summary": "5 bis 30 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Wird nicht eingemischt: die Paste um die Kugel legen.",
    "cookingEffects.summary": "Übersteht das Kochen; die Pasteschicht stockt darum herum.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Die Pasteschicht muss gleichmäßig sein, sonst liegt der Köder schief.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Korkmehl verteilt den Auftrieb in der Paste; {{ingredient:cork_balls_paste_wrap}} bündeln ihn in der Mitte, was das Ausbalancieren erleichtert."
}

PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Kleine Korkkugeln zum Ummanteln mit Paste.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch einen Korkkern\n• 5–30 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Die Paste gleichmäßig darumlegen\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Korkmehl verteilt den Auftrieb in der Paste."
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Balsaholzmehl: gemahlenes Balsaholz, ein sehr leichtes natürliches Auftriebsmaterial.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch Balsaholz.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Balsa hat dünnwandige, luftgefüllte Zellen; es ist sehr leicht, aber offener als Kork, daher dringt Wasser schneller ein.",
    "practicalUses.summary": "2 bis 15 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Saugt etwas Flüssigkeit auf; der Teig wird trockener.",
    "cookingEffects.summary": "Nimmt beim Kochen etwas Wasser auf; kurz kochen.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Nimmt schneller Wasser auf als Kork: der Auftrieb lässt früher nach.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Kork widersteht Wasser besser; {{ingredient:balsa_wood_powder}} verliert nass früher an Auftrieb."
}

PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Gemahlenes Balsaholz.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch Balsaholz\n• 2–15 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Verliert schneller an Auftrieb als Kork\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Kork hält seinen Auftrieb länger."
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Kunststoff-Mikrohohlkugeln: expandierte, hohle thermoplastische Mikrokugeln (etwa 0,03 bis 0,08 g/ml); extremer Auftrieb bei kleiner Dosis.",
    "primaryFunctions[0]": "Lässt Hakenköder auftreiben oder langsam sinken.",
    "primaryFunctions[1]": "Gibt Auftrieb durch hohle thermoplastische Kügelchen.",
    "mechanisms[0].summary": "Ein Hakenköder schwimmt, wenn seine Gesamtdichte unter der von Wasser (1 g/ml) liegt; jedes Gramm eines sehr leichten Materials ersetzt schwerere Masse durch eingeschlossene Luft und senkt die Dichte des ganzen Köders.",
    "mechanisms[1].summary": "Jedes Kügelchen ist eine dünne Kunststoffhülle um Gas; wenige Prozent senken die Dichte des Köders stark.",
    "practicalUses.summary": "1 bis 6 Prozent der Trockenmischung. Die Katalogdichte ist eine Untergrenze: das echte Material ist leichter, daher den Auftrieb mit einem Testköder im Wasserglas beurteilen.",
    "doughEffects.summary": "Sehr leicht und staubig; behutsam einmischen. Die Paste wird leicht und schwammig.",
    "cookingEffects.summary": "Hitze kann thermoplastische Hüllen erweichen: kurz kochen und die Temperaturgrenze des Herstellers beachten.",
    "finishedBaitEffects.summary": "Auftreibende oder langsam sinkende Hakenköder; das Material bringt weder Nährwert noch Lockwirkung.",
    "limitations[0]": "Zu viel macht die Paste schwammig und schwach.",
    "limitations[1]": "Inert: kein Nährwert und keine Lockwirkung; nur für Hakenköder.",
    "comparisons[0].summary": "Glashohlkugeln sind schwerer, aber druckfest; {{ingredient:hollow_plastic_microspheres}} heben pro Gramm mehr."
}

PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Winzige hohle Kunststoffkügelchen.",
    "whyUseIt": "• Lässt Hakenköder auftreiben\n• Auftrieb durch hohle thermoplastische Kügelchen\n• 1–6 % der Trockenmischung",
    "inTheDough": "Die Paste wird leichter und etwas trockener; Flüssigkeit langsam zugeben.",
    "duringCooking": "Kurz kochen, damit der meiste Auftrieb bleibt.",
    "finishedBait": "Auftreibende oder langsam sinkende Hakenköder. Einen im Wasserglas testen.",
    "watchOut": "• Zu viel macht die Paste schwach\n• Kein Nährwert: nur für Hakenköder",
    "comparedWith[0].text": "Glashohlkugeln sind schwerer, aber robuster."
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: fermentierte malaysische Garnelenpaste, zu Blöcken gepresst und getrocknet; stechend und herzhaft. Im Lieferzustand etwa 30 Prozent Protein; gesalzen.",
    "primaryFunctions[0]": "Bringt schon in sehr kleinem Anteil eine stechende, herzhafte Note fermentierter Garnelen.",
    "primaryFunctions[1]": "Verstärkt Krebstier- und würzige Geschmacksprofile.",
    "mechanisms[0].summary": "Gesalzene Garnelen fermentieren wochenlang; ihre eigenen Enzyme und Mikroben spalten das Protein in freie Aminosäuren, vor allem Glutamat, und bilden stark riechende Amine.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "Mit 0,5 bis 3 Prozent der Trockenmischung verwendet; vor dem Mischen zerbröseln und in den Eiern oder Flüssigkeiten verteilen, sonst bleiben Klumpen.",
    "doughEffects.summary": "Verteilt sich in der Flüssigkeit und ändert den Teig in so kleinen Mengen kaum.",
    "cookingEffects.summary": "Der Geruch wird beim Kochen etwas milder, bleibt aber kräftig.",
    "finishedBaitEffects.summary": "Köder mit stechendem, herzhaftem Auslaug.",
    "limitations[0]": "Sehr salzig und stechend: überdosiert wird der Köder scharf und unangenehm.",
    "limitations[1]": "Klumpen geben Stellen mit zu viel Geschmack, wenn sie nicht vorher verteilt wird.",
    "comparisons[0].summary": "{{ingredient:fermented_shrimp_paste}} ist weicher und etwas weniger konzentriert; Belachan ist die trockenere, stärkere Blockform."
}

PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Fermentierte malaysische Garnelenpaste, stechend und herzhaft.",
    "whyUseIt": "• Stechende, herzhafte Garnelennote\n• Wertet Krebstier- und würzige Köder auf",
    "inTheDough": "Zuerst in die Eier einrühren; in kleinen Mengen ändert sie den Teig nicht.",
    "duringCooking": "Der Geruch wird etwas milder, bleibt aber kräftig.",
    "finishedBait": "Ein stechender, herzhafter Auslaug.",
    "watchOut": "• Sehr salzig und kräftig: sparsam verwenden\n• Klumpen vor dem Mischen zerdrücken",
    "comparedWith[0].text": "Fermentierte Garnelenpaste ist weicher und etwas milder."
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Fermentierte, gesalzene, gemahlene Garnelen in Pastenform; sehr stechend. Im Lieferzustand etwa 25 Prozent Protein; gesalzen.",
    "primaryFunctions[0]": "Bringt schon in sehr kleinem Anteil eine stechende, herzhafte Note fermentierter Garnelen.",
    "primaryFunctions[1]": "Verstärkt Krebstier- und würzige Geschmacksprofile.",
    "mechanisms[0].summary": "Gesalzene Garnelen fermentieren wochenlang; ihre eigenen Enzyme und Mikroben spalten das Protein in freie Aminosäuren, vor allem Glutamat, und bilden stark riechende Amine.",
    "mechanisms[1].summary": "Die Geschmacksrezeptoren des Karpfens sprechen stark auf freie Aminosäuren wie Alanin, Glycin und Prolin an und auf deren Mischungen mit Betain und Nukleotiden, genau das, was diese löslichen Anteile mitbringen.",
    "practicalUses.summary": "Mit 0,5 bis 3 Prozent der Trockenmischung verwendet; vor dem Mischen zerbröseln und in den Eiern oder Flüssigkeiten verteilen, sonst bleiben Klumpen.",
    "doughEffects.summary": "Verteilt sich in der Flüssigkeit und ändert den Teig in so kleinen Mengen kaum.",
    "cookingEffects.summary": "Der Geruch wird beim Kochen etwas milder, bleibt aber kräftig.",
    "finishedBaitEffects.summary": "Köder mit stechendem, herzhaftem Auslaug.",
    "limitations[0]": "Sehr salzig und stechend: überdosiert wird der Köder scharf und unangenehm.",
    "limitations[1]": "Klumpen geben Stellen mit zu viel Geschmack, wenn sie nicht vorher verteilt wird.",
    "comparisons[0].summary": "{{ingredient:belachan_shrimp_paste}} ist die getrocknete Blockform mit mehr Protein und stärkerem Geruch."
}

PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Fermentierte, gemahlene Garnelen in Pastenform.",
    "whyUseIt": "• Stechende, herzhafte Garnelennote\n• Wertet Krebstier- und würzige Köder auf",
    "inTheDough": "Zuerst in die Eier einrühren; in kleinen Mengen ändert sie den Teig nicht.",
    "duringCooking": "Der Geruch wird etwas milder, bleibt aber kräftig.",
    "finishedBait": "Ein stechender, herzhafter Auslaug.",
    "watchOut": "• Sehr salzig und kräftig: sparsam verwenden\n• Klumpen vor dem Mischen zerdrücken",
    "comparedWith[0].text": "Belachan ist die trockenere, stärkere Blockform."
}

TECHNICAL["whey_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysiertes Molkenprotein; lösliche Peptide mit leichter Bitterkeit. Im Lieferzustand etwa 80 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Milchpeptide und Aminosäuren schnell ab, für Lockwirkung in kaltem Wasser.",
    "primaryFunctions[1]": "Macht feste Milchproteinmischungen weicher und beschleunigt ihren Zerfall.",
    "mechanisms[0].summary": "Enzyme zerlegen das Milchprotein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; sie binden und stocken nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren und kleine Peptide sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 10 Prozent der Trockenmischung verwendet, oft zum Ausgleich caseinreicher Mischungen.",
    "doughEffects.summary": "Löst sich und macht den Teig weicher; es bringt keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen ins Wasser aus.",
    "finishedBaitEffects.summary": "Köder, die schnell ein milchig-herzhaftes Signal auslaugen und früher zerfallen.",
    "limitations[0]": "In hohem Anteil bitter.",
    "limitations[1]": "Zu viel macht die Köder weich und kurzlebig.",
    "limitations[2]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} stockt und bindet noch; das Hydrolysat laugt nur aus."
}

PLAIN["whey_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Molkenprotein. Etwa 80 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller milchiger Auslaug, auch in kaltem Wasser\n• Macht harte Milchproteinmischungen weicher",
    "inTheDough": "Löst sich und macht den Teig weicher; es bindet nicht.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Schneller Auslaug und schnellerer Zerfall.",
    "watchOut": "• Bitter, wenn man viel nimmt\n• Zu viel gibt weiche Köder\n• Verschlossen lagern",
    "comparedWith[0].text": "Molkenprotein bindet noch; das Hydrolysat laugt nur aus."
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysiertes Milchprotein; schnell lösliche Peptide. Im Lieferzustand etwa 78 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Milchpeptide und Aminosäuren schnell ab, für Lockwirkung in kaltem Wasser.",
    "primaryFunctions[1]": "Macht feste Milchproteinmischungen weicher und beschleunigt ihren Zerfall.",
    "mechanisms[0].summary": "Enzyme zerlegen das Milchprotein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; sie binden und stocken nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren und kleine Peptide sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 10 Prozent der Trockenmischung verwendet, oft zum Ausgleich caseinreicher Mischungen.",
    "doughEffects.summary": "Löst sich und macht den Teig weicher; es bringt keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen ins Wasser aus.",
    "finishedBaitEffects.summary": "Köder, die schnell ein milchig-herzhaftes Signal auslaugen und früher zerfallen.",
    "limitations[0]": "In hohem Anteil bitter.",
    "limitations[1]": "Zu viel macht die Köder weich und kurzlebig.",
    "limitations[2]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:casein_hydrolysate}} stammt nur aus Casein und ist etwas herzhafter; beide werden gleich verwendet."
}

PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Milchprotein. Etwa 78 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller milchiger Auslaug, auch in kaltem Wasser\n• Macht harte Milchproteinmischungen weicher",
    "inTheDough": "Löst sich und macht den Teig weicher; es bindet nicht.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Schneller Auslaug und schnellerer Zerfall.",
    "watchOut": "• Bitter, wenn man viel nimmt\n• Zu viel gibt weiche Köder\n• Verschlossen lagern",
    "comparedWith[0].text": "Caseinhydrolysat ist sehr ähnlich."
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysiertes Casein; lösliche Peptide und freie Aminosäuren. Im Lieferzustand etwa 80 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Milchpeptide und Aminosäuren schnell ab, für Lockwirkung in kaltem Wasser.",
    "primaryFunctions[1]": "Macht feste Milchproteinmischungen weicher und beschleunigt ihren Zerfall.",
    "mechanisms[0].summary": "Enzyme zerlegen das Milchprotein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; sie binden und stocken nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren und kleine Peptide sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 10 Prozent der Trockenmischung verwendet, oft zum Ausgleich caseinreicher Mischungen.",
    "doughEffects.summary": "Löst sich und macht den Teig weicher; es bringt keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen ins Wasser aus.",
    "finishedBaitEffects.summary": "Köder, die schnell ein milchig-herzhaftes Signal auslaugen und früher zerfallen.",
    "limitations[0]": "In hohem Anteil bitter.",
    "limitations[1]": "Zu viel macht die Köder weich und kurzlebig.",
    "limitations[2]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "comparisons[0].summary": "{{ingredient:casein}} baut Härte auf und laugt wenig aus; das Hydrolysat macht das Gegenteil."
}

PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Casein. Etwa 80 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller milchiger Auslaug, auch in kaltem Wasser\n• Macht harte Milchproteinmischungen weicher",
    "inTheDough": "Löst sich und macht den Teig weicher; es bindet nicht.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Schneller Auslaug und schnellerer Zerfall.",
    "watchOut": "• Bitter, wenn man viel nimmt\n• Zu viel gibt weiche Köder\n• Verschlossen lagern",
    "comparedWith[0].text": "Casein macht Köder hart; das Hydrolysat lässt sie auslaugen."
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Kartoffelproteinkonzentrat mit gut ausgewogenen essenziellen Aminosäuren. Im Lieferzustand etwa 78 Prozent Protein und 2 Prozent Fett.",
    "primaryFunctions[0]": "Hebt den Proteingehalt (78 Prozent) bei wenig Stärke und Fett.",
    "primaryFunctions[1]": "Bindet Wasser und bindet den Teig gut.",
    "primaryFunctions[2]": "Eine günstigere, geschmacksneutrale Alternative zu Milchproteinen.",
    "mechanisms[0].summary": "Raffiniertes Kartoffelprotein nimmt ein Mehrfaches seines Gewichts an Wasser auf und quillt, was den Teig andickt.",
    "mechanisms[1].summary": "Beim Erhitzen entfalten sich die Kartoffelglobuline und stocken mit dem Ei; der Köder wird fester.",
    "practicalUses.summary": "Mit 3 bis 15 Prozent der Trockenmischung verwendet, um den Proteingehalt von Vogelfutter-, Nuss- und Getreidebasen zu heben.",
    "doughEffects.summary": "Durstig: etwas mehr Flüssigkeit einplanen, sonst wird der Teig steif und bröselig.",
    "cookingEffects.summary": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBaitEffects.summary": "Feste Köder mit fadem, leicht erdigem Geschmack und wenig eigenem Auslaug.",
    "limitations[0]": "Fade: bringt selbst kaum Lockwirkung.",
    "limitations[1]": "Nimmt viel Flüssigkeit auf; Eier oder Flüssigkeiten anpassen.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} ist günstiger, aber knapp an Methionin; Kartoffelprotein hat das bessere Aminosäureprofil und bindet fester."
}

PLAIN["potato_protein"] = {
    "whatIsIt": "Kartoffelproteinkonzentrat mit gut ausgewogenem Aminosäureprofil. Etwa 78 Prozent Protein.",
    "whyUseIt": "• Viel Protein, wenig Stärke oder Fett\n• Bindet Wasser und den Teig\n• Günstiger als Milchproteine",
    "inTheDough": "Durstig: etwas mehr Flüssigkeit zugeben, sonst wird der Teig steif.",
    "duringCooking": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBait": "Feste Köder mit fadem, erdigem Geschmack.",
    "watchOut": "• Schmeckt nach wenig\n• Die Flüssigkeit anpassen",
    "comparedWith[0].text": "Erbsenprotein ist günstiger; Kartoffelprotein ist ausgewogener und bindet stärker."
}

TECHNICAL["soya_isolate"] = {
    "identity.shortDefinition": "Sojaproteinisolat mit etwa 90 Prozent Protein; neutral im Geschmack und wasserbindend. Im Lieferzustand etwa 90 Prozent Protein und 1 Prozent Fett.",
    "primaryFunctions[0]": "Hebt den Proteingehalt (90 Prozent) bei wenig Stärke und Fett.",
    "primaryFunctions[1]": "Bindet Wasser und bindet den Teig gut.",
    "primaryFunctions[2]": "Eine günstigere, geschmacksneutrale Alternative zu Milchproteinen.",
    "mechanisms[0].summary": "Raffiniertes Sojaprotein nimmt ein Mehrfaches seines Gewichts an Wasser auf und quillt, was den Teig andickt.",
    "mechanisms[1].summary": "Beim Erhitzen entfalten sich die Sojaglobuline und stocken mit dem Ei; der Köder wird fester.",
    "practicalUses.summary": "Mit 3 bis 15 Prozent der Trockenmischung verwendet, um den Proteingehalt von Vogelfutter-, Nuss- und Getreidebasen zu heben.",
    "doughEffects.summary": "Durstig: etwas mehr Flüssigkeit einplanen, sonst wird der Teig steif und bröselig.",
    "cookingEffects.summary": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBaitEffects.summary": "Feste Köder mit fadem, leicht erdigem Geschmack und wenig eigenem Auslaug.",
    "limitations[0]": "Fade: bringt selbst kaum Lockwirkung.",
    "limitations[1]": "Nimmt viel Flüssigkeit auf; Eier oder Flüssigkeiten anpassen.",
    "comparisons[0].summary": "{{ingredient:soy_protein_concentrate}} enthält weniger Protein und mehr Ballaststoffe und bindet schwächer; das Isolat ist reiner und geliert besser."
}

PLAIN["soya_isolate"] = {
    "whatIsIt": "Sojaproteinisolat; neutral im Geschmack und wasserbindend. Etwa 90 Prozent Protein.",
    "whyUseIt": "• Viel Protein, wenig Stärke oder Fett\n• Bindet Wasser und den Teig\n• Günstiger als Milchproteine",
    "inTheDough": "Durstig: etwas mehr Flüssigkeit zugeben, sonst wird der Teig steif.",
    "duringCooking": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBait": "Feste Köder mit fadem, erdigem Geschmack.",
    "watchOut": "• Schmeckt nach wenig\n• Die Flüssigkeit anpassen",
    "comparedWith[0].text": "Das Konzentrat ist weniger rein und bindet schwächer."
}

TECHNICAL["soy_protein_concentrate"] = {
    "identity.shortDefinition": "Mit Alkohol gewaschenes Sojaproteinkonzentrat mit 65 Prozent Protein. Im Lieferzustand etwa 65 Prozent Protein und 1 Prozent Fett.",
    "primaryFunctions[0]": "Hebt den Proteingehalt (65 Prozent) bei wenig Stärke und Fett.",
    "primaryFunctions[1]": "Bindet Wasser und bringt mäßige Bindung.",
    "primaryFunctions[2]": "Eine günstigere, geschmacksneutrale Alternative zu Milchproteinen.",
    "mechanisms[0].summary": "Raffiniertes Sojaprotein nimmt ein Mehrfaches seines Gewichts an Wasser auf und quillt, was den Teig andickt.",
    "mechanisms[1].summary": "Beim Erhitzen entfalten sich die Sojaglobuline und stocken mit dem Ei; der Köder wird fester.",
    "practicalUses.summary": "Mit 3 bis 15 Prozent der Trockenmischung verwendet, um den Proteingehalt von Vogelfutter-, Nuss- und Getreidebasen zu heben.",
    "doughEffects.summary": "Durstig: etwas mehr Flüssigkeit einplanen, sonst wird der Teig steif und bröselig.",
    "cookingEffects.summary": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBaitEffects.summary": "Feste Köder mit fadem, leicht erdigem Geschmack und wenig eigenem Auslaug.",
    "limitations[0]": "Fade: bringt selbst kaum Lockwirkung.",
    "limitations[1]": "Nimmt viel Flüssigkeit auf; Eier oder Flüssigkeiten anpassen.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} ist reiner und bindet stärker."
}

PLAIN["soy_protein_concentrate"] = {
    "whatIsIt": "Mit Alkohol gewaschenes Sojaproteinkonzentrat. Etwa 65 Prozent Protein.",
    "whyUseIt": "• Viel Protein, wenig Stärke oder Fett\n• Bindet Wasser und den Teig\n• Günstiger als Milchproteine",
    "inTheDough": "Durstig: etwas mehr Flüssigkeit zugeben, sonst wird der Teig steif.",
    "duringCooking": "Stockt mit dem Ei und festigt den Köder.",
    "finishedBait": "Feste Köder mit fadem, erdigem Geschmack.",
    "watchOut": "• Schmeckt nach wenig\n• Die Flüssigkeit anpassen",
    "comparedWith[0].text": "Sojaisolat ist reiner und bindet stärker."
}

TECHNICAL["wheat_protein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysiertes Weizengluten; lösliche, herzhafte Peptide, reich an Glutamin. Im Lieferzustand etwa 80 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Weizenpeptide und freie Aminosäuren schnell aus dem Köder ab.",
    "primaryFunctions[1]": "Verstärkt den herzhaften Geschmack ohne tierisches Protein.",
    "mechanisms[0].summary": "Enzyme zerlegen das Protein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; das hydrolysierte Protein bindet nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glutaminsäure, Alanin und Glycin sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 8 Prozent der Trockenmischung als löslicher Lockstoff verwendet.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher; keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen aus.",
    "finishedBaitEffects.summary": "Köder mit schnellem, herzhaftem Auslaug, der über Stunden nachlässt.",
    "limitations[0]": "Zu viel macht den Köder weich.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "limitations[2]": "In hohem Anteil bittere Noten.",
    "comparisons[0].summary": "{{ingredient:wheat_gluten}} ist das unveränderte Protein und das stärkste pflanzliche Bindemittel; das Hydrolysat hat jede Bindung verloren und laugt nur aus."
}

PLAIN["wheat_protein_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Weizengluten. Etwa 80 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, herzhafter Weizen-Auslaug\n• Geschmacksverstärkung ohne tierisches Protein",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Ein schneller, herzhafter Auslaug, der nachlässt.",
    "watchOut": "• Zu viel macht den Köder weich\n• Verschlossen lagern\n• In großen Mengen bitter",
    "comparedWith[0].text": "Weizengluten bindet stark; dieses laugt nur aus."
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolysiertes Erdnussprotein; lösliche, süß-nussige Peptide. Im Lieferzustand etwa 70 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche nussige Peptide und freie Aminosäuren schnell aus dem Köder ab.",
    "primaryFunctions[1]": "Verstärkt den herzhaften Geschmack ohne tierisches Protein.",
    "mechanisms[0].summary": "Enzyme zerlegen das Protein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; das hydrolysierte Protein bindet nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glutaminsäure, Alanin und Glycin sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 8 Prozent der Trockenmischung als löslicher Lockstoff verwendet.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher; keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen aus.",
    "finishedBaitEffects.summary": "Köder mit schnellem, herzhaftem Auslaug, der über Stunden nachlässt.",
    "limitations[0]": "Zu viel macht den Köder weich.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "limitations[2]": "In hohem Anteil bittere Noten.",
    "comparisons[0].summary": "{{ingredient:peanut_flour}} baut Körper auf und laugt langsam aus; das Hydrolysat laugt den nussigen Geschmack sofort aus."
}

PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Erdnussprotein; süß-nussig. Etwa 70 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, herzhaft-nussiger Auslaug\n• Geschmacksverstärkung ohne tierisches Protein",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Ein schneller, herzhafter Auslaug, der nachlässt.",
    "watchOut": "• Zu viel macht den Köder weich\n• Verschlossen lagern\n• In großen Mengen bitter",
    "comparedWith[0].text": "Erdnussmehl laugt langsam aus; dieses sofort."
}

TECHNICAL["soy_protein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatisch hydrolysiertes Sojaprotein; lösliche, herzhafte Peptide. Im Lieferzustand etwa 80 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Sojapeptide und freie Aminosäuren schnell aus dem Köder ab.",
    "primaryFunctions[1]": "Verstärkt den herzhaften Geschmack ohne tierisches Protein.",
    "mechanisms[0].summary": "Enzyme zerlegen das Protein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; das hydrolysierte Protein bindet nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glutaminsäure, Alanin und Glycin sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 8 Prozent der Trockenmischung als löslicher Lockstoff verwendet.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher; keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen aus.",
    "finishedBaitEffects.summary": "Köder mit schnellem, herzhaftem Auslaug, der über Stunden nachlässt.",
    "limitations[0]": "Zu viel macht den Köder weich.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "limitations[2]": "In hohem Anteil bittere Noten.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} bindet und stockt; das Hydrolysat laugt nur aus."
}

PLAIN["soy_protein_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Sojaprotein. Etwa 80 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, herzhafter Soja-Auslaug\n• Geschmacksverstärkung ohne tierisches Protein",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Ein schneller, herzhafter Auslaug, der nachlässt.",
    "watchOut": "• Zu viel macht den Köder weich\n• Verschlossen lagern\n• In großen Mengen bitter",
    "comparedWith[0].text": "Sojaisolat bindet; dieses laugt nur aus."
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolysiertes Erbsenprotein; lösliche pflanzliche Peptide. Im Lieferzustand etwa 78 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Erbsenpeptide und freie Aminosäuren schnell aus dem Köder ab.",
    "primaryFunctions[1]": "Verstärkt den herzhaften Geschmack ohne tierisches Protein.",
    "mechanisms[0].summary": "Enzyme zerlegen das Protein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; das hydrolysierte Protein bindet nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glutaminsäure, Alanin und Glycin sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 8 Prozent der Trockenmischung als löslicher Lockstoff verwendet.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher; keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen aus.",
    "finishedBaitEffects.summary": "Köder mit schnellem, herzhaftem Auslaug, der über Stunden nachlässt.",
    "limitations[0]": "Zu viel macht den Köder weich.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "limitations[2]": "In hohem Anteil bittere Noten.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} ist ähnlich und herzhafter."
}

PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Erbsenprotein. Etwa 78 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, herzhafter Erbsen-Auslaug\n• Geschmacksverstärkung ohne tierisches Protein",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Ein schneller, herzhafter Auslaug, der nachlässt.",
    "watchOut": "• Zu viel macht den Köder weich\n• Verschlossen lagern\n• In großen Mengen bitter",
    "comparedWith[0].text": "Sojaproteinhydrolysat ist ähnlich und herzhafter."
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolysiertes Kartoffelprotein; lösliche Peptide mit ausgewogenem Aminosäurespektrum. Im Lieferzustand etwa 75 Prozent Protein.",
    "primaryFunctions[0]": "Gibt lösliche Kartoffelpeptide und freie Aminosäuren schnell aus dem Köder ab.",
    "primaryFunctions[1]": "Verstärkt den herzhaften Geschmack ohne tierisches Protein.",
    "mechanisms[0].summary": "Enzyme zerlegen das Protein in Peptide und freie Aminosäuren, die sich sofort lösen und durch Diffusion aus dem Köder austreten; das hydrolysierte Protein bindet nicht mehr.",
    "mechanisms[1].summary": "Freie Aminosäuren wie Glutaminsäure, Alanin und Glycin sind für Karpfen Geschmacksreize.",
    "practicalUses.summary": "Mit 1 bis 8 Prozent der Trockenmischung als löslicher Lockstoff verwendet.",
    "doughEffects.summary": "Löst sich und macht den Teig etwas weicher; keine Bindung.",
    "cookingEffects.summary": "Stockt nicht; ein Teil laugt beim Kochen aus.",
    "finishedBaitEffects.summary": "Köder mit schnellem, herzhaftem Auslaug, der über Stunden nachlässt.",
    "limitations[0]": "Zu viel macht den Köder weich.",
    "limitations[1]": "Zieht Feuchtigkeit an: gut verschlossen aufbewahren.",
    "limitations[2]": "In hohem Anteil bittere Noten.",
    "comparisons[0].summary": "{{ingredient:pea_protein_hydrolysate}} ist ähnlich; Kartoffelpeptide haben das ausgewogenere Aminosäureprofil."
}

PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Durch Enzyme aufgespaltenes Kartoffelprotein. Etwa 75 Prozent Protein, bereits aufgespalten.",
    "whyUseIt": "• Schneller, herzhafter Kartoffel-Auslaug\n• Geschmacksverstärkung ohne tierisches Protein",
    "inTheDough": "Löst sich und macht den Teig etwas weicher.",
    "duringCooking": "Stockt nicht; ein Teil wird ausgewaschen.",
    "finishedBait": "Ein schneller, herzhafter Auslaug, der nachlässt.",
    "watchOut": "• Zu viel macht den Köder weich\n• Verschlossen lagern\n• In großen Mengen bitter",
    "comparedWith[0].text": "Erbsenhydrolysat ist ähnlich, aber weniger ausgewogen."
}
