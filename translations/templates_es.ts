<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Sobre n.º 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Sobre n.º 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Sobre n.º 9</translation>
    </message>
    <message>
        <source>10 x 13 envelope</source>
        <translation>Sobre 10 x 13</translation>
    </message>
    <message>
        <source>6 x 9 envelope</source>
        <translation>Sobre 6 x 9</translation>
    </message>
    <message>
        <source>9 x 12 envelope</source>
        <translation>Sobre 9 x 12</translation>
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
        <translation>Sobre A2</translation>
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
        <translation>Sobre A7</translation>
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
        <translation>Etiquetas de dirección</translation>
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
        <translation>Tarjetas de visita</translation>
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
        <translation>Sobre C6/C5</translation>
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
        <translation>Etiquetas de CD/DVD</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Cinta de papel continua</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Papel de recibo continuo</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Cinta continua</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Sobre DL</translation>
    </message>
    <message>
        <source>Direct thermal labels</source>
        <translation>Etiquetas térmicas directas</translation>
    </message>
    <message>
        <source>Extra large shipping labels</source>
        <translation>Etiquetas de envío extragrandes</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Etiquetas para carpetas</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Etiquetas de hoja completa</translation>
    </message>
    <message>
        <source>Half-sheet labels</source>
        <translation>Etiquetas de media hoja</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Etiquetas de envío de media hoja</translation>
    </message>
    <message>
        <source>Hexagon labels for digital cutting</source>
        <translation>Etiquetas hexagonales para corte digital</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Large address labels</source>
        <translation>Etiquetas de dirección grandes</translation>
    </message>
    <message>
        <source>Large multipurpose labels</source>
        <translation>Etiquetas multiuso grandes</translation>
    </message>
    <message>
        <source>Large shipping labels</source>
        <translation>Etiquetas de envío grandes</translation>
    </message>
    <message>
        <source>Mail and envelopes</source>
        <translation>Correo y sobres</translation>
    </message>
    <message>
        <source>Mini multipurpose labels</source>
        <translation>Minietiquetas multiuso</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Sobre Monarch</translation>
    </message>
    <message>
        <source>Multipurpose labels</source>
        <translation>Etiquetas multiuso</translation>
    </message>
    <message>
        <source>Name badge labels</source>
        <translation>Etiquetas para identificadores</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Identificadores</translation>
    </message>
    <message>
        <source>Octagon labels for digital cutting</source>
        <translation>Etiquetas octogonales para corte digital</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Etiquetas ovaladas</translation>
    </message>
    <message>
        <source>Parcel labels</source>
        <translation>Etiquetas para paquetes</translation>
    </message>
    <message>
        <source>Print-to-the-edge oval labels</source>
        <translation>Etiquetas ovaladas con impresión a sangre</translation>
    </message>
    <message>
        <source>Print-to-the-edge round labels</source>
        <translation>Etiquetas redondas con impresión a sangre</translation>
    </message>
    <message>
        <source>Print-to-the-edge square labels</source>
        <translation>Etiquetas cuadradas con impresión a sangre</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Etiquetas rectangulares</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Etiquetas de remitente</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Etiquetas en rollo</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Etiquetas redondas</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Etiquetas con forma</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Etiquetas de envío</translation>
    </message>
    <message>
        <source>Small address labels</source>
        <translation>Etiquetas de dirección pequeñas</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Etiquetas cuadradas</translation>
    </message>
    <message>
        <source>Standard address labels</source>
        <translation>Etiquetas de dirección estándar</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>Ejecutivo EE. UU.</translation>
    </message>
    <message>
        <source>US Ledger</source>
        <translation>Ledger EE. UU.</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legal EE. UU.</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta EE. UU.</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>Tabloide EE. UU.</translation>
    </message>
    <message>
        <source>Z-Perform 1000D labels</source>
        <translation>Etiquetas Z-Perform 1000D</translation>
    </message>
    <message>
        <source>Z-Perform 1000D shipping labels</source>
        <translation>Etiquetas de envío Z-Perform 1000D</translation>
    </message>
</context>
</TS>
