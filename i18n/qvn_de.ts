<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SplashScreen</name>
    <message><source>Formulation &amp; Production Intelligence</source><translation>Rezeptur- und Produktionsintelligenz</translation></message>
    <message><source>Version %1</source><translation>Version %1</translation></message>
    <message><source>Preparing interface…</source><translation>Oberfläche wird vorbereitet…</translation></message>
    <message><source>Loading ingredient catalog…</source><translation>Zutatenkatalog wird geladen…</translation></message>
    <message><source>Loading inventory…</source><translation>Lagerbestand wird geladen…</translation></message>
    <message><source>Loading recipes…</source><translation>Rezepte werden geladen…</translation></message>
    <message><source>Building interface…</source><translation>Oberfläche wird aufgebaut…</translation></message>
    <message><source>Finalizing…</source><translation>Abschluss…</translation></message>
    <message><source>Creating tabs…</source><translation>Register werden erstellt…</translation></message>
    <message><source>Loading settings…</source><translation>Einstellungen werden geladen…</translation></message>
    <message><source>Creating feature tabs…</source><translation>Funktionsregister werden erstellt…</translation></message>
    <message><source>Loading production log…</source><translation>Produktionsprotokoll wird geladen…</translation></message>
    <message><source>Finalizing UI…</source><translation>Oberfläche wird fertiggestellt…</translation></message>
    <message><source>Starting application…</source><translation>Anwendung wird gestartet…</translation></message>
</context>
</TS>
