<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Umschlag Nr. 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Umschlag Nr. 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Umschlag Nr. 9</translation>
    </message>
    <message>
        <source>10 x 13 envelope</source>
        <translation>Umschlag 10 x 13</translation>
    </message>
    <message>
        <source>6 x 9 envelope</source>
        <translation>Umschlag 6 x 9</translation>
    </message>
    <message>
        <source>9 x 12 envelope</source>
        <translation>Umschlag 9 x 12</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 envelope</source>
        <translation>A2-Umschlag</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A7 envelope</source>
        <translation>A7-Umschlag</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Visitenkarten</translation>
    </message>
    <message>
        <source>C0</source>
        <translation>C0</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C10</source>
        <translation>C10</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>C5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>C6</translation>
    </message>
    <message>
        <source>C6/C5 envelope</source>
        <translation>C6/C5-Umschlag</translation>
    </message>
    <message>
        <source>C7</source>
        <translation>C7</translation>
    </message>
    <message>
        <source>C8</source>
        <translation>C8</translation>
    </message>
    <message>
        <source>C9</source>
        <translation>C9</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>CD/DVD-Etiketten</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Endlos-Papierband</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Endlos-Bonpapier</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Endlosband</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>DL-Umschlag</translation>
    </message>
    <message>
        <source>Direct thermal labels</source>
        <translation>Thermodirekt-Etiketten</translation>
    </message>
    <message>
        <source>Extra large shipping labels</source>
        <translation>Extragroße Versandetiketten</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Ordneretiketten</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Ganzseitige Etiketten</translation>
    </message>
    <message>
        <source>Half-sheet labels</source>
        <translation>Halbseitige Etiketten</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Halbseitige Versandetiketten</translation>
    </message>
    <message>
        <source>Hexagon labels for digital cutting</source>
        <translation>Sechseckige Etiketten für den Digitalschnitt</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Large address labels</source>
        <translation>Große Adressetiketten</translation>
    </message>
    <message>
        <source>Large multipurpose labels</source>
        <translation>Große Universaletiketten</translation>
    </message>
    <message>
        <source>Large shipping labels</source>
        <translation>Große Versandetiketten</translation>
    </message>
    <message>
        <source>Mail and envelopes</source>
        <translation>Post und Umschläge</translation>
    </message>
    <message>
        <source>Mini multipurpose labels</source>
        <translation>Mini-Universaletiketten</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Monarch-Umschlag</translation>
    </message>
    <message>
        <source>Multipurpose labels</source>
        <translation>Universaletiketten</translation>
    </message>
    <message>
        <source>Name badge labels</source>
        <translation>Namensschild-Etiketten</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Namensschilder</translation>
    </message>
    <message>
        <source>Octagon labels for digital cutting</source>
        <translation>Achteckige Etiketten für den Digitalschnitt</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Ovale Etiketten</translation>
    </message>
    <message>
        <source>Parcel labels</source>
        <translation>Paketetiketten</translation>
    </message>
    <message>
        <source>Print-to-the-edge oval labels</source>
        <translation>Ovale Etiketten mit randlosem Druck</translation>
    </message>
    <message>
        <source>Print-to-the-edge round labels</source>
        <translation>Runde Etiketten mit randlosem Druck</translation>
    </message>
    <message>
        <source>Print-to-the-edge square labels</source>
        <translation>Quadratische Etiketten mit randlosem Druck</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Rechteckige Etiketten</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Absenderetiketten</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Rollenetiketten</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Runde Etiketten</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Formetiketten</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Versandetiketten</translation>
    </message>
    <message>
        <source>Small address labels</source>
        <translation>Kleine Adressetiketten</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Quadratische Etiketten</translation>
    </message>
    <message>
        <source>Standard address labels</source>
        <translation>Standard-Adressetiketten</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>US Executive</translation>
    </message>
    <message>
        <source>US Ledger</source>
        <translation>US Ledger</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>US Tabloid</translation>
    </message>
    <message>
        <source>Z-Perform 1000D labels</source>
        <translation>Z-Perform-1000D-Etiketten</translation>
    </message>
    <message>
        <source>Z-Perform 1000D shipping labels</source>
        <translation>Z-Perform-1000D-Versandetiketten</translation>
    </message>
</context>
</TS>
