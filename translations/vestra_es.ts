<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>Una aplicación profesional de diseño de etiquetas y preparación de impresión.</translation>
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
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>Configuración manual del código de barras.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI médico - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Ejemplo de UDI con GTIN, fecha de caducidad, lote y número de serie. Los datos se validan según GS1 antes de insertarlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>SSCC logístico - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Ejemplo de SSCC para palés/cajas en etiquetas de almacén y envío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Alimentación: lote/caducidad - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Ejemplo de trazabilidad alimentaria con GTIN, fecha de consumo preferente y número de lote.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>QR de trazabilidad de producto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Código QR genérico para la trazabilidad del producto o enlaces para clientes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>Introduzca los datos del código de barras.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Este estilo de código de barras no está disponible en el renderizador local.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>Datos no válidos para este tipo de código de barras.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>Esta simbología codifica los datos como texto sin formato, no como símbolo GS1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>No válido: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>Válido con advertencia: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>Válido - HRI: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>Valor legible por máquina: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>Válido.</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>Asistente de códigos de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Abra o cree un documento de etiqueta antes de insertar un código de barras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>Código de barras insertado</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>No se pudo escribir el archivo «%1».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>Ya existe una plantilla de producto llamada «%1».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>«%1» es una plantilla de producto integrada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>Ya se ha leído una plantilla de producto llamada «%1» desde «%2».</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>Conectores de comercio electrónico</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>Asignado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>Prueba necesaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>Listo para producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archivado</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>Tamaño del paso:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Texto: valores separados por comas (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Texto: valores separados por comas (CSV), con fila de encabezado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Texto: valores separados por tabulaciones (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Texto: valores separados por tabulaciones (TSV), con fila de encabezado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>Texto: valores separados por dos puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Texto: valores separados por dos puntos, con fila de encabezado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>Texto: valores separados por punto y coma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Texto: valores separados por punto y coma, con fila de encabezado</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 por hoja)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>%1 por hoja</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <location filename="../model/FrameCd.cpp" line="+46"/>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <location filename="../model/FrameContinuous.cpp" line="+36"/>
        <source>wide</source>
        <translation>de ancho</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <location filename="../model/FrameRound.cpp" line="+25"/>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <location filename="../model/GenericTemplate.cpp" line="+19"/>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>Etiquetas de página completa %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>Etiquetas de media página %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>Etiquetas de un cuarto de página %1</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>No hay vista previa del registro disponible.</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>Cargue un origen de combinación para previsualizar un registro.</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>Ajuste de línea:</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>En cualquier lugar</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>Interlineado:</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Permitir que la impresión reduzca el texto para ajustarlo al objeto</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>Dígito de control</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>Reservar zona de silencio</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>Número de dígitos:</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Número de dígitos que codificar (0 = automático)</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>Datos del código de barras</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>Línea/Relleno</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>Posición</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>Posición/Tamaño</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>No se pudo leer el origen de combinación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el origen de combinación «%1»: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>No hay ningún registro seleccionado en el origen de combinación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>No hay ningún registro seleccionado en el origen de combinación «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>El origen de combinación no contiene registros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>El origen de combinación «%1» no contiene registros.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>el archivo no es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>el complemento de origen de datos no indicó ningún motivo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>El tipo de origen de combinación «%1» no está disponible: ningún complemento de origen de datos instalado lo lee.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>La combinación se conserva y se guarda con el proyecto. Las exportaciones y la impresión se rechazan hasta que se instale un complemento que la lea o se elija otro origen de combinación.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>El archivo solo contiene la primera hoja: falta %n registro.</numerusform>
            <numerusform>El archivo solo contiene la primera hoja: faltan %n registros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>El archivo solo contiene la primera hoja: falta %n etiqueta.</numerusform>
            <numerusform>El archivo solo contiene la primera hoja: faltan %n etiquetas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>Estas imágenes son demasiado grandes para mostrarlas o imprimirlas:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>Descodificadas, necesitarían más de lo que queda de los %1 MB de memoria que los proyectos abiertos comparten para sus imágenes.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Preferencias</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>Seleccione el comportamiento regional.</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Reinicie Quillmark para aplicar el cambio de idioma.</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>Configure el comportamiento de la cuadrícula.</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>Restablecer el espaciado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>Restablecer las subdivisiones</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>Control de combinación</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Sin intercalar (p. ej.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Intercaladas   (p. ej.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>Los grupos de combinación son contiguos</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>Los grupos de combinación empiezan en una página nueva</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>imprimir contornos</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>imprimir marcas de corte</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>imprimir invertido (imagen especular)</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>Empezar los grupos en la posición:</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>Usar el diálogo de impresión del sistema...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <location/>
        <source>of</source>
        <translation>de</translation>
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
        <translation>Instantánea del proyecto: %1, %2, modificado: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objeto</numerusform>
            <numerusform>%n objetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n tinta plana</numerusform>
            <numerusform>%n tintas planas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>sí</translation>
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
        <translation>No se pudo copiar el archivo del documento actual en el historial.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Guarde el documento de etiqueta antes de crear una entrada de historial restaurable.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>Comparación de instantáneas de versión del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>Instantánea actual: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>Ruta del documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>SHA-256 del documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>Referencia de la plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>Ancho de etiqueta mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>Alto de etiqueta mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>Etiquetas por página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>Objetos en total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>Objetos visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>Objetos ocultos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>Objetos bloqueados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>Objetos blancos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>Tintas planas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- Objetos añadidos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- Objetos eliminados: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- Objetos modificados: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>No se han detectado diferencias registradas.</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>Instantánea de versión del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>Historial de instantáneas del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>Restaurar copia de la instantánea del proyecto</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>Instantánea de versión del proyecto</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>Copiar JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>Guardar JSON...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>Guardar en el historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>Comparar con...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>Explorador del historial...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>Abrir carpeta del historial</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>Instantánea de versión del proyecto copiada</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>No se pudo escribir el archivo de instantánea:
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>Guardar instantánea de versión del proyecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>Instantánea de versión del proyecto guardada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>No se pudo determinar la carpeta del historial de versiones del proyecto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>No se pudo crear la carpeta del historial de versiones del proyecto:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>La etiqueta actual tiene cambios sin guardar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Guarde antes de añadir este proyecto al historial para que la copia archivada del documento contenga los últimos cambios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>Archivar solo el archivo guardado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>El documento sigue teniendo cambios sin guardar. No se ha creado la entrada de historial.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>Instantánea de versión del proyecto guardada en el historial</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>Comparar instantánea de versión del proyecto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>No se pudo leer el archivo de instantánea:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>El archivo seleccionado no es una instantánea de versión de proyecto ORVO.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>Tintas planas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>Copia archivada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>Comparar selección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>Restaurar copia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>restaurable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>solo metadatos</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>Carpeta del historial: %1
%n instantánea</numerusform>
            <numerusform>Carpeta del historial: %1
%n instantáneas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>Seleccione primero una instantánea.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>No se pudo leer la instantánea seleccionada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Esta instantánea no tiene ninguna copia restaurable del documento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>Documentos de etiqueta (*.orvo *.vestra *.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>Elija un destino distinto de la copia archivada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>¿Reemplazar el archivo existente?
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>No se pudo reemplazar el archivo existente:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>No se pudo restaurar la copia archivada del documento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>Copia del documento de la instantánea del proyecto restaurada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>Ruta de la instantánea del proyecto copiada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>Comparación de instantáneas del proyecto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>Informe de comparación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>Comparación de instantáneas del proyecto copiada</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>Aprobación de pruebas</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Tamaño de la etiqueta:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Etiqueta de texto</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>Cambiar producto</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>Seleccionar otro producto para este proyecto de etiqueta.</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>Parámetros ajustables</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>Longitud de la etiqueta:</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>Orientación horizontal</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>Orientación vertical</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Seleccione la orientación horizontal o vertical.</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>Productos similares</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>Permiso necesario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>El operador activo «%1» no tiene permiso para usar %2.
Permiso necesario: %3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>Guardar informe de validación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>No se pudo escribir el informe de validación.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>Cómo informar de un error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>Para enviar un informe de error, haga clic en el botón de abajo.  Se abrirá un navegador web con la página de seguimiento de incidencias de Quillmark en GitHub.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Antes de enviar un informe, revise las incidencias existentes en busca de errores similares o relacionados.  Si el problema ya se ha notificado, considere contribuir a ese informe.  De lo contrario, cree un informe nuevo. Pegue la siguiente información en la descripción de la incidencia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Incluya una descripción detallada del problema y de cómo reproducirlo.  Adjunte capturas de pantalla y/o archivos de proyecto de etiqueta de ejemplo que ilustren el problema.</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - Informar de un error</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Abrir el gestor de incidencias</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Seleccionar producto</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>Buscar en toda la base de datos de productos.</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>Filtrar por tamaño de papel</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>Tamaños ISO</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>Tamaños EE. UU.</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>Filtrar por categoría</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>Seleccionadas</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>Elija entre los productos usados recientemente.</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Etiqueta de texto</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Tamaño de etiqueta:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Bienvenido a Quillmark. Empecemos:</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>Crear un proyecto de etiqueta en blanco</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>Abrir un proyecto de etiqueta existente</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>Abrir un proyecto de etiqueta reciente</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>Crear etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>Seleccione una entrada de plantilla con un tamaño de página válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>Insertar recurso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Seleccione una entrada de recurso de un paquete de recursos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Guardar los objetos del documento seleccionados como objeto reutilizable local.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>Copiar los detalles visibles de la biblioteca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>Copiar encabezado CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copiar los nombres de variable de la plantilla seleccionada como fila de encabezado CSV.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>Copiar ejemplo CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copiar un ejemplo CSV de dos líneas para la plantilla seleccionada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>Guardar ejemplo CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Guardar un ejemplo CSV de dos líneas para la plantilla seleccionada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>Copiar JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>Copiar un paquete estructurado ORVO con la selección de la biblioteca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>Copiar ruta del recurso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copiar la ruta del archivo del objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>Mostrar recurso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Mostrar el archivo del objeto reutilizable local seleccionado en el gestor de archivos del sistema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>Importar recurso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importar un archivo .labelasset de objeto reutilizable a la biblioteca local.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>Exportar recurso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Exportar el objeto reutilizable local seleccionado a un archivo .labelasset para compartir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>Duplicar recurso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Duplicar el objeto reutilizable local seleccionado como nueva variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>Actualizar recurso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Reemplazar el objeto reutilizable local seleccionado por la selección actual del documento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>Cambiar nombre del recurso local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>Cambiar el nombre del objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>Eliminar recurso local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Eliminar del disco el objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>Actualizar biblioteca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>Volver a cargar desde el disco los objetos reutilizables locales.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>Validar biblioteca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>Validar los archivos de objetos reutilizables locales antes de usarlos en producción.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>Copiar informe de validación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copiar al portapapeles el informe de validación de los objetos reutilizables locales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>Guardar informe de validación...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Guardar el informe de validación de los objetos reutilizables locales como archivo de texto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>Abrir carpeta local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>Abrir la carpeta de objetos reutilizables locales.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>Abrir carpeta de complementos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>Biblioteca de plantillas y recursos</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>Buscar plantillas, recursos, sectores, funciones...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>Buscar en la biblioteca</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>Paquetes de plantillas</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>Paquete de plantillas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>Paquetes de recursos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>Paquete de recursos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>Objetos reutilizables locales</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+91"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="+111"/>
        <source>Reusable object</source>
        <translation>Objeto reutilizable</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>No se pudo leer el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>Seleccione primero una entrada de plantilla con tamaño de página.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Abra o cree un documento de etiqueta antes de insertar un recurso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>Seleccione primero una entrada de recurso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>El recurso de objeto reutilizable seleccionado está vacío o no es válido.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Seleccione uno o varios objetos del documento antes de guardar un objeto reutilizable.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>No se pudo determinar la carpeta de la biblioteca de objetos reutilizables.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>No se pudo crear la carpeta de la biblioteca de objetos reutilizables:
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>Guardar objeto reutilizable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>Objeto reutilizable %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>No se pudo escribir el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>Objeto reutilizable guardado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>Importar objeto reutilizable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Recursos de objetos reutilizables (*.labelasset);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>No se pudo leer el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>El archivo seleccionado no es un recurso de objeto reutilizable válido.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>No se pudo importar el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>Objeto reutilizable importado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>Exportar objeto reutilizable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Recursos de objetos reutilizables (*.labelasset);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>Objeto reutilizable exportado</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>¿Reemplazar el archivo existente?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>No se pudo reemplazar el archivo existente:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>No se pudo exportar el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>Duplicar objeto reutilizable</translation>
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
        <translation>No se pudo crear el duplicado del objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>Objeto reutilizable duplicado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>Actualizar objeto reutilizable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Seleccione uno o varios objetos del documento antes de actualizar el objeto reutilizable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>¿Reemplazar el contenido guardado del objeto reutilizable por la selección actual del documento?
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>El archivo seleccionado no es un recurso de objeto reutilizable.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>No se pudo actualizar el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>Objeto reutilizable actualizado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>Cambiar nombre del objeto reutilizable local</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Los metadatos del objeto reutilizable se han actualizado, pero no se pudo cambiar el nombre del archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>Objeto reutilizable renombrado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>Eliminar objeto reutilizable local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>¿Eliminar este objeto reutilizable?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>No se pudo eliminar el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>Objeto reutilizable eliminado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>Biblioteca de objetos reutilizables actualizada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>Ruta del objeto reutilizable copiada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>Objeto reutilizable mostrado</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>Seleccione primero una plantilla o un recurso.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>Seleccione primero una plantilla con variables.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>Seleccione primero una plantilla con datos de ejemplo.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>Guardar ejemplo CSV</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>No se pudo escribir el archivo CSV seleccionado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>Validar la biblioteca de objetos reutilizables</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>Biblioteca de objetos reutilizables validada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>Informe de validación de objetos reutilizables copiado</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>Guardar informe de validación</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>No se pudo escribir el informe de validación:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>Informe de validación de objetos reutilizables guardado</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Formato del informe: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>Esquema del informe: 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>Generado el: %1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>Versión de la aplicación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>Ruta del catálogo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>Biblioteca de objetos reutilizables: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>formato no válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>tipo MIME de la carga no válido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>datos de objeto vacíos</translation>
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
            <numerusform>%n objeto</numerusform>
            <numerusform>%n objetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>%1 comprobados, %2 válidos, %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>No se pudo comprobar la biblioteca de objetos reutilizables.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>ERROR %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>Pictograma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>Bloque de diseño</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>No se encontró el catálogo de la biblioteca de plantillas y recursos en las carpetas de complementos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>No se pudo abrir el catálogo:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>El catálogo no es un JSON válido:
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
        <translation>tirada corta</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>máx. %n etiqueta</numerusform>
            <numerusform>máx. %n etiquetas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>impresoras: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>sí</translation>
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
        <translation>%1 | %2 | Crear etiqueta: %3 | Insertar recurso: %4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>Biblioteca ORVO</translation>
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
        <translation>Ingredientes: ${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Alérgenos: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lote ${LOT}  Cad. ${EXPIRY}</translation>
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
        <translation>ENVIAR A: ${RECIPIENT}</translation>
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
        <translation>Ruta: ${ROUTE}</translation>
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
        <translation>Diseño CMYK
Zona de impresión de fondo blanca</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFICADOR DE DISPOSITIVO UDI</translation>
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
        <translation>ALÉRGENOS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contiene: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Puede contener trazas de: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>INTERPRETACIÓN LEGIBLE GS1</translation>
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
        <translation>Insertar objeto reutilizable</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajuste las dimensiones de un único elemento del producto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Ha completado el diseñador de plantillas de producto de Quillmark. Si desea aceptar y guardar su plantilla de producto, haga clic en «Guardar».</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>De lo contrario, haga clic en «Cancelar» para descartar el diseño o en «Atrás» para revisar o seguir editando esta plantilla de producto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. Radio exterior:</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. Radio interior:</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. Ancho de recorte:</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. Alto de recorte:</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. Sobrante:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. Margen:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>Dimensiones de la cinta</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>Ancho de la etiqueta:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Ancho del rollo:</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>Alto mín.:</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>Alto máx.:</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>Alto predeterminado:</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>Margen izquierdo/derecho:</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>Margen superior/inferior:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. Ancho:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Alto:</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. Sobrante:</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. Margen:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Este asistente le ayudará a crear una plantilla de producto personalizada. Empecemos:</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>Copiar/editar producto</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>Copiar y editar una plantilla de producto existente</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>Producto nuevo</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>Crear una plantilla de producto nueva desde cero</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Una disposición es un conjunto de etiquetas o tarjetas organizadas en una cuadrícula sencilla.  La mayoría de los productos solo necesita una disposición, como en el primer ejemplo de abajo.  El segundo ejemplo muestra cuándo se necesitan dos disposiciones.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>Productos que solo necesitan una disposición.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>Productos que necesitan dos disposiciones.</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Nota: si se necesitan más de dos disposiciones, la plantilla de producto debe editarse manualmente.</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>Una disposición</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>Dos disposiciones</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>¡La marca y la referencia coinciden con una plantilla de producto integrada existente!</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(p. ej. Avery, Acme, ...)</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>(p. ej. 8163A)</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(p. ej. «Etiquetas de correo», «Tarjetas de visita», ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Número en horizontal (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Número en vertical (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distancia desde el borde izquierdo (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distancia desde el borde superior (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Paso horizontal (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Paso vertical (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Imprimir hoja de prueba</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>Rollo</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Ancho del rollo:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Haga clic en «Cancelar» para salir o en «Atrás» para empezar con otro producto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. Ancho:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Alto:</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. Radio de las esquinas</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. Sobrante horizontal:</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. Sobrante vertical:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. Margen (X):</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. Margen (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. Radio:</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. Sobrante:</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. Margen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rectangular o cuadrada (puede tener esquinas redondeadas)</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>Elíptica</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (incluidos CD tipo tarjeta de crédito)</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Cinta continua (etiqueta en rollo de longitud variable)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Número en horizontal (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Número en vertical (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distancia desde el borde izquierdo (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distancia desde el borde superior (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Paso horizontal (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Paso vertical (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Imprimir hoja de prueba</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>pulgadas</translation>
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
        <translation>picas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>points</source>
        <translation>puntos</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <location filename="../model/Variable.cpp" line="+93"/>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating Point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>Por elemento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>Por copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>Por página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>Añadir variable</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>Editar la variable seleccionada</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>Eliminar la variable seleccionada</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Información de versión más detallada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Forzar el idioma de la interfaz. Admitidos: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>Listar los idiomas de interfaz admitidos y salir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>Archivos de proyecto de etiquetas que abrir (opcional).</translation>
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
        <translation>Automatización</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>Complemento de automatización</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>Complemento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>Seleccionar una carpeta de espacio de trabajo…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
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
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>Iniciar servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>Detener servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>Trabajos pendientes</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>Buscar trabajos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>Ejecutar selección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>Ejecutar todos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>(no hay complementos de automatización cargados)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>Seleccionar carpeta de espacio de trabajo</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>Seleccione primero una carpeta de espacio de trabajo.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>Seleccione uno o varios trabajos para ejecutar.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>No se han encontrado trabajos pendientes.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>No se encontró orvo-label-server junto a esta aplicación ni en la carpeta de compilación.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>No hay complementos de automatización disponibles.</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>Asistente de códigos de barras</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>Mostrar texto legible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>Activar el dígito de control si se admite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>Reservar zona de silencio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>Ajuste predefinido sectorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>color %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>Rojo escarlata claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>Amarillo mantequilla claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>Verde camaleón claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>Azul cielo claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>Ciruela claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>Chocolate claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>Aluminio claro 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>Aluminio claro 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>Rojo escarlata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Amarillo mantequilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>Verde camaleón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 1</source>
        <translation>Aluminio 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 2</source>
        <translation>Aluminio 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Scarlet Red</source>
        <translation>Rojo escarlata oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>Amarillo mantequilla oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>Verde camaleón oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>Azul cielo oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>Ciruela oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>Chocolate oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>Aluminio oscuro 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>Aluminio oscuro 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>Gris muy oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>Gris más oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Gris medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>Gris más claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>Gris muy claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>Colores estándar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>Color personalizado...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>Tinta plana / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>Usar campo de sustitución</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>Color personalizado %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>Tinta plana / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>Nombre de la tinta plana:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>Color alternativo de la tinta plana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>Porcentaje de tinte:</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>Crear prueba</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>ID de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>Correo electrónico del cliente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>Recurso PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>Comentario del operador</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>Seleccionar recurso de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Recursos de prueba (*.pdf *.png *.jpg *.jpeg);;Todos los archivos (*)</translation>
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
        <translation>Conectores de comercio electrónico</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>Abrir carpeta de comercio electrónico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>Crear pedido manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>Importar pedido JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>Asignar SKU</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>Aplicar asignación de SKU</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>Enviar a prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>Enviar a producción</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>Detalles del pedido</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>Seleccionar espacio de trabajo de comercio electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>El espacio de trabajo de comercio electrónico está listo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo de comercio electrónico.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>%n archivo de pedido de comercio electrónico. Seleccione un pedido para inspeccionarlo o enviarlo.</numerusform>
            <numerusform>%n archivos de pedido de comercio electrónico. Seleccione un pedido para inspeccionarlo o enviarlo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Crear pedido manual de comercio electrónico</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>El pedido tiene errores de validación:
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>No se pudo escribir el pedido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>Importar pedido JSON de comercio electrónico</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>Archivos JSON (*.json *.order.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>No se pudo importar el pedido.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>Otro pedido ya usa el archivo %1.</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnóstico de comercio electrónico copiado.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>El SKU y el ID de plantilla son obligatorios.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>No se pudo escribir la asignación de SKU.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>Seleccione primero un pedido.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>No se encontró ninguna asignación de SKU para %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>No se pudo escribir el pedido asignado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>Asignación de SKU aplicada.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>No se pudo enviar el pedido seleccionado.</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>Tipo de variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>Valor de color</translation>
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
        <translation>Campos de combinación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>vestra::File</name>
    <message>
        <location filename="../designer/shell/File.cpp" line="+48"/>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Archivos de Quillmark (*.orvo);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>(modificado)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Abrir proyecto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>No se puede abrir «</translation>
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
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>No se pudieron mostrar estas imágenes incrustadas:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>Se conservan sin cambios y se guardan con el proyecto.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>No se puede guardar «%1».</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Guardar proyecto como</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>Guardar etiqueta como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>Filtrar objetos</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Buscar por tipo de objeto, id, geometría, modo de blanco, función, densidad, expansión o contracción</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>Borrar los filtros de objetos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>Seleccionar los objetos mostrados</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>Deseleccionar los objetos mostrados</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>Invertir la selección de los objetos mostrados</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>Borrar la selección de objetos</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>Salir de Quillmark</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>Solo blanco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Mostrar los objetos que aportan tinta blanca o recortan la impresión de fondo generada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>Solo ocultos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>Mostrar solo los objetos ocultos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W blanco / X exclusión de impresión de fondo</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>Objetos de la etiqueta actual</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>Ocultar las herramientas de objeto</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>(modificado)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>Abrir recien&amp;te</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>&amp;Guías</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Ampliar la selección a todos los objetos del mismo grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>Bloquear o desbloquear los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Girar/Voltear</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>&amp;Alineación</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+514"/>
        <source>Center</source>
        <translation>C&amp;entrar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>Barra de acceso rápido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>Crear un proyecto de etiqueta nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>Abrir un proyecto de etiqueta existente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>Guardar el proyecto de etiqueta actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>Guardar el proyecto de etiqueta actual con otro nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>Copias de rec&amp;uperación...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Abrir o eliminar copias de recuperación guardadas automáticamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>Importar &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importar una ilustración SVG como objeto de imagen incrustado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>Importar &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importar una página PDF como objeto de imagen de alta resolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>Exportar la etiqueta actual como PDF vectorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>Exportar &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>Exportar la etiqueta actual como SVG vectorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>Exportar paquete &amp;RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>Exportar el proyecto actual como paquete RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exportar T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Exportar la etiqueta actual como imagen rasterizada de alta resolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Exportar pruebas de sep&amp;aración...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Exportar máscaras de prueba de separaciones de tinta plana/Pantone para la verificación previa del RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exportar prueba de plancha de &amp;blanco...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Exportar la plancha de tinta blanca y de impresión de fondo generada para la verificación previa del RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Exportar pruebas de planchas C&amp;MYK...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Exportar pruebas de planchas CMYK en escala de grises con gestión de color ICC si está configurada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>Exportar &amp;EPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo EPL2 para impresoras térmicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>Exportar &amp;ZPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo ZPL2 para impresoras Zebra / térmicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>Exportar &amp;TSPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo TSPL2 para impresoras TSC / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>Exportar &amp;CPCL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo CPCL para impresoras móviles Zebra / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>Exportar SBP&amp;L...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo SATO SBPL para impresoras SATO / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>Exportar c&amp;ontorno de corte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Exportar los contornos de corte de la etiqueta como HPGL, G-code, línea de corte SVG o JSON para equipos de acabado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimir mediante &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Generar la etiqueta actual en PDF y enviarla a la cola de impresión de macOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>Seleccionar el modo Edición del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>Seleccionar el modo Propiedades del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>Seleccionar el modo Combinación del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>Seleccionar el modo Variables del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>Seleccionar el modo Impresión del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Diseñador de plantillas de producto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>Crear plantillas personalizadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>Cerrar la ventana actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>De&amp;shacer</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>De&amp;shacer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>Re&amp;hacer %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>Desbloquear &amp;selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>Desbloquear los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>Bloquear los objetos seleccionados</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>Cortar la selección</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>Copiar la selección</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>Pegar el portapapeles</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>Duplicar los objetos seleccionados</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>Eliminar los objetos seleccionados</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>Seleccionar todos los objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>Quitar todas las selecciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>P&amp;referencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>Configurar la aplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>&amp;Acceso rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Cambiar la visibilidad de la barra de herramientas «Acceso rápido» en la ventana actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Cambiar la visibilidad de la barra de herramientas «Editor» en la ventana actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>C&amp;uadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>Cambiar la visibilidad de la cuadrícula en la ventana actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>Ma&amp;rcas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>Cambiar la visibilidad de las líneas de marca en la ventana actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>Cambiar la visibilidad de las guías de usuario en la ventana actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>&amp;Zonas de preimpresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Mostrar las zonas de sangrado, margen y seguridad en el lienzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>&amp;Configurar zonas de preimpresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Definir las distancias de sangrado, margen y zona de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>&amp;Vista previa de prueba en pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Previsualizar los colores impresos mediante el perfil ICC de salida configurado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>&amp;Configurar prueba en pantalla...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Definir los perfiles ICC usados por la prueba en pantalla del lienzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>&amp;Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>Ajustar la edición de objetos a la cuadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>Ajustar a &amp;las guías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>Ajustar la edición de objetos a las guías de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>Ajustar a los &amp;objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Ajustar la edición de objetos a los bordes y centros de los objetos visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>&amp;Panel de herramientas de objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Mostrar u ocultar la lista de objetos y el panel de propiedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>&amp;Modo de enfoque en el lienzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Maximizar el lienzo ocultando los elementos del editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>Aumentar la ampliación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>Reducir la ampliación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>Restablecer la escala al 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>Ajustar la escala a la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>Añadir guía &amp;vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Añadir una guía vertical en la posición del puntero en el lienzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>Añadir &amp;guía horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Añadir una guía horizontal en la posición del puntero en el lienzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>&amp;Borrar guías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>Quitar todas las guías de usuario del editor actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>Modo de selecc&amp;ión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>Seleccionar, mover y modificar objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>Crear objeto de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>Crear objeto de rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>Crear objeto de línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>&amp;Elipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>Crear objeto de elipse/círculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>Crear objeto de imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>&amp;Código de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>Crear objeto de código de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>&amp;Traer adelante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>Subir la selección un nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>Enviar &amp;atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>Bajar la selección un nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>Traer la selección al frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>&amp;Enviar al fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>Enviar la selección al fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>Oculta&amp;r selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>Ocultar los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>Mos&amp;trar selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>Mostrar los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>Ocultar grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>Ocultar todos los objetos del grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>Mostrar grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>Mostrar todos los objetos ocultos del grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>Asignar un nombre visible personalizado al grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>Restablecer nombre del grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>Restablecer el nombre visible predeterminado del grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>Oc&amp;ultar no seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>Ocultar todos los objetos visibles no seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>&amp;Mostrar todos los objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>Mostrar todos los objetos ocultos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>&amp;Bloquear no seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>Bloquear todos los objetos editables no seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>Desblo&amp;quear todos los objetos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>Desbloquear todos los objetos bloqueados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>Agru&amp;par selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>Asignar los objetos seleccionados a un grupo común</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>Desagrupar selecció&amp;n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>Quitar los objetos seleccionados de su grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>&amp;Seleccionar grupo</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>Guía&amp;s</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>Mostrar las herramientas de objeto</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>B&amp;loquear selección</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>Bloquear grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>Bloquear todos los objetos desbloqueados del grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>Desbloquear grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>Desbloquear todos los objetos bloqueados del grupo actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>Girar &amp;a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Girar los objetos 90 grados en sentido antihorario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>&amp;Girar a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Girar los objetos 90 grados en sentido horario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>Voltear los objetos horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>&amp;Voltear verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>Voltear los objetos verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>Alinear los objetos a los bordes izquierdos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>Alinear al &amp;centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>Alinear los objetos a los centros horizontales</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>Alinear los objetos a los bordes derechos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>A&amp;linear arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>Alinear los objetos a los bordes superiores</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>Alinear al &amp;medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>Alinear los objetos a los centros verticales</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>&amp;Alinear abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>Alinear los objetos a los bordes inferiores</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>&amp;Distribuir horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Distribuir uniformemente los centros de los objetos en el eje horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>Distribuir &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Distribuir uniformemente los centros de los objetos en el eje vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>Espacios &amp;horizontales iguales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Igualar los espacios horizontales entre los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>&amp;Espacios verticales iguales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Igualar los espacios verticales entre los objetos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>Centrar &amp;horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>Centrar horizontalmente los objetos en la etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>Centrar &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>Centrar verticalmente los objetos en la etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>&amp;Centrar en ambos ejes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>Centrar los objetos en la etiqueta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibración de la impresora...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>Abrir las herramientas de calibración de la impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>Vista previa de &amp;separaciones...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>Previsualizar las separaciones de tinta blanca y tintas planas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Validación de preimpresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>Comprobar la etiqueta actual en busca de problemas de producción/preimpresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Auditoría de co&amp;lor/RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Comprobar ICC, separaciones de tintas planas, tinta blanca y preparación RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Auditoría de cobertura de &amp;tinta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Comprobar el TAC CMYK, la plancha de blanco y la cobertura de tintas planas/Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>Validación de có&amp;digos de barras...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Comprobar los datos de códigos de barras, los IA de GS1 y el dígito de control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Asistente de códigos de barras...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Crear un código de barras validado con vista previa antes de insertarlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>Automati&amp;zación...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>Configurar y ejecutar los complementos de automatización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>Auditoría de la cola de prod&amp;ucción...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Auditar las colas de producción de Label Server, la carpeta vigilada y la cola de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Inventario de soportes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gestionar soportes, rollos, movimientos de stock y alertas de reposición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Conectores de comercio &amp;electrónico...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gestionar las colas de pedidos de comercio electrónico, el enrutamiento de SKU y el traspaso a prueba/producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>Aprobación de &amp;pruebas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gestionar las colas de aprobación de pruebas/BAT, los recursos, las aprobaciones y los rechazos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Usuarios y &amp;roles...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gestionar los operadores de producción locales, roles, permisos e identidad de auditoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>&amp;Gestor de carpetas vigiladas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configurar Label Server, la cola de impresión y las carpetas vigiladas RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>&amp;Orden de producción...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Preparar una orden de producción de tirada corta para el operador, la carpeta vigilada o el soporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Instantánea de versión del pro&amp;yecto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Crear una instantánea de trazabilidad del proyecto de etiqueta actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Biblioteca de plantillas y recursos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>Examinar plantillas de producción y recursos reutilizables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>Asiste&amp;nte de tiradas cortas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Preparar una tirada corta de etiquetas en color con datos, tinta blanca y destino RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>Gestor de co&amp;mplementos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>Gestionar los complementos de la aplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>Manual de &amp;usuario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>Abrir el manual de Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Informar de un error...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>Informar de un error a los desarrolladores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>¿Guardar los cambios del proyecto «%1» antes de cerrar?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>¿Guardar el proyecto?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>Copia de recuperación guardada automáticamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>No se pudo escribir la copia de recuperación %1; el guardado automático no protege este documento.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>Copias de recuperación disponibles</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>Hay %n copia de recuperación guardada automáticamente.</numerusform>
            <numerusform>Hay %n copias de recuperación guardadas automáticamente.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Abra el gestor de recuperación para revisarlas, abrirlas o eliminarlas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>Abrir el gestor de recuperación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>Diseñador de plantillas</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Los cambios se perderán si no los guarda.</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>Añadir guía</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>Borrar guías</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>Crear texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>Crear rectángulo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>Crear línea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>Crear elipse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>Crear código de barras</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>No hay ninguna etiqueta abierta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>No hay filtros de objetos activos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>No hay objetos mostrados que seleccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>Todos los objetos mostrados ya están seleccionados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>No hay ningún objeto mostrado seleccionado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>No hay objetos mostrados que invertir</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>Nombre visible del grupo:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>Reordenar objetos</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>Configurar zonas de preimpresión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>impresión directa</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>Copias de recuperación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>Abrir selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Seleccione una copia de recuperación para abrirla como proyecto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>No se encontraron copias de recuperación guardadas automáticamente.</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Operador activo: %1 | Usuarios habilitados: %2 | Almacenamiento local: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>El archivo seleccionado no es un objeto JSON válido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>El archivo seleccionado no contiene ningún usuario.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>El archivo seleccionado no contiene ningún perfil de usuario válido.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>Restablecer los permisos según el rol</translation>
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
        <translation>Usuarios y roles</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>El nombre de usuario es obligatorio.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>Perfiles de operadores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>Establecer como operador activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>Importar perfiles...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>Exportar perfiles...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>Copiar auditoría</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtrar la auditoría por operador, acción o detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>Filtrar auditoría</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>Actualizar auditoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>Guardar auditoría filtrada...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+19"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+27"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>Seleccione primero un usuario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>No se pudieron guardar los perfiles de usuario locales.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>Ya existe un usuario con este nombre.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>¿Eliminar el usuario «%1»?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Los usuarios deshabilitados no pueden ser el operador activo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Auditoría filtrada de Usuarios y roles copiada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>Guardar auditoría filtrada</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>No se pudo escribir el archivo de auditoría.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Auditoría filtrada de Usuarios y roles guardada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>Exportar perfiles de usuario</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>No se pudo escribir el archivo de perfiles seleccionado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Perfiles de Usuarios y roles exportados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>Importar perfiles de usuario</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>No se pudo leer el archivo de perfiles seleccionado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>No se pudo hacer una copia de seguridad de los perfiles de usuario locales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>No se pudieron reemplazar los perfiles de usuario locales.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Perfiles de usuario importados. Antes del reemplazo se creó una copia de seguridad local.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>Backend de impresión macOS/CUPS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>No hay ningún documento de etiqueta para imprimir.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>El complemento de exportación PDF o el complemento de backend de impresión CUPS no está disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>No hay ninguna impresora disponible mediante CUPS lp/lpstat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>No se pudo crear un espacio de trabajo de impresión temporal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>No se pudo generar el PDF temporal.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>Ha fallado la orden de impresión de CUPS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>Trabajo de impresión enviado a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>Trabajo de impresión %1 enviado a %2</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>Gestión de color ICC</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>El perfil %1 no es válido:
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>Usar la gestión de color ICC para esta salida</translation>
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
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>Compensación de punto negro</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>ICC de origen</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>ICC de destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>Examinar para seleccionar el perfil ICC de origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>Examinar para seleccionar el perfil ICC de destino</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>Intención de representación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Estos ajustes se reutilizan en el OutputIntent de PDF, las exportaciones TIFF/PNG, la prueba en pantalla del lienzo y las exportaciones de mapa de bits en lenguajes de impresora cuando se selecciona un perfil ICC de destino.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>Seleccionar perfil ICC de origen (opcional)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>Seleccionar perfil ICC CMYK de destino</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>Colorimétrico relativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>Colorimétrico absoluto</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Perfiles ICC (*.icc *.icm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>Opciones de exportación del contorno de corte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>Automático según la extensión del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>Plóter HPGL / PLT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>Código G CNC / láser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>Línea de corte SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>JSON de corte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>Plóter HPGL genérico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa compatible con HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>Código G genérico CNC / láser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>Marco de etiqueta / disposición de la hoja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>Cuadros delimitadores de los objetos visibles</translation>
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
        <translation>Incluir marcas de registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>Optimizar el orden de corte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>Ajuste predefinido de máquina:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>Origen del corte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>Desplazamiento de corte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>Compensación de cuchilla/ancho de corte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>Simplificación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>Unidades HPGL por mm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>Velocidad de avance del código G:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>Z segura del código G:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>Z de corte del código G:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>Tamaño de las marcas de registro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>Margen de las marcas de registro:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>Exportar contorno de corte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>la exportación del contorno de corte</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>No hay ningún documento de etiqueta para exportar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Plóter HPGL (*.plt *.hpgl);;Código G (*.gcode *.nc);;Línea de corte SVG (*.svg);;JSON de corte (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>El complemento de exportación del contorno de corte no está disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>Error en la exportación.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>Resolución de la impresora (PPP):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>la exportación PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>El complemento de exportación PDF no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>PDF %1 exportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>No se pudo exportar el archivo PDF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>la exportación SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>Exportar SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>Archivos SVG (*.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>El complemento de exportación SVG no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>SVG %1 exportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>No se pudo exportar el archivo SVG.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>la exportación TIFF/PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>Exportar TIFF/PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Imágenes TIFF (*.tiff *.tif);;Imágenes PNG (*.png);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>El complemento de exportación TIFF no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>Resolución (PPP):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>la exportación EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>Exportar EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>Archivos EPL (*.epl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>El complemento de exportación EPL no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>la exportación ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>Exportar ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>Archivos ZPL (*.zpl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>El complemento de exportación ZPL no está disponible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>la exportación TSPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>Exportar TSPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>Archivos TSPL (*.tspl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>El complemento de exportación TSPL no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>Separación (mm):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>la exportación CPCL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>Exportar CPCL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>Archivos CPCL (*.cpcl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>El complemento de exportación CPCL no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>la exportación SATO SBPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>Exportar SBPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>Archivos SBPL (*.sbpl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>El complemento de exportación SBPL no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>Oscuridad:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>Se exportaron %1 archivos; el primero: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>Exportación cancelada: no se escribió %1.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>Importar PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>No hay ningún documento de etiqueta para importar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>Archivos SVG (*.svg *.svgz);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>Número de página:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>Resolución de rasterizado (PPP):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>El complemento de importación PDF no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>El complemento de importación SVG no está disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>No se pudo importar el archivo PDF.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>No se pudo importar el archivo SVG.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>Página PDF %1 importada de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>SVG %1 importado</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>la exportación de separaciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>Exportar pruebas de separación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>El complemento de exportación de pruebas de separación no está disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>Pruebas de separación exportadas a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>la exportación de la plancha de blanco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>Exportar prueba de plancha de blanco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>El complemento de exportación de la prueba de plancha de blanco no está disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>Prueba de plancha de blanco %1 exportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>la exportación de planchas CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>Exportar pruebas de planchas CMYK</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>El complemento de exportación de pruebas de planchas CMYK no está disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Pruebas de planchas CMYK exportadas a %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Imágenes PNG (*.png);;Imágenes TIFF (*.tiff *.tif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>Formato de imagen de la prueba:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>ICC de prueba en pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>El perfil %1 no es válido:
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>Configurar prueba en pantalla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>Activar la vista previa de prueba en pantalla</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>Seleccionar perfil ICC de origen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>Seleccionar perfil ICC de destino</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>Zona de seguridad</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>¿Usar un perfil ICC de un perfil de soporte de impresora?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>No hay ningún complemento de perfiles de soporte de impresora disponible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>Modelo de impresora:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>No hay ningún perfil de soporte con ruta ICC disponible para esta impresora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>Perfil ICC del soporte:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>No se encontró el perfil ICC de origen:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>El perfil ICC de origen no es válido: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>No se encontró el perfil ICC de destino:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>El perfil ICC de destino no es válido: %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>Exportar paquete RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>la exportación de paquetes RIP</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>Archivos de trabajo RIP (*.job.json);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>No se pudo crear un directorio temporal de exportación.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>El complemento de exportación de paquetes RIP no está disponible.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>Motor ORVO RIP (recomendado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>Alternativa con el controlador oficial de OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>Ruta de producción:</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>Perfil de soporte:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>Perfil ICC aplicado desde el soporte seleccionado</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>Modo de blanco:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Alternativa con el controlador oficial de OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>Esta ruta usa el controlador oficial de OKI. El tratamiento avanzado del blanco, como el blanco como tinta plana, las máscaras de impresión de fondo generadas, la expansión/contracción, la densidad de blanco por objeto, el tramado y el orden de salida CMYK+W, queda en manos del controlador y puede no coincidir con el flujo de trabajo de ORVO RIP.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>Perfil de calibración:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>No se pudo generar el PDF del paquete RIP.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>Paquete RIP %1 exportado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>No se pudo exportar el paquete RIP.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>Vista previa de separaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>Abra o cree un documento de etiqueta antes de previsualizar las separaciones.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>Tintas planas / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>¿Añadir a este paquete RIP una definición de tinta plana o de color Pantone?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>Nombre de la tinta plana:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>Color alternativo de la tinta plana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>Porcentaje de tinte:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>Validación de preimpresión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la validación de preimpresión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>El complemento de validación de preimpresión no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>No se ha encontrado ningún problema de preimpresión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>Informe de validación de preimpresión guardado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>Informe de validación de preimpresión copiado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>Auditoría de color/RIP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la auditoría de color/RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>El complemento de auditoría de color/RIP no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>No se ha encontrado ningún problema de color/RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>Informe de auditoría de color/RIP guardado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>Informe de auditoría de color/RIP copiado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>Auditoría de cobertura de tinta</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la auditoría de cobertura de tinta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>El complemento de auditoría de cobertura de tinta no está disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>No se ha encontrado ningún problema de cobertura de tinta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>Informe de auditoría de cobertura de tinta guardado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>Informe de auditoría de cobertura de tinta copiado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>Validación de códigos de barras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la validación de códigos de barras.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>El complemento de validación de códigos de barras no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>No se ha encontrado ningún problema en los códigos de barras.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>Informe de validación de códigos de barras guardado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>Informe de validación de códigos de barras copiado.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>Resolución de auditoría (PPP):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>Umbral de advertencia de TAC (%):</translation>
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
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n advertencia</numerusform>
            <numerusform>%n advertencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n elemento informativo</numerusform>
            <numerusform>%n elementos informativos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>Gestor de carpetas vigiladas</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>Automatización: entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>Automatización: reintento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>Automatización: reimpresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>Cola de impresión: entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>Carpeta vigilada del RIP</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>Estado de las carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>Escribible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>Crear carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>Crear las que faltan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>Usar rutas predeterminadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>Preparar carpetas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>Seleccionar carpeta vigilada</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>Seleccione primero una fila de carpeta.</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n carpeta creada. No se pudo crear:
%1</numerusform>
            <numerusform>%n carpetas creadas. No se pudo crear:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>Se ha creado %n carpeta que faltaba.</numerusform>
            <numerusform>Se han creado %n carpetas que faltaban.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>Carpetas preparadas y configuración guardada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>Configuración guardada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>La ruta del espacio de trabajo es obligatoria.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>No se pudo escribir la configuración: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>Automatización: en proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>Automatización: terminados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>Automatización: errores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>Automatización: retenidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>Automatización: eliminados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>Cola de impresión: en proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>Cola de impresión: terminados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>Cola de impresión: errores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>Cola de impresión: retenidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>Cola de impresión: eliminados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>Falta la ruta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>Rechazada: enlace simbólico</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>No escribible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>Hay que crearla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>Carpeta superior no escribible</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configuración de carpetas vigiladas lista: todas las carpetas existen y se pueden escribir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>La configuración de carpetas vigiladas requiere atención: %1, %2, %3 no escribibles.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n ruta vacía</numerusform>
            <numerusform>%n rutas vacías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n carpeta que falta</numerusform>
            <numerusform>%n carpetas que faltan</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>No se pudieron preparar las carpetas de inventario antes de la sincronización con SQLite.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>No se pudo abrir la base de datos SQLite de inventario: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>Añadir soporte</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>ID del soporte</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>Ancho</translation>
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
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>Añadir rollo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>ID del rollo</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>Longitud inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>Umbral de reposición</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>Crear movimiento de consumo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-34"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-12"/>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label length</source>
        <translation>Longitud de etiqueta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>Separación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>Desperdicio de ajuste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>Desperdicio de calibración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>Restante antes</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>No se encontró el archivo de movimiento seleccionado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Solo se pueden aplicar movimientos de la cola de entrada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>El movimiento seleccionado no contiene ningún ID de rollo.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1: un número entero de %2 a %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>No se puede aplicar el movimiento %1. Estos valores faltan, no son números o están fuera de su rango:
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2 (permitido: un número entero de %3 a %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2 (permitido: de %3 a %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>No se puede aplicar el archivo de movimiento %1. No se pueden leer estos números:
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de movimiento %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>No se puede analizar el archivo de movimiento %1: no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>No se puede leer el archivo de existencias del rollo de este movimiento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>No se encontró el archivo de existencias del rollo de este movimiento.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>Este movimiento ya se ha aplicado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>No se pudo actualizar el archivo de existencias del rollo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Las existencias se han actualizado, pero el movimiento no se pudo archivar correctamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>Movimiento de inventario aplicado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Las existencias del rollo están por debajo del umbral de reposición.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>No se pudo escribir la alerta de reposición %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>Ancho mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>Archivo ilegible</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>Restante mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>Inicial mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>Umbral mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>Reponer</translation>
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
        <translation>Cola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>Etiqueta mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>Consumido mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>Alerta</translation>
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
            <numerusform>%n soporte</numerusform>
            <numerusform>%n soportes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n rollo</numerusform>
            <numerusform>%n rollos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n archivo de movimiento de existencias</numerusform>
            <numerusform>%n archivos de movimiento de existencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alerta</numerusform>
            <numerusform>%n alertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n rollo con pocas existencias</numerusform>
            <numerusform>%n rollos con pocas existencias</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>Ilegibles: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>Números ilegibles: %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>Inventario de soportes</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>Abrir carpeta de inventario</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>Aplicar movimiento seleccionado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>Sincronizar SQLite</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>Perfiles de soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>Existencias de rollos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>Seleccionar espacio de trabajo de inventario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>El espacio de trabajo de inventario está listo.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo de inventario.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>El ID del soporte solo puede contener letras, dígitos, «.», «_» y «-».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>Ya existe un perfil de soporte con este ID. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>No se pudo escribir el perfil de soporte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>El ID del rollo solo puede contener letras, dígitos, «.», «_» y «-».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>Ya existe un rollo con este ID. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>No se pudo escribir el archivo de existencias del rollo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>No se pudo escribir el movimiento de inventario.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>Aplicar movimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>Seleccione primero un movimiento de existencias entrante.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>Error al sincronizar la base de datos de inventario:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Base de datos SQLite de inventario sincronizada.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>Base de datos de inventario sincronizada:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>Base de datos de inventario sincronizada:
%1
No se pueden leer estos archivos; sus filas contienen valores vacíos:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>No se pueden leer estos números; sus celdas están vacías:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnóstico de inventario copiado.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>No se puede leer el archivo de datos JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>Los datos JSON deben ser un objeto, una matriz o un objeto con una matriz records.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>Error de análisis JSON: %1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>El archivo de datos ocupa más de 256 MB y no se ha inspeccionado.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>El complemento Origen de datos Excel no está disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>No se puede leer el archivo de datos Excel.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>No se ha seleccionado ningún archivo de datos variables.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>No se encontró el archivo de datos. La ruta se guardará de todos modos en el trabajo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>El archivo de datos «%1» no es un archivo normal y no se ha inspeccionado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>Se encontró un CSV, pero no se detectaron registros de datos después de la fila de encabezado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>Se encontró un JSON, pero no se detectaron registros de objeto.</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n registro CSV detectado. %1, separador %2. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
            <numerusform>%n registros CSV detectados. %1, separador %2. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>punto y coma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>tabulador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>coma</translation>
    </message>
    <message numerus="yes">
        <location line="+321"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>%n registro JSON detectado. %1. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
            <numerusform>%n registros JSON detectados. %1. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>%n registro Excel detectado. %1. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
            <numerusform>%n registros Excel detectados. %1. «Encolar trabajo de renderizado» solo incluirá el rango seleccionado.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Se encontró un Excel, pero no se detectaron registros de datos después de la fila de encabezado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>El archivo de datos seleccionado no es CSV/JSON/Excel. Se pasará por ruta a la cadena de automatización.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>Ruta del archivo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>Encabezado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>Campos: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>Columnas: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>Registro seleccionado %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>Último registro seleccionado %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Etiquetas estimadas: %1 / 5000. Objetivo de tirada corta cumplido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Etiquetas estimadas: %1 / 5000. Por encima del objetivo de tirada corta; se pedirá confirmación antes de ponerlo en cola.</translation>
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
        <translation>Orden de producción</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>No se pudo crear la carpeta del paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>No se pudo escribir el paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>No se pudo escribir la verificación previa del paquete:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>No se pudo escribir la muestra de datos en el paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>No se pudo copiar el origen de datos en el paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>No se pudo copiar el documento de etiqueta en el paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>No se pudo escribir la instantánea de versión en el paquete de producción:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>No se pudo escribir el README del paquete:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>No se pudo verificar el archivo del paquete:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>No se pudo calcular el hash del archivo del paquete:
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>No se pudo escribir el manifiesto del paquete:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>Seleccionar carpeta del paquete de producción</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>Paquete de producción guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>Paquete de producción guardado en:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Perfil de soporte de hojas OKI cargado desde un JSON externo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Ajuste predefinido genérico de soporte de hojas OKI. Para la producción, importe las definiciones oficiales de soportes de OKI o un perfil de calibración propio del taller.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1 (externo)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>Material: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>Soporte personalizado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>No se ha cargado ningún perfil de soporte OKI externo. Carpeta: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%n perfil externo cargado desde %1</numerusform>
            <numerusform>%n perfiles externos cargados desde %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Impresora personalizada. No hay ningún perfil de impresora estructurado cargado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>PPP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>Blanco: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>Ancho de la impresora: %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Soporte: %1, %2 mm, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>Alimentación: %1</translation>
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
        <translation>Se necesita una prueba BAT aprobada antes de poner la producción en cola.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>No se pudo abrir el archivo de la prueba BAT aprobada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>El formato del archivo de la prueba BAT no es válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>La prueba BAT existe, pero no está aprobada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>La prueba BAT aprobada debe seleccionarse de la carpeta proofs/approved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>El token de la prueba BAT aprobada ha caducado.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>Trabajos abiertos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>(sin salida)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>Archivo más reciente</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>Trabajo del backend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spooler</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Age (s)</source>
        <translation>Antigüedad (s)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>No antes de</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>Ruta / Destino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>Espacio de trabajo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>En cola: %1 | En espera programada: %2 | En proceso: %3 | Errores: %4 | Retenidos: %5 | Bloqueados en proceso: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>Abierto en la cola de impresión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>No abierto / terminado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>puede que ya se haya impreso: compruebe la impresora</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>No se pudo leer el trabajo seleccionado:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>Error en la auditoría de la cola de producción.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>Auditoría de la cola de producción</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>Colas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>Trabajos del operador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>Buscar trabajos, archivos, rutas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>Buscar trabajos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>Todas las colas</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>Filtro de cola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>Detalles del trabajo seleccionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Seleccione un trabajo para inspeccionar su contenido JSON.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>Copiar ruta del trabajo</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>Abrir carpeta del trabajo</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>Trabajos bloqueados en proceso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>Registros de producción recientes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>Buscar registros, trabajos, rutas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>Buscar registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>Solo el trabajo seleccionado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>Estado de la cola de impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>Actualizar estado de la impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>Copiar estado de la impresora</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>Seleccione primero un trabajo.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>El complemento de auditoría de la cola de producción no está disponible.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>El trabajo de la cola de impresión %1 indica como contenido %2, que no es un archivo junto a él: el contenido de un trabajo de la cola de impresión debe ser un archivo normal con un solo enlace en la carpeta del propio trabajo.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>No se pudo leer el archivo auxiliar de la cola de impresión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>No se pudo mover el contenido de la cola de impresión a %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>No se pudo escribir el archivo auxiliar de la cola de impresión en %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>No se pudo quitar el archivo auxiliar original de la cola de impresión.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>No se pudo dar prioridad al trabajo seleccionado.</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>El archivo del trabajo seleccionado no existe.</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>No se pudo leer el archivo del trabajo seleccionado.</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>El trabajo seleccionado no es un objeto JSON válido.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>No se pudo copiar el contenido de la cola de impresión.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>No se pudo crear el trabajo duplicado.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>No se pudo copiar el trabajo a %1.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>No se pudo mover el trabajo a %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>No se pudo actualizar el archivo del trabajo seleccionado.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 Las líneas del operador del registro de trabajos no se escriben.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>El registro de trabajos %1 no es un archivo normal; la línea del operador no se ha escrito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>No se pudo escribir en el registro de trabajos %1; la línea del operador no se ha escrito.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>Reimprimir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>Pausar trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>Cancelar trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>Eliminar trabajo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La prioridad solo se puede aplicar a trabajos entrantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>Solo se pueden pausar trabajos entrantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>La pausa no está disponible para los trabajos antiguos de carpeta vigilada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>Solo se pueden reanudar trabajos retenidos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>Solo se pueden eliminar trabajos entrantes o retenidos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>La reimpresión no está disponible para trabajos de la cola de impresión.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>Guarde el documento de etiqueta antes de poner en cola un trabajo de renderizado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>No se encontró el archivo de datos seleccionado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>No se detectaron registros de datos en el archivo de datos seleccionado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>El ancho de etiqueta de %1 mm supera el ancho máximo de la impresora seleccionada (%2 mm).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>El ancho de etiqueta de %1 mm supera el ancho del soporte seleccionado (%2 mm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>El documento usa objetos con tinta blanca, pero el perfil de impresora seleccionado no tiene canal de blanco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>La tirada estimada supera el objetivo de tirada corta de 5000 etiquetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>No se ha indicado el soporte/perfil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>La impresora de hojas OKI CMYK usa un ajuste predefinido de soporte genérico; use un perfil de soporte OKI externo en JSON para la calibración de producción.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>El perfil de soporte OKI externo no tiene ruta ICC de destino; la salida de color dependerá del perfil del controlador/predeterminado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>No se encontró el perfil ICC del perfil de soporte OKI externo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>No se ha indicado el operador/puesto de trabajo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Preparación para producción de Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>Impresora de destino: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>Soporte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>Perfil de soporte de hojas OKI: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>JSON externo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>ajuste predefinido genérico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>sin configurar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>falta el archivo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC de hojas OKI: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>Ancho de etiqueta: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>Aprobación BAT: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>Archivo BAT: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>Cantidad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>Registros seleccionados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Etiquetas estimadas: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>Se puede poner en cola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>Problemas bloqueantes:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>Advertencias:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Requiere atención antes de «Encolar trabajo de renderizado»: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>Se puede poner en cola con advertencia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>Listo para la cola de producción.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Preparar una orden de producción portátil para tiradas cortas personalizadas en color de menos de 5000 etiquetas.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>Impresora de destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>Carpeta vigilada ORVO RIP / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>Controlador oficial de la impresora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>Entrega PDF/TIFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>Solo poner en cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>Ruta de producción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Soporte/perfil personalizado, p. ej. PP brillo 76x51, rollo troquelado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>Copiar ejemplo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>Perfiles de soporte OKI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Origen del papel para impresoras de hojas como OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Formato de hoja para impresoras de hojas como OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>Alimentación de hojas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>No hay ningún perfil de impresora cargado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>Perfil de impresora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>Operador o puesto de trabajo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>Exigir BAT aprobado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON de prueba aprobada de Herramientas &gt; Aprobación de pruebas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>Aprobación de pruebas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>Archivo de datos CSV / Excel / JSON usado en esta tirada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>Estado de los datos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>Vista previa del encabezado CSV y del primer registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>Muestra de datos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Etiquetas estimadas: 500 / 5000. Objetivo de tirada corta cumplido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>Estimación de la tirada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Notas del operador: prueba necesaria, lote de sustrato, calibración, entrega, motivo de reimpresión...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>Vista previa de la orden</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>Copiar JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>Copiar muestra de datos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>Copiar preparación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>Guardar preparación...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>Copiar verificación previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>Guardar verificación previa...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>Copiar instantánea de versión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>Guardar instantánea de versión...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>Guardar JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>Guardar paquete...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>Encolar orden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>Encolar trabajo de renderizado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>Vista previa de separaciones...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>Gestor de carpetas vigiladas...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>Muestra de datos copiada</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>Preparación para producción copiada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>Verificación previa de producción copiada</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>Seleccionar prueba BAT aprobada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON de aprobación de pruebas (*.proof.json *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>Seleccionar datos de producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Archivos de datos (*.csv *.xlsx *.json);;Archivos CSV (*.csv);;Archivos Excel (*.xlsx);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>Perfiles de soporte OKI</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>No se pudo preparar la carpeta de perfiles de soporte OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>No se encontró el ejemplo de perfil de soporte OKI incluido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>El ejemplo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>No se pudo copiar el ejemplo de perfil de soporte OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>Ejemplo copiado en:
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>No se pudo preparar la carpeta de entrada de la automatización:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>No se pudo poner en cola el archivo:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>La etiqueta debe guardarse antes de poner en cola un trabajo de renderizado. ¿Desea guardarla ahora?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>El trabajo de renderizado no se puso en cola porque la etiqueta aún no se ha guardado o tiene cambios sin guardar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>El trabajo de renderizado no se puso en cola:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Este trabajo se estima en %1 etiquetas, por encima del objetivo de tirada corta de 5000 etiquetas. ¿Desea ponerlo en cola de todos modos?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>Trabajo de renderizado en cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>Trabajo de renderizado puesto en cola en:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>Orden de producción en cola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>Orden de producción puesta en cola en:
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Cree o abra una etiqueta antes de preparar una orden de producción.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>Instantánea de versión copiada</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>Asistente de tiradas cortas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>Lista de comprobación de tirada corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Cantidad: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- Etiqueta actual: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>falta: créela desde la biblioteca de plantillas y recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- Archivo de datos: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>sin seleccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- Modo de blanco: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- Destino: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>Flujo recomendado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Cree o abra una plantilla en color para tirada corta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Prepare los datos CSV/Excel y compruebe la vista previa de registros en Combinar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Previsualice las separaciones de blanco/tintas planas antes de la exportación RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confirme las rutas de las carpetas vigiladas y envíe primero un pequeño trabajo de prueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Ejecute el lote y conserve el trabajo en el historial para reimpresiones.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Preparar una tirada corta personalizada en color de menos de 5000 etiquetas: elegir una plantilla, adjuntar los datos, comprobar la tinta blanca y la preparación del RIP y enviarla a producción.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>Cantidad de la tirada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>Archivo CSV o Excel con datos personalizados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>Sin tinta blanca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>Blanco bajo todo el diseño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>Blanco según los ajustes de objeto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>Blanco como tinta plana / máscara de estilo Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>Modo de blanco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Carpeta vigilada de RIP externo / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>Backend de impresora macOS/CUPS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>Solo cola de producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>Lista de comprobación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>Biblioteca de plantillas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>Abrir vista previa de combinación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>Copiar lista de comprobación</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>Seleccionar datos de tirada corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Archivos de datos (*.csv *.xlsx);;Archivos CSV (*.csv);;Archivos Excel (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Cree o abra una etiqueta antes de abrir la vista previa de combinación.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>Cree o abra una etiqueta antes de previsualizar las separaciones.</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>Guardar preparación para producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>Preparación para producción guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>No se pudo escribir la preparación para producción:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>Guardar verificación previa de producción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>Verificación previa de producción guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>No se pudo escribir la verificación previa de producción:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>Guardar instantánea de versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>Instantánea de versión guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>No se pudo escribir la instantánea de versión:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>Guardar orden de producción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>Orden de producción guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>No se pudo escribir la orden de producción:
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>Exportando la página %1 de %2…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>Examinar para seleccionar la prueba aprobada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>Examinar para seleccionar el archivo de datos</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>Examinar para seleccionar la carpeta «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>Abrir la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>Manual de usuario — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>Manual de usuario</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Crear pedido manual de comercio electrónico</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>Prueba necesaria antes de la producción</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID de plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>JSON de variables</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>Registro %1 de %2 | %3 | %4: %5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>Clave principal</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>No hay campos cargados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1, %2. Seleccione un campo para copiar su marcador de variable.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>Se muestran %1 de %n campo para %2.</numerusform>
            <numerusform>Se muestran %1 de %n campos para %2.</numerusform>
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
        <translation>Combinar</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>No hay vista previa del registro disponible.</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>Cargue un origen de combinación para previsualizar un registro.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>Seleccionar archivo de combinación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>No hay registros cargados.</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>Cargue un origen de combinación para inspeccionar los campos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>Filtrar campos o valores actuales</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>Copiar ${Field}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copiar el campo de combinación seleccionado como marcador de variable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>Copiar campos visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copiar todos los campos de combinación visibles como marcadores de variable, uno por línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>Copiar registro como JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copiar la correspondencia campo/valor del registro actual como JSON.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>Copiar registro como TSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copiar el registro actual como filas de encabezado y valores separadas por tabulaciones para comprobaciones en hojas de cálculo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>Asignar a selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Reemplazar el contenido del objeto de texto o código de barras seleccionado por el campo de combinación seleccionado.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>Asignar campo de combinación</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ No válido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Válido con advertencia: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Válido - HRI: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>Valor legible por máquina: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ Válido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Datos no válidos para este tipo de código de barras</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>Sin línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>Color del código de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>Insertar campo de sustitución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>Usar campo de sustitución</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>Propiedades del objeto rectángulo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>Propiedades del objeto elipse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>Propiedades del objeto imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>Propiedades del objeto línea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>Propiedades del objeto texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>Propiedades del objeto código de barras</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>línea/relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>posición/tamaño</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>sombra</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Archivos de imagen (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Mapa de bits de Windows (*.bmp)</translation>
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
        <translation>PBM - Mapa de bits portátil (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - Escala de grises portátil (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - Mapa de píxeles portátil (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - Gráficos vectoriales escalables (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - Mapa de bits X11 (*.xbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - Mapa de píxeles X11 (*.xpm)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillmark - Select image file</source>
        <translation>Quillmark - Seleccionar archivo de imagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>Alinear el texto a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>Centrar el texto horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>Alinear el texto a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>Alinear el texto arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>Centrar el texto verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>Alinear el texto abajo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>Familia de fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>Tinta blanca</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>Imprimir en CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>Mantener este objeto en la separación CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>Imprimir en blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>Imprimir este objeto en la separación de blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>Usar el objeto como máscara de blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Usar la forma del objeto como máscara de blanco explícita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>Generar impresión de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>Generar una impresión de fondo blanca bajo este objeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>Excluir de la impresión de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>Quitar la forma de este objeto de la impresión de fondo generada</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>Densidad de tinta blanca para la exportación RIP</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>Densidad de blanco:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>Expandir el blanco generado alrededor de este objeto</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>Expansión:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>Contraer el blanco generado alrededor de este objeto</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>Contracción:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Estos ajustes se exportan al paquete ORVO RIP. La impresión directa mediante el controlador oficial de OKI puede ignorar los controles de blanco por objeto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Active la salida de blanco, la máscara de blanco o la impresión de fondo para editar la densidad de blanco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Active la salida de blanco, la máscara de blanco o la impresión de fondo para editar la expansión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Active la salida de blanco, la máscara de blanco o la impresión de fondo para editar la contracción</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>blanco como tinta plana</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>impresión de fondo</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>exclusión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;No hay ningún objeto seleccionado&lt;/b&gt;&lt;br/&gt;Seleccione un objeto para editar sus propiedades.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n.º %2&lt;/b&gt;&lt;br/&gt;Visibilidad: %3&lt;br/&gt;Estado: %4&lt;br/&gt;X %5, Y %6 | An %7 x %8 %9&lt;br/&gt;Blanco: %10, densidad %11 %, expansión %12, contracción %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>editable</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Este objeto contribuye a la separación de blanco mediante %1: densidad %2 %, expansión %3 %4, contracción %5 %6.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> La exclusión de la impresión de fondo también está activa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Este objeto solo recorta la impresión de fondo generada; no añade tinta blanca.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>Este objeto no añade tinta blanca.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> La salida CMYK está desactivada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Este objeto está oculto. Muéstrelo desde el menú Objetos o la lista de objetos para editar sus propiedades.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Este objeto está bloqueado. Desbloquéelo desde el menú Objetos o la lista de objetos para editar sus propiedades.</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>Objeto</translation>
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
        <translation> [bloqueado]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [oculto]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>blanco como tinta plana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>impresión de fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>exclusión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>sin tinta blanca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>contribuye a la separación de blanco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>recorta la impresión de fondo generada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>Visibilidad: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>Bloqueo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>editable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>Color del grupo: %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>Blanco: %1, densidad %2 %, expansión %3, contracción %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>Función de blanco: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>%n objeto en este grupo</numerusform>
            <numerusform>%n objetos en este grupo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrado</numerusform>
            <numerusform>%n mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objeto</numerusform>
            <numerusform>%n objetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>%n blanco</numerusform>
            <numerusform>%n blancos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / %n grupo mostrado</numerusform>
            <numerusform> / %n grupos mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / %n oculto</numerusform>
            <numerusform> / %n ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / %n exclusión</numerusform>
            <numerusform> / %n exclusiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / %n seleccionado oculto</numerusform>
            <numerusform> / %n seleccionados ocultos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>No hay ninguna etiqueta abierta</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>Abra o cree una etiqueta para editar objetos</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>Objetos no asignados a ningún grupo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>Nombre visible: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>Doble clic para expandir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>Doble clic para contraer</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>No hay objetos en esta etiqueta</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>Cree un objeto para mostrarlo aquí</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>Ningún objeto coincide con los filtros actuales</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Borre o cambie los filtros de objetos para mostrar los objetos coincidentes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>Objetos de la etiqueta actual</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / el filtro de blanco incluye las exclusiones de impresión de fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / filtro de ocultos activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / ninguna coincidencia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / reordenación bloqueada durante el filtrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / reordenación bloqueada durante la agrupación</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>Gestor de complementos</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>Instalar complemento…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>Instalar un complemento desde un directorio local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>Abrir carpeta de complementos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>Abrir el directorio de complementos del usuario en el Finder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>Capacidades</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>Dependencias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>Falta una dependencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>Falta el binario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>Requerido por: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Solo se pueden eliminar los complementos instalados por el usuario</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>El directorio seleccionado se solapa con la carpeta de complementos del usuario.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>Examinando %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>No se encontraron complementos en %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>Acciones ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>Acciones para %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>Editar manifiesto del complemento (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>Eliminar complemento…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>No se puede desactivar «%1»: lo requiere %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>Complemento de %1 desactivado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>Complemento de %1 activado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>No se pudo desactivar el complemento de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>No se pudo activar el complemento de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>Eliminar complemento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar «%1» de forma permanente?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>Directorio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>No se pudo eliminar el directorio del complemento: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Complemento «%1» eliminado de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>Instalar complemento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>Seleccionar directorio del complemento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>El directorio seleccionado no contiene ningún manifiesto de complemento plugin.json.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>Ya existe un complemento llamado «%1» en la carpeta de complementos del usuario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>No se pudo copiar el complemento de %1 a %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>No se pudo copiar el directorio del complemento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>Compruebe los permisos de escritura en:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>Complemento instalado desde %1 → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(Se imprimirá en total %n elemento en %1.)</numerusform>
            <numerusform>(Se imprimirán en total %n elementos en %1.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>(No hay ningún documento de etiqueta abierto.)</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>Imprimir en archivo (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Ruta de producción: controlador de impresora oficial. Use la exportación ORVO RIP para controlar CMYK+W, blanco como tinta plana, impresión de fondo, expansión/contracción y densidad de blanco por objeto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>Ruta de producción: salida a archivo PDF. Use la exportación ORVO RIP para una producción OKI CMYK+W controlada.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Alternativa con el controlador oficial de OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>Esta ruta de impresión directa usa el controlador oficial de OKI. En este modo, ORVO RIP no controla los ajustes de blanco por objeto, como el blanco como tinta plana, la impresión de fondo generada, la expansión/contracción y la densidad de blanco por objeto.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>No se puede imprimir en «%1».</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>Posiciones desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>Posiciones hasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>Imprimir las etiquetas</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>Calibración de la impresora</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>Modelo de impresora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>Carta de calibración:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>ID del perfil de soporte:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>Escala X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>Escala Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>Expansión/contracción del blanco:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>Resultado de la calibración</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>Exportar PDF de la carta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>Importar perfil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>Cargar perfil local...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>Exportar perfil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>Guardar perfil local</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>El complemento de calibración no está disponible.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>No se pudo escribir el perfil de calibración.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>No se pudo leer el perfil de calibración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>Formato de perfil de calibración no admitido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>El complemento actual no admite el modelo de impresora del perfil de calibración.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>El modelo de impresora seleccionado no admite la carta del perfil de calibración.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>Importar perfil de calibración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>Exportar perfil de calibración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>Guardar perfil de calibración</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>No se encontró el directorio de datos de la aplicación.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>No se pudo crear el directorio de perfiles de calibración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>Perfil de calibración guardado:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>Cargar perfil de calibración local</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Todavía no se ha guardado ningún perfil de calibración local.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>Perfil de calibración:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>Exportar carta de calibración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>No hay ninguna carta de calibración seleccionada.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>No se pudo escribir el PDF de la carta de calibración.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>El complemento de calibración de la impresora no está disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>El complemento de calibración de la impresora no ofrece ningún modelo de impresora compatible.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>Corrección del desplazamiento X: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>Corrección del desplazamiento Y: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>Corrección de la escala X: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>Corrección de la escala Y: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>Expansión/contracción del blanco: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>Opciones del perfil:</translation>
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
        <translation>Aprobación de pruebas</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>Abrir carpeta de pruebas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>Crear prueba</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>Importar prueba JSON</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>Marcar como enviada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>Caducar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>Generar enlace seguro</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>Abrir recurso</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>ID de prueba</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>Detalles de la prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>Seleccionar espacio de trabajo de pruebas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>El espacio de trabajo de pruebas está listo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo de pruebas.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>%n archivo de prueba. Seleccione una prueba para inspeccionarla, enviarla, aprobarla o rechazarla.</numerusform>
            <numerusform>%n archivos de prueba. Seleccione una prueba para inspeccionarla, enviarla, aprobarla o rechazarla.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>La prueba tiene errores de validación:
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>No se pudo escribir la prueba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>Archivos JSON (*.json *.proof.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>No se pudo importar la prueba.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>Otra prueba ya usa el archivo %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>Seleccione primero una prueba.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>No se pudo actualizar la prueba.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>No se pudo escribir la página del portal de pruebas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>No se pudo actualizar la prueba con los metadatos del enlace de aprobación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>Enlace de aprobación de pruebas copiado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>No se encontró el recurso de la prueba.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>Solo se pueden abrir recursos PDF, PNG y JPEG dentro del espacio de trabajo.</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnóstico de la prueba copiado.</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>Girar producto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>Cambiar producto</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>Los productos que coinciden con «%1» están ocultos por el filtro de tamaño de papel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>Los productos que coinciden con «%1» están ocultos por el filtro de categoría.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>Los productos que coinciden con «%1» están ocultos por los filtros de tamaño de papel y de categoría.</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>Vista previa de separaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>Separaciones</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>Máscara de tinta blanca generada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>Tinta plana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>%1 % de tinte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>No hay ningún documento de etiqueta abierto.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>Este documento no usa actualmente tinta blanca ni separaciones de tinta plana/Pantone.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n separación, vista previa rasterizada a %1 ppp.</numerusform>
            <numerusform>%n separaciones, vista previa rasterizada a %1 ppp.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>Ninguna separación seleccionada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px a %5 ppp</translation>
    </message>
</context>
<context>
    <name>vestra::SimplePreview</name>
    <message>
        <location filename="../designer/views/SimplePreview.cpp" line="+162"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
</context>
<context>
    <name>vestra::SkuMappingForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+26"/>
        <source>Add SKU Mapping</source>
        <translation>Añadir asignación de SKU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID de plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>Ruta predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>JSON de variables predeterminado</translation>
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
        <translation>Diseñador de plantillas de producto</translation>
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
        <translation>Guardar plantilla de producto</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>¡Haga clic en «Guardar» para guardar su plantilla de producto personalizada!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>La plantilla de producto de usuario (%1 %2) ya existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarla?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>No se pudo guardar la plantilla de producto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensiones de la cinta continua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Introduzca el ancho de la cinta, el intervalo de alturas y los márgenes.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>Bienvenido al diseñador de plantillas de producto de Quillmark.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>Número de disposiciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>Seleccione el número de disposiciones necesarias.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>Nombre y descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Introduzca la siguiente información identificativa del producto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>Introduzca los parámetros de su disposición única.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>Seleccione el tamaño de página del producto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>Estilo de producto no admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>El diseñador de plantillas de producto aún no admite plantillas de producto basadas en trazados.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>Forma del producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>Seleccione la forma básica del producto.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>Disposiciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Introduzca los parámetros de sus dos disposiciones.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>Disposición %1: %2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>El registro de operadores %1 no se ha leído (%2); se rechaza toda orden que requiera un permiso.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>El registro de auditoría %1 no es un archivo normal; la entrada no se ha escrito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>No se pudo escribir en el registro de auditoría %1; la entrada no se ha escrito.</translation>
    </message>
</context>
<context>
    <name>vestra::VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.cpp" line="+34"/>
        <location line="+3"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>Tamaño del paso</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>Añadir variable</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>Editar variable</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>La carpeta %1 es un enlace simbólico; una carpeta del espacio de trabajo debe ser una carpeta real dentro del espacio de trabajo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>La carpeta %1 está fuera del espacio de trabajo.</translation>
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
        <translation>Code 39 extendido</translation>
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
        <translation>POSTNET (cualquiera)</translation>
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
        <translation>Sin título</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>Este texto tiene %L1 caracteres; un objeto de texto admite como máximo %L2. No se ha añadido nada a la etiqueta.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>Imagen pegada</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>Código de barras de complemento</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>Estilo de código de barras no válido</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>Sin datos de código de barras</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>Datos de código de barras no válidos</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>Demasiado grande para mostrarla o imprimirla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>No se pudo crear una carpeta privada en %1: los cambios de configuración no se guardan en %2.</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>El archivo de configuración %1 no es un archivo normal y no se ha leído.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>El archivo de configuración %1 ocupa más de %2 bytes y no se ha leído.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de configuración %1.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>El archivo de configuración %1 era un enlace simbólico a %2. La configuración se guarda ahora en un archivo propio en %1; %2 no se modifica.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
</context>
</TS>
