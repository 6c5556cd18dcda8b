#!/usr/bin/env python3
"""Shows that check_translations.py catches faults in translation files.

Each case writes a small finished .ts file for a language, puts one fault into it
and runs the checker on the folder: the checker must fail and name the fault. The
clean files must pass, so a failure comes from the fault and not from the fixture.
Exit status 0 when every case behaves so, 1 otherwise. Standard library only.
"""

import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKER = os.path.join(ROOT, "tools", "check_translations.py")

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{lang}">\n<context>\n    <name>Sample</name>\n'
FOOTER = "</context>\n</TS>\n"


def message(source, translation, unfinished=False):
    mark = ' type="unfinished"' if unfinished else ""
    return (f"    <message>\n        <source>{source}</source>\n"
            f"        <translation{mark}>{translation}</translation>\n    </message>\n")


def band(source, comment, translation):
    return (f"    <message>\n        <source>{source}</source>\n        <comment>{comment}</comment>\n"
            f"        <translation>{translation}</translation>\n    </message>\n")


def plural(source, forms, mark=""):
    inner = "".join(f"\n            <numerusform>{form}</numerusform>" for form in forms)
    return (f'    <message numerus="yes">\n        <source>{source}</source>\n'
            f"        <translation{mark}>{inner}\n        </translation>\n    </message>\n")


FORMS = {"de": ["%n Zeile", "%n Zeilen"], "pl": ["%n wiersz", "%n wiersze", "%n wierszy"], "es": ["%n fila", "%n filas"],
         "it": ["%n riga", "%n righe"], "hr": ["%n redak", "%n retka", "%n redaka"],
         "fr": ["%n ligne", "%n lignes"], "nl": ["%n rij", "%n rijen"],
         "sl": ["%n vrstica", "%n vrstici", "%n vrstice", "%n vrstic"]}
# Messages the shipped glossary (i18n/glossary.json) has a term for, in the words it wants.
GLOSSARY_MESSAGES = {
    "de": [("Enable tooltips", "Kurzinfos einschalten"), ("Leakage", "Auslaugung"),
           ("Filter by ingredient tags", "Nach Schlagwörtern der Zutaten filtern"),
           ("Show built-in showcase recipes", "Eingebaute Vorzeigerezepte zeigen"),
           ("Lock and approve this recipe version only when the formulation is final.",
            "Sperren Sie diese Rezeptversion und geben Sie sie erst frei, wenn die Rezeptur endgültig ist.")],
    "pl": [("Enable tooltips", "Włącz podpowiedzi"), ("Leakage", "Wyciekanie"),
           (" Batch &amp; Lot ", " Identyfikacja partii "), ("Lot not found.", "Nie znaleziono partii dostawy."),
           ("Batch saved.", "Zapisano partię produkcyjną."), ("LOT: %1", "LOT: %1"),
           ("Functional tags", "Tagi funkcjonalne"),
           ("QVN Showcase - Creamy Birdfood Nut Boilie", "Kremowa kulka z karmą dla ptaków i orzechami – receptura pokazowa QVN"),
           ("Colour food for red-factor canaries.", "Pokarm barwiący dla kanarków z czerwonym czynnikiem."),
           ("The set is a little softer.", "Masa ścina się nieco słabiej.")],
    # A supplier's lot is a šarža, a production batch a serija; savoury is slan, spicy pikantan.
    "hr": [("Create lot", "Izradi šaržu"), ("Batch saved.", "Proizvodna serija je spremljena."),
           ("A savoury fish taste.", "Slan riblji okus."), ("A spicy, savoury note.", "Pikantna, slana nota."),
           ("Release Speed", "Brzina otpuštanja"), ("Leakage Speed", "Brzina istjecanja")],
    "fr": [("Thirsty: add liquid slowly.", "Absorbante : ajouter le liquide peu à peu.")],
    "nl": [("Beside whey that brings the attraction.", "Naast wei die de aantrekking brengt."),
           ("Release Profile", "Afgifteprofiel"), ("Leakage Profile", "Uitloogprofiel"),
           ("Signals may leak quickly.", "Signalen kunnen snel vrijkomen.")],
    "sl": [("A sweet-savoury taste.", "Sladko-slan okus."), ("Adds a rich, savoury yeast attraction.",
                                                         "Doda bogato, slano privlačnost kvasa.")],
    # "todo" is Spanish for "all", not a developer's marker.
    "es": [("Enable tooltips", "Activar la información emergente"), ("Select a folder.", "Seleccione una carpeta."),
           ("Show all", "Mostrar todo"), ("Thirsty: add liquid slowly.", "Absorbente: añada el líquido poco a poco."),
           ("Batch size from %1 to %2 kg", "Tamaño del lote de fabricación de %1 a %2 kg")],
    # Running text keeps the Italian plural; a label says Fibra.
    "it": [("Fiber:", "Fibra:"), ("Protein, fat and fibre", "Proteine, grassi e fibre"),
           ("For particle baits.", "Per esche a base di granaglie."),
           ("Release Speed", "Velocità di rilascio"), ("Leakage Speed", "Velocità di dilavamento")],
}

