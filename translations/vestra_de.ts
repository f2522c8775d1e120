<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>Eine professionelle Anwendung für Etikettengestaltung und Druckvorbereitung.</translation>
    </message>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>ORVO</source>
        <translation>ORVO</translation>
    </message>
    <message>
        <location/>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <location/>
        <source>&amp;License</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>Manuelle Barcode-Einrichtung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>Medizinische UDI - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>UDI-Beispiel mit GTIN, Verfallsdatum, Charge und Seriennummer. Die Daten werden vor dem Einfügen nach GS1 geprüft.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>Logistik-SSCC - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>SSCC-Beispiel für Paletten/Kartons auf Lager- und Versandetiketten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Lebensmittel: Charge/MHD - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Beispiel zur Lebensmittelrückverfolgung mit GTIN, Mindesthaltbarkeitsdatum und Chargennummer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>QR-Code zur Produktrückverfolgung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Allgemeiner QR-Code zur Produktrückverfolgung oder für Links an Kunden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>Geben Sie die Barcodedaten ein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Dieser Barcodestil ist im lokalen Renderer nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>Ungültige Daten für diesen Barcodetyp.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>Diese Symbologie codiert die Daten als einfachen Text, nicht als GS1-Symbol.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>Ungültig: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>Gültig mit Warnung: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>Gültig - Klarschrift: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>Maschinenlesbarer Wert: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>Gültig.</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>Barcode-Assistent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie einen Barcode einfügen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>Barcode eingefügt</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>Eine Produktvorlage namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>„%1“ ist eine integrierte Produktvorlage.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>Eine Produktvorlage namens „%1“ wurde bereits aus „%2“ gelesen.</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>E-Commerce-Anbindungen</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>Eingegangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>Proof erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>Produktionsbereit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>Inkrement</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>Schrittweite:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Text: Kommagetrennte Werte (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Text: Kommagetrennte Werte (CSV), mit Kopfzeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Text: Tabulatorgetrennte Werte (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Text: Tabulatorgetrennte Werte (TSV), mit Kopfzeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>Text: Durch Doppelpunkt getrennte Werte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Text: Durch Doppelpunkt getrennte Werte, mit Kopfzeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>Text: Durch Semikolon getrennte Werte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Text: Durch Semikolon getrennte Werte, mit Kopfzeile</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 pro Bogen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>%1 pro Bogen</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <location filename="../model/FrameCd.cpp" line="+46"/>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <location filename="../model/FrameContinuous.cpp" line="+36"/>
        <source>wide</source>
        <translation>breit</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <location filename="../model/FrameRound.cpp" line="+25"/>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <location filename="../model/GenericTemplate.cpp" line="+19"/>
        <source>Generic</source>
        <translation>Generisch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>Umschlag %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>Ganzseitige Etiketten %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>Halbseitige Etiketten %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>Viertelseitige Etiketten %1</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>Keine Datensatzvorschau verfügbar.</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>Laden Sie eine Serienquelle, um einen Datensatz in der Vorschau anzuzeigen.</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <location/>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <location/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>Umbruchmodus:</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>Zeilenabstand:</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Beim Drucken Text verkleinern, damit er ins Objekt passt</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>Ruhezone freihalten</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>Stellenzahl:</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Anzahl der zu codierenden Stellen (0 = automatisch)</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>Barcodedaten</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>Linie/Füllung</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>Position/Größe</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>X-Versatz:</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Y-Versatz:</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>Die Serienquelle konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>Die Serienquelle „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>Kein Datensatz der Serienquelle ist ausgewählt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>Kein Datensatz der Serienquelle „%1“ ist ausgewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>Die Serienquelle enthält keine Datensätze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>Die Serienquelle „%1“ enthält keine Datensätze.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>die Datei ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>die Datei ist größer als %1 Byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>das Datenquellen-Plugin hat keinen Grund angegeben</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>Der Serienquellentyp „%1“ ist nicht verfügbar: Kein installiertes Datenquellen-Plugin liest ihn.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>Der Seriendruck bleibt erhalten und wird mit dem Projekt gespeichert. Exportieren und Drucken werden abgelehnt, bis ein Plugin installiert ist, das ihn liest, oder eine andere Serienquelle gewählt wird.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>Die Datei enthält nur den ersten Bogen: %n Datensatz fehlt darin.</numerusform>
            <numerusform>Die Datei enthält nur den ersten Bogen: %n Datensätze fehlen darin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>Die Datei enthält nur den ersten Bogen: %n Etikett fehlt darin.</numerusform>
            <numerusform>Die Datei enthält nur den ersten Bogen: %n Etiketten fehlen darin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>Diese Bilder sind zu groß, um angezeigt oder gedruckt zu werden:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>Decodiert bräuchten sie mehr, als von den %1 MB Speicher übrig ist, die sich die geöffneten Projekte für ihre Bilder teilen.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Einstellungen</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>Region</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>Regionsabhängiges Verhalten wählen.</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Starten Sie Quillmark neu, um die Sprache zu ändern.</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>Rasterverhalten einstellen.</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>Linke obere Ecke</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>Abstand zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>Unterteilungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>Seriendrucksteuerung</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Nicht sortiert (z. B.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Sortiert   (z. B.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>Seriendruckgruppen sind zusammenhängend</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>Seriendruckgruppen beginnen auf einer neuen Seite</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>Umrisse drucken</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>Schnittmarken drucken</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>spiegelverkehrt drucken (Spiegelbild)</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>Gruppen beginnen an Position:</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>Systemdruckdialog verwenden...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location/>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <location/>
        <source>nn</source>
        <translation>nn</translation>
    </message>
</context>
<context>
    <name>ProjectVersionSnapshot</name>
    <message>
        <location filename="../designer/library/ProjectSnapshot.cpp" line="+211"/>
        <source>Project snapshot: %1, %2, modified: %3</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;12 objects&quot; and &quot;2 spot colors&quot;.</extracomment>
        <translation>Projekt-Snapshot: %1, %2, geändert: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n Sonderfarbe</numerusform>
            <numerusform>%n Sonderfarben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+0"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Could not copy the current document file into history.</source>
        <translation>Die aktuelle Dokumentdatei konnte nicht in den Verlauf kopiert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Speichern Sie das Etikettendokument, bevor Sie einen wiederherstellbaren Verlaufseintrag erstellen.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>Vergleich der Projektversions-Snapshots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>Aktueller Snapshot: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>Dokumentpfad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>Dokument geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>SHA-256 des Dokuments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>Artikelnummer der Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>Etikettenbreite mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>Etikettenhöhe mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>Etiketten pro Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>Objekte gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>Sichtbare Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>Ausgeblendete Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>Gesperrte Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>Weiße Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>Sonderfarben</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- Hinzugefügte Objekte: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- Entfernte Objekte: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- Geänderte Objekte: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>Keine verfolgten Unterschiede gefunden.</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>Projektversions-Snapshot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>Verlauf der Projekt-Snapshots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>Kopie des Projekt-Snapshots wiederherstellen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>Projektversions-Snapshot</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>JSON kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>JSON speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>Im Verlauf speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>Verlaufsbrowser...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>Verlaufsordner öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>Projektversions-Snapshot kopiert</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>Snapshot-Datei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>Projektversions-Snapshot speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>Projektversions-Snapshot gespeichert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>Der Ordner für den Projektversionsverlauf konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Der Ordner für den Projektversionsverlauf konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>Das aktuelle Etikett enthält ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Speichern Sie, bevor Sie dieses Projekt in den Verlauf aufnehmen, damit die archivierte Dokumentkopie die neuesten Änderungen enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>Nur gespeicherte Datei archivieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Das Dokument hat weiterhin ungespeicherte Änderungen. Es wurde kein Verlaufseintrag erstellt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>Projektversions-Snapshot im Verlauf gespeichert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>Projektversions-Snapshot vergleichen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>Snapshot-Datei konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>Die ausgewählte Datei ist kein ORVO-Projektversions-Snapshot.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>Sonderfarben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>Archivkopie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>Auswahl vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>Kopie wiederherstellen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>wiederherstellbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>nur Metadaten</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>Verlaufsordner: %1
%n Snapshot</numerusform>
            <numerusform>Verlaufsordner: %1
%n Snapshots</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>Wählen Sie zuerst einen Snapshot aus.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>Der ausgewählte Snapshot konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Dieser Snapshot enthält keine wiederherstellbare Dokumentkopie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>Etikettendokumente (*.orvo *.vestra *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>Wählen Sie ein anderes Ziel als die archivierte Kopie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>Vorhandene Datei ersetzen?
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Die vorhandene Datei konnte nicht ersetzt werden:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>Die archivierte Dokumentkopie konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>Dokumentkopie des Projekt-Snapshots wiederhergestellt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>Pfad des Projekt-Snapshots kopiert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>Vergleich der Projekt-Snapshots</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>Vergleichsbericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>Vergleich der Projekt-Snapshots kopiert</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>Proof-Freigabe</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Etikettengröße:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>Produkt wechseln</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>Ein anderes Produkt für dieses Etikettenprojekt auswählen.</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>Einstellbare Parameter</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>Etikettenlänge:</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>Horizontale Orientierung</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>Vertikale Orientierung</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Horizontale oder vertikale Orientierung wählen.</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>Ähnliche Produkte</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>Der aktive Bediener „%1“ darf %2 nicht verwenden.
Erforderliche Berechtigung: %3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>Prüfbericht speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>Der Prüfbericht konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>So melden Sie einen Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>Um einen Fehlerbericht zu senden, klicken Sie auf die Schaltfläche unten.  Dadurch wird ein Webbrowser mit der GitHub-Seite zur Fehlerverfolgung von Quillmark geöffnet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Bevor Sie einen Bericht senden, durchsuchen Sie die vorhandenen Meldungen nach ähnlichen oder verwandten Fehlern.  Wenn der Fehler bereits gemeldet wurde, ergänzen Sie bitte diese Meldung.  Andernfalls erstellen Sie eine neue Meldung. Fügen Sie die folgenden Informationen in die Beschreibung ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Beschreiben Sie das Problem bitte ausführlich und wie es sich nachvollziehen lässt.  Hängen Sie Bildschirmfotos und/oder Beispiel-Etikettenprojekte an, die das Problem zeigen.</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - Fehler melden</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>Fehlerverfolgung ö&amp;ffnen</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location/>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <location/>
        <source>pp3</source>
        <translation>pp3</translation>
    </message>
    <message>
        <location/>
        <source>System information</source>
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Produkt wählen</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>Gesamte Produktdatenbank durchsuchen.</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>Nach Papierformat filtern</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>ISO-Formate</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>US-Formate</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>Nach Kategorie filtern</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>Alles durchsuchen</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>Aus zuletzt verwendeten Produkten wählen.</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Etikettengröße:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Willkommen bei Quillmark. Los geht&apos;s:</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>Ein neues, leeres Etikettenprojekt anlegen</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>Ein vorhandenes Etikettenprojekt öffnen</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>Ein zuletzt verwendetes Etikettenprojekt öffnen</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>Etikett erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>Wählen Sie einen Vorlageneintrag mit gültigem Seitenformat aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>Ressource einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Wählen Sie einen Ressourceneintrag aus einem Ressourcenpaket aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Die aktuell ausgewählten Dokumentobjekte als lokales wiederverwendbares Objekt speichern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>Die sichtbaren Bibliotheksdetails kopieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>CSV-Kopfzeile kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Die Variablennamen der ausgewählten Vorlage als CSV-Kopfzeile kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>CSV-Beispiel kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Ein zweizeiliges CSV-Beispiel für die ausgewählte Vorlage kopieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>CSV-Beispiel speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Ein zweizeiliges CSV-Beispiel für die ausgewählte Vorlage speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>JSON kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>Ein strukturiertes ORVO-Bibliotheksauswahlpaket kopieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>Ressourcenpfad kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Den Dateipfad des ausgewählten lokalen wiederverwendbaren Objekts kopieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>Ressource anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Die Datei des ausgewählten lokalen wiederverwendbaren Objekts im Dateimanager des Systems anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>Ressource importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Eine .labelasset-Datei mit einem wiederverwendbaren Objekt in die lokale Bibliothek importieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>Ressource exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Das ausgewählte lokale wiederverwendbare Objekt in eine weitergebbare .labelasset-Datei exportieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>Ressource duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Das ausgewählte lokale wiederverwendbare Objekt als neue Variante duplizieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>Ressource aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Das ausgewählte lokale wiederverwendbare Objekt durch die aktuelle Dokumentauswahl ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>Lokale Ressource umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>Das ausgewählte lokale wiederverwendbare Objekt umbenennen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>Lokale Ressource löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Das ausgewählte lokale wiederverwendbare Objekt vom Datenträger löschen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>Bibliothek aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>Lokale wiederverwendbare Objekte neu vom Datenträger laden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>Bibliothek prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>Dateien lokaler wiederverwendbarer Objekte vor dem Produktionseinsatz prüfen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>Prüfbericht kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Den Prüfbericht der lokalen wiederverwendbaren Objekte in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>Prüfbericht speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Den Prüfbericht der lokalen wiederverwendbaren Objekte als Textdatei speichern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>Lokalen Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>Den Ordner der lokalen wiederverwendbaren Objekte öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>Plugin-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>Vorlagen- und Ressourcenbibliothek</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>Vorlagen, Ressourcen, Branchen, Funktionen suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>Bibliothek durchsuchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>Vorlagenpakete</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>Vorlagenpaket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>Ressourcenpakete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>Ressourcenpaket</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>Lokale wiederverwendbare Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+91"/>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="+111"/>
        <source>Reusable object</source>
        <translation>Wiederverwendbares Objekt</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>Wählen Sie zuerst einen Vorlageneintrag mit Seitenformat aus.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie eine Ressource einfügen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>Wählen Sie zuerst einen Ressourceneintrag aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>Die ausgewählte Ressource (wiederverwendbares Objekt) ist leer oder ungültig.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Wählen Sie ein oder mehrere Objekte im Dokument aus, bevor Sie ein wiederverwendbares Objekt speichern.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Der Bibliotheksordner für wiederverwendbare Objekte konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Der Bibliotheksordner für wiederverwendbare Objekte konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>Wiederverwendbares Objekt speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>Wiederverwendbares Objekt %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Ressource (wiederverwendbares Objekt) konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>Wiederverwendbares Objekt gespeichert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>Wiederverwendbares Objekt importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Ressourcen mit wiederverwendbaren Objekten (*.labelasset);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Ressource (wiederverwendbares Objekt) konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Die ausgewählte Datei ist keine gültige Ressource mit einem wiederverwendbaren Objekt.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Ressource (wiederverwendbares Objekt) konnte nicht importiert werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>Wiederverwendbares Objekt importiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>Wiederverwendbares Objekt exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Ressourcen mit wiederverwendbaren Objekten (*.labelasset);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>Wiederverwendbares Objekt exportiert</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>Vorhandene Datei ersetzen?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Die vorhandene Datei konnte nicht ersetzt werden:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Ressource (wiederverwendbares Objekt) konnte nicht exportiert werden:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>Wiederverwendbares Objekt duplizieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Duplikat des wiederverwendbaren Objekts konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>Wiederverwendbares Objekt dupliziert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>Wiederverwendbares Objekt aktualisieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Wählen Sie ein oder mehrere Dokumentobjekte aus, bevor Sie das wiederverwendbare Objekt aktualisieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Gespeicherten Inhalt des wiederverwendbaren Objekts durch die aktuelle Dokumentauswahl ersetzen?
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Die ausgewählte Datei ist keine Ressource mit einem wiederverwendbaren Objekt.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht aktualisiert werden:
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>Wiederverwendbares Objekt aktualisiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>Lokales wiederverwendbares Objekt umbenennen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Die Metadaten des wiederverwendbaren Objekts wurden aktualisiert, aber die Datei konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>Wiederverwendbares Objekt umbenannt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>Lokales wiederverwendbares Objekt löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>Dieses wiederverwendbare Objekt löschen?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>Wiederverwendbares Objekt gelöscht</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>Bibliothek wiederverwendbarer Objekte aktualisiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>Pfad des wiederverwendbaren Objekts kopiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>Wiederverwendbares Objekt angezeigt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>Wählen Sie zuerst eine Vorlage oder Ressource aus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>Wählen Sie zuerst eine Vorlage mit Variablen aus.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>Wählen Sie zuerst eine Vorlage mit Beispieldaten aus.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>CSV-Beispiel speichern</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>Die ausgewählte CSV-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>Bibliothek wiederverwendbarer Objekte prüfen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>Bibliothek wiederverwendbarer Objekte geprüft</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>Prüfbericht der wiederverwendbaren Objekte kopiert</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>Prüfbericht speichern</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>Prüfbericht konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>Prüfbericht der wiederverwendbaren Objekte gespeichert</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Berichtsformat: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>Berichtsschema: 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>Erstellt am: %1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>Anwendungsversion: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>Katalogpfad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>Bibliothek wiederverwendbarer Objekte: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>ungültiges Format</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>ungültiger MIME-Typ der Nutzdaten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>leere Objektdaten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK %1 - %2, %3</source>
        <extracomment>%2 and %3 are the counted texts, e.g. &quot;3 objects&quot; and &quot;1200 bytes&quot;.</extracomment>
        <translation>OK %1 - %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>%1 geprüft, %2 gültig, %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>Die Bibliothek wiederverwendbarer Objekte konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>FEHLER %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>Piktogramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>Layoutblock</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Der Katalog der Vorlagen- und Ressourcenbibliothek wurde in den Plugin-Ordnern nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>Katalog konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Der Katalog ist kein gültiges JSON:
%1</translation>
    </message>
    <message>
        <location line="+273"/>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>short-run</source>
        <translation>Kleinauflage</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>max. %n Etikett</numerusform>
            <numerusform>max. %n Etiketten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> | %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Etikett erstellen: %3 | Ressource einfügen: %4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>ORVO-Bibliothek</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+14"/>
        <location line="+35"/>
        <source>${PRODUCT_NAME}</source>
        <translation>${PRODUCT_NAME}</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Ingredients: ${INGREDIENTS}</source>
        <translation>Zutaten: ${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergene: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Charge ${LOT}  MHD ${EXPIRY}</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>${BRAND}</source>
        <translation>${BRAND}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>${NET_WEIGHT}</source>
        <translation>${NET_WEIGHT}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SHIP TO: ${RECIPIENT}</source>
        <translation>LIEFERN AN: ${RECIPIENT}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</source>
        <translation>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route: ${ROUTE}</source>
        <translation>Route: ${ROUTE}</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+151"/>
        <source>(00) ${SSCC}</source>
        <translation>(00) ${SSCC}</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>${ZONE}</source>
        <translation>${ZONE}</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>${DEVICE_NAME}</source>
        <translation>${DEVICE_NAME}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CMYK artwork
White underprint area</source>
        <translation>CMYK-Motiv
Weißer Unterdruckbereich</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI-PRODUKTKENNUNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(01) ${GTIN}</source>
        <translation>(01) ${GTIN}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ALLERGENS</source>
        <translation>ALLERGENE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Enthält: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Kann Spuren enthalten von: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>GS1-KLARSCHRIFT</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(10) ${LOT}</source>
        <translation>(10) ${LOT}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(37) ${COUNT}  (15) ${BEST_BEFORE}</source>
        <translation>(37) ${COUNT}  (15) ${BEST_BEFORE}</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Insert Reusable Object</source>
        <translation>Wiederverwendbares Objekt einfügen</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Passen Sie die Maße eines einzelnen Produktelements an.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Sie haben den Quillmark-Produktvorlagen-Designer abgeschlossen. Um Ihre Produktvorlage zu übernehmen und zu speichern, klicken Sie auf „Speichern“.</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Andernfalls klicken Sie auf „Abbrechen“, um den Entwurf zu verwerfen, oder auf „Zurück“, um die Produktvorlage zu prüfen oder weiter zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. Außenradius:</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. Innenradius:</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. Beschnittbreite:</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. Beschnitthöhe:</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. Überstand:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. Rand:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>Bandmaße</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>Etikettenbreite:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Rollenbreite:</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>Min. Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>Max. Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>Standardhöhe:</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>Rand links/rechts:</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>Rand oben/unten:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. Breite:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. Überstand:</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. Rand:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Dieser Dialog hilft Ihnen, eine eigene Produktvorlage zu erstellen. Los geht&apos;s:</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>Produkt kopieren/bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>Vorhandene Produktvorlage kopieren und bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>Neues Produkt</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>Neue Produktvorlage von Grund auf erstellen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Eine Anordnung ist eine Gruppe von Etiketten oder Karten in einem einfachen Raster.  Die meisten Produkte brauchen nur eine Anordnung, wie im ersten Beispiel unten.  Das zweite Beispiel zeigt, wann zwei Anordnungen nötig sind.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>Produkte mit nur einer Anordnung.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>Produkte mit zwei Anordnungen.</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Hinweis: Werden mehr als zwei Anordnungen benötigt, muss die Produktvorlage von Hand bearbeitet werden.</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>Eine Anordnung</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>Zwei Anordnungen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>Marke und Artikelnummer entsprechen einer vorhandenen integrierten Produktvorlage!</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(z. B. Avery, Acme, ...)</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>(z. B. 8163A)</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(z. B. „Adressetiketten“, „Visitenkarten“, ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Anzahl nebeneinander (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Anzahl untereinander (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Abstand vom linken Rand (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Abstand vom oberen Rand (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Horizontaler Abstand (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Vertikaler Abstand (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Testbogen drucken</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Rollenbreite:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Klicken Sie auf „Abbrechen“, um zu beenden, oder auf „Zurück“, um mit einem anderen Produkt zu beginnen.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. Breite:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Höhe:</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. Eckenradius</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. Horizontaler Überstand:</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. Vertikaler Überstand:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. Rand (X):</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. Rand (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. Radius:</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. Überstand:</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. Rand</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rechteckig oder quadratisch (auch mit abgerundeten Ecken)</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>Elliptisch</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (einschließlich Visitenkarten-CDs)</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Endlosband (Rollenetikett mit variabler Länge)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Anzahl nebeneinander (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Anzahl untereinander (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Abstand vom linken Rand (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Abstand vom oberen Rand (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Horizontaler Abstand (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Vertikaler Abstand (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Testbogen drucken</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <location filename="../model/Variable.cpp" line="+93"/>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating Point</source>
        <translation>Gleitkommazahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>Pro Element</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>Pro Exemplar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>Pro Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>Ausgewählte Variable bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>Ausgewählte Variable löschen</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../designer/shell/Startup.cpp" line="+36"/>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More detailed version information.</source>
        <translation>Ausführlichere Versionsinformationen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Oberflächensprache erzwingen. Unterstützt: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>Unterstützte Oberflächensprachen auflisten und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>Zu öffnende Etikettenprojektdateien (optional).</translation>
    </message>
</context>
<context>
    <name>vestra::AutomationDialog</name>
    <message>
        <location filename="../designer/frontends/AutomationDialog.cpp" line="+97"/>
        <location line="+200"/>
        <location line="+22"/>
        <location line="+25"/>
        <location line="+21"/>
        <location line="+59"/>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>Automatisierungs-Plugin</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>Plugin:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>Arbeitsbereichsordner auswählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+252"/>
        <location line="+6"/>
        <source>Label Server</source>
        <translation>Label Server</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+112"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>Server anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>Ausstehende Aufträge</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>Nach Aufträgen suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>Auswahl ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>Alle ausführen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>(keine Automatisierungs-Plugins geladen)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>Arbeitsbereichsordner auswählen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>Wählen Sie zuerst einen Arbeitsbereichsordner aus.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>Wählen Sie einen oder mehrere auszuführende Aufträge aus.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>Keine ausstehenden Aufträge gefunden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>orvo-label-server wurde weder neben dieser Anwendung noch im Build-Ordner gefunden.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>Es sind keine Automatisierungs-Plugins verfügbar.</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>Barcode-Assistent</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>Klarschrift anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>Prüfziffer aktivieren, wenn unterstützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>Ruhezone freihalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>Branchenvorgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>Helles Scharlachrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>Helles Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>Helles Buttergelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>Helles Chamäleongrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>Helles Pflaumenblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>Helles Schokobraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>Helles Aluminium 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>Helles Aluminium 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>Scharlachrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Buttergelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>Chamäleongrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Pflaumenblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>Schokobraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 1</source>
        <translation>Aluminium 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 2</source>
        <translation>Aluminium 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Scarlet Red</source>
        <translation>Dunkles Scharlachrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>Dunkles Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>Dunkles Buttergelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>Dunkles Chamäleongrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>Dunkles Himmelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>Dunkles Pflaumenblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>Dunkles Schokobraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>Dunkles Aluminium 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>Dunkles Aluminium 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>Sehr dunkles Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>Dunkleres Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>Helleres Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>Sehr helles Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>Eigene Farbe...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>Sonderfarbe / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>Ersetzungsfeld verwenden</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>Eigene Farbe %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>Sonderfarbe / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>Name der Sonderfarbe:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>Ersatzfarbe der Sonderfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>Tonwert in Prozent:</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>Proof erstellen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>Proof-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>Bestell-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>Kunden-E-Mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>Ressource PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>Kommentar des Bedieners</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>Proof-Ressource auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Proof-Ressourcen (*.pdf *.png *.jpg *.jpeg);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>vestra::EcommerceConnectorsDialog</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+107"/>
        <location line="+198"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>E-commerce Connectors</source>
        <translation>E-Commerce-Anbindungen</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>E-Commerce-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>Manuelle Bestellung erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>Bestell-JSON importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>SKU zuordnen</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>SKU-Zuordnung anwenden</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>An Proof übergeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>An Produktion übergeben</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>Bestell-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof</source>
        <translation>Proof</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>Bestelldetails</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>E-Commerce-Arbeitsbereich auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>Der E-Commerce-Arbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Der E-Commerce-Arbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>%n E-Commerce-Bestelldatei. Wählen Sie eine Bestellung aus, um sie zu prüfen oder weiterzuleiten.</numerusform>
            <numerusform>%n E-Commerce-Bestelldateien. Wählen Sie eine Bestellung aus, um sie zu prüfen oder weiterzuleiten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Manuelle E-Commerce-Bestellung erstellen</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>Die Bestellung enthält Prüffehler:
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>Bestellung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>E-Commerce-Bestell-JSON importieren</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json *.order.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>Bestellung konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>Eine andere Bestellung verwendet bereits die Datei %1.</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>E-Commerce-Diagnose kopiert.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>SKU und Vorlagen-ID sind erforderlich.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>SKU-Zuordnung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>Wählen Sie zuerst eine Bestellung aus.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>Für %1 wurde keine SKU-Zuordnung gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>Zugeordnete Bestellung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>SKU-Zuordnung angewendet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>Die Zieldatei existiert bereits.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>Die ausgewählte Bestellung konnte nicht weitergeleitet werden.</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>Variablentyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>Farbwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Inkrement</translation>
    </message>
</context>
<context>
    <name>vestra::FieldButton</name>
    <message>
        <location filename="../designer/canvas/FieldButton.cpp" line="+19"/>
        <source>Merge fields</source>
        <translation>Seriendruckfelder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
</context>
<context>
    <name>vestra::File</name>
    <message>
        <location filename="../designer/shell/File.cpp" line="+48"/>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark-Dateien (*.orvo);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>(geändert)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Projekt öffnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>„</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;.</source>
        <translation>“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>Diese eingebetteten Bilder konnten nicht angezeigt werden:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>Sie bleiben unverändert und werden mit dem Projekt gespeichert.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Projekt speichern unter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>Etikett speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>Objekte filtern</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Nach Objekttyp, ID, Geometrie, Weißmodus, Rolle, Dichte, Überfüllung oder Unterfüllung suchen</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>Objektfilter zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>Angezeigte Objekte auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>Auswahl der angezeigten Objekte aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>Auswahl der angezeigten Objekte umkehren</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>Objektauswahl aufheben</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>Quillmark beenden</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>Nur Weiß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Objekte anzeigen, die Weißtinte beitragen oder den erzeugten Unterdruck aussparen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>Nur ausgeblendete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>Nur ausgeblendete Objekte anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W Weiß / X Unterdruck-Ausschluss</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>Objekte im aktuellen Etikett</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>Objektwerkzeuge ausblenden</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>(geändert)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>&amp;Objekte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>H&amp;ilfslinien</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Auswahl auf alle Objekte derselben Gruppe erweitern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>Ausgewählte Objekte sperren oder entsperren</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>&amp;Reihenfolge</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Drehen/Spiegeln</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Distribute</source>
        <translation>&amp;Verteilen</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+514"/>
        <source>Center</source>
        <translation>&amp;Zentrieren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>Schnellzugriffsleiste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>Neues Etikettenprojekt anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>Vorhandenes Etikettenprojekt öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>Aktuelles Etikettenprojekt speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>Aktuelles Etikettenprojekt unter anderem Namen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Wiederherstellungskopien...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Automatisch gespeicherte Wiederherstellungskopien öffnen oder löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>&amp;SVG importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>SVG-Grafik als eingebettetes Bildobjekt importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>&amp;PDF importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>PDF-Seite als hochauflösendes Bildobjekt importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>Aktuelles Etikett als Vektor-PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>Als &amp;SVG exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>Aktuelles Etikett als Vektor-SVG exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>&amp;RIP-Paket exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>Aktuelles Projekt als RIP-Paket exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Als T&amp;IFF/PNG exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Aktuelles Etikett als hochauflösendes Rasterbild exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Farb&amp;auszugs-Proofs exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Proofmasken der Sonder-/Pantone-Farbauszüge für den RIP-Preflight exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>&amp;Weißplatten-Proof exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Erzeugte Weißtinten- und Unterdruckplatte für den RIP-Preflight exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>C&amp;MYK-Platten-Proofs exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>CMYK-Plattenproofs in Graustufen exportieren, mit ICC-Farbmanagement, wenn eingerichtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>Als &amp;EPL exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Aktuelles Etikett als EPL2-Datei für Thermodrucker exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>Als &amp;ZPL exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Aktuelles Etikett als ZPL2-Datei für Zebra-/Thermodrucker exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>Als &amp;TSPL exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Aktuelles Etikett als TSPL2-Datei für TSC-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>Als &amp;CPCL exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Aktuelles Etikett als CPCL-Datei für mobile Zebra-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>Als SBP&amp;L exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Aktuelles Etikett als SATO-SBPL-Datei für SATO-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>Schneid&amp;kontur exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Schneidkonturen des Etiketts als HPGL, G-Code, SVG-Schnittlinie oder JSON für Weiterverarbeitungsgeräte exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Über &amp;macOS/CUPS-Backend drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Aktuelles Etikett als PDF ausgeben und an die macOS-Druckwarteschlange senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>Projektmodus „Bearbeiten“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>Ei&amp;genschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>Projektmodus „Eigenschaften“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>Seriend&amp;ruck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>Projektmodus „Seriendruck“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variablen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>Projektmodus „Variablen“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>Projektmodus „Drucken“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Produktvorlagen-Designer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>Eigene Vorlagen erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>Aktuelles Fenster schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>%1 &amp;wiederholen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>A&amp;uswahl entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>Ausgewählte Objekte entsperren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>Ausgewählte Objekte sperren</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>Auss&amp;chneiden</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>Auswahl ausschneiden</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>Zwischenablage einfügen</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>Ausgewählte Objekte duplizieren</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>Ausgewählte Objekte löschen</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>Au&amp;swahl aufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>Alle Auswahlen aufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>Anwendung konfigurieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>&amp;Schnellzugriff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Sichtbarkeit der Werkzeugleiste „Schnellzugriff“ im aktuellen Fenster ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Sichtbarkeit der Werkzeugleiste „Editor“ im aktuellen Fenster ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>Sichtbarkeit des Rasters im aktuellen Fenster ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>&amp;Markierungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>Sichtbarkeit der Markierungslinien im aktuellen Fenster ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>Sichtbarkeit der Hilfslinien im aktuellen Fenster ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>&amp;Druckvorstufen-Zonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Anschnitt-, Rand- und Sicherheitszonen auf der Arbeitsfläche anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>&amp;Druckvorstufen-Zonen einrichten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Abstände für Anschnitt, Rand und Sicherheitszone festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>Softproof-&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Druckfarben über das eingerichtete ICC-Ausgabeprofil simulieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>&amp;Softproof einrichten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>ICC-Profile für den Softproof der Arbeitsfläche festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>Am &amp;Raster ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>Objektbearbeitung am Raster ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>&amp;An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>Objektbearbeitung an Hilfslinien ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>An &amp;Objekten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Objektbearbeitung an Kanten und Mitten sichtbarer Objekte ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>&amp;Objektwerkzeug-Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Objektliste und Eigenschaftenbereich ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>&amp;Fokusmodus für die Arbeitsfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Arbeitsfläche maximieren und Editorelemente ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>Vergrößerung erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>Vergrößerung verringern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>Maßstab auf 100 % zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>Maßstab an Fenster anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>&amp;Senkrechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Senkrechte Hilfslinie an der Zeigerposition auf der Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>&amp;Waagerechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Waagerechte Hilfslinie an der Zeigerposition auf der Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>&amp;Hilfslinien entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>Alle Hilfslinien aus dem aktuellen Editor entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>Auswah&amp;lmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>Objekte auswählen, verschieben und ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>Textobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>Rechteckobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>Linienobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>Ellipsen-/Kreisobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>Bildobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>Barcodeobjekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>Eine Ebene &amp;nach vorn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>Auswahl eine Ebene nach vorne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>&amp;Eine Ebene nach hinten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>Auswahl eine Ebene nach hinten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>In &amp;den Vordergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>Auswahl ganz nach vorne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>&amp;In den Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>Auswahl ganz nach hinten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>A&amp;uswahl ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>Ausgewählte Objekte ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>Aus&amp;wahl einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>Ausgewählte Objekte einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>Gruppe ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>Alle Objekte der aktuellen Gruppe ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>Gruppe einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>Alle ausgeblendeten Objekte der aktuellen Gruppe einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>Der aktuellen Gruppe einen eigenen Anzeigenamen geben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>Gruppennamen zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>Standard-Anzeigenamen der aktuellen Gruppe wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>&amp;Nicht ausgewählte ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>Alle sichtbaren, nicht ausgewählten Objekte ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>Alle &amp;Objekte einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>Alle ausgeblendeten Objekte einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>N&amp;icht ausgewählte sperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>Alle bearbeitbaren, nicht ausgewählten Objekte sperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>Alle O&amp;bjekte entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>Alle gesperrten Objekte entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>Auswahl &amp;gruppieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>Ausgewählte Objekte einer gemeinsamen Gruppe zuordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>Gru&amp;ppierung aufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>Ausgewählte Objekte aus ihrer Gruppe entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>Gruppe auswä&amp;hlen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>&amp;Hilfslinien</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>Objektwerkzeuge einblenden</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>Auswahl &amp;sperren</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>Gruppe sperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>Alle entsperrten Objekte der aktuellen Gruppe sperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>Gruppe entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>Alle gesperrten Objekte der aktuellen Gruppe entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>Nach &amp;links drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Objekt(e) um 90 Grad gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>&amp;Nach rechts drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Objekt(e) um 90 Grad im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>Objekt(e) horizontal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>Objekt(e) vertikal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>&amp;Links ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>Objekte linksbündig ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>&amp;Horizontal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>Objekte horizontal zentriert ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>Objekte rechtsbündig ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>Objekte oben ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>&amp;Vertikal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>Objekte vertikal zentriert ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>Objekte unten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>Horizontal &amp;verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Objektmitten gleichmäßig auf der horizontalen Achse verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>V&amp;ertikal verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Objektmitten gleichmäßig auf der vertikalen Achse verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>Gleiche &amp;horizontale Abstände</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Horizontale Abstände zwischen den ausgewählten Objekten angleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>&amp;Gleiche vertikale Abstände</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Vertikale Abstände zwischen den ausgewählten Objekten angleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>&amp;Horizontal im Etikett zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>Objekte im Etikett horizontal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>&amp;Vertikal im Etikett zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>Objekte im Etikett vertikal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>&amp;Im Etikett zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>Objekte im Etikett zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>Drucker&amp;kalibrierung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>Werkzeuge zur Druckerkalibrierung öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>&amp;Farbauszugsvorschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>Weißtinten- und Sonderfarbauszüge in der Vorschau anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>Druckvorstufen-&amp;Prüfung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>Aktuelles Etikett auf Produktions-/Druckvorstufenprobleme prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Farb-/RIP-Prüf&amp;ung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>ICC, Sonderfarbauszüge, Weißtinte und RIP-Bereitschaft prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Farb&amp;deckungsprüfung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>CMYK-Gesamtfarbauftrag, Weißplatte und Sonder-/Pantone-Deckung prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>&amp;Barcode-Prüfung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Barcodedaten, GS1-AIs und Prüfziffern prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>Barcode-&amp;Assistent...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Geprüften Barcode mit Vorschau vor dem Einfügen erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>Au&amp;tomatisierung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>Automatisierungs-Plugins konfigurieren und ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>Produktions&amp;warteschlange prüfen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Produktionswarteschlangen von Label Server, Hotfolder und Druckspooler prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Medienbestand...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Medien, Rollen, Lagerbewegungen und Nachbestellwarnungen verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>&amp;E-Commerce-Anbindungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>E-Commerce-Bestellwarteschlangen, SKU-Zuordnung und Übergabe an Proof/Produktion verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>Pr&amp;oof-Freigabe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>BAT-/Proof-Freigabewarteschlangen, Ressourcen, Freigaben und Ablehnungen verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Benutzer und &amp;Rollen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Lokale Produktionsbediener, Rollen, Berechtigungen und Audit-Identität verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>&amp;Hotfolder-Verwaltung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Label Server, Druckspooler und RIP-Hotfolder konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>Produkt&amp;ions-Jobticket...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Produktions-Jobticket für Kleinauflagen zur Übergabe an Bediener, Hotfolder oder Support vorbereiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Projekt&amp;versions-Snapshot...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Rückverfolgbarkeits-Snapshot des aktuellen Etikettenprojekts erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Vor&amp;lagen- und Ressourcenbibliothek...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>Produktionsvorlagen und wiederverwendbare Ressourcen durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>Kleinauflagen-A&amp;ssistent...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Farbetiketten in Kleinauflage mit Daten, Weißtinte und RIP-Ziel vorbereiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>Plu&amp;gin-Verwaltung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>Plugins der Anwendung verwalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>Benutzer&amp;handbuch...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>Quillmark-Handbuch öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Fehler melden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>Einen Fehler an die Entwickler melden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Änderungen am Projekt „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>Projekt speichern?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>Automatisch gespeicherte Wiederherstellungskopie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht geschrieben werden; die automatische Sicherung schützt dieses Dokument nicht.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>Wiederherstellungskopien verfügbar</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>%n automatisch gespeicherte Wiederherstellungskopie verfügbar.</numerusform>
            <numerusform>%n automatisch gespeicherte Wiederherstellungskopien verfügbar.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Öffnen Sie die Wiederherstellungsverwaltung, um sie zu prüfen, zu öffnen oder zu löschen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>Wiederherstellungsverwaltung öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>Vorlagendesigner</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-355"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>Hilfslinien entfernen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>Text erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>Rechteck erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>Linie erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>Ellipse erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>Bild erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>Barcode erstellen</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>Kein Etikett geöffnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>Keine aktiven Objektfilter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>Keine angezeigten Objekte zum Auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>Alle angezeigten Objekte sind bereits ausgewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>Keine angezeigten Objekte ausgewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>Keine angezeigten Objekte zum Umkehren</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>Anzeigename der Gruppe:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>Objekte neu anordnen</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>Druckvorstufen-Zonen einrichten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>Direktdruck</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>Wiederherstellungskopien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>Auswahl öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Wählen Sie eine Wiederherstellungskopie aus, um sie als Projekt zu öffnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>Es wurden keine automatisch gespeicherten Wiederherstellungskopien gefunden.</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Aktiver Bediener: %1 | Aktivierte Benutzer: %2 | Lokaler Speicher: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Die ausgewählte Datei ist kein gültiges JSON-Objekt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>Die ausgewählte Datei enthält keine Benutzer.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Die ausgewählte Datei enthält keine gültigen Benutzerprofile.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>Berechtigungen aus Rolle zurücksetzen</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+23"/>
        <location line="+133"/>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+17"/>
        <location line="+20"/>
        <location line="+113"/>
        <source>Users &amp; Roles</source>
        <translation>Benutzer und Rollen</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>Der Benutzername ist erforderlich.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>Bedienerprofile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>Als aktiven Bediener festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>Profile importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>Profile exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>Auditprotokoll kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>Auditprotokoll</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>Auditprotokoll nach Bediener, Aktion oder Details filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>Auditprotokoll filtern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>Auditprotokoll aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>Gefiltertes Auditprotokoll speichern...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+19"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+27"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>Wählen Sie zuerst einen Benutzer aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>Die lokalen Benutzerprofile konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>Ein Benutzer mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Benutzer „%1“ löschen?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Deaktivierte Benutzer können nicht aktiver Bediener werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Gefiltertes Auditprotokoll von „Benutzer und Rollen“ kopiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>Gefiltertes Auditprotokoll speichern</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>Die Auditdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Gefiltertes Auditprotokoll von „Benutzer und Rollen“ gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>Benutzerprofile exportieren</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>Die ausgewählte Profildatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profile von „Benutzer und Rollen“ exportiert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>Benutzerprofile importieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>Die ausgewählte Profildatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>Die lokalen Benutzerprofile konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>Die lokalen Benutzerprofile konnten nicht ersetzt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Benutzerprofile importiert. Vor dem Ersetzen wurde eine lokale Sicherung erstellt.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>Druck-Backend macOS/CUPS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>Es ist kein Etikettendokument zum Drucken vorhanden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>Das PDF-Export-Plugin oder das CUPS-Druck-Backend-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>Über CUPS lp/lpstat ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>Es konnte kein temporärer Druckarbeitsbereich erstellt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>Das temporäre PDF konnte nicht gerendert werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>Der CUPS-Druckbefehl ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>Druckauftrag an %1 übermittelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>Druckauftrag %1 an %2 übermittelt</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>ICC-Farbmanagement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>Das Profil %1 ist ungültig:
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>ICC-Farbmanagement für diese Ausgabe verwenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-84"/>
        <location line="+3"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+42"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+94"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+7"/>
        <location line="+12"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-41"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>Tiefenkompensierung</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>Quell-ICC</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>Ziel-ICC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>Nach dem Quell-ICC-Profil durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>Nach dem Ziel-ICC-Profil durchsuchen</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>Rendering Intent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Diese Einstellungen werden für PDF-OutputIntent, TIFF-/PNG-Exporte, den Softproof der Arbeitsfläche und Bitmap-Exporte in Druckersprachen verwendet, wenn ein Ziel-ICC-Profil ausgewählt ist.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>Quell-ICC-Profil auswählen (optional)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>CMYK-Ziel-ICC-Profil auswählen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>Relativ farbmetrisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>Perzeptiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>Absolut farbmetrisch</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC-Profile (*.icc *.icm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>Exportoptionen für Schneidkontur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>Automatisch nach Dateiendung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL-/PLT-Plotter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>G-Code CNC / Laser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>SVG-Schneidlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>Schneid-JSON</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>Allgemeiner HPGL-Plotter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa HPGL-kompatibel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>Allgemeiner CNC-/Laser-G-Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>Etikettenrahmen / Bogenanordnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>Begrenzungsrahmen sichtbarer Objekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-2"/>
        <location line="+21"/>
        <location line="+22"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Include registration marks</source>
        <translation>Passermarken einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>Schneidreihenfolge optimieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>Maschinenvorgabe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>Schneidquelle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>Schneidversatz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>Messer-/Schnittfugenausgleich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>Vereinfachung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>HPGL-Einheiten pro mm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>G-Code-Vorschub:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>G-Code sicheres Z:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>G-Code Schneid-Z:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>Größe der Passermarken:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>Rand der Passermarken:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>Schneidkontur exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>den Schneidkontur-Export</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>Es ist kein Etikettendokument zum Exportieren vorhanden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL-Plotter (*.plt *.hpgl);;G-Code (*.gcode *.nc);;SVG-Schneidlinie (*.svg);;Schneid-JSON (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>Das Plugin für den Schneidkontur-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>Druckerauflösung (DPI):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>den PDF-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>Das PDF-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>PDF %1 exportiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>Die PDF-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>den SVG-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>Als SVG exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG-Dateien (*.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>Das SVG-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>SVG %1 exportiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>Die SVG-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>den TIFF-/PNG-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>Als TIFF/PNG exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF-Bilder (*.tiff *.tif);;PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>Das TIFF-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>Auflösung (DPI):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>den EPL-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>Als EPL exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL-Dateien (*.epl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>Das EPL-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>den ZPL-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>Als ZPL exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL-Dateien (*.zpl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>Das ZPL-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>den TSPL-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>Als TSPL exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL-Dateien (*.tspl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>Das TSPL-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>Abstand (mm):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>den CPCL-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>Als CPCL exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL-Dateien (*.cpcl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>Das CPCL-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>Ton:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>den SATO-SBPL-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>Als SBPL exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL-Dateien (*.sbpl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>Das SBPL-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>Schwärzung:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>%1 Dateien exportiert, die erste: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>Export abgebrochen: %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>PDF importieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>Es ist kein Etikettendokument für den Import vorhanden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG-Dateien (*.svg *.svgz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>Seitenzahl:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>Rasterauflösung (DPI):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>Das PDF-Import-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>Das SVG-Import-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>Die PDF-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>Die SVG-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>PDF-Seite %1 aus %2 importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>SVG %1 importiert</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>den Farbauszugs-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>Farbauszugs-Proofs exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>Das Plugin für den Export von Farbauszugs-Proofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>Farbauszugs-Proofs nach %1 exportiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>den Weißplatten-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>Weißplatten-Proof exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>Das Plugin für den Export des Weißplatten-Proofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>Weißplatten-Proof %1 exportiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>den CMYK-Platten-Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>CMYK-Platten-Proofs exportieren</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>Das Plugin für den Export der CMYK-Platten-Proofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>CMYK-Platten-Proofs nach %1 exportiert</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;TIFF-Bilder (*.tiff *.tif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>Bildformat des Proofs:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>Softproof-ICC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Das Profil %1 ist ungültig:
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>Softproof einrichten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>Softproof-Vorschau aktivieren</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>Quell-ICC-Profil auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>Ziel-ICC-Profil auswählen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>Anschnitt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>Sicherheitszone</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>ICC-Profil aus einem Druckermedienprofil verwenden?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>Es ist kein Plugin für Druckermedienprofile verfügbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>Druckermodell:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Für diesen Drucker ist kein Medienprofil mit ICC-Pfad verfügbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>ICC-Profil des Mediums:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Das Quell-ICC-Profil wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Das Quell-ICC-Profil ist ungültig: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Das Ziel-ICC-Profil wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>Das Ziel-ICC-Profil ist ungültig: %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>RIP-Paket exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>den RIP-Paket-Export</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>RIP-Auftragsdateien (*.job.json);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>Es konnte kein temporäres Exportverzeichnis erstellt werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>Das RIP-Paket-Export-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>ORVO RIP Engine (empfohlen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>Ausweichlösung: offizieller OKI-Treiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>Produktionsweg:</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>Medienprofil:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>ICC-Profil aus dem ausgewählten Medium übernommen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>Weißmodus:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Ausweichlösung: offizieller OKI-Treiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>Dieser Weg verwendet den offiziellen OKI-Treiber. Erweiterte Weißverarbeitung wie Sonderfarbe Weiß, erzeugte Unterdruckmasken, Überfüllung/Unterfüllung, Weißdichte pro Objekt, Rasterung und die Ausgabereihenfolge CMYK+W bleibt dem Treiber überlassen und entspricht möglicherweise nicht dem ORVO-RIP-Arbeitsablauf.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>Kalibrierprofil:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>Die PDF-Nutzdaten für das RIP-Paket konnten nicht gerendert werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>RIP-Paket %1 exportiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>Das RIP-Paket konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>Farbauszugsvorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie eine Farbauszugsvorschau anzeigen.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>Sonderfarben / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Diesem RIP-Paket eine Sonderfarbe oder eine Pantone-Farbdefinition hinzufügen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>Name der Sonderfarbe:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>Ersatzfarbe der Sonderfarbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>Tonwert in Prozent:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>Druckvorstufen-Prüfung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Druckvorstufenprüfung starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>Das Plugin für die Druckvorstufenprüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>Kein Druckvorstufenproblem gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>Bericht der Druckvorstufenprüfung gespeichert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>Bericht der Druckvorstufenprüfung kopiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>Farb-/RIP-Prüfung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Farb-/RIP-Prüfung starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>Das Plugin für die Farb-/RIP-Prüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>Kein Farb-/RIP-Problem gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>Bericht der Farb-/RIP-Prüfung gespeichert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>Bericht der Farb-/RIP-Prüfung kopiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>Farbdeckungsprüfung</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Farbdeckungsprüfung starten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>Das Plugin für die Farbdeckungsprüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>Kein Problem bei der Farbdeckung gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>Bericht der Farbdeckungsprüfung gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>Bericht der Farbdeckungsprüfung kopiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>Barcode-Prüfung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Barcodeprüfung starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>Das Plugin für die Barcodeprüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>Kein Barcodeproblem gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>Bericht der Barcodeprüfung gespeichert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>Bericht der Barcodeprüfung kopiert.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>Prüfauflösung (DPI):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>Warnschwelle Gesamtfarbauftrag (%):</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="-97"/>
        <source>%1, %2, %3.</source>
        <extracomment>%1, %2 and %3 are the counted texts, e.g. &quot;2 errors&quot;, &quot;1 warning&quot; and &quot;0 info items&quot;.</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>Hotfolder-Verwaltung</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>Automatisierung Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>Automatisierung Wiederholung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>Automatisierung Nachdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>Druckspooler Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>RIP-Hotfolder</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>Ordnerstatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>Beschreibbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>Ausgewählten Ordner erstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>Fehlende erstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>Standardwerte des Arbeitsbereichs verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>Ordner vorbereiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>Hotfolder auswählen</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>Wählen Sie zuerst eine Ordnerzeile aus.</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n Ordner erstellt. Nicht erstellt:
%1</numerusform>
            <numerusform>%n Ordner erstellt. Nicht erstellt:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>%n fehlender Ordner erstellt.</numerusform>
            <numerusform>%n fehlende Ordner erstellt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>Ordner vorbereitet und Konfiguration gespeichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>Konfiguration gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>Der Pfad des Arbeitsbereichs ist erforderlich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>Konfiguration konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>Automatisierung in Bearbeitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>Automatisierung erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>Automatisierung Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>Automatisierung angehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>Automatisierung gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>Druckspooler in Bearbeitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>Druckspooler erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>Druckspooler Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>Druckspooler angehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>Druckspooler gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>Pfad fehlt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>Abgelehnt: symbolischer Link</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>Nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>Muss erstellt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>Übergeordneter Ordner nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Hotfolder-Konfiguration bereit: Alle Ordner sind vorhanden und beschreibbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>Hotfolder-Konfiguration erfordert Aufmerksamkeit: %1, %2, %3 nicht beschreibbar.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n leerer Pfad</numerusform>
            <numerusform>%n leere Pfade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n fehlender Ordner</numerusform>
            <numerusform>%n fehlende Ordner</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Die Bestandsordner konnten vor der SQLite-Synchronisierung nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Die SQLite-Bestandsdatenbank konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>Medium hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>Medien-ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>Rolle hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>Rollen-ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>Anfangslänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>Restmenge</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>Nachbestellschwelle</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>Verbrauchsbewegung erstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-34"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-12"/>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label length</source>
        <translation>Etikettenlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>Einrichtemakulatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>Kalibriermakulatur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>Restmenge vorher</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>Die ausgewählte Bewegungsdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Nur Bewegungen aus der Eingangswarteschlange können angewendet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Die ausgewählte Bewegung enthält keine Rollen-ID.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1: eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1: von %2 bis %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>Die Bewegung %1 kann nicht angewendet werden. Diese Werte fehlen, sind keine Zahlen oder liegen außerhalb ihres Bereichs:
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2 (zulässig: eine ganze Zahl von %3 bis %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2 (zulässig: von %3 bis %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>Die Bewegungsdatei %1 kann nicht angewendet werden. Diese Zahlen können nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>Die Bewegungsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>Die Bewegungsdatei %1 kann nicht ausgewertet werden: Sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>Die Rollenbestandsdatei dieser Bewegung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Die Rollenbestandsdatei für diese Bewegung wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>Diese Bewegung wurde bereits angewendet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>Die Rollenbestandsdatei konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Der Bestand wurde aktualisiert, aber die Bewegung konnte nicht sauber archiviert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>Bestandsbewegung angewendet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Der Rollenbestand liegt unter der Nachbestellschwelle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>Die Nachbestellwarnung %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>Breite mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>Nicht lesbare Datei</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>Rest mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>Anfang mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>Schwelle mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>Nachbestellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+43"/>
        <location line="+7"/>
        <location line="+12"/>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>Etikett mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>Verbraucht mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 / %2 / %3 / %4 / %5.</source>
        <extracomment>Each of %1 to %5 is a counted text, e.g. &quot;3 media&quot;, &quot;12 rolls&quot;, &quot;4 stock movement files&quot;.</extracomment>
        <translation>%1 / %2 / %3 / %4 / %5.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n media</source>
        <translation>
            <numerusform>%n Medium</numerusform>
            <numerusform>%n Medien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n Rolle</numerusform>
            <numerusform>%n Rollen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n Bestandsbewegungsdatei</numerusform>
            <numerusform>%n Bestandsbewegungsdateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n Rolle mit niedrigem Bestand</numerusform>
            <numerusform>%n Rollen mit niedrigem Bestand</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>Nicht lesbar: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>Nicht lesbare Zahlen: %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>Medienbestand</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>Bestandsordner öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>Ausgewählte Bewegung anwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>SQLite synchronisieren</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>Medienprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>Rollenbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>Bestandsbewegungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>Bestandsarbeitsbereich auswählen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>Der Bestandsarbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>Der Bestandsarbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Die Medien-ID darf nur Buchstaben, Ziffern, „.“, „_“ und „-“ enthalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>Ein Medienprofil mit dieser ID existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>Das Medienprofil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Die Rollen-ID darf nur Buchstaben, Ziffern, „.“, „_“ und „-“ enthalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>Eine Rolle mit dieser ID existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>Die Rollenbestandsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>Die Bestandsbewegung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>Bewegung anwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>Wählen Sie zuerst eine eingehende Bestandsbewegung aus.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>Synchronisierung der Bestandsdatenbank fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>SQLite-Bestandsdatenbank synchronisiert.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>Bestandsdatenbank synchronisiert:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>Bestandsdatenbank synchronisiert:
%1
Diese Dateien können nicht gelesen werden; ihre Zeilen enthalten leere Werte:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>Diese Zahlen können nicht gelesen werden; ihre Zellen sind leer:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>Bestandsdiagnose kopiert.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>Die JSON-Datendatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON-Daten müssen ein Objekt, ein Array oder ein Objekt mit einem records-Array sein.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>JSON-Analysefehler: %1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>Die Datendatei ist größer als 256 MB und wurde nicht untersucht.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Das Plugin „Excel-Datenquelle“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>Die Excel-Datendatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>Keine Datei mit variablen Daten ausgewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>Datendatei nicht gefunden. Der Pfad wird trotzdem im Auftrag gespeichert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>Die Datendatei „%1“ ist keine reguläre Datei und wurde nicht untersucht.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV gefunden, aber nach der Kopfzeile wurden keine Datensätze erkannt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON gefunden, aber es wurden keine Objektdatensätze erkannt.</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n CSV-Datensatz erkannt. %1, Trennzeichen %2. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
            <numerusform>%n CSV-Datensätze erkannt. %1, Trennzeichen %2. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>Komma</translation>
    </message>
    <message numerus="yes">
        <location line="+321"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>%n JSON-Datensatz erkannt. %1. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
            <numerusform>%n JSON-Datensätze erkannt. %1. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>%n Excel-Datensatz erkannt. %1. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
            <numerusform>%n Excel-Datensätze erkannt. %1. „Renderauftrag einreihen“ übernimmt nur den ausgewählten Bereich.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel gefunden, aber nach der Kopfzeile wurden keine Datensätze erkannt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Datendatei ist weder CSV noch JSON noch Excel. Sie wird per Pfad an die Automatisierung übergeben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>Dateipfad: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>Kopfzeile: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>Felder: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>Ausgewählter Datensatz %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>Letzter ausgewählter Datensatz %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Geschätzte Etiketten: %1 / 5000. Kleinauflagen-Ziel eingehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Geschätzte Etiketten: %1 / 5000. Über dem Kleinauflagen-Ziel; vor dem Einreihen ist eine Bestätigung erforderlich.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPackage.cpp" line="+23"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-142"/>
        <location line="+574"/>
        <location line="+25"/>
        <location line="+50"/>
        <location line="+17"/>
        <location filename="../designer/production/TicketExports.cpp" line="+22"/>
        <source>Production Job Ticket</source>
        <translation>Produktions-Jobticket</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>Der Ordner des Produktionspakets konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>Das Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>Der Preflight des Pakets konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Das Datenbeispiel im Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Die Datenquelle konnte nicht in das Produktionspaket kopiert werden:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Das Etikettendokument konnte nicht in das Produktionspaket kopiert werden:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Der Versions-Snapshot im Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>Die README des Pakets konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>Die Paketdatei konnte nicht überprüft werden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>Der Hashwert der Paketdatei konnte nicht berechnet werden:
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>Das Paketmanifest konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>Ordner für das Produktionspaket auswählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>Produktionspaket gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>Produktionspaket gespeichert in:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>OKI-Bogenmedienprofil aus externer JSON-Datei geladen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Allgemeine OKI-Bogenmedienvorgabe. Importieren Sie für die Produktion die offiziellen OKI-Mediendefinitionen oder ein kalibriertes Profil Ihres Betriebs.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1 (extern)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>Material: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>Eigenes Medium</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Kein externes OKI-Medienprofil geladen. Ordner: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%n externes Profil aus %1 geladen</numerusform>
            <numerusform>%n externe Profile aus %1 geladen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Eigener Drucker. Es ist kein strukturiertes Druckerprofil geladen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>Weiß: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>Druckerbreite: %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Medium: %1, %2 mm, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>Zufuhr: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionProof.cpp" line="+57"/>
        <location filename="../designer/production/ProductionReadiness.cpp" line="+104"/>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Vor dem Einreihen in die Produktion ist ein freigegebener BAT-Proof erforderlich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>Die Datei des freigegebenen BAT-Proofs konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>Das Dateiformat des BAT-Proofs ist ungültig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>Der BAT-Proof ist vorhanden, aber nicht freigegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>Der freigegebene BAT-Proof muss aus dem Ordner proofs/approved ausgewählt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>Das Token des freigegebenen BAT-Proofs ist abgelaufen.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>Offene Aufträge</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>(keine Ausgabe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>Neueste Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>Backend-Auftrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spooler</source>
        <translation>Spooler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Age (s)</source>
        <translation>Alter (s)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>Nicht vor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>Pfad / Ziel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>Arbeitsbereich: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>Eingereiht: %1 | Wartend (geplant): %2 | In Bearbeitung: %3 | Fehler: %4 | Angehalten: %5 | Hängend in Bearbeitung: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>Im Spooler offen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>Nicht offen / erledigt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>möglicherweise gedruckt: Drucker prüfen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>Der ausgewählte Auftrag konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>Prüfung der Produktionswarteschlange fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>Produktionswarteschlange prüfen</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>Warteschlangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>Bedieneraufträge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>Aufträge, Dateien, Pfade suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>Aufträge suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>Alle Warteschlangen</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>Warteschlangenfilter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>Details des ausgewählten Auftrags</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Wählen Sie einen Auftrag aus, um seine JSON-Daten zu prüfen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>Auftragspfad kopieren</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>Auftragsordner öffnen</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>Hängende Aufträge in Bearbeitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>Aktuelle Produktionsprotokolle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>Protokolle, Aufträge, Pfade suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>Protokolle suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>Nur ausgewählter Auftrag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>Druckspooler-Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>Druckerstatus aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>Druckerstatus kopieren</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>Wählen Sie zuerst einen Auftrag aus.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>Das Plugin für die Prüfung der Produktionswarteschlange ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>Der Druckspooler-Auftrag %1 nennt als Nutzdaten %2, die keine Datei neben ihm sind: Die Nutzdaten eines Druckspooler-Auftrags müssen eine reguläre Datei mit nur einem Link im eigenen Ordner des Auftrags sein.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>Die Begleitdatei des Druckspoolers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Die Druckspooler-Nutzdaten konnten nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Die Begleitdatei des Druckspoolers konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Die ursprüngliche Begleitdatei des Druckspoolers konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>Der ausgewählte Auftrag konnte nicht priorisiert werden.</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>Die ausgewählte Auftragsdatei existiert nicht.</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>Die ausgewählte Auftragsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>Der ausgewählte Auftrag ist kein gültiges JSON-Objekt.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>Die Druckspooler-Nutzdaten konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>Das Duplikat des Auftrags konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>Der Auftrag konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>Der Auftrag konnte nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>Die ausgewählte Auftragsdatei konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 Die Bedienerzeilen des Auftragsprotokolls werden nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>Das Auftragsprotokoll %1 ist keine reguläre Datei; die Bedienerzeile wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>In das Auftragsprotokoll %1 konnte nicht geschrieben werden; die Bedienerzeile wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>Nachdrucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>Auftrag anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>Auftrag abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>Priorität kann nur eingehenden Aufträgen zugewiesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>Nur eingehende Aufträge können angehalten werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>Anhalten ist für ältere Hotfolder-Aufträge nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>Nur angehaltene Aufträge können fortgesetzt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>Nur eingehende oder angehaltene Aufträge können gelöscht werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>Nachdruck ist für Druckspooler-Aufträge nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>Speichern Sie das Etikettendokument, bevor Sie einen Renderauftrag einreihen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>Die ausgewählte Datendatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>In der ausgewählten Datendatei wurden keine Datensätze erkannt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>Die Etikettenbreite %1 mm überschreitet die maximale Breite des ausgewählten Druckers (%2 mm).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>Die Etikettenbreite %1 mm überschreitet die Breite des ausgewählten Mediums (%2 mm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Das Dokument verwendet Objekte mit Weißtinte, aber das ausgewählte Druckerprofil hat keinen Weißkanal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>Die geschätzte Auflage liegt über dem Kleinauflagen-Ziel von 5000 Etiketten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>Medium/Profil ist nicht angegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>Der OKI-CMYK-Bogendrucker verwendet eine allgemeine Medienvorgabe; verwenden Sie für die Produktionskalibrierung ein externes OKI-Medienprofil (JSON).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Das externe OKI-Medienprofil hat keinen Ziel-ICC-Pfad; die Farbausgabe hängt vom Treiber-/Standardprofil ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>Das ICC-Profil des externen OKI-Medienprofils wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>Bediener/Arbeitsplatz ist nicht angegeben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Quillmark-Produktionsbereitschaft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>Dokument: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>Zieldrucker: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>Medium: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI-Bogenmedienprofil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>externes JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>allgemeine Vorgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>nicht eingerichtet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>fehlende Datei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI-Bogen-ICC: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>Etikettenbreite: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>Produktionsweg: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>BAT-Freigabe: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>BAT-Datei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>Ausgewählte Datensätze: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Geschätzte Etiketten: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>Einreihbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>Blockierende Probleme:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>Warnungen:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Vor „Renderauftrag einreihen“ zu prüfen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>Einreihbar mit Warnung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>Bereit für die Produktionswarteschlange.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Ein übertragbares Produktions-Jobticket für personalisierte Farb-Kleinauflagen unter 5000 Etiketten vorbereiten.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>Zieldrucker</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>ORVO-RIP-Hotfolder / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>Offizieller Druckertreiber</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>PDF-/TIFF-Übergabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>Nur einreihen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>Produktionsweg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Eigenes Medium/Profil, z. B. Glanz-PP 76x51, Stanzetiketten-Rolle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>Beispiel kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>OKI-Medienprofile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Papierquelle für Bogendrucker wie OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Bogenformat für Bogendrucker wie OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>Bogenzufuhr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>Kein Druckerprofil geladen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>Druckerprofil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>Bediener oder Arbeitsplatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>Freigegebenen BAT verlangen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>Freigegebenes Proof-JSON aus Werkzeuge &gt; Proof-Freigabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>Proof-Freigabe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>CSV-/Excel-/JSON-Datendatei für diese Auflage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>Datenstatus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>Vorschau der CSV-Kopfzeile und des ersten Datensatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>Datenbeispiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Geschätzte Etiketten: 500 / 5000. Kleinauflagen-Ziel eingehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>Auflagenschätzung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Bedienernotizen: Proof erforderlich, Materialcharge, Kalibrierung, Lieferung, Nachdruckgrund...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>Ticketvorschau</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n Etikett</numerusform>
            <numerusform>%n Etiketten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>JSON kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>Datenbeispiel kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>Bereitschaft kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>Bereitschaft speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>Preflight kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>Preflight speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>Versions-Snapshot kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>Versions-Snapshot speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>JSON speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>Paket speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>Ticket einreihen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>Renderauftrag einreihen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>Farbauszugsvorschau...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>Hotfolder-Verwaltung...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>Datenbeispiel kopiert</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>Produktionsbereitschaft kopiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>Produktions-Preflight kopiert</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>Freigegebenen BAT-Proof auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>Proof-Freigabe-JSON (*.proof.json *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>Produktionsdaten auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Datendateien (*.csv *.xlsx *.json);;CSV-Dateien (*.csv);;Excel-Dateien (*.xlsx);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>OKI-Medienprofile</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Der Ordner für OKI-Medienprofile konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>Das mitgelieferte Beispiel eines OKI-Medienprofils wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>Das Beispiel existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Das Beispiel des OKI-Medienprofils konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>Beispiel kopiert nach:
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Der Eingangsordner der Automatisierung konnte nicht vorbereitet werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>Datei konnte nicht eingereiht werden:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>Das Etikett muss gespeichert werden, bevor ein Renderauftrag eingereiht wird. Jetzt speichern?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>Der Renderauftrag wurde nicht eingereiht, weil das Etikett noch nicht gespeichert ist oder ungespeicherte Änderungen hat.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>Der Renderauftrag wurde nicht eingereiht:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Dieser Auftrag umfasst geschätzt %1 Etiketten und liegt über dem Kleinauflagen-Ziel von 5000 Etiketten. Trotzdem einreihen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>Renderauftrag eingereiht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>Renderauftrag eingereiht in:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>Produktions-Jobticket eingereiht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>Produktions-Jobticket eingereiht in:
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie ein Produktions-Jobticket vorbereiten.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>Versions-Snapshot kopiert</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>Kleinauflagen-Assistent</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>Checkliste Kleinauflage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Menge: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- Aktuelles Etikett: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>fehlt – in der Vorlagen- und Ressourcenbibliothek erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- Datendatei: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- Weißmodus: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- Ziel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>Empfohlener Ablauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Erstellen oder öffnen Sie eine Farbvorlage für Kleinauflagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Bereiten Sie die CSV-/Excel-Daten vor und prüfen Sie die Datensatzvorschau im Seriendruck.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Prüfen Sie vor dem RIP-Export die Weiß-/Sonderfarbauszüge in der Vorschau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Bestätigen Sie die Hotfolder-Pfade und senden Sie zuerst einen kleinen Proof-Auftrag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Führen Sie den Stapel aus und behalten Sie den Auftrag für Nachdrucke im Verlauf.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Eine personalisierte Farb-Kleinauflage unter 5000 Etiketten vorbereiten: Vorlage wählen, Daten anhängen, Weißtinte/RIP-Bereitschaft prüfen und dann an die Produktion senden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>Auflagenmenge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>CSV- oder Excel-Datei mit personalisierten Daten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>Keine Weißtinte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>Weiß unter dem gesamten Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>Weiß nach Objekteinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>Weiß als Sonderfarbe / Maske im Pantone-Stil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>Weißmodus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Externer RIP-Hotfolder / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>Drucker-Backend macOS/CUPS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>Nur Produktionswarteschlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>Vorlagenbibliothek...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>Seriendruckvorschau öffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>Checkliste kopieren</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>Kleinauflagen-Daten auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Datendateien (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Dateien (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie die Seriendruckvorschau öffnen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie eine Farbauszugsvorschau anzeigen.</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>Produktionsbereitschaft speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>Produktionsbereitschaft gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>Die Produktionsbereitschaft konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>Produktions-Preflight speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>Produktions-Preflight gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>Der Produktions-Preflight konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>Versions-Snapshot speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>Versions-Snapshot gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>Der Versions-Snapshot konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>Produktions-Jobticket speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>Produktions-Jobticket gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>Das Produktions-Jobticket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>Seite %1 von %2 wird exportiert…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>Nach dem freigegebenen Proof durchsuchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>Nach der Datendatei durchsuchen</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>Nach dem Ordner „%1“ durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>Ordner „%1“ öffnen</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>Benutzerhandbuch — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Manuelle E-Commerce-Bestellung erstellen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>Proof vor der Produktion erforderlich</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>Bestell-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>Vorlagen-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>Variablen-JSON</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>Datensatz %1 von %2 | %3 | %4: %5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>Primärschlüssel</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>Keine Felder geladen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1, %2. Wählen Sie ein Feld, um seinen Variablenplatzhalter zu kopieren.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>%1 von %n Feld für %2 angezeigt.</numerusform>
            <numerusform>%1 von %n Feldern für %2 angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../designer/views/MergeView.cpp" line="-7"/>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>Keine Datensatzvorschau verfügbar.</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>Laden Sie eine Serienquelle, um einen Datensatz in der Vorschau anzuzeigen.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>Seriendruckdatei auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>Keine Datensätze geladen.</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>Laden Sie eine Serienquelle, um die Felder zu prüfen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>Felder oder aktuelle Werte filtern</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>${Field} kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Ausgewähltes Seriendruckfeld als Variablenplatzhalter kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>Sichtbare Felder kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Alle sichtbaren Seriendruckfelder als Variablenplatzhalter kopieren, eines pro Zeile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>Datensatz als JSON kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Feld-/Wertzuordnung des aktuellen Datensatzes als JSON kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>Datensatz als TSV kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Aktuellen Datensatz als tabulatorgetrennte Kopf- und Wertzeilen für Tabellenkalkulationsprüfungen kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>Der Auswahl zuweisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Inhalt des ausgewählten Text- oder Barcodeobjekts durch das ausgewählte Seriendruckfeld ersetzen.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>Seriendruckfeld zuweisen</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ Ungültig: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Gültig mit Warnung: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Gültig - Klarschrift: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>Maschinenlesbarer Wert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ Gültig</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Ungültige Daten für diesen Barcodetyp</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>Keine Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>Barcodefarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>Ersetzungsfeld einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>Ersetzungsfeld verwenden</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>Eigenschaften des Rechteckobjekts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>Eigenschaften des Ellipsenobjekts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>Eigenschaften des Bildobjekts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>Eigenschaften des Linienobjekts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>Eigenschaften des Textobjekts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>Eigenschaften des Barcodeobjekts</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>Linie/Füllung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>Position/Größe</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF - Graphics Interchange Format (*.gif)</source>
        <translation>GIF - Graphics Interchange Format (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PBM - Portable Bitmap (*.pbm)</source>
        <translation>PBM - Portable Bitmap (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - Portable Graymap (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - Portable Pixmap (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - Skalierbare Vektorgrafik (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - X11-Bitmap (*.xbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - X11-Pixmap (*.xpm)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillmark - Select image file</source>
        <translation>Quillmark - Bilddatei auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>Text links ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>Text horizontal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>Text rechts ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>Text oben ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>Text vertikal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>Text unten ausrichten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>Umbruchmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>Barcodetyp</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>Weißtinte</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>In CMYK drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>Dieses Objekt im CMYK-Auszug behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>In Weiß drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>Dieses Objekt im Weißauszug drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>Objekt als Weißmaske verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Objektform als explizite Weißmaske verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>Unterdruck erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>Weißen Unterdruck unter diesem Objekt erzeugen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>Vom Unterdruck ausschließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>Form dieses Objekts aus dem erzeugten Unterdruck entfernen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>Weißtintendichte für den RIP-Export</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>Weißdichte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>Erzeugtes Weiß um dieses Objekt erweitern</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>Überfüllung:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>Erzeugtes Weiß um dieses Objekt verringern</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>Unterfüllung:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Diese Einstellungen werden in das ORVO-RIP-Paket exportiert. Beim Direktdruck über den offiziellen OKI-Treiber werden Weißeinstellungen auf Objektebene möglicherweise ignoriert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Weißausgabe, Weißmaske oder Unterdruck aktivieren, um die Weißdichte zu bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Weißausgabe, Weißmaske oder Unterdruck aktivieren, um die Überfüllung zu bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Weißausgabe, Weißmaske oder Unterdruck aktivieren, um die Unterfüllung zu bearbeiten</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>Sonderfarbe Weiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>Unterdruck</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Kein Objekt ausgewählt&lt;/b&gt;&lt;br/&gt;Wählen Sie ein Objekt aus, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 Nr. %2&lt;/b&gt;&lt;br/&gt;Sichtbarkeit: %3&lt;br/&gt;Zustand: %4&lt;br/&gt;X %5, Y %6 | B %7 x %8 %9&lt;br/&gt;Weiß: %10, %11 % Dichte, Überfüllung %12, Unterfüllung %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>bearbeitbar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Dieses Objekt trägt über %1 zum Weißauszug bei: %2 % Dichte, Überfüllung %3 %4, Unterfüllung %5 %6.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> Der Unterdruck-Ausschluss ist ebenfalls aktiv.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Dieses Objekt spart nur den erzeugten Unterdruck aus; es fügt keine Weißtinte hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>Dieses Objekt fügt keine Weißtinte hinzu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> Die CMYK-Ausgabe ist deaktiviert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Dieses Objekt ist ausgeblendet. Blenden Sie es über das Menü „Objekte“ oder die Objektliste ein, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Dieses Objekt ist gesperrt. Entsperren Sie es über das Menü „Objekte“ oder die Objektliste, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+47"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [locked]</source>
        <translation> [gesperrt]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [ausgeblendet]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>Sonderfarbe Weiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>Unterdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>keine Weißtinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>trägt zum Weißauszug bei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>spart den erzeugten Unterdruck aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>Sichtbarkeit: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>Sperre: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>bearbeitbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>Gruppenfarbe: %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>Weiß: %1, %2 % Dichte, Überfüllung %3, Unterfüllung %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>Weiß-Funktion: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>%n Objekt in dieser Gruppe</numerusform>
            <numerusform>%n Objekte in dieser Gruppe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>%n angezeigt</numerusform>
            <numerusform>%n angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>%n Weiß</numerusform>
            <numerusform>%n Weiß</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / %n Gruppe angezeigt</numerusform>
            <numerusform> / %n Gruppen angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / %n ausgeblendet</numerusform>
            <numerusform> / %n ausgeblendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / %n Ausschluss</numerusform>
            <numerusform> / %n Ausschlüsse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / %n ausgewählt und ausgeblendet</numerusform>
            <numerusform> / %n ausgewählt und ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>Kein Etikett geöffnet</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>Öffnen oder erstellen Sie ein Etikett, um Objekte zu bearbeiten</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>Objekte, die keiner Gruppe zugeordnet sind</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>Anzeigename: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>Doppelklicken zum Aufklappen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>Doppelklicken zum Zuklappen</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>Keine Objekte in diesem Etikett</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>Erstellen Sie ein Objekt, um es hier anzuzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>Keine Objekte entsprechen den aktuellen Filtern</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Filter zurücksetzen oder ändern, um passende Objekte anzuzeigen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>Objekte im aktuellen Etikett</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / Weißfilter schließt Unterdruck-Ausschlüsse ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / Filter für ausgeblendete aktiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / keine Filtertreffer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / Neuordnen beim Filtern gesperrt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / Neuordnen bei Gruppierung gesperrt</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>Plugin-Verwaltung</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>Plugin installieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>Ein Plugin aus einem lokalen Verzeichnis installieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>Plugin-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>Das Plugin-Verzeichnis des Benutzers im Finder öffnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>Abhängigkeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>Inkompatibel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>Abhängigkeit fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>Binärdatei fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>Benötigt von: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Nur vom Benutzer installierte Plugins können gelöscht werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>Das ausgewählte Verzeichnis überschneidet sich mit dem Plugin-Ordner des Benutzers.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>%1 wird durchsucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>Keine Plugins in %1 gefunden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>Aktionen ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>Im Finder anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>Manifest bearbeiten (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>Plugin löschen…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>„%1“ kann nicht deaktiviert werden: benötigt von %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>Plugin in %1 deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>Plugin in %1 aktiviert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>Plugin in %1 konnte nicht deaktiviert werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>Plugin in %1 konnte nicht aktiviert werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>Plugin löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich endgültig löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>Verzeichnis: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Das Plugin-Verzeichnis konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Plugin „%1“ aus %2 gelöscht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>Plugin installieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>Plugin-Verzeichnis auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>Das ausgewählte Verzeichnis enthält kein Manifest plugin.json.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>Im Plugin-Ordner des Benutzers existiert bereits ein Plugin namens „%1“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Plugin konnte nicht von %1 nach %2 kopiert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>Das Plugin-Verzeichnis konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>Prüfen Sie die Schreibrechte für:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>Plugin aus %1 installiert → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(Insgesamt wird %n Element auf %1 gedruckt.)</numerusform>
            <numerusform>(Insgesamt werden %n Elemente auf %1 gedruckt.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>(Kein Etikettendokument geöffnet.)</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Produktionsweg: offizieller Druckertreiber. Verwenden Sie den ORVO-RIP-Export für kontrolliertes CMYK+W, Sonderfarbe Weiß, Unterdruck, Über-/Unterfüllung und Weißdichte pro Objekt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>Produktionsweg: PDF-Dateiausgabe. Verwenden Sie den ORVO-RIP-Export für kontrollierte OKI-CMYK+W-Produktion.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Ausweichlösung: offizieller OKI-Treiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>Dieser Direktdruckweg verwendet den offiziellen OKI-Treiber. Weißeinstellungen auf Objektebene wie Sonderfarbe Weiß, erzeugter Unterdruck, Über-/Unterfüllung und Weißdichte pro Objekt werden in diesem Modus nicht von ORVO RIP gesteuert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>Drucken nach „%1“ nicht möglich.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>Positionen von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>Positionen bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>Etiketten drucken</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>Druckermodell:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>Kalibriertafel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>Medienprofil-ID:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>Versatz X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>Versatz Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>Skalierung X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>Skalierung Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>Weiß-Überfüllung/-Unterfüllung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>Kalibrierergebnis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>Tafel-PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>Profil importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>Lokales Profil laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>Profil exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>Lokales Profil speichern</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>Das Kalibrier-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>Das Kalibrierprofil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>Das Kalibrierprofil konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>Nicht unterstütztes Format des Kalibrierprofils.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Das Druckermodell des Kalibrierprofils wird vom aktuellen Plugin nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>Die Tafel des Kalibrierprofils wird vom ausgewählten Druckermodell nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>Kalibrierprofil importieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>Kalibrierprofil exportieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>Kalibrierprofil speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>Das Datenverzeichnis der Anwendung wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>Das Verzeichnis für Kalibrierprofile konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>Kalibrierprofil gespeichert:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>Lokales Kalibrierprofil laden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Es wurde noch kein lokales Kalibrierprofil gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>Kalibrierprofil:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>Kalibriertafel exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>Es ist keine Kalibriertafel ausgewählt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>Das PDF der Kalibriertafel konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>Das Plugin für die Druckerkalibrierung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>Das Plugin für die Druckerkalibrierung bietet kein unterstütztes Druckermodell an.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>Korrekturversatz X: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>Korrekturversatz Y: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>Korrekturskalierung X: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>Korrekturskalierung Y: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>Weiß-Überfüllung/-Unterfüllung: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>Profiloptionen:</translation>
    </message>
</context>
<context>
    <name>vestra::ProofApprovalDialog</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+8"/>
        <location line="+169"/>
        <location line="+3"/>
        <location line="+47"/>
        <location line="+3"/>
        <source>Proof Approval</source>
        <translation>Proof-Freigabe</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>Proof-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>Proof erstellen</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>Proof-JSON importieren</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>Als gesendet markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>Ablaufen lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>Sicheren Link erzeugen</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>Ressource öffnen</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>Proof-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>Proofs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>Proof-Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>Proof-Arbeitsbereich auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>Der Proof-Arbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>Der Proof-Arbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>%n Proof-Datei. Wählen Sie einen Proof aus, um ihn zu prüfen, zu senden, freizugeben oder abzulehnen.</numerusform>
            <numerusform>%n Proof-Dateien. Wählen Sie einen Proof aus, um ihn zu prüfen, zu senden, freizugeben oder abzulehnen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>Der Proof enthält Prüffehler:
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>Proof konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json *.proof.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>Proof konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>Ein anderer Proof verwendet bereits die Datei %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>Wählen Sie zuerst einen Proof aus.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>Die Zieldatei existiert bereits.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>Proof konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>Die Seite des Proof-Portals konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Der Proof konnte nicht mit den Metadaten des Freigabelinks aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>Link zur Proof-Freigabe kopiert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>Die Proof-Ressource wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>Nur PDF-, PNG- und JPEG-Ressourcen innerhalb des Arbeitsbereichs können geöffnet werden.</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>Proof-Diagnose kopiert.</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>Produkt drehen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>Produkt wechseln</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>Produkte, die „%1“ enthalten, werden vom Papierformatfilter ausgeblendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>Produkte, die „%1“ enthalten, werden vom Kategoriefilter ausgeblendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>Produkte, die „%1“ enthalten, werden vom Papierformat- und vom Kategoriefilter ausgeblendet.</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>Farbauszugsvorschau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>Farbauszüge</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>Erzeugte Weißtintenmaske</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>Sonderfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>%1 % Tonwert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>Es ist kein Etikettendokument geöffnet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>In diesem Dokument wird derzeit weder Weißtinte noch ein Sonder-/Pantone-Farbauszug verwendet.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n Farbauszug, Vorschau gerastert mit %1 dpi.</numerusform>
            <numerusform>%n Farbauszüge, Vorschau gerastert mit %1 dpi.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>Kein Farbauszug ausgewählt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px bei %5 dpi</translation>
    </message>
</context>
<context>
    <name>vestra::SimplePreview</name>
    <message>
        <location filename="../designer/views/SimplePreview.cpp" line="+162"/>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
</context>
<context>
    <name>vestra::SkuMappingForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+26"/>
        <source>Add SKU Mapping</source>
        <translation>SKU-Zuordnung hinzufügen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>Vorlagen-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>Standardweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>Standard-Variablen-JSON</translation>
    </message>
</context>
<context>
    <name>vestra::StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.cpp" line="+18"/>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="-317"/>
        <source>Product Template Designer</source>
        <translation>Produktvorlagen-Designer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerApplyPage</name>
    <message>
        <location line="+682"/>
        <location line="+17"/>
        <location line="+18"/>
        <source>Save Product Template</source>
        <translation>Produktvorlage speichern</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Klicken Sie auf „Speichern“, um Ihre eigene Produktvorlage zu speichern!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Die eigene Produktvorlage (%1 %2) existiert bereits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>Die Produktvorlage konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>Maße des Endlosbands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Geben Sie Bandbreite, Höhenbereich und Ränder ein.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>Willkommen beim Quillmark-Produktvorlagen-Designer.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>Anzahl der Anordnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>Wählen Sie die Anzahl der benötigten Anordnungen.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>Name und Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Geben Sie die folgenden Angaben zur Identifikation des Produkts ein.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>Geben Sie die Parameter Ihrer einzigen Anordnung ein.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>Wählen Sie das Seitenformat des Produkts.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>Nicht unterstützte Produktart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>Pfadbasierte Produktvorlagen werden vom Produktvorlagen-Designer derzeit nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>Produktform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>Wählen Sie die Grundform des Produkts.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>Anordnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Geben Sie die Parameter Ihrer beiden Anordnungen ein.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>Anordnung %1: %2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>Das Bedienerregister %1 wurde nicht gelesen (%2); jeder Befehl, der eine Berechtigung erfordert, wird abgelehnt.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>Das Auditprotokoll %1 ist keine reguläre Datei; der Eintrag wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>In das Auditprotokoll %1 konnte nicht geschrieben werden; der Eintrag wurde nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>vestra::VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.cpp" line="+34"/>
        <location line="+3"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Inkrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>Variable bearbeiten</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>Der Ordner %1 ist ein symbolischer Link; ein Arbeitsbereichsordner muss ein echter Ordner innerhalb des Arbeitsbereichs sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>Der Ordner %1 liegt außerhalb des Arbeitsbereichs.</translation>
    </message>
</context>
<context>
    <name>vestra::barcode::Backends</name>
    <message>
        <location filename="../barcode/Backends.cpp" line="+11"/>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code 39 Extended</source>
        <translation>Code 39 erweitert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET (any)</source>
        <translation>POSTNET (alle)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (nur ZIP)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-9 (ZIP+4)</source>
        <translation>POSTNET-9 (ZIP+4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-11 (DPBC)</source>
        <translation>POSTNET-11 (DPBC)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CEPNET</source>
        <translation>CEPNET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USPS Intelligent Mail</source>
        <translation>USPS Intelligent Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEC16022 (DataMatrix)</source>
        <translation>IEC16022 (DataMatrix)</translation>
    </message>
</context>
<context>
    <name>vestra::model::Model</name>
    <message>
        <location filename="../model/Model.cpp" line="+130"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>Dieser Text hat %L1 Zeichen; ein Textobjekt fasst höchstens %L2. Dem Etikett wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>Eingefügtes Bild</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>Plugin-Barcode</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>Ungültiger Barcodestil</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>Keine Barcodedaten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>Ungültige Barcodedaten</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>Zu groß zum Anzeigen oder Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>In %1 konnte kein privater Ordner angelegt werden: Änderungen der Einstellungen werden nicht in %2 gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei und wurde nicht gelesen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 Byte und wurde nicht gelesen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>Die Einstellungsdatei %1 war ein symbolischer Link auf %2. Die Einstellungen werden jetzt in einer eigenen Datei unter %1 gespeichert; %2 bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
</TS>
