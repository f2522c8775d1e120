<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Backends</name>
    <message>
        <source>Code 39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 39 Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSTNET (any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSTNET-9 (ZIP+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSTNET-11 (DPBC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEPNET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USPS Intelligent Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEC16022 (DataMatrix)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 full-page labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelBarcodeObject</name>
    <message>
        <source>Plugin barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid barcode style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestBarcodeObject</name>
    <message>
        <source>No barcode data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(geändert)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objekte</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Drehen/Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Verteilen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Schnellzugriffsleiste</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Wiederherstellungskopien...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>&amp;SVG importieren...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>&amp;PDF importieren...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Als &amp;SVG exportieren...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>RIP-&amp;Paket exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Als &amp;TIFF/PNG exportieren...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Farbauszugs-&amp;Proofs exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>&amp;Weißplatten-Proof exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>&amp;CMYK-Platten-Proofs exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Als &amp;EPL exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Als &amp;ZPL exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>Als &amp;TSPL exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Als &amp;CPCL exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>Als &amp;SBPL exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>Schneide&amp;kontur exportieren...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Über macOS/CUPS-&amp;Backend drucken...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Seriendruck</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variablen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>Produktvorlagen-&amp;Designer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Druckvorstufen-Zonen</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Druckvorstufen-Zonen einrichten...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Softproof-Vorschau</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Softproof einrichten...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>An Objekten ausrichten</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Objektwerkzeug-Bereich</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Fokusmodus für die Zeichenfläche</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Senkrechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Waagerechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Hilfslinien entfernen</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Auswahlmodus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Eine Ebene nach vorn</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Auswahl ausblenden</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Auswahl einblenden</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Gruppe ausblenden</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Gruppe einblenden</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Gruppennamen zurücksetzen</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Nicht ausgewählte ausblenden</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Alle Objekte einblenden</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Nicht ausgewählte sperren</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Alle Objekte entsperren</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Auswahl gruppieren</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Gruppe auswählen</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Auswahl sperren</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Gruppe sperren</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Gruppe entsperren</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Gleiche horizontale Abstände</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Gleiche vertikale Abstände</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Horizontal im Etikett zentrieren</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Vertikal im Etikett zentrieren</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Im Etikett zentrieren</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>Drucker&amp;kalibrierung...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>&amp;Farbauszugsvorschau...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>Druckvorstufen-&amp;Prüfung...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>&amp;Farb-/RIP-Prüfung...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>&amp;Farbdeckungsprüfung...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>&amp;Barcode-Prüfung...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>Barcode-&amp;Assistent...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>&amp;Automatisierung...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Produktions&amp;warteschlange prüfen...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>Material&amp;bestand...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>&amp;E-Commerce-Anbindungen...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>&amp;Korrekturfreigabe...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Benutzer und &amp;Rollen...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>&amp;Hotfolder-Verwaltung...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>Produktions&amp;auftrag...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Projekt&amp;version sichern...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Vorlagen- und Ressourcen&amp;bibliothek...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>&amp;Kleinauflagen-Assistent...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>Plugin-&amp;Verwaltung...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Benutzerhandbuch...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Fehler melden...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Projekt öffnen</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Projekt speichern unter</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark-Dateien (*.orvo);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Etikett speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Projekt speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>Kann nicht geöffnet werden: „</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>“.</translation>
    </message>
</context>
<context>
    <name>vestra::StartupView</name>
    <message>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestra::model</name>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Willkommen bei Quillmark. Los geht&apos;s:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Ein neues, leeres Etikettenprojekt anlegen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ein vorhandenes Etikettenprojekt öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Ein zuletzt verwendetes Etikettenprojekt öffnen</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Einstellungen</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Regionsabhängiges Verhalten wählen.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Starten Sie Quillmark neu, um die Sprache zu ändern.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Rasterverhalten einstellen.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Linke obere Ecke</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Produkt wählen</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Gesamte Produktdatenbank durchsuchen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Nach Papierformat filtern</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO-Formate</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>US-Formate</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Nach Kategorie filtern</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>Alles durchsuchen</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Aus zuletzt verwendeten Produkten wählen.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Etikettengröße:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Eine professionelle Anwendung für Etikettengestaltung und Druckvorbereitung.</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
</context>
</TS>