# Band words in the form of the label they follow (the shipped glossary's band_agreement):
# Italian Solubilità and Polish Rozpuszczalność are feminine, Indice and Wskaźnik masculine,
# Wiązanie neuter; the Romance feminine form of a masculine label is a fault too.
BAND_MESSAGES = {
    "it": [("High", "solubility band", "Alta"), ("Very High", "digestibility band", "Molto alto"),
           ("Hard", "hardness band", "Dura")],
    "pl": [("Very High", "solubility band", "Bardzo wysoka"), ("High", "binding band", "Wysokie"),
           ("High", "digestibility band", "Wysoki"), ("None", "binding band", "Brak")],
    "es": [("High", "digestibility band", "Alto"), ("Hard", "hardness band", "Dura"), ("Firm", "hardness band", "Firme")],
    "fr": [("High", "digestibility band", "Élevé"), ("Hard", "hardness band", "Dure"), ("Low", "digestibility band", "Faible")],
    "hr": [("High", "solubility band", "Visoko")],
}


def band_messages(lang):
    return [band(*entry) for entry in BAND_MESSAGES.get(lang, [])]


def clean_messages(lang):
    return [
        message("Open recipe", "Rezept öffnen"),
        message("%1 of %2 at %L3", "%2: %1 bei %L3"),
        message("&amp;File", "&amp;Datei"),
        message("Fat &amp; oil", "Fett &amp; Öl"),
        message("&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;%1", "&lt;b&gt;Hinweis&lt;/b&gt;&lt;br/&gt;%1"),
        plural("%n row(s)", FORMS[lang]),
    ] + [message(source, text) for source, text in GLOSSARY_MESSAGES[lang]] + band_messages(lang)


def write(folder, lang, messages):
    with open(os.path.join(folder, f"qvn_{lang}.ts"), "w", encoding="utf-8") as f:
        f.write(HEADER.format(lang=lang) + "".join(messages) + FOOTER)


