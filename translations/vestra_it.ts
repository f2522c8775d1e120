<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Stampa unione</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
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
        <translation>(modificato)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Oggetti</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Ordine</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Ruota/Rifletti</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Allineamento</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra di accesso rapido</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Copie di ripristino...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importa &amp;SVG...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importa &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Esporta &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Esporta &amp;SVG...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>Esporta &amp;pacchetto RIP...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Esporta &amp;TIFF/PNG...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Esporta &amp;prove di separazione...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Esporta prova lastra &amp;bianca...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Esporta prove lastre &amp;CMYK...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Esporta &amp;EPL...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Esporta &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>Esporta &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Esporta &amp;CPCL...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>Esporta &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>Esporta &amp;contorno di taglio...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Stampa tramite &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;roprietà</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Stampa unione</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variabili</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Progettazione modelli di prodotto...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Segni</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zone di prestampa</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configura zone di prestampa...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Anteprima prova a video</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configura prova a video...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aggancia alla griglia</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aggancia alle guide</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Aggancia agli oggetti</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Pannello strumenti oggetti</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Modalità concentrazione area di lavoro</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Aggiungi guida verticale</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Aggiungi guida orizzontale</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Cancella guide</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modalità selezione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Nascondi selezione</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Mostra selezione</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Nascondi gruppo</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Mostra gruppo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Ripristina nome gruppo</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Nascondi non selezionati</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Mostra tutti gli oggetti</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Blocca non selezionati</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Sblocca tutti gli oggetti</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Raggruppa selezione</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Separa selezione</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleziona gruppo</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Blocca selezione</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Blocca gruppo</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Sblocca gruppo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Allinea al centro verticale</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Spazi orizzontali uguali</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Spazi verticali uguali</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centra in entrambe le direzioni</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibrazione stampante...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Anteprima &amp;separazioni...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Verifica prestampa...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Controllo &amp;colore/RIP...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Controllo &amp;copertura inchiostro...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Verifica &amp;codici a barre...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Assistente codici a barre...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>&amp;Automazione...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Controllo &amp;coda di produzione...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Magazzino supporti...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Connettori &amp;e-commerce...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>&amp;Approvazione bozze...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Utenti e &amp;ruoli...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestione cartelle &amp;monitorate...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>&amp;Scheda di produzione...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Istantanea &amp;versione progetto...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Libreria modelli e risorse...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assistente &amp;piccole tirature...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestione plugin...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>Manuale &amp;utente...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Segnala un errore...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Apri progetto</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Salva progetto come</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>File Quillmark (*.orvo);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Salva etichetta come</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Salvare il progetto?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Le modifiche andranno perse se non vengono salvate.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossibile salvare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>Impossibile aprire &quot;</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;.</translation>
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
        <translation>Benvenuto in Quillmark. Iniziamo:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Crea un nuovo progetto di etichetta vuoto</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Apri un progetto di etichetta esistente</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Apri un progetto di etichetta recente</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Preferenze</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Selezionate il comportamento legato alla lingua e alla regione.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Riavviate Quillmark per applicare la nuova lingua.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configurate il comportamento della griglia.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Suddivisioni</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Seleziona prodotto</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Cerca nell&apos;intero database dei prodotti.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtra per formato carta</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Formati ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Formati USA</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtra per categoria</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionate</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>Cerca tutto</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Scegliete tra i prodotti usati di recente.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Dimensione etichetta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposizione:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista griglia</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Un&apos;applicazione professionale per la progettazione di etichette e la preparazione alla stampa.</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista griglia</translation>
    </message>
</context>
</TS>
