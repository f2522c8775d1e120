<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</TS>