def run(folder, languages, glossary=None, registry=None):
    # The fixture files translate no category; the shipped registry's keys are checked by the
    # check of the shipped files, and here only where a case names a registry.
    extra = ["--glossary", glossary] if glossary else []
    extra += ["--registry", registry or os.path.join(folder, "no_categories.json")]
    result = subprocess.run([sys.executable, CHECKER, "--dir", folder, "--languages", languages] + extra,
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def replaced(index, new):
    def change(messages):
        messages[index] = new
        return messages
    return change


# (name, language, change of the clean message list, text the report must hold)
CASES = [
    ("unfinished", "de", replaced(0, message("Open recipe", "", unfinished=True)), "marked unfinished"),
    ("unfinished but filled", "de", replaced(0, message("Open recipe", "Rezept öffnen", unfinished=True)),
     "marked unfinished"),
    ("vanished", "de", replaced(0, message("Open recipe", "Rezept öffnen").replace(
        "<translation>", '<translation type="vanished">')), "marked vanished"),
    ("empty", "de", replaced(0, message("Open recipe", "  ")), "empty translation"),
    ("placeholder dropped", "de", replaced(1, message("%1 of %2 at %L3", "%2: %1")), "placeholders"),
    ("localised placeholder made plain", "de", replaced(1, message("%1 of %2 at %L3", "%2: %1 bei %3")),
     "placeholders"),
    ("placeholder doubled", "de", replaced(1, message("%1 of %2 at %L3", "%2: %1 bei %L3 %1")), "placeholders"),
    ("accelerator lost", "de", replaced(2, message("&amp;File", "Datei")), "accelerator"),
    ("tag unclosed", "de", replaced(4, message("&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;%1",
                                               "&lt;b&gt;Hinweis&lt;br/&gt;%1")), "never closed"),
    ("tag dropped", "de", replaced(4, message("&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;%1", "Hinweis&lt;br/&gt;%1")),
     "rich-text tags differ"),
    ("stray closing tag", "de", replaced(4, message("&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;%1",
                                                    "&lt;b&gt;Hinweis&lt;/b&gt;&lt;/i&gt;&lt;br/&gt;%1")),
     "closes nothing open"),
    ("too few plural forms for German", "de", replaced(5, plural("%n row(s)", ["%n Zeilen"])),
     "1 plural forms, de needs 2"),
    ("German plural forms in Polish", "pl", replaced(5, plural("%n row(s)", ["%n wiersz", "%n wierszy"])),
     "2 plural forms, pl needs 3"),
    ("plural form without its number", "pl", replaced(5, plural("%n row(s)", ["wiersz", "%n wiersze", "%n wierszy"])),
     "form 1: placeholders"),
    ("empty plural form", "de", replaced(5, plural("%n row(s)", ["%n Zeile", ""])), "form 2: empty"),
    ("leakage called release in Polish", "pl", replaced(7, message("Leakage", "Uwalnianie")),
     "glossary term 'leakage' wants"),
    ("the English word for tooltips in German", "de", replaced(6, message("Enable tooltips", "Tooltips einschalten")),
     "glossary term 'tooltip' avoids 'Tooltip'"),
    ("an instruction in the familiar form in Spanish", "es",
     replaced(7, message("Select a folder.", "Selecciona una carpeta.")), "glossary term 'formal instruction'"),
    ("the familiar pronoun in Spanish", "es",
     replaced(7, message("Select a folder.", "Seleccione una carpeta. Puedes cambiarla después.")),
     "glossary term 'formal address' avoids 'Puedes'"),
    ("the label's batch heading as two things in Polish", "pl",
     replaced(8, message(" Batch &amp; Lot ", " Partia produkcyjna i partie składników ")),
     "glossary term 'batch and lot' wants"),
    ("a supplier lot by the word for a batch in Polish", "pl",
     replaced(9, message("Lot not found.", "Nie znaleziono partii.")), "glossary term 'supplier lot' wants"),
    ("a supplier lot by both words in Polish", "pl",
     replaced(9, message("Lot not found.", "Nie znaleziono partii dostawy ani partii.")),
     "glossary term 'supplier lot' avoids 'partii'"),
    ("a production batch by the word for a delivery lot in Polish", "pl",
     replaced(10, message("Batch saved.", "Zapisano partię dostawy.")), "glossary term 'production batch' avoids"),
    ("a supplier lot called a series in Croatian", "hr",
     replaced(6, message("Create lot", "Izradi seriju")), "glossary term 'supplier lot' wants"),
    ("a production batch called a lot in Croatian", "hr",
     replaced(7, message("Batch saved.", "Šarža je spremljena.")), "glossary term 'production batch' avoids"),
    ("a tag called a property in German", "de",
     replaced(8, message("Filter by ingredient tags", "Nach Zutatenmerkmalen filtern")), "glossary term 'tag' avoids 'merkmal'"),
    ("a tag called a marker in Polish", "pl",
     replaced(12, message("Functional tags", "Znaczniki funkcjonalne")), "glossary term 'tag' wants"),
    ("a showcase recipe by a second word in German", "de",
     replaced(9, message("Show built-in showcase recipes", "Eingebaute Beispielrezepte zeigen")),
     "glossary term 'showcase recipe' wants"),
    ("a showcase recipe's name with the everyday word for a recipe in Polish", "pl",
     replaced(13, message("QVN Showcase - Creamy Birdfood Nut Boilie",
                          "Kremowa kulka z karmą dla ptaków i orzechami – przepis pokazowy QVN")),
     "glossary term 'showcase recipe' wants"),
    ("a separable verb left whole in a German imperative", "de",
     replaced(10, message("Lock and approve this recipe version only when the formulation is final.",
                          "Sperren und freigeben Sie diese Rezeptversion erst, wenn die Rezeptur endgültig ist.")),
     "glossary term 'German imperative of a separable verb' avoids 'freigeben Sie'"),
    ("the English word for a flavour in German", "de",
     replaced(0, message("Liquid flavours", "Flüssige Flavours")),
     "glossary term 'flavour' avoids 'Flavour'"),
    ("savoury called spicy in Croatian", "hr", replaced(8, message("A savoury fish taste.", "Pikantan riblji okus.")),
     "glossary term 'savoury' avoids 'Pikant'"),
    ("sweet-savoury called sweet-spicy in Slovenian", "sl", replaced(6, message("A sweet-savoury taste.",
                                                                               "Sladko-pikanten okus.")),
     "glossary term 'savoury' avoids 'pikant'"),
    ("a savoury yeast called spicy in Slovenian", "sl", replaced(7, message(
        "Adds a rich, savoury yeast attraction.", "Doda bogato, pikantno privlačnost kvasa.")),
     "glossary term 'savoury' avoids 'pikant'"),
    ("a thirsty flour in French", "fr", replaced(6, message("Thirsty: add liquid slowly.",
                                                          "Assoiffée : ajouter le liquide peu à peu.")),
     "glossary term 'thirsty' avoids 'Assoiff'"),
    ("a thirsty flour in Spanish", "es", replaced(9, message("Thirsty: add liquid slowly.",
                                                           "Sedienta: añada el líquido poco a poco.")),
     "glossary term 'thirsty' avoids 'Sedient'"),
    ("a production batch by a second word in Spanish", "es", replaced(10, message(
        "Batch size from %1 to %2 kg", "Tamaño del lote de producción de %1 a %2 kg")),
     "glossary term 'production batch in Romance languages' wants"),
    ("particle baits left in English in Italian", "it", replaced(8, message("For particle baits.",
                                                                          "Per esche in stile particle.")),
     "glossary term 'particle baits' avoids 'particle'"),
    ("canaries of the red factor in Polish", "pl", replaced(14, message(
        "Colour food for red-factor canaries.", "Pokarm barwiący dla kanarków czerwonego czynnika.")),
     "glossary term 'red-factor canaries' avoids 'czerwonego czynnika'"),
    ("the setting as a noun in Polish", "pl", replaced(15, message(
        "The set is a little softer.", "Ścięcie jest nieco miększe.")),
     "glossary term 'the set of a boiled bait' avoids 'Ścięcie jest'"),
    ("whey as a neuter in Dutch", "nl", replaced(6, message("Beside whey that brings the attraction.",
                                                          "Naast wei dat de aantrekking brengt.")),
     "glossary term 'whey in Dutch' avoids 'wei dat'"),
    ("a fibre label in the plural in Italian", "it", replaced(6, message("Fiber:", "Fibre:")),
     "glossary term 'fibre as a label' wants"),
    # Two figures of one screen under one word: the reader cannot tell them apart.
    ("release and leakage speed under one word in Italian", "it",
     replaced(10, message("Leakage Speed", "Velocità di rilascio")),
     "\"Leakage Speed\" (leakage) and \"Release Speed\" (release) share the translation \"Velocità di rilascio\""),
    ("release and leakage speed under one word in Croatian", "hr",
     replaced(10, message("Release Speed", "Brzina istjecanja")), "share the translation \"Brzina istjecanja\""),
    ("the leakage profile by the release word in Dutch", "nl",
     replaced(8, message("Leakage Profile", "Afgifteprofiel")),
     "glossary term 'leakage' is distinct from 'release' and avoids its word 'Afgifte'"),
    ("a style named with a draft word", "de", replaced(0, message(
        "Fruit / sweet fruit (blueprint pending)", "Frucht / süße Frucht (Vorlage folgt)")),
     "the source holds the draft word '(blueprint pending)'"),
    ("a draft word left in the translation", "pl", replaced(0, message("Open recipe", "Otwórz recepturę (TODO)")),
     "the translation holds the draft word 'TODO'"),
    ("a constant's name shown as advice", "de", replaced(0, message(
        "MANUAL_ADVISORY (no predicted change): Add whey.", "MANUAL_ADVISORY (keine Änderung): Molke zugeben.")),
     "the source holds the draft word 'MANUAL_ADVISORY'"),
    ("a function to call as an explanation", "es", replaced(0, message(
        "Use evaluateWarningSeverity for warning severity.", "Use evaluateWarningSeverity.")),
     "the source holds the draft word 'evaluateWarningSeverity'"),
    ("metadata named on screen", "de", replaced(0, message(
        "Use reference behavior metadata", "Verhaltensdaten der Referenz verwenden")),
     "the source holds the developer word 'metadata'"),
    ("a translation's own word for metadata", "pl", replaced(0, message(
        "Use catalog data", "Użyj metadanych katalogu")), "the translation holds the developer word 'metadanych'"),
    ("macros for protein, fat and fibre", "nl", replaced(0, message(
        "Dry ingredient macros", "Macro's van droge ingrediënten")), "the source holds the developer word 'macros'"),
    ("a nutrition block's field name as a label", "es", replaced(0, message(
        "Bulk nutrition weight: %1", "Peso para la nutrición global: %1")),
     "the source holds the developer word 'Bulk nutrition weight'"),
    ("a showcase name half in English in Italian", "it", replaced(0, message(
        "QVN Showcase - Creamy Birdfood Nut Boilie", "Boilie cremoso birdfood e frutta secca – ricetta vetrina QVN")),
     "the name keeps the English word 'birdfood'"),
    ("the English krill in a Croatian showcase name", "hr", replaced(0, message(
        "QVN Showcase - Shelf Stable Krill Egg Powder Boilie", "Trajni krill boili s jajima u prahu – QVN ogledni recept")),
     "the name keeps the English word 'krill'"),
    ("a work phase in a message", "it", replaced(0, message(
        "No approved Phase 2B quality policy for this metric.", "Nessuna politica di qualità di fase 2B.")),
     "the source holds the draft word 'Phase 2B'"),
]


def band_fault(lang, index, entry):
    def change(messages):
        messages[len(messages) - len(BAND_MESSAGES[lang]) + index] = band(*entry)
        return messages
    return change


CASES += [
    # The fault as it was shown: one word per context, masculine beside a feminine label.
    ("a masculine band word after a feminine label in Italian", "it", band_fault("it", 0, ("High", "solubility band", "Alto")),
     "the band word 'Alto' does not agree with the label \"Solubility\" (f)"),
    ("a feminine band word after a masculine label in Italian", "it",
     band_fault("it", 1, ("Very High", "digestibility band", "Molto alta")), "\"Digestibility Index\" (m)"),
    ("a masculine hardness word in Italian", "it", band_fault("it", 2, ("Hard", "hardness band", "Duro")),
     "the band word 'Duro' does not agree"),
    ("a masculine band word after a feminine label in Polish", "pl",
     band_fault("pl", 0, ("Very High", "solubility band", "Bardzo wysoki")), "the band word 'Bardzo wysoki' does not agree"),
    ("a feminine band word after a neuter label in Polish", "pl", band_fault("pl", 1, ("High", "binding band", "Wysoka")),
     "\"Binding\" (n)"),
    ("a feminine band word after a masculine label in Spanish", "es",
     band_fault("es", 0, ("High", "digestibility band", "Alta")), "the band word 'Alta' does not agree"),
    ("a masculine hardness word in Spanish", "es", band_fault("es", 1, ("Hard", "hardness band", "Duro")),
     "the band word 'Duro' does not agree"),
    ("a feminine band word after a masculine label in French", "fr",
     band_fault("fr", 0, ("High", "digestibility band", "Élevée")), "the band word 'Élevée' does not agree"),
    ("a masculine hardness word in French", "fr", band_fault("fr", 1, ("Hard", "hardness band", "Dur")),
     "the band word 'Dur' does not agree"),
    ("an adjective among the neuter adverbs in Croatian", "hr", band_fault("hr", 0, ("High", "solubility band", "Visoka")),
     "the band word 'Visoka' does not agree"),
    ("a band of a metric whose label gender is not recorded", "de",
     lambda messages: messages + [band("High", "colour band", "Hoch")],
     "the band disambiguation 'colour band' has no label gender"),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "no_categories.json"), "w", encoding="utf-8") as f:
            json.dump({"schemaVersion": 1, "secondaryCategories": []}, f)
        for lang in FORMS:
            write(folder, lang, clean_messages(lang))
        code, output = run(folder, ",".join(FORMS))
        if code != 0:
            failures.append(f"clean files fail:\n{output}")
        for name, lang, change, expected in CASES:
            write(folder, lang, change(clean_messages(lang)))
            code, output = run(folder, lang)
            if code == 0 or expected not in output:
                failures.append(f"{name}: exit {code}, expected \"{expected}\" in:\n{output}")
            write(folder, lang, clean_messages(lang))
        # Two distinct terms that no language has a word for yet: one screen still may not show
        # them as one, while two screens may.
        glossary = os.path.join(folder, "distinct.json")
        with open(glossary, "w", encoding="utf-8") as f:
            json.dump({"schema": "qvn_glossary_v1", "terms": [
                {"term": "release", "source": "(?i)\\brelease\\b"},
                {"term": "leakage", "source": "(?i)\\bleakage\\b", "distinct_from": ["release"]}]}, f)
        speeds = [message("Release Speed", "Geschwindigkeit"), message("Leakage Speed", "Geschwindigkeit")]
        write(folder, "de", speeds)
        code, output = run(folder, "de", glossary)
        if code == 0 or "share the translation \"Geschwindigkeit\"" not in output:
            failures.append(f"two distinct terms under one word on one screen passed:\n{output}")
        with open(os.path.join(folder, "qvn_de.ts"), "w", encoding="utf-8") as f:
            f.write(HEADER.format(lang="de") + speeds[0] + FOOTER.replace("</TS>", "<context>\n    <name>Other</name>\n"
                    + speeds[1] + "</context>\n</TS>"))
        code, output = run(folder, "de", glossary)
        if code != 0:
            failures.append(f"two distinct terms under one word on two screens failed:\n{output}")
        write(folder, "de", clean_messages("de"))
        # A registry key with no message is an English filter entry; its message in the
        # registry's context (and only there) is its translation.
        registry = os.path.join(folder, "categories.json")
        with open(registry, "w", encoding="utf-8") as f:
            json.dump({"schemaVersion": 1, "secondaryCategories": [{"id": "WHEY", "displayKey": "Whey Proteins"}]}, f)
        write(folder, "nl", clean_messages("nl") + [message("Whey Proteins", "Weiproteïnen")])
        code, output = run(folder, "nl", registry=registry)
        if code == 0 or "filter entry \"Whey Proteins\" has no translation" not in output:
            failures.append(f"a registry key translated outside the registry's context passed:\n{output}")
        with open(os.path.join(folder, "qvn_nl.ts"), "w", encoding="utf-8") as f:
            f.write(HEADER.format(lang="nl") + "".join(clean_messages("nl")) + FOOTER.replace(
                "</TS>", "<context>\n    <name>QvnCategoryRegistry</name>\n"
                + message("Whey Proteins", "Weiproteïnen") + "</context>\n</TS>"))
        code, output = run(folder, "nl", registry=registry)
        if code != 0:
            failures.append(f"a translated registry key failed:\n{output}")
        write(folder, "nl", clean_messages("nl"))
        # A language left out of the list is not checked; an incomplete one in it is.
        write(folder, "pl", [message("Open recipe", "", unfinished=True)])
        code, output = run(folder, "de")
        if code != 0:
            failures.append(f"an unchecked language made the check fail:\n{output}")
        code, output = run(folder, "de,pl")
        if code == 0:
            failures.append("an incomplete checked language passed")
        code, output = run(folder, "de,xx")
        if code == 0:
            failures.append("an unknown language passed")
        os.remove(os.path.join(folder, "qvn_pl.ts"))
        code, output = run(folder, "pl")
        if code == 0 or "cannot be read" not in output:
            failures.append(f"a missing file passed:\n{output}")
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{len(CASES) + 9 - len(failures)} of {len(CASES) + 9} cases behave")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
