<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>Un&apos;applicazione professionale per la progettazione di etichette e la preparazione alla stampa.</translation>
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
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>Configurazione manuale del codice a barre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI medicale - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Esempio UDI con GTIN, data di scadenza, lotto e numero di serie. I dati vengono verificati secondo GS1 prima dell&apos;inserimento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>Logistica SSCC - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Esempio SSCC per pallet/cartone per etichette di magazzino e spedizione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Alimentare lotto/scadenza - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Esempio di tracciabilità alimentare con GTIN, termine minimo di conservazione e numero di lotto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>QR di tracciabilità prodotto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Codice QR generico per la tracciabilità dei prodotti o per link rivolti ai clienti.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>Inserire i dati del codice a barre.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Questo stile di codice a barre non è disponibile nel motore di rendering locale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>Dati non validi per questo tipo di codice a barre.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>Questa simbologia codifica i dati come testo semplice, non come simbolo GS1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>Non valido: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>Valido con avviso: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>Valido - HRI: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>Valore leggibile dalla macchina: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>Valido.</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>Assistente codici a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Aprire o creare un documento di etichetta prima di inserire un codice a barre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>Codice a barre inserito</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Impossibile scrivere il file «%1».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>Esiste già un modello di prodotto denominato «%1».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>«%1» è un modello di prodotto predefinito.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>Un modello di prodotto denominato «%1» è già stato letto da «%2».</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>Connettori e-commerce</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>Associati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>Prova richiesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>Pronti per la produzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>Passo:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Testo: valori separati da virgola (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Testo: valori separati da virgola (CSV), con riga di intestazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Testo: valori separati da tabulazione (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Testo: valori separati da tabulazione (TSV), con riga di intestazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>Testo: valori separati da due punti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Testo: valori separati da due punti, con riga di intestazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>Testo: valori separati da punto e virgola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Testo: valori separati da punto e virgola, con riga di intestazione</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 per foglio)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>%1 per foglio</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <location filename="../model/FrameCd.cpp" line="+46"/>
        <source>diameter</source>
        <translation>diametro</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <location filename="../model/FrameContinuous.cpp" line="+36"/>
        <source>wide</source>
        <translation>di larghezza</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <location filename="../model/FrameRound.cpp" line="+25"/>
        <source>diameter</source>
        <translation>diametro</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <location filename="../model/GenericTemplate.cpp" line="+19"/>
        <source>Generic</source>
        <translation>Generico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>Busta %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>Etichette a pagina intera %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>Etichette a mezza pagina %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>Etichette a un quarto di pagina %1</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>Nessuna anteprima del record disponibile.</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>Caricare un&apos;origine di unione per visualizzare l&apos;anteprima di un record.</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>Record precedente</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>Record successivo</translation>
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
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>Famiglia:</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>Allineamento:</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>A capo:</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>Ovunque</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>Interlinea:</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Consenti alla stampa di ridurre il testo per adattarlo all&apos;oggetto</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>Cifra di controllo</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>Riserva zona di rispetto</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>Numero di cifre:</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Numero di cifre da codificare (0 = automatico)</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>Dati del codice a barre</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>Linea/Riempimento</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>Posizione</translation>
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
        <translation>Dimensione</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>Dimensione originale:</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>Posizione/Dimensione</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>Scostamento X:</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Scostamento Y:</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>Impossibile leggere l&apos;origine di unione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l&apos;origine di unione «%1»: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>Nessun record dell&apos;origine di unione è selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>Nessun record dell&apos;origine di unione «%1» è selezionato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>L&apos;origine di unione non contiene record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>L&apos;origine di unione «%1» non contiene record.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>il file non è un file normale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>il file supera %1 byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>il plugin di origine dati non ha indicato alcun motivo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>Il tipo di origine di unione «%1» non è disponibile: nessun plugin di origine dati installato lo legge.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>L&apos;unione viene mantenuta e salvata con il progetto. Le esportazioni e la stampa vengono rifiutate finché non viene installato un plugin che la legge o scelta un&apos;altra origine di unione.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>Il file contiene solo il primo foglio: %n record non è incluso.</numerusform>
            <numerusform>Il file contiene solo il primo foglio: %n record non sono inclusi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>Il file contiene solo il primo foglio: %n etichetta non è inclusa.</numerusform>
            <numerusform>Il file contiene solo il primo foglio: %n etichette non sono incluse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>Queste immagini sono troppo grandi per essere visualizzate o stampate:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>Decodificate, richiederebbero più di quanto resta dei %1 MB di memoria che i progetti aperti condividono per le immagini.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Preferenze</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>Seleziona il comportamento legato alla lingua e alla regione.</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Riavviare Quillmark per applicare la nuova lingua.</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>Configura il comportamento della griglia.</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>Suddivisioni</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>Ripristina la spaziatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>Ripristina le suddivisioni</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>Controllo stampa unione</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Non fascicolate (ad es.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Fascicolate   (ad es.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>I gruppi di unione sono contigui</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>I gruppi di unione iniziano su una nuova pagina</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>stampa contorni</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>stampa segni di taglio</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>stampa invertita (immagine speculare)</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>Inizia i gruppi alla posizione:</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>Usa la finestra di stampa di sistema...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <location/>
        <source>of</source>
        <translation>di</translation>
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
        <translation>Istantanea del progetto: %1, %2, modificato: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n oggetto</numerusform>
            <numerusform>%n oggetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n colore spot</numerusform>
            <numerusform>%n colori spot</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Could not copy the current document file into history.</source>
        <translation>Impossibile copiare il file del documento corrente nella cronologia.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Salvare il documento di etichetta prima di creare una voce di cronologia ripristinabile.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>Confronto istantanee versione progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>Riferimento: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>Istantanea corrente: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>Percorso del documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>Documento modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>SHA-256 del documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>Codice articolo del modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>Larghezza etichetta mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>Altezza etichetta mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>Etichette per pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>Oggetti totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>Oggetti visibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>Oggetti nascosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>Oggetti bloccati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>Oggetti bianchi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>Colori spot</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- Oggetti aggiunti: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- Oggetti rimossi: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- Oggetti modificati: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>Nessuna differenza rilevata negli elementi tracciati.</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>Istantanea versione progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>Cronologia istantanee del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>Ripristina copia dell&apos;istantanea del progetto</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>Istantanea versione progetto</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>Copia JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>Salva JSON...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>Salva nella cronologia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>Confronta con...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>Esplora cronologia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>Apri cartella cronologia</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>Istantanea versione progetto copiata</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>Impossibile scrivere il file dell&apos;istantanea:
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>Salva istantanea versione progetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>Istantanea versione progetto salvata</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>Impossibile determinare la cartella della cronologia delle versioni del progetto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Impossibile creare la cartella della cronologia delle versioni del progetto:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>L&apos;etichetta corrente contiene modifiche non salvate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Salvare prima di aggiungere questo progetto alla cronologia, in modo che la copia archiviata del documento contenga le ultime modifiche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>Salva ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>Archivia solo il file salvato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Il documento risulta ancora modificato. La voce di cronologia non è stata creata.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>Istantanea versione progetto salvata nella cronologia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>Confronta istantanea versione progetto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>Impossibile leggere il file dell&apos;istantanea:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>Il file selezionato non è un&apos;istantanea di versione di progetto ORVO.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>Spot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>Confronta selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>Ripristina copia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>ripristinabile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>solo metadati</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>Cartella cronologia: %1
%n istantanea</numerusform>
            <numerusform>Cartella cronologia: %1
%n istantanee</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>Selezionare prima un&apos;istantanea.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>Impossibile leggere l&apos;istantanea selezionata.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Questa istantanea non contiene una copia ripristinabile del documento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>Documenti di etichetta (*.orvo *.vestra *.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>Scegliere una destinazione diversa dalla copia archiviata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>Sostituire il file esistente?
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossibile sostituire il file esistente:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>Impossibile ripristinare la copia archiviata del documento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>Copia del documento dell&apos;istantanea ripristinata</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>Percorso dell&apos;istantanea copiato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>Confronto istantanee del progetto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>Rapporto di confronto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>Confronto istantanee del progetto copiato</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>Approvazione delle prove</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>Inviata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Approvata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>Scaduta</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Dimensione etichetta:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposizione:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Etichetta di testo</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>Cambia prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>Seleziona un altro prodotto per questo progetto di etichetta.</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>Parametri regolabili</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>Lunghezza etichetta:</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>Orientamento orizzontale</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>Orientamento verticale</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Seleziona l&apos;orientamento orizzontale o verticale.</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>Prodotti simili</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>Autorizzazione richiesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>L&apos;operatore attivo «%1» non è autorizzato a usare %2.
Autorizzazione richiesta: %3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>Salva rapporto...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>Salva rapporto di verifica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>Impossibile scrivere il rapporto di verifica.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>Come segnalare un errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>Per inviare una segnalazione di errore, fare clic sul pulsante qui sotto.  Si aprirà un browser web sulla pagina di tracciamento dei problemi di Quillmark su GitHub.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Prima di inviare una segnalazione, esaminare i problemi esistenti alla ricerca di errori simili o correlati.  Se il problema è già stato segnalato, valutare di contribuire a quella segnalazione.  Altrimenti, creare una nuova segnalazione. Incollare le seguenti informazioni nella descrizione del problema.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Includere una descrizione dettagliata del problema e di come riprodurlo.  Allegare schermate e/o file di progetto di etichetta di esempio che illustrino il problema.</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - Segnala un errore</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Apri il sistema di tracciamento</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>Copia</translation>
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
        <translation>Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Seleziona prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>Cerca nell&apos;intero database dei prodotti.</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>Filtra per formato carta</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>Formati ISO</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>Formati USA</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>Altri</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>Filtra per categoria</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>Selezionate</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>Cerca tutto</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>Scegli tra i prodotti usati di recente.</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Etichetta di testo</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Dimensione etichetta:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposizione:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Benvenuto in Quillmark. Iniziamo:</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>Crea un nuovo progetto di etichetta vuoto</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>Apri un progetto di etichetta esistente</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>Apri un progetto di etichetta recente</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>Crea etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>Selezionare una voce di modello con un formato pagina valido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>Inserisci risorsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Selezionare una voce di risorsa da un pacchetto di risorse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Salva gli oggetti selezionati del documento come oggetto riutilizzabile locale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>Copia i dettagli visibili della libreria.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>Copia intestazione CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copia i nomi delle variabili del modello selezionato come riga di intestazione CSV.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>Copia esempio CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copia un esempio CSV di due righe per il modello selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>Salva esempio CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Salva un esempio CSV di due righe per il modello selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>Copia JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>Copia un pacchetto strutturato di selezione della libreria ORVO.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>Copia percorso risorsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copia il percorso del file dell&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>Mostra risorsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Mostra il file dell&apos;oggetto riutilizzabile locale selezionato nel file manager di sistema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>Importa risorsa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importa un file .labelasset di oggetto riutilizzabile nella libreria locale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>Esporta risorsa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Esporta l&apos;oggetto riutilizzabile locale selezionato in un file .labelasset condivisibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>Duplica risorsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Duplica l&apos;oggetto riutilizzabile locale selezionato come nuova variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>Aggiorna risorsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Sostituisci l&apos;oggetto riutilizzabile locale selezionato con la selezione corrente del documento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>Rinomina risorsa locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>Rinomina l&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>Elimina risorsa locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Elimina dal disco l&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>Aggiorna libreria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>Ricarica dal disco gli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>Verifica libreria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>Verifica i file degli oggetti riutilizzabili locali prima dell&apos;uso in produzione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>Copia rapporto di verifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copia negli appunti il rapporto di verifica degli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>Salva rapporto di verifica...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Salva il rapporto di verifica degli oggetti riutilizzabili locali come file di testo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>Apri cartella locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>Apri la cartella degli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>Apri cartella plugin</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>Libreria modelli e risorse</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>Cerca modelli, risorse, settori, funzionalità...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>Cerca nella libreria</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>Settore</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>Pacchetti di modelli</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>Pacchetto di modelli</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>Pacchetti di risorse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>Pacchetto di risorse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>Risorsa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>Oggetti riutilizzabili locali</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+91"/>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="+111"/>
        <source>Reusable object</source>
        <translation>Oggetto riutilizzabile</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>Impossibile leggere l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>Selezionare prima una voce di modello con un formato pagina.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Aprire o creare un documento di etichetta prima di inserire una risorsa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>Selezionare prima una voce di risorsa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>La risorsa di oggetto riutilizzabile selezionata è vuota o non valida.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Selezionare uno o più oggetti nel documento prima di salvare un oggetto riutilizzabile.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Impossibile determinare la cartella della libreria di oggetti riutilizzabili.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Impossibile creare la cartella della libreria di oggetti riutilizzabili:
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>Salva oggetto riutilizzabile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>Oggetto riutilizzabile %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Impossibile scrivere la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>Oggetto riutilizzabile salvato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>Importa oggetto riutilizzabile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Risorse di oggetti riutilizzabili (*.labelasset);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Impossibile leggere la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Il file selezionato non è una risorsa di oggetto riutilizzabile valida.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Impossibile importare la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>Oggetto riutilizzabile importato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>Esporta oggetto riutilizzabile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Risorse di oggetti riutilizzabili (*.labelasset);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>Oggetto riutilizzabile esportato</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>Sostituire il file esistente?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossibile sostituire il file esistente:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Impossibile esportare la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>Duplica oggetto riutilizzabile</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <translation>%1 copia</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Impossibile creare il duplicato dell&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>Oggetto riutilizzabile duplicato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>Aggiorna oggetto riutilizzabile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Selezionare uno o più oggetti del documento prima di aggiornare l&apos;oggetto riutilizzabile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Sostituire il contenuto memorizzato dell&apos;oggetto riutilizzabile con la selezione corrente del documento?
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Il file selezionato non è una risorsa di oggetto riutilizzabile.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>Impossibile aggiornare l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>Oggetto riutilizzabile aggiornato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>Rinomina oggetto riutilizzabile locale</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>I metadati dell&apos;oggetto riutilizzabile sono stati aggiornati, ma non è stato possibile rinominare il file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>Oggetto riutilizzabile rinominato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>Elimina oggetto riutilizzabile locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>Eliminare questo oggetto riutilizzabile?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>Impossibile eliminare l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>Oggetto riutilizzabile eliminato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>Libreria di oggetti riutilizzabili aggiornata</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>Percorso dell&apos;oggetto riutilizzabile copiato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>Oggetto riutilizzabile mostrato</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>Selezionare prima un modello o una risorsa.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>Selezionare prima un modello con variabili.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>Selezionare prima un modello con dati di esempio.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>Salva esempio CSV</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>Impossibile scrivere il file CSV selezionato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>Verifica libreria di oggetti riutilizzabili</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>Libreria di oggetti riutilizzabili verificata</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>Rapporto di verifica degli oggetti riutilizzabili copiato</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>Salva rapporto di verifica</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>Impossibile scrivere il rapporto di verifica:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>Rapporto di verifica degli oggetti riutilizzabili salvato</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Formato del rapporto: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>Schema del rapporto: 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>Generato il: %1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>Versione dell&apos;applicazione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>Percorso del catalogo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>Libreria di oggetti riutilizzabili: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>file non leggibile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>formato non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>tipo MIME del contenuto non valido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>contenuto dell&apos;oggetto vuoto</translation>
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
            <numerusform>%n oggetto</numerusform>
            <numerusform>%n oggetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>Verificati: %1, validi: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>Impossibile verificare la libreria degli oggetti riutilizzabili.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>ERRORE %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>Pittogramma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>Blocco di layout</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Il catalogo della libreria modelli e risorse non è stato trovato nelle cartelle dei plugin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>Impossibile aprire il catalogo:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Il catalogo non è un JSON valido:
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
        <translation>piccola tiratura</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>max %n etichetta</numerusform>
            <numerusform>max %n etichette</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>stampanti: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> | %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Crea etichetta: %3 | Inserisci risorsa: %4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>Libreria ORVO</translation>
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
        <translation>Ingredienti: ${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergeni: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lotto ${LOT}  Scad. ${EXPIRY}</translation>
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
        <translation>DESTINATARIO: ${RECIPIENT}</translation>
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
        <translation>Itinerario: ${ROUTE}</translation>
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
        <translation>ZONA</translation>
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
        <translation>Grafica CMYK
Area di sottostampa bianca</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFICATIVO UDI DEL DISPOSITIVO</translation>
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
        <translation>ALLERGENI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contiene: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Può contenere tracce di: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>TESTO LEGGIBILE GS1 (HRI)</translation>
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
        <translation>Inserisci oggetto riutilizzabile</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Regolare le dimensioni di un singolo elemento del prodotto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>La progettazione del modello di prodotto Quillmark è completata. Per accettare e salvare il modello di prodotto, fare clic su «Salva».</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>In alternativa, fare clic su «Annulla» per abbandonare il progetto o su «Indietro» per rivedere o continuare a modificare il modello di prodotto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. Raggio esterno:</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. Raggio interno:</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. Larghezza di taglio:</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. Altezza di taglio:</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. Sfrido:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. Margine:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>Dimensioni del nastro</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>Larghezza etichetta:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Larghezza rotolo:</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>Altezza min.:</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>Altezza max:</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>Altezza predefinita:</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>Margine sinistro/destro:</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>Margine superiore/inferiore:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. Larghezza:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Altezza:</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. Sfrido:</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. Margine:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Questa procedura guidata aiuta a creare un modello di prodotto personalizzato. Iniziamo:</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>Copia/modifica prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>Copia e modifica un modello di prodotto esistente</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>Nuovo prodotto</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>Crea un nuovo modello di prodotto da zero</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Una disposizione è un insieme di etichette o biglietti disposti in una griglia semplice.  La maggior parte dei prodotti richiede una sola disposizione, come nel primo esempio qui sotto.  Il secondo esempio mostra quando servono due disposizioni.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>Prodotti che richiedono una sola disposizione.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>Prodotti che richiedono due disposizioni.</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Nota: se servono più di due disposizioni, il modello di prodotto deve essere modificato manualmente.</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>Una disposizione</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>Due disposizioni</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>Marca e codice articolo corrispondono a un modello di prodotto predefinito esistente!</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(ad es. Avery, Acme, ...)</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>(ad es. 8163A)</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(ad es. «Etichette postali», «Biglietti da visita», ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Numero in orizzontale (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Numero in verticale (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distanza dal bordo sinistro (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distanza dal bordo superiore (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Passo orizzontale (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Passo verticale (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Stampa foglio di prova</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>Rotolo</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Larghezza rotolo:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Fare clic su «Annulla» per uscire o su «Indietro» per iniziare con un altro prodotto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. Larghezza:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Altezza:</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. Raggio degli angoli</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. Sfrido orizzontale:</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. Sfrido verticale:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. Margine (X):</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. Margine (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. Raggio:</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. Sfrido:</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. Margine</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rettangolare o quadrata (anche con angoli arrotondati)</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>Rotonda</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>Ellittica</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (compresi i CD formato carta di credito)</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Nastro continuo (etichetta in rotolo a lunghezza variabile)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Numero in orizzontale (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Numero in verticale (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distanza dal bordo sinistro (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distanza dal bordo superiore (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Passo orizzontale (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Passo verticale (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Stampa foglio di prova</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>pollici</translation>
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
        <translation>pica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>points</source>
        <translation>punti</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <location filename="../model/Variable.cpp" line="+93"/>
        <source>Integer</source>
        <translation>Intero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating Point</source>
        <translation>Virgola mobile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>Per elemento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>Per copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>Per pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>Aggiungi variabile</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>Modifica la variabile selezionata</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>Elimina la variabile selezionata</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Informazioni di versione più dettagliate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Forza la lingua dell&apos;interfaccia. Supportate: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>Elenca le lingue dell&apos;interfaccia supportate ed esci.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>File di progetto etichette da aprire (facoltativo).</translation>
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
        <translation>Automazione</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>Plugin di automazione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>Plugin:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>Selezionare una cartella dello spazio di lavoro…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+252"/>
        <location line="+6"/>
        <source>Label Server</source>
        <translation>Server etichette</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+112"/>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>Avvia server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>Arresta server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>Lavori in attesa</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>Cerca lavori</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>Esegui selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>Esegui tutti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>(nessun plugin di automazione caricato)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>Seleziona cartella dello spazio di lavoro</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>Selezionare prima una cartella dello spazio di lavoro.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>Selezionare uno o più lavori da eseguire.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>Nessun lavoro in attesa trovato.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>orvo-label-server non è stato trovato accanto a questa applicazione o nella cartella di build.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>Nessun plugin di automazione disponibile.</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>Assistente codici a barre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>Mostra testo leggibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>Attiva la cifra di controllo se supportata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>Riserva zona di rispetto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>Preimpostazione di settore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>Simbologia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>colore %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>Rosso scarlatto chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>Arancione chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>Burro chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>Camaleonte chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>Azzurro cielo chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>Prugna chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>Cioccolato chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>Alluminio chiaro 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>Alluminio chiaro 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>Rosso scarlatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Burro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>Camaleonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>Cioccolato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 1</source>
        <translation>Alluminio 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 2</source>
        <translation>Alluminio 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Scarlet Red</source>
        <translation>Rosso scarlatto scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>Arancione scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>Burro scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>Camaleonte scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>Azzurro cielo scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>Prugna scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>Cioccolato scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>Alluminio scuro 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>Alluminio scuro 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>Grigio molto scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>Grigio più scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Grigio medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>Grigio più chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>Grigio molto chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>Colori standard</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>Colore personalizzato...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>Spot / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>Usa campo di sostituzione</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>Colore personalizzato %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>Spot / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>Nome colore spot:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>Colore alternativo spot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>Percentuale di tinta:</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>Crea prova</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>ID prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>E-mail cliente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>Risorsa PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>Commento dell&apos;operatore</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>Seleziona risorsa della prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Risorse di prova (*.pdf *.png *.jpg *.jpeg);;Tutti i file (*)</translation>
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
        <translation>Connettori e-commerce</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>Apri cartella e-commerce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>Crea ordine manuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>Importa ordine JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>Aggiungi associazione SKU</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>Applica associazione SKU</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>Invia alla prova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>Invia alla produzione</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof</source>
        <translation>Prova</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>Dettagli ordine</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>Seleziona spazio di lavoro e-commerce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>Lo spazio di lavoro e-commerce è pronto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro e-commerce.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>%n file di ordine e-commerce. Selezionare un ordine per esaminarlo o instradarlo.</numerusform>
            <numerusform>%n file di ordini e-commerce. Selezionare un ordine per esaminarlo o instradarlo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Crea ordine e-commerce manuale</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>L&apos;ordine contiene errori di verifica:
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>Impossibile scrivere l&apos;ordine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>Importa ordine e-commerce JSON</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>File JSON (*.json *.order.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>Impossibile importare l&apos;ordine.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>Un altro ordine usa già il file %1.</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnostica e-commerce copiata.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>SKU e ID modello sono obbligatori.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>Impossibile scrivere l&apos;associazione SKU.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>Selezionare prima un ordine.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>Nessuna associazione SKU trovata per %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>Impossibile scrivere l&apos;ordine associato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>Associazione SKU applicata.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>Il file di destinazione esiste già.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>Impossibile instradare l&apos;ordine selezionato.</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>Tipo di variabile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>Valore del colore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
</context>
<context>
    <name>vestra::FieldButton</name>
    <message>
        <location filename="../designer/canvas/FieldButton.cpp" line="+19"/>
        <source>Merge fields</source>
        <translation>Campi di unione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
</context>
<context>
    <name>vestra::File</name>
    <message>
        <location filename="../designer/shell/File.cpp" line="+48"/>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>File Quillmark (*.orvo);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>(modificato)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Apri progetto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>Impossibile aprire «</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;.</source>
        <translation>».</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>Impossibile visualizzare queste immagini incorporate:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>Vengono mantenute invariate e salvate con il progetto.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossibile salvare «%1».</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Salva progetto con nome</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>Salva etichetta con nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>Senza gruppo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>Rilascia</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>Stampa unione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 non è disponibile in questa versione.</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>Filtra oggetti</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Cerca per tipo di oggetto, id, geometria, modalità bianco, ruolo, densità, espansione o contrazione</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>Cancella i filtri degli oggetti</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>Seleziona gli oggetti mostrati</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>Deseleziona gli oggetti mostrati</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>Inverti la selezione degli oggetti mostrati</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>Cancella la selezione degli oggetti</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>Esci da Quillmark</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>Solo bianco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Mostra gli oggetti che contribuiscono all&apos;inchiostro bianco o ritagliano la sottostampa generata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>Solo nascosti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>Mostra solo gli oggetti nascosti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W bianco / X esclusione dalla sottostampa</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>Oggetti nell&apos;etichetta corrente</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>Nascondi gli strumenti oggetto</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>(modificato)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>&amp;Oggetti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>&amp;File recenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>Esp&amp;orta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>G&amp;uide</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Estendi la selezione a tutti gli oggetti dello stesso gruppo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>Blocca o sblocca gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>&amp;Ordine</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Ruota/Rifletti</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>&amp;Allineamento</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+514"/>
        <source>Center</source>
        <translation>C&amp;entra</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>Barra di accesso rapido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>Crea un nuovo progetto di etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>Apri un progetto di etichetta esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>Salva il progetto di etichetta corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>Salva il progetto di etichetta corrente con un altro nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>Copie &amp;di ripristino...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Apri o elimina le copie di ripristino salvate automaticamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>Importa &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importa una grafica SVG come oggetto immagine incorporato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>Importa &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importa una pagina PDF come oggetto immagine ad alta risoluzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>Esporta &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>Esporta l&apos;etichetta corrente come PDF vettoriale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>Esporta &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>Esporta l&apos;etichetta corrente come SVG vettoriale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>Esporta pacchetto &amp;RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>Esporta il progetto corrente come pacchetto RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Esporta T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Esporta l&apos;etichetta corrente come immagine raster ad alta risoluzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Esporta prove di sep&amp;arazione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Esporta le maschere di prova delle separazioni spot/Pantone per il controllo preliminare RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Esporta prova lastra &amp;bianca...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Esporta la lastra generata dell&apos;inchiostro bianco e della sottostampa per il controllo preliminare RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Esporta prove lastre C&amp;MYK...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Esporta le prove delle lastre CMYK in scala di grigi con la gestione colore ICC, se configurata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>Esporta &amp;EPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file EPL2 per stampanti termiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>Esporta &amp;ZPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file ZPL2 per stampanti Zebra / termiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>Esporta &amp;TSPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file TSPL2 per stampanti TSC / compatibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>Esporta &amp;CPCL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file CPCL per stampanti mobili Zebra / compatibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>Esporta SBP&amp;L...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file SATO SBPL per stampanti SATO / compatibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>Esporta tracciato di ta&amp;glio...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Esporta i tracciati di taglio dell&apos;etichetta come HPGL, G-code, tracciato SVG o JSON per le macchine di finitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Stampa tramite &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Genera l&apos;etichetta corrente in PDF e inviala alla coda di stampa di macOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>Seleziona la modalità Modifica del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>P&amp;roprietà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>Seleziona la modalità Proprietà del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>Stampa &amp;unione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>Seleziona la modalità Stampa unione del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>Seleziona la modalità Variabili del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>Seleziona la modalità Stampa del progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Progettazione modelli di prodotto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>Crea modelli personalizzati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>Chiudi la finestra corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>A&amp;nnulla %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>&amp;Sblocca selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>Sblocca gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>Blocca gli oggetti selezionati</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>T&amp;aglia</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>Taglia la selezione</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>Incolla gli appunti</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplica</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>Duplica gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>Elimina gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>Seleziona tutti gli oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>&amp;Deseleziona tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>Rimuovi tutte le selezioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>Configura l&apos;applicazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>&amp;Accesso rapido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Modifica la visibilità della barra degli strumenti «Accesso rapido» nella finestra corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Modifica la visibilità della barra degli strumenti «Editor» nella finestra corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Grig&amp;lia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>Modifica la visibilità della griglia nella finestra corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>&amp;Marcature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>Modifica la visibilità delle linee di marcatura nella finestra corrente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>Modifica la visibilità delle guide utente nella finestra corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>&amp;Zone di prestampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Mostra le zone di abbondanza, margine e sicurezza sull&apos;area di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>&amp;Configura zone di prestampa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Imposta le distanze di abbondanza, margine e zona di sicurezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>Anteprima prova a &amp;video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Visualizza in anteprima i colori stampati tramite il profilo ICC di uscita configurato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>&amp;Configura prova a video...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Imposta i profili ICC usati dalla prova a video dell&apos;area di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>Agga&amp;ncia alla griglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>Aggancia la modifica degli oggetti alla griglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>Agganc&amp;ia alle guide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>Aggancia la modifica degli oggetti alle guide utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>Aggancia agli &amp;oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Aggancia la modifica degli oggetti a bordi e centri degli oggetti visibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>&amp;Pannello strumenti oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Mostra o nascondi l&apos;elenco degli oggetti e il pannello delle proprietà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>Modalità concentrazione area &amp;di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Massimizza l&apos;area di lavoro nascondendo gli elementi dell&apos;editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>Aumenta l&apos;ingrandimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>Riduci l&apos;ingrandimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>Ripristina la scala al 100%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>Adatta la scala alla finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>Aggiungi guida &amp;verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Aggiungi una guida verticale alla posizione del puntatore sull&apos;area di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>&amp;Aggiungi guida orizzontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Aggiungi una guida orizzontale alla posizione del puntatore sull&apos;area di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>Cancella &amp;guide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>Rimuovi tutte le guide utente dall&apos;editor corrente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>Modal&amp;ità selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>Seleziona, sposta e modifica oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>Crea oggetto testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>&amp;Rettangolo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>Crea oggetto rettangolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>&amp;Linea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>Crea oggetto linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>&amp;Ellisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>Crea oggetto ellisse/cerchio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>Crea oggetto immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>&amp;Codice a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>Crea oggetto codice a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>Porta &amp;avanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>Porta la selezione avanti di un livello</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>P&amp;orta indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>Porta la selezione indietro di un livello</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>Porta &amp;in primo piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>Porta la selezione in primo piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>&amp;Porta in fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>Porta la selezione in fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>&amp;Nascondi selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>Nascondi gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>&amp;Mostra selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>Mostra gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>Nascondi gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>Nascondi tutti gli oggetti del gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>Mostra gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>Mostra tutti gli oggetti nascosti del gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>Assegna un nome visualizzato personalizzato al gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>Ripristina nome gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>Ripristina il nome visualizzato predefinito del gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>Nascondi non sele&amp;zionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>Nascondi tutti gli oggetti visibili non selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>Mostra &amp;tutti gli oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>Mostra tutti gli oggetti nascosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>&amp;Blocca non selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>Blocca tutti gli oggetti modificabili non selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>&amp;Sblocca tutti gli oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>Sblocca tutti gli oggetti bloccati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>Raggr&amp;uppa selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>Assegna gli oggetti selezionati a un gruppo comune</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>Se&amp;para selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>Rimuovi gli oggetti selezionati dal loro gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>Seleziona &amp;gruppo</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>Mostra gli strumenti oggetto</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>B&amp;locca selezione</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>Blocca gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>Blocca tutti gli oggetti sbloccati del gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>Sblocca gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>Sblocca tutti gli oggetti bloccati del gruppo corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>Ruota a &amp;sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Ruota gli oggetti di 90 gradi in senso antiorario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>Ruota &amp;a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Ruota gli oggetti di 90 gradi in senso orario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>Rifletti &amp;orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>Rifletti gli oggetti orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>&amp;Rifletti verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>Rifletti gli oggetti verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>Allinea a &amp;sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>Allinea gli oggetti ai bordi sinistri</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>A&amp;llinea al centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>Allinea gli oggetti ai centri orizzontali</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>Allinea a &amp;destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>Allinea gli oggetti ai bordi destri</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>Allinea &amp;in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>Allinea gli oggetti ai bordi superiori</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>Allinea al &amp;centro verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>Allinea gli oggetti ai centri verticali</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>&amp;Allinea in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>Allinea gli oggetti ai bordi inferiori</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>&amp;Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Distribuisci uniformemente i centri degli oggetti sull&apos;asse orizzontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>Distribuisci &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Distribuisci uniformemente i centri degli oggetti sull&apos;asse verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>Spazi &amp;orizzontali uguali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Uguaglia gli spazi orizzontali tra gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>&amp;Spazi verticali uguali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Uguaglia gli spazi verticali tra gli oggetti selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>Centra &amp;orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>Centra orizzontalmente gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>Centra &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>Centra verticalmente gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>&amp;Centra in entrambe le direzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>Centra gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibrazione stampante...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>Apri gli strumenti di calibrazione della stampante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>Anteprima &amp;separazioni...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>Visualizza l&apos;anteprima delle separazioni dell&apos;inchiostro bianco e dei colori spot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Verifica prestampa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>Controlla l&apos;etichetta corrente per problemi di produzione/prestampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Controllo colore/&amp;RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Controlla ICC, separazioni spot, inchiostro bianco e preparazione RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Controllo copertura &amp;inchiostro...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Controlla TAC CMYK, lastra del bianco e copertura spot/Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>Verifica codici a &amp;barre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Controlla i dati dei codici a barre, gli AI GS1 e la cifra di controllo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Assistente codici a barre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Crea un codice a barre verificato con anteprima prima dell&apos;inserimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>Automa&amp;zione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>Configura ed esegui i plugin di automazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>Controllo c&amp;oda di produzione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Controlla le code di produzione di Label Server, cartelle monitorate e spooler di stampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Magazzino supporti...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gestisci supporti, rotoli, movimenti di magazzino e avvisi di riordino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Connettori &amp;e-commerce...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gestisci le code degli ordini e-commerce, l&apos;instradamento degli SKU e il passaggio a prova/produzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>A&amp;pprovazione delle prove...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gestisci le code di approvazione delle prove/BAT, le risorse, le approvazioni e i rifiuti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>&amp;Utenti e ruoli...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gestisci operatori di produzione locali, ruoli, autorizzazioni e identità di audit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestione cartelle mo&amp;nitorate...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configura Label Server, spooler di stampa e cartelle monitorate RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>Sc&amp;heda di produzione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Prepara una scheda di produzione per piccole tirature da passare a operatore, cartella monitorata o assistenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Is&amp;tantanea versione progetto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Crea un&apos;istantanea di tracciabilità del progetto di etichetta corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Libreria mo&amp;delli e risorse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>Sfoglia modelli di produzione e risorse riutilizzabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assistente picco&amp;le tirature...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Prepara una piccola tiratura di etichette a colori con dati, inchiostro bianco e destinazione RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestione plugin...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>Gestisci i plugin dell&apos;applicazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>Manuale &amp;utente...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>Apri il manuale di Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Segnala un errore...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>Segnala un errore agli sviluppatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Salvare le modifiche al progetto «%1» prima di chiudere?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>Salvare il progetto?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>Copia di ripristino salvata automaticamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>Impossibile scrivere la copia di ripristino %1; il salvataggio automatico non protegge questo documento.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>Copie di ripristino disponibili</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>È disponibile %n copia di ripristino salvata automaticamente.</numerusform>
            <numerusform>Sono disponibili %n copie di ripristino salvate automaticamente.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Aprire il gestore di ripristino per esaminarle, aprirle o eliminarle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>Apri il gestore di ripristino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>Progettazione modelli</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Le modifiche andranno perse se non vengono salvate.</translation>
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
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>Aggiungi guida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>Cancella guide</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>Crea testo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>Crea rettangolo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>Crea linea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>Crea ellisse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>Crea codice a barre</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>Nessuna etichetta aperta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>Nessun filtro oggetti attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>Nessun oggetto mostrato da selezionare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>Tutti gli oggetti mostrati sono già selezionati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>Nessun oggetto mostrato è selezionato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>Nessun oggetto mostrato da invertire</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>Nome visualizzato del gruppo:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>Riordina oggetti</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>Configura zone di prestampa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>stampa diretta</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>Copie di ripristino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>Apri selezionata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>Elimina selezionata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Selezionare una copia di ripristino per aprirla come progetto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>Non sono state trovate copie di ripristino salvate automaticamente.</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Operatore attivo: %1 | Utenti abilitati: %2 | Archivio locale: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Il file selezionato non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>Il file selezionato non contiene alcun utente.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Il file selezionato non contiene profili utente validi.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>Ripristina le autorizzazioni dal ruolo</translation>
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
        <translation>Utenti e ruoli</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>Il nome utente è obbligatorio.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>Profili degli operatori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>Imposta operatore attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>Importa profili...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>Esporta profili...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>Apri cartella...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>Copia registro di audit</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>Registro di audit</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtra il registro per operatore, azione o dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>Filtra registro di audit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>Aggiorna registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>Salva registro filtrato...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+19"/>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+27"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>Selezionare prima un utente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>Impossibile salvare i profili utente locali.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>Esiste già un utente con questo nome.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Eliminare l&apos;utente «%1»?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Gli utenti disabilitati non possono diventare l&apos;operatore attivo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Registro di audit filtrato di utenti e ruoli copiato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>Salva registro filtrato</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>Impossibile scrivere il file di audit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Registro di audit filtrato di utenti e ruoli salvato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>Esporta profili utente</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>Impossibile scrivere il file dei profili selezionato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profili di utenti e ruoli esportati.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>Importa profili utente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>Impossibile leggere il file dei profili selezionato.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>Impossibile creare una copia di sicurezza dei profili utente locali.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>Impossibile sostituire i profili utente locali.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Profili utente importati. Prima della sostituzione è stata creata una copia di sicurezza locale.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>Backend di stampa macOS/CUPS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>Nessun documento di etichetta da stampare.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>Il plugin di esportazione PDF o il plugin del backend di stampa CUPS non è disponibile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>Nessuna stampante disponibile tramite CUPS lp/lpstat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>Impossibile creare uno spazio di lavoro di stampa temporaneo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>Impossibile generare il PDF temporaneo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>Il comando di stampa CUPS non è riuscito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>Lavoro di stampa inviato a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>Lavoro di stampa %1 inviato a %2</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>Gestione colore ICC</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>Il profilo %1 non è valido:
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>Usa la gestione colore ICC per questo output</translation>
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
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>Compensazione del punto nero</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>ICC di origine</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>ICC di destinazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>Sfoglia per selezionare il profilo ICC di origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>Sfoglia per selezionare il profilo ICC di destinazione</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Queste impostazioni vengono riutilizzate da OutputIntent PDF, esportazioni TIFF/PNG, prova a video dell&apos;area di lavoro ed esportazioni bitmap in linguaggio stampante quando è selezionato un profilo ICC di destinazione.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>Seleziona profilo ICC di origine (facoltativo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>Seleziona profilo ICC CMYK di destinazione</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>Colorimetrico relativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>Percettivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>Colorimetrico assoluto</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profili ICC (*.icc *.icm);;Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>Opzioni di esportazione del tracciato di taglio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>Automatico dall&apos;estensione del file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>Plotter HPGL / PLT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / laser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>Tracciato di taglio SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>JSON di taglio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>Plotter HPGL generico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa compatibile HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>G-code CNC / laser generico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>Cornice etichetta / disposizione del foglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>Riquadri di delimitazione degli oggetti visibili</translation>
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
        <translation>Includi crocini di registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>Ottimizza ordine di taglio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>Preimpostazione macchina:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>Origine del taglio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>Scostamento di taglio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>Compensazione lama/solco di taglio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>Semplificazione:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>Unità HPGL per mm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>Velocità di avanzamento G-code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>Z di sicurezza G-code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>Z di taglio G-code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>Dimensione crocini di registro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>Margine crocini di registro:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>Esporta tracciato di taglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>l&apos;esportazione del tracciato di taglio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>Nessun documento di etichetta da esportare.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Plotter HPGL (*.plt *.hpgl);;G-code (*.gcode *.nc);;Tracciato di taglio SVG (*.svg);;JSON di taglio (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>Il plugin di esportazione del tracciato di taglio non è disponibile.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>Esportato: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>Risoluzione stampante (DPI):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>l&apos;esportazione PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>Il plugin di esportazione PDF non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>PDF esportato: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>Impossibile esportare il file PDF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>l&apos;esportazione SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>Esporta SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>File SVG (*.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>Il plugin di esportazione SVG non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>SVG esportato: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>Impossibile esportare il file SVG.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>l&apos;esportazione TIFF/PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>Esporta TIFF/PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Immagini TIFF (*.tiff *.tif);;Immagini PNG (*.png);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>Il plugin di esportazione TIFF non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>Risoluzione (DPI):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>l&apos;esportazione EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>Esporta EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>File EPL (*.epl);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>Il plugin di esportazione EPL non è disponibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>l&apos;esportazione ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>Esporta ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>File ZPL (*.zpl);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>Il plugin di esportazione ZPL non è disponibile.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>l&apos;esportazione TSPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>Esporta TSPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>File TSPL (*.tspl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>Il plugin di esportazione TSPL non è disponibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>Spazio tra etichette (mm):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>l&apos;esportazione CPCL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>Esporta CPCL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>File CPCL (*.cpcl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>Il plugin di esportazione CPCL non è disponibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>l&apos;esportazione SATO SBPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>Esporta SBPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>File SBPL (*.sbpl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>Il plugin di esportazione SBPL non è disponibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>Scurezza:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>%1 file esportati, il primo: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>Esportazione annullata: %1 non è stato scritto.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>Importa PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>Importa SVG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>Nessun documento di etichetta disponibile per l&apos;importazione.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>File SVG (*.svg *.svgz);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>Numero di pagina:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>Risoluzione di rasterizzazione (DPI):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>Il plugin di importazione PDF non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>Il plugin di importazione SVG non è disponibile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>Impossibile importare il file PDF.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>Impossibile importare il file SVG.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>Pagina PDF %1 importata da %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>SVG importato: %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>l&apos;esportazione delle separazioni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>Esporta prove di separazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>Il plugin di esportazione delle prove di separazione non è disponibile.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>Prove di separazione esportate in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>l&apos;esportazione della lastra bianca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>Esporta prova lastra bianca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>Il plugin di esportazione della prova lastra bianca non è disponibile.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>Prova lastra bianca esportata: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>l&apos;esportazione delle lastre CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>Esporta prove lastre CMYK</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>Il plugin di esportazione delle prove lastre CMYK non è disponibile.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Prove lastre CMYK esportate in %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Immagini PNG (*.png);;Immagini TIFF (*.tiff *.tif);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>Formato immagine della prova:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>ICC prova a video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Il profilo %1 non è valido:
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>Configura prova a video</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>Attiva anteprima prova a video</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>Seleziona profilo ICC di origine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>Seleziona profilo ICC di destinazione</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>Zona di sicurezza</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>Usare un profilo ICC da un profilo supporto della stampante?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>Nessun plugin di profili supporto della stampante disponibile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>Modello di stampante:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Nessun profilo supporto con percorso ICC disponibile per questa stampante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>Profilo ICC del supporto:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Il profilo ICC di origine non è stato trovato:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Il profilo ICC di origine non è valido: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Il profilo ICC di destinazione non è stato trovato:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>Il profilo ICC di destinazione non è valido: %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>Esporta pacchetto RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>Esportazione pacchetto RIP</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>File di lavoro RIP (*.job.json);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>Impossibile creare una cartella di esportazione temporanea.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>Il plugin di esportazione pacchetto RIP non è disponibile.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>Motore RIP ORVO (consigliato)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>Ripiego sul driver ufficiale OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>Percorso di produzione:</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>Profilo supporto:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>Profilo ICC applicato dal supporto selezionato</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>Modalità bianco:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Ripiego sul driver ufficiale OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>Questo percorso usa il driver ufficiale OKI. La gestione avanzata del bianco, come bianco spot, maschere di sottostampa generate, espansione/contrazione, densità del bianco per oggetto, retinatura e ordine di uscita CMYK+W, resta controllata dal driver e potrebbe non corrispondere al flusso di lavoro RIP ORVO.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>Profilo di calibrazione:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>Impossibile generare il contenuto PDF del pacchetto RIP.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>Pacchetto RIP esportato: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>Impossibile esportare il pacchetto RIP.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>Anteprima separazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>Aprire o creare un documento di etichetta prima di visualizzare l&apos;anteprima delle separazioni.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>Colori spot / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Aggiungere a questo pacchetto RIP la definizione di un colore spot o Pantone con nome?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>Nome colore spot:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>Colore alternativo spot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>Percentuale di tinta:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>Verifica prestampa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire la verifica prestampa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>Il plugin di verifica prestampa non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>Nessun problema di prestampa rilevato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>Rapporto di verifica prestampa salvato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>Rapporto di verifica prestampa copiato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>Controllo colore/RIP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire il controllo colore/RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>Il plugin di controllo colore/RIP non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>Nessun problema di colore/RIP rilevato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>Rapporto di controllo colore/RIP salvato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>Rapporto di controllo colore/RIP copiato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>Controllo copertura inchiostro</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire il controllo della copertura inchiostro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>Il plugin di controllo della copertura inchiostro non è disponibile.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>Nessun problema di copertura inchiostro rilevato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>Rapporto di controllo della copertura inchiostro salvato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>Rapporto di controllo della copertura inchiostro copiato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>Verifica codici a barre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire la verifica dei codici a barre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>Il plugin di verifica dei codici a barre non è disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>Nessun problema nei codici a barre rilevato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>Rapporto di verifica dei codici a barre salvato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>Rapporto di verifica dei codici a barre copiato.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>Risoluzione del controllo (DPI):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>Soglia di avviso TAC (%):</translation>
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
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n informazione</numerusform>
            <numerusform>%n informazioni</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>Gestione cartelle monitorate</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>Automazione: in arrivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>Automazione: nuovo tentativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>Automazione: ristampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>Spooler di stampa: in arrivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>Cartella monitorata RIP</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>Stato delle cartelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>Esiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>Scrivibile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>Crea selezionate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>Crea mancanti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>Usa valori predefiniti dello spazio di lavoro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>Prepara cartelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>Seleziona cartella monitorata</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>Selezionare prima una riga di cartella.</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n cartella creata. Impossibile creare:
%1</numerusform>
            <numerusform>%n cartelle create. Impossibile creare:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>%n cartella mancante creata.</numerusform>
            <numerusform>%n cartelle mancanti create.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>Cartelle preparate e configurazione salvata.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>Configurazione salvata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>Il percorso dello spazio di lavoro è obbligatorio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>Impossibile scrivere la configurazione: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>Automazione: elaborazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>Automazione: completati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>Automazione: errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>Automazione: sospesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>Automazione: eliminati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>Spooler di stampa: elaborazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>Spooler di stampa: completati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>Spooler di stampa: errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>Spooler di stampa: sospesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>Spooler di stampa: eliminati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>Percorso mancante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>Rifiutata: collegamento simbolico</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>Non scrivibile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>Da creare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>Cartella superiore non scrivibile</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configurazione delle cartelle monitorate pronta: tutte le cartelle esistono e sono scrivibili.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>La configurazione delle cartelle monitorate richiede attenzione: %1, %2, %3 non scrivibili.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n percorso vuoto</numerusform>
            <numerusform>%n percorsi vuoti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n cartella mancante</numerusform>
            <numerusform>%n cartelle mancanti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Impossibile preparare le cartelle del magazzino prima della sincronizzazione SQLite.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Impossibile aprire il database SQLite del magazzino: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>Aggiungi supporto</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>ID supporto</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Supplier</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>Aggiungi rotolo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>ID rotolo</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>Lunghezza iniziale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>Soglia di riordino</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>Crea movimento di consumo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-34"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-12"/>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label length</source>
        <translation>Lunghezza etichetta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>Spazio tra etichette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>Scarto di avviamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>Scarto di calibrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>Residuo prima</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>Il file di movimento selezionato non è stato trovato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Si possono applicare solo i movimenti della coda In arrivo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Il movimento selezionato non contiene un ID rotolo.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1: un numero intero da %2 a %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>Impossibile applicare il movimento %1. Questi valori mancano, non sono numeri o sono fuori dal loro intervallo:
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2 (consentito: un numero intero da %3 a %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2 (consentito: da %3 a %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>Impossibile applicare il file di movimento %1. Questi numeri non sono leggibili:
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>Il file di movimento %1 non è leggibile.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>Impossibile analizzare il file di movimento %1: non contiene alcun oggetto JSON.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>Il file delle scorte del rotolo di questo movimento non è leggibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Il file delle scorte del rotolo di questo movimento non è stato trovato.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>Questo movimento è già stato applicato.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>Impossibile aggiornare il file delle scorte del rotolo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>La scorta è stata aggiornata, ma non è stato possibile archiviare correttamente il movimento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>Movimento di magazzino applicato.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>La scorta del rotolo è inferiore alla soglia di riordino.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>Impossibile scrivere l&apos;avviso di riordino %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>Larghezza mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>File non leggibile</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>Residuo mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>Iniziale mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>Soglia mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>Non leggibile</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>Da riordinare</translation>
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
        <translation>Coda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>Etichetta mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>Consumato mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Completati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>Avviso</translation>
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
            <numerusform>%n supporto</numerusform>
            <numerusform>%n supporti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n rotolo</numerusform>
            <numerusform>%n rotoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n file di movimento di magazzino</numerusform>
            <numerusform>%n file di movimento di magazzino</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n rotolo con scorta bassa</numerusform>
            <numerusform>%n rotoli con scorta bassa</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>Non leggibili: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>Numeri non leggibili: %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>Magazzino supporti</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>Apri cartella magazzino</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>Applica movimento selezionato</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>Sincronizza SQLite</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>Profili supporti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>Scorte rotoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>Movimenti di magazzino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>Seleziona spazio di lavoro del magazzino</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>Lo spazio di lavoro del magazzino è pronto.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro del magazzino.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>L&apos;ID supporto può contenere solo lettere, cifre, «.», «_» e «-».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>Esiste già un profilo supporto con questo ID. Sostituirlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>Impossibile scrivere il profilo supporto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>L&apos;ID rotolo può contenere solo lettere, cifre, «.», «_» e «-».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>Esiste già un rotolo con questo ID. Sostituirlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>Impossibile scrivere il file delle scorte del rotolo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>Impossibile scrivere il movimento di magazzino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>Applica movimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>Selezionare prima un movimento di magazzino in arrivo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>Sincronizzazione del database del magazzino non riuscita:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Database SQLite del magazzino sincronizzato.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>Database del magazzino sincronizzato:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>Database del magazzino sincronizzato:
%1
Questi file non sono leggibili; le loro righe contengono valori vuoti:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>Questi numeri non sono leggibili; le loro celle sono vuote:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnostica del magazzino copiata.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>Impossibile leggere il file di dati JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>I dati JSON devono essere un oggetto, un array o un oggetto con un array records.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>Errore di analisi JSON: %1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>Il file di dati supera 256 MB e non è stato esaminato.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Il plugin Origine dati Excel non è disponibile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>Impossibile leggere il file di dati Excel.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>Nessun file di dati variabili selezionato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>File di dati non trovato. Il percorso verrà comunque memorizzato nel lavoro.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>Il file di dati «%1» non è un file normale e non è stato esaminato.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV trovato, ma non è stato rilevato alcun record di dati dopo la riga di intestazione.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON trovato, ma non è stato rilevato alcun record oggetto.</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n record CSV rilevato. %1, separatore: %2. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record CSV rilevati. %1, separatore: %2. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>tabulazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>virgola</translation>
    </message>
    <message numerus="yes">
        <location line="+321"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>%n record JSON rilevato. %1. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record JSON rilevati. %1. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>%n record Excel rilevato. %1. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record Excel rilevati. %1. «Accoda lavoro di rendering» includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel trovato, ma non è stato rilevato alcun record di dati dopo la riga di intestazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Selezionato un file di dati non CSV/JSON/Excel. Verrà passato tramite percorso alla pipeline di automazione.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>Percorso del file: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>Intestazione: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>Campi: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>Colonne: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>Record selezionato %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>Ultimo record selezionato %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Etichette stimate: %1 / 5000. Obiettivo piccola tiratura rispettato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Etichette stimate: %1 / 5000. Oltre l&apos;obiettivo piccola tiratura; prima dell&apos;accodamento sarà richiesta una conferma.</translation>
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
        <translation>Scheda di produzione</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>Impossibile creare la cartella del pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>Impossibile scrivere il pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>Impossibile scrivere il controllo preliminare del pacchetto:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Impossibile scrivere il campione di dati nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Impossibile copiare l&apos;origine dati nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Impossibile copiare il documento di etichetta nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Impossibile scrivere l&apos;istantanea di versione nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>Impossibile scrivere il README del pacchetto:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>Impossibile verificare il file del pacchetto:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>Impossibile calcolare l&apos;hash del file del pacchetto:
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>Impossibile scrivere il manifest del pacchetto:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>Seleziona cartella del pacchetto di produzione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>Pacchetto di produzione salvato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>Pacchetto di produzione salvato in:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Profilo supporto a fogli OKI caricato da JSON esterno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Preimpostazione generica di supporto a fogli OKI. Per la produzione, importare le definizioni ufficiali dei supporti OKI o un profilo di calibrazione della tipografia.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1 (esterno)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>Materiale: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>Supporto personalizzato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Nessun profilo supporto OKI esterno caricato. Cartella: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%n profilo esterno caricato da %1</numerusform>
            <numerusform>%n profili esterni caricati da %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Stampante personalizzata. Nessun profilo stampante strutturato caricato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>Colore: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>Bianco: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>Larghezza stampante: %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Supporto: %1, %2 mm, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>Alimentazione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionProof.cpp" line="+57"/>
        <location filename="../designer/production/ProductionReadiness.cpp" line="+104"/>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Prima dell&apos;accodamento in produzione è richiesta una prova BAT approvata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>Impossibile aprire il file della prova BAT approvata.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>Il formato del file della prova BAT non è valido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>La prova BAT esiste ma non è approvata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>La prova BAT approvata deve essere selezionata dalla cartella proofs/approved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>Il token della prova BAT approvata è scaduto.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>Stampante predefinita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>Lavori aperti</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>(nessun output)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>File più recente</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>Lavoro del backend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Stampante</translation>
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
        <translation>Età (s)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>Non prima di</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>Percorso / destinazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>Spazio di lavoro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>In coda: %1 | Programmati in attesa: %2 | In elaborazione: %3 | Errori: %4 | Sospesi: %5 | Elaborazioni bloccate: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>Aperto nello spooler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>Non aperto / completato</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>potrebbe essere già stampato: controllare la stampante</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>Impossibile leggere il lavoro selezionato:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>Controllo della coda di produzione non riuscito.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>Controllo coda di produzione</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>Lavori dell&apos;operatore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>Cerca lavori, file, percorsi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>Cerca lavori</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>Tutte le code</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>Filtro coda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>Dettagli del lavoro selezionato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Selezionare un lavoro per esaminarne il contenuto JSON.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>Copia percorso lavoro</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>Apri cartella lavoro</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>Lavori bloccati in elaborazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>Registri di produzione recenti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>Cerca registri, lavori, percorsi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>Cerca nei registri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>Solo lavoro selezionato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>Stato dello spooler di stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>Aggiorna stato stampanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>Copia stato stampanti</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>Selezionare prima un lavoro.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>Il plugin di controllo della coda di produzione non è disponibile.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>Il lavoro dello spooler di stampa %1 indica come contenuto %2, che non è un file accanto a esso: il contenuto di un lavoro dello spooler di stampa deve essere un file regolare con un solo collegamento nella cartella del lavoro stesso.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>Impossibile leggere il file associato dello spooler di stampa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Impossibile spostare il contenuto dello spooler di stampa in %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Impossibile scrivere il file associato dello spooler di stampa in %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Impossibile rimuovere il file associato originale dello spooler di stampa.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>Impossibile dare priorità al lavoro selezionato.</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>Il file del lavoro selezionato non esiste.</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>Impossibile leggere il file del lavoro selezionato.</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>Il lavoro selezionato non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>Impossibile copiare il contenuto dello spooler di stampa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>Impossibile creare il lavoro duplicato.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>Impossibile copiare il lavoro in %1.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>Impossibile spostare il lavoro in %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>Impossibile aggiornare il file del lavoro selezionato.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 Le righe dell&apos;operatore del registro dei lavori non vengono scritte.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>Il registro dei lavori %1 non è un file regolare; la riga dell&apos;operatore non è stata scritta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>Impossibile scrivere nel registro dei lavori %1; la riga dell&apos;operatore non è stata scritta.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>Ristampa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>Sospendi lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>Annulla lavoro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>Elimina lavoro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La priorità si può applicare solo ai lavori in arrivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>La sospensione si può applicare solo ai lavori in arrivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>La sospensione non è disponibile per i lavori delle vecchie cartelle monitorate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>La ripresa si può applicare solo ai lavori sospesi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>L&apos;eliminazione si può applicare solo ai lavori in arrivo o sospesi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>La ristampa non è disponibile per i lavori dello spooler di stampa.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>Salvare il documento di etichetta prima di accodare un lavoro di rendering.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>Il file di dati selezionato non è stato trovato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>Nel file di dati selezionato non è stato rilevato alcun record.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>La larghezza etichetta di %1 mm supera la larghezza massima di %2 mm della stampante selezionata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>La larghezza etichetta di %1 mm supera la larghezza del supporto selezionato (%2 mm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Il documento usa oggetti con inchiostro bianco, ma il profilo della stampante selezionata non ha un canale bianco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>La tiratura stimata supera l&apos;obiettivo piccola tiratura di 5000 etichette.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>Supporto/profilo non specificato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>La stampante OKI CMYK a fogli usa una preimpostazione di supporto generica; usare un profilo supporto OKI JSON esterno per la calibrazione di produzione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Il profilo supporto OKI esterno non ha un percorso ICC di destinazione; l&apos;output a colori si baserà sul profilo del driver/predefinito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>Il profilo ICC del supporto OKI esterno non è stato trovato: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>Operatore/postazione non specificato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Preparazione alla produzione Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>Stampante di destinazione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>Supporto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>Non specificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>Profilo supporto a fogli OKI: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>JSON esterno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>preimpostazione generica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>non configurato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>file mancante: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC fogli OKI: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>Larghezza etichetta: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>Approvazione BAT: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>File BAT: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>Quantità: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>Record selezionati: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Etichette stimate: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>Accodabile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>Problemi bloccanti:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>Avvisi:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Da risolvere prima di «Accoda lavoro di rendering»: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>Accodabile con avviso: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>Pronto per la coda di produzione.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Prepara una scheda di produzione portatile per piccole tirature a colori personalizzate sotto le 5000 etichette.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>Stampante di destinazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>Cartella monitorata RIP ORVO / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>Driver ufficiale della stampante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>Consegna PDF/TIFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>Solo coda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>Percorso di produzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Supporto/profilo personalizzato, ad es. PP lucido 76x51, rotolo fustellato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>Copia esempio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>Profili supporti OKI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Origine carta per stampanti a fogli come OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Formato del foglio per stampanti a fogli come OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>Alimentazione fogli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>Nessun profilo stampante caricato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>Profilo stampante</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>Operatore o postazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>Richiedi BAT approvato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON della prova approvata da Strumenti &gt; Approvazione delle prove</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>Approvazione delle prove</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>File di dati CSV / Excel / JSON usato per questa tiratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>Stato dei dati</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>Anteprima dell&apos;intestazione CSV e del primo record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>Campione di dati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Etichette stimate: 500 / 5000. Obiettivo piccola tiratura rispettato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>Stima della tiratura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Note dell&apos;operatore: prova richiesta, lotto del supporto, calibrazione, consegna, motivo della ristampa...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>Anteprima della scheda</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n etichetta</numerusform>
            <numerusform>%n etichette</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>Copia JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>Copia campione di dati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>Copia preparazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>Salva preparazione...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>Copia controllo preliminare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>Salva controllo preliminare...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>Copia istantanea di versione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>Salva istantanea di versione...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>Salva JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>Salva pacchetto...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>Accoda scheda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>Accoda lavoro di rendering</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>Anteprima separazioni...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>Gestione cartelle monitorate...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>Campione di dati copiato</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>Preparazione alla produzione copiata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>Controllo preliminare di produzione copiato</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>Seleziona prova BAT approvata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON di approvazione delle prove (*.proof.json *.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>Seleziona dati di produzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>File di dati (*.csv *.xlsx *.json);;File CSV (*.csv);;File Excel (*.xlsx);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>Profili supporti OKI</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Impossibile preparare la cartella dei profili supporti OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>L&apos;esempio di profilo supporto OKI incluso non è stato trovato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>L&apos;esempio esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Impossibile copiare l&apos;esempio di profilo supporto OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>Esempio copiato in:
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Impossibile preparare la cartella in arrivo dell&apos;automazione:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>Impossibile accodare il file:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>L&apos;etichetta deve essere salvata prima di accodare un lavoro di rendering. Salvarla ora?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>Il lavoro di rendering non è stato accodato perché l&apos;etichetta non è ancora salvata o è stata modificata.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>Il lavoro di rendering non è stato accodato:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Questo lavoro è stimato in %1 etichette, oltre l&apos;obiettivo piccola tiratura di 5000 etichette. Accodarlo comunque?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>Lavoro di rendering accodato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>Lavoro di rendering accodato in:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>Scheda di produzione accodata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>Scheda di produzione accodata in:
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Creare o aprire un&apos;etichetta prima di preparare una scheda di produzione.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>Istantanea di versione copiata</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>Assistente piccole tirature</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>Lista di controllo piccola tiratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Quantità: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- Etichetta corrente: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>aperta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>mancante - crearne una dalla Libreria modelli e risorse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- File di dati: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>non selezionato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- Modalità bianco: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- Destinazione: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>Flusso consigliato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Creare o aprire un modello a colori per piccola tiratura.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Preparare i dati CSV/Excel e verificare l&apos;anteprima dei record in Stampa unione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Visualizzare l&apos;anteprima delle separazioni bianco/spot prima dell&apos;esportazione RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confermare i percorsi delle cartelle monitorate e inviare prima un piccolo lavoro di prova.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Eseguire la tiratura e conservare il lavoro nella cronologia per la ristampa.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Preparare una piccola tiratura a colori personalizzata sotto le 5000 etichette: scegliere un modello, allegare i dati, verificare inchiostro bianco e preparazione RIP, quindi inviare in produzione.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>Quantità della tiratura</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>File CSV o Excel per i dati personalizzati</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>Nessun inchiostro bianco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>Bianco sotto tutta la grafica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>Bianco secondo le impostazioni degli oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>Bianco spot / maschera stile Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>Modalità bianco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Cartella monitorata RIP esterna / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>Backend stampante macOS/CUPS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>Solo coda di produzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>Lista di controllo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>Libreria modelli...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>Apri anteprima stampa unione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>Copia lista di controllo</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>Seleziona dati della piccola tiratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>File di dati (*.csv *.xlsx);;File CSV (*.csv);;File Excel (*.xlsx);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Creare o aprire un&apos;etichetta prima di aprire l&apos;anteprima della stampa unione.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>Creare o aprire un&apos;etichetta prima di visualizzare l&apos;anteprima delle separazioni.</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>Salva preparazione alla produzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>Preparazione alla produzione salvata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>Impossibile scrivere la preparazione alla produzione:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>Salva controllo preliminare di produzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>Controllo preliminare di produzione salvato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>Impossibile scrivere il controllo preliminare di produzione:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>Salva istantanea di versione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>Istantanea di versione salvata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>Impossibile scrivere l&apos;istantanea di versione:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>Salva scheda di produzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>Scheda di produzione salvata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>Impossibile scrivere la scheda di produzione:
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>Esportazione della pagina %1 di %2…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>Sfoglia per selezionare la prova approvata</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>Sfoglia per selezionare il file di dati</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>Sfoglia per selezionare la cartella «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>Apri la cartella «%1»</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>Manuale utente — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>Manuale utente</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Crea ordine e-commerce manuale</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>Prova richiesta prima della produzione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>Variabili JSON</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>Record %1 di %2 | %3 | %4: %5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>Chiave primaria</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n record</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>Nessun campo caricato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1, %2. Selezionare un campo per copiarne il segnaposto di variabile.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>Campi mostrati: %1 di %n per %2.</numerusform>
            <numerusform>Campi mostrati: %1 di %n per %2.</numerusform>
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
        <translation>Stampa unione</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>Nessuna anteprima del record disponibile.</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>Caricare un&apos;origine di unione per visualizzare l&apos;anteprima di un record.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>Seleziona file di unione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>Nessun record caricato.</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>Caricare un&apos;origine di unione per esaminare i campi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>Filtra campi o valori correnti</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>Copia ${Field}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copia il campo di unione selezionato come segnaposto di variabile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>Copia campi visibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copia tutti i campi di unione visibili come segnaposto di variabile, uno per riga.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>Copia record come JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copia la mappatura campo/valore del record corrente come JSON.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>Copia record come TSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copia il record corrente come righe di intestazione e valori separate da tabulazione per i controlli nei fogli di calcolo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>Assegna alla selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Sostituisci il contenuto dell&apos;oggetto testo o codice a barre selezionato con il campo di unione selezionato.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>Assegna campo di unione</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ Non valido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Valido con avviso: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Valido - HRI: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>Valore leggibile dalla macchina: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ Valido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Dati non validi per questo tipo di codice a barre</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>Nessuna linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>Nessun riempimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>Colore codice a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>Colore ombra</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>Inserisci campo di sostituzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>Usa campo di sostituzione</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>Proprietà dell&apos;oggetto rettangolo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>Proprietà dell&apos;oggetto ellisse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>Proprietà dell&apos;oggetto immagine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>Proprietà dell&apos;oggetto linea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>Proprietà dell&apos;oggetto testo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>Proprietà dell&apos;oggetto codice a barre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>linea/riemp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>posizione/dim.</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>ombra</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>File immagine (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Bitmap di Windows (*.bmp)</translation>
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
        <translation>PBM - Bitmap portatile (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - Scala di grigi portatile (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - Pixmap portatile (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - Grafica vettoriale scalabile (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - Bitmap X11 (*.xbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - Pixmap X11 (*.xpm)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillmark - Select image file</source>
        <translation>Quillmark - Seleziona file immagine</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>Allinea il testo a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>Centra il testo orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>Allinea il testo a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>Allinea il testo in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>Centra il testo verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>Allinea il testo in basso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>Famiglia di caratteri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>A capo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>Inchiostro bianco</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>Stampa in CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>Mantieni questo oggetto nella separazione CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>Stampa in bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>Stampa questo oggetto nella separazione del bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>Usa l&apos;oggetto come maschera del bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Usa la forma dell&apos;oggetto come maschera del bianco esplicita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>Genera sottostampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>Genera una sottostampa bianca sotto questo oggetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>Escludi dalla sottostampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>Rimuovi la forma di questo oggetto dalla sottostampa generata</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>Densità dell&apos;inchiostro bianco per l&apos;esportazione RIP</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>Densità bianco:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>Espandi il bianco generato attorno a questo oggetto</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>Espansione:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>Contrai il bianco generato attorno a questo oggetto</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>Contrazione:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Queste impostazioni vengono esportate nel pacchetto ORVO RIP. La stampa diretta tramite il driver ufficiale OKI può ignorare i controlli del bianco a livello di oggetto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Attivare l&apos;uscita del bianco, la maschera del bianco o la sottostampa per modificare la densità del bianco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Attivare l&apos;uscita del bianco, la maschera del bianco o la sottostampa per modificare l&apos;espansione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Attivare l&apos;uscita del bianco, la maschera del bianco o la sottostampa per modificare la contrazione</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK disattivato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>bianco spot</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>maschera</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>sottostampa</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>esclusione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Nessun oggetto selezionato&lt;/b&gt;&lt;br/&gt;Selezionare un oggetto per modificarne le proprietà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n. %2&lt;/b&gt;&lt;br/&gt;Visibilità: %3&lt;br/&gt;Stato: %4&lt;br/&gt;X %5, Y %6 | L %7 x %8 %9&lt;br/&gt;Bianco: %10, densità %11%, espansione %12, contrazione %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>visibile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>modificabile</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Questo oggetto contribuisce alla separazione del bianco tramite %1: densità %2%, espansione %3 %4, contrazione %5 %6.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> Anche l&apos;esclusione dalla sottostampa è attiva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Questo oggetto ritaglia solo la sottostampa generata; non aggiunge inchiostro bianco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>Questo oggetto non aggiunge inchiostro bianco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> L&apos;uscita CMYK è disattivata.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Questo oggetto è nascosto. Mostrarlo dal menu Oggetti o dall&apos;elenco degli oggetti per modificarne le proprietà.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Questo oggetto è bloccato. Sbloccarlo dal menu Oggetti o dall&apos;elenco degli oggetti per modificarne le proprietà.</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>Senza gruppo</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>Oggetto</translation>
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
        <translation> [bloccato]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [nascosto]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK disattivato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>bianco spot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>maschera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>sottostampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>esclusione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>nessun inchiostro bianco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>contribuisce alla separazione del bianco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>ritaglia la sottostampa generata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>Visibilità: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>visibile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>Blocco: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>modificabile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>Gruppo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>Colore del gruppo: %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>Bianco: %1, densità %2%, espansione %3, contrazione %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>Ruolo bianco: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>%n oggetto in questo gruppo</numerusform>
            <numerusform>%n oggetti in questo gruppo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrato</numerusform>
            <numerusform>%n mostrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n oggetto</numerusform>
            <numerusform>%n oggetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>%n bianco</numerusform>
            <numerusform>%n bianchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / %n gruppo mostrato</numerusform>
            <numerusform> / %n gruppi mostrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / %n nascosto</numerusform>
            <numerusform> / %n nascosti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / %n esclusione</numerusform>
            <numerusform> / %n esclusioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / %n selezionato nascosto</numerusform>
            <numerusform> / %n selezionati nascosti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>Nessuna etichetta aperta</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>Aprire o creare un&apos;etichetta per modificare gli oggetti</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>Oggetti non assegnati a un gruppo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>Nome visualizzato: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>Doppio clic per espandere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>Doppio clic per comprimere</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>Nessun oggetto in questa etichetta</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>Creare un oggetto per visualizzarlo qui</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>Nessun oggetto corrisponde ai filtri correnti</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Cancellare o modificare i filtri degli oggetti per mostrare gli oggetti corrispondenti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>Oggetti nell&apos;etichetta corrente</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / il filtro bianco include le esclusioni dalla sottostampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / filtro nascosti attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / nessuna corrispondenza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / riordino bloccato durante il filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / riordino bloccato durante il raggruppamento</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>Gestione plugin</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>Installa plugin…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>Installa un plugin da una cartella locale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>Apri cartella dei plugin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>Apri la cartella dei plugin dell&apos;utente nel Finder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>Dipendenze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>Rilevato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>Incompatibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>Dipendenza mancante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>Binario mancante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>Richiesto da: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Solo i plugin installati dall&apos;utente possono essere eliminati</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>La cartella selezionata si sovrappone alla cartella dei plugin dell&apos;utente.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>Scansione di %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>Nessun plugin trovato in %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>Azioni ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>Azioni per %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>Modifica manifest (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>Elimina plugin…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>Impossibile disattivare «%1»: richiesto da %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>Plugin disattivato in %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>Plugin attivato in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>Impossibile disattivare il plugin in %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>Impossibile attivare il plugin in %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>Elimina plugin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>Eliminare definitivamente «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Eliminazione della cartella del plugin non riuscita: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Plugin «%1» eliminato da %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>Installa plugin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>Seleziona cartella del plugin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>La cartella selezionata non contiene un manifest plugin.json.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>Un plugin denominato «%1» esiste già nella cartella dei plugin dell&apos;utente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>Sovrascriverlo?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Copia del plugin da %1 a %2 non riuscita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>Impossibile copiare la cartella del plugin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>Verificare le autorizzazioni di scrittura su:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>Plugin installato da %1 → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(Verrà stampato in totale %n elemento su %1.)</numerusform>
            <numerusform>(Verranno stampati in totale %n elementi su %1.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>(Nessun documento di etichetta aperto.)</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Percorso di produzione: driver ufficiale della stampante. Usare l&apos;esportazione ORVO RIP per controllare CMYK+W, bianco spot, sottostampa, espansione/contrazione e densità del bianco per oggetto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>Percorso di produzione: uscita su file PDF. Usare l&apos;esportazione ORVO RIP per una produzione OKI CMYK+W controllata.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Ripiego sul driver ufficiale OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>Questo percorso di stampa diretta usa il driver ufficiale OKI. Le impostazioni del bianco a livello di oggetto, come bianco spot, sottostampa generata, espansione/contrazione e densità del bianco per oggetto, non sono controllate da ORVO RIP in questa modalità.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>Impossibile stampare su «%1».</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>Sovrascriverlo?</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>Posizioni da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>Posizioni a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>Stampa le etichette</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>Calibrazione stampante</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>Modello di stampante:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>Tavola di calibrazione:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>ID profilo supporto:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>Scostamento X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>Scostamento Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>Scala X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>Scala Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>Espansione/contrazione del bianco:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>Risultato della calibrazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>Esporta tavola in PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>Importa profilo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>Carica profilo locale...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>Esporta profilo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>Salva profilo locale</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>Il plugin di calibrazione non è disponibile.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>Impossibile scrivere il profilo di calibrazione.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>Impossibile leggere il profilo di calibrazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>Formato del profilo di calibrazione non supportato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Il modello di stampante del profilo di calibrazione non è supportato dal plugin corrente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>La tavola del profilo di calibrazione non è supportata dal modello di stampante selezionato.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>Importa profilo di calibrazione</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>Esporta profilo di calibrazione</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>Salva profilo di calibrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>Impossibile individuare la cartella dei dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>Impossibile creare la cartella dei profili di calibrazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>Profilo di calibrazione salvato:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>Carica profilo di calibrazione locale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Non è stato ancora salvato alcun profilo di calibrazione locale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>Profilo di calibrazione:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>Esporta tavola di calibrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>Nessuna tavola di calibrazione selezionata.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>Impossibile scrivere il PDF della tavola di calibrazione.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>Il plugin di calibrazione della stampante non è disponibile.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>Il plugin di calibrazione della stampante non espone alcun modello di stampante supportato.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>Correzione dello scostamento X: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>Correzione dello scostamento Y: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>Correzione della scala X: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>Correzione della scala Y: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>Espansione/contrazione del bianco: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>Opzioni del profilo:</translation>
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
        <translation>Approvazione delle prove</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>Apri cartella delle prove</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>Crea prova</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>Importa prova JSON</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>Segna come inviata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>Fai scadere</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>Genera link sicuro</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>Apri risorsa</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>ID prova</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>Risorsa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>Prove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>Dettagli della prova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>Seleziona spazio di lavoro delle prove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>Lo spazio di lavoro delle prove è pronto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro delle prove.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>%n file di prova. Selezionare una prova per esaminarla, inviarla, approvarla o rifiutarla.</numerusform>
            <numerusform>%n file di prova. Selezionare una prova per esaminarla, inviarla, approvarla o rifiutarla.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>La prova contiene errori di verifica:
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>Impossibile scrivere la prova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>File JSON (*.json *.proof.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>Impossibile importare la prova.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>Un&apos;altra prova usa già il file %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>Selezionare prima una prova.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>Il file di destinazione esiste già.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>Impossibile aggiornare la prova.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>Impossibile scrivere la pagina del portale delle prove.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Impossibile aggiornare la prova con i metadati del link di approvazione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>Link di approvazione delle prove copiato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>La risorsa della prova non è stata trovata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>Si possono aprire solo le risorse PDF, PNG e JPEG all&apos;interno dello spazio di lavoro.</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnostica delle prove copiata.</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>Ruota prodotto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>Cambia prodotto</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>Vista griglia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>I prodotti che corrispondono a «%1» sono nascosti dal filtro del formato carta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>I prodotti che corrispondono a «%1» sono nascosti dal filtro delle categorie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>I prodotti che corrispondono a «%1» sono nascosti dai filtri del formato carta e delle categorie.</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>Anteprima separazioni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>Separazioni</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>Maschera inchiostro bianco generata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>tinta al %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>Nessun documento di etichetta aperto.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>In questo documento non è attualmente usata alcuna separazione di inchiostro bianco o spot/Pantone.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n separazione, anteprima rasterizzata a %1 dpi.</numerusform>
            <numerusform>%n separazioni, anteprima rasterizzata a %1 dpi.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>Nessuna separazione selezionata</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px a %5 dpi</translation>
    </message>
</context>
<context>
    <name>vestra::SimplePreview</name>
    <message>
        <location filename="../designer/views/SimplePreview.cpp" line="+162"/>
        <source>Up</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>vestra::SkuMappingForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+26"/>
        <source>Add SKU Mapping</source>
        <translation>Aggiungi associazione SKU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>Percorso predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>Variabili JSON predefinite</translation>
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
        <translation>Progettazione modelli di prodotto</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerApplyPage</name>
    <message>
        <location line="+682"/>
        <location line="+17"/>
        <location line="+18"/>
        <source>Save Product Template</source>
        <translation>Salva modello di prodotto</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Fare clic su «Salva» per salvare il modello di prodotto personalizzato!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Il modello di prodotto utente (%1 %2) esiste già.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>Impossibile salvare il modello di prodotto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensioni del nastro continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Inserire la larghezza del nastro, l&apos;intervallo di altezze e i margini.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>Benvenuto nella progettazione modelli di prodotto di Quillmark.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>Numero di disposizioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>Selezionare il numero di disposizioni necessarie.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>Nome e descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Inserire le seguenti informazioni identificative del prodotto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>Inserire i parametri della disposizione unica.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>Selezionare il formato pagina del prodotto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>Stile di prodotto non supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>Al momento la progettazione modelli di prodotto non supporta i modelli basati su tracciati.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>Forma del prodotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>Selezionare la forma di base del prodotto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>Disposizioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Inserire i parametri delle due disposizioni.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>Disposizione %1: %2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>L&apos;archivio degli operatori %1 non è stato letto (%2); ogni comando che richiede un&apos;autorizzazione viene rifiutato.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>Il registro di audit %1 non è un file regolare; la voce non è stata scritta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>Impossibile scrivere nel registro di audit %1; la voce non è stata scritta.</translation>
    </message>
</context>
<context>
    <name>vestra::VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.cpp" line="+34"/>
        <location line="+3"/>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>Aggiungi variabile</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>Modifica variabile</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>La cartella %1 è un collegamento simbolico; una cartella dello spazio di lavoro deve essere una cartella reale all&apos;interno dello spazio di lavoro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>La cartella %1 è al di fuori dello spazio di lavoro.</translation>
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
        <translation>Code 39 esteso</translation>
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
        <translation>POSTNET (qualsiasi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (solo ZIP)</translation>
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
        <translation>Senza titolo</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>Questo testo ha %L1 caratteri; un oggetto testo ne contiene al massimo %L2. Non è stato aggiunto nulla all&apos;etichetta.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>Immagine incollata</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>Codice a barre del plugin</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>Stile di codice a barre non valido</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>Nessun dato del codice a barre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>Dati del codice a barre non validi</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>Troppo grande per essere visualizzata o stampata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>Impossibile creare una cartella privata in %1: le modifiche alle impostazioni non vengono salvate in %2.</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>Il file delle impostazioni %1 non è un file regolare e non è stato letto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>Il file delle impostazioni %1 supera %2 byte e non è stato letto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>Impossibile leggere il file delle impostazioni %1.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>Il file delle impostazioni %1 era un collegamento simbolico a %2. Le impostazioni vengono ora salvate in un file proprio in %1; %2 resta invariato.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>Impossibile salvare le impostazioni in %1.</translation>
    </message>
</context>
</TS>
