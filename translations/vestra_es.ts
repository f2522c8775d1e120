<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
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
        <translation>(modificado)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Girar/Voltear</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alineación</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra de acceso rápido</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Copias de recuperación...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importar &amp;SVG...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importar &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exportar &amp;SVG...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>Exportar &amp;paquete RIP...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exportar &amp;TIFF/PNG...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Exportar &amp;pruebas de separación...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exportar prueba de plancha &amp;blanca...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Exportar pruebas de planchas &amp;CMYK...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Exportar &amp;EPL...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Exportar &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>Exportar &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Exportar &amp;CPCL...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>Exportar &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>Exportar &amp;contorno de corte...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimir mediante &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Combinar</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Diseñador de plantillas de producto...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zonas de preimpresión</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configurar zonas de preimpresión...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Vista previa de prueba en pantalla</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configurar prueba en pantalla...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Ajustar a las guías</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Ajustar a los objetos</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Panel de herramientas de objetos</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Modo de enfoque en el lienzo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Añadir guía vertical</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Añadir guía horizontal</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Borrar guías</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modo de selección</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Ocultar selección</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Mostrar selección</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Ocultar grupo</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Mostrar grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Restablecer nombre del grupo</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Ocultar no seleccionados</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Mostrar todos los objetos</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Bloquear no seleccionados</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Desbloquear todos los objetos</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar selección</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar selección</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleccionar grupo</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Bloquear selección</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Bloquear grupo</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Desbloquear grupo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Alinear al centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Alinear al medio</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Espacios horizontales iguales</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Espacios verticales iguales</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centrar en ambos ejes</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibración de la impresora...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Vista previa de &amp;separaciones...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Validación de preimpresión...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Auditoría de &amp;color/RIP...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Auditoría de cobertura de &amp;tinta...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Validación de &amp;códigos de barras...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Asistente de códigos de barras...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>&amp;Automatización...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Auditoría de la &amp;cola de producción...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Inventario de soportes...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Conectores de comercio &amp;electrónico...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>&amp;Aprobación de pruebas...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Usuarios y &amp;roles...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestor de carpetas &amp;vigiladas...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>&amp;Orden de producción...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Instantánea de &amp;versión del proyecto...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Biblioteca de plantillas y recursos...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Asistente de &amp;tiradas cortas...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestor de complementos...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>Manual de &amp;usuario...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Informar de un error...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Abrir proyecto</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Guardar proyecto como</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Archivos de Quillmark (*.orvo);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Guardar etiqueta como</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>¿Guardar el proyecto?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Los cambios se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>No se puede guardar «%1».</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>No se puede abrir «</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>».</translation>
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
        <translation>Bienvenido a Quillmark. Empecemos:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Crear un proyecto de etiqueta en blanco</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Abrir un proyecto de etiqueta existente</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Abrir un proyecto de etiqueta reciente</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Preferencias</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Seleccione el comportamiento regional.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Reinicie Quillmark para aplicar el cambio de idioma.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configure el comportamiento de la cuadrícula.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Seleccionar producto</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Buscar en toda la base de datos de productos.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtrar por tamaño de papel</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Tamaños ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Tamaños EE. UU.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtrar por categoría</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionadas</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Elija entre los productos usados recientemente.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Tamaño de etiqueta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Una aplicación profesional de diseño de etiquetas y preparación de impresión.</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
</context>
</TS>
