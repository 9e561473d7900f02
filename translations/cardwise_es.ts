<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdifImport</name>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>No se puede importar %1: %2.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo (%1)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta de la cola %1</translation>
    </message>
    <message>
        <source>another import is writing into the queue folder</source>
        <translation>otra importación está escribiendo en la carpeta de la cola</translation>
    </message>
    <message>
        <source>nothing can be written into the queue folder %1 (%2)</source>
        <translation>no se puede escribir nada en la carpeta de la cola %1 (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be opened (%2)</source>
        <translation>no se puede abrir la carpeta de la cola %1 (%2)</translation>
    </message>
    <message>
        <source>the staging folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta intermedia %1</translation>
    </message>
    <message>
        <source>the staging folder cannot be opened (%1)</source>
        <translation>no se puede abrir la carpeta intermedia (%1)</translation>
    </message>
    <message>
        <source>the staging folder cannot be written (%1)</source>
        <translation>no se puede escribir en la carpeta intermedia (%1)</translation>
    </message>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation>no se puede escribir el archivo de cola %1 (%2)</translation>
    </message>
    <message>
        <source>the queue files cannot be saved to disk (%1)</source>
        <translation>no se pueden guardar en disco los archivos de cola (%1)</translation>
    </message>
    <message>
        <source>the list of the import cannot be written (%1)</source>
        <translation>no se puede escribir la lista de la importación (%1)</translation>
    </message>
    <message>
        <source>the queue files cannot be moved into the queue (%1)</source>
        <translation>no se pueden mover los archivos a la cola (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1;</source>
        <translation>
            <numerusform>Se leyó %n registro de %1;</numerusform>
            <numerusform>Se leyeron %n registros de %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>completed its interrupted import: %n queue file(s) now in %1.</source>
        <translation>
            <numerusform>se completó su importación interrumpida: %n archivo de cola está ahora en %1.</numerusform>
            <numerusform>se completó su importación interrumpida: %n archivos de cola están ahora en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing: its contacts from an earlier import still wait in %2.</source>
        <translation>
            <numerusform>Se leyó %n registro de %1; no se escribió nada: sus contactos de una importación anterior aún esperan en %2.</numerusform>
            <numerusform>Se leyeron %n registros de %1; no se escribió nada: sus contactos de una importación anterior aún esperan en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing into the queue.</source>
        <translation>
            <numerusform>Se leyó %n registro de %1; no se escribió nada en la cola.</numerusform>
            <numerusform>Se leyeron %n registros de %1; no se escribió nada en la cola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n contact(s) in %1 to %2.</source>
        <translation>
            <numerusform>se escribió %n contacto en %1 dentro de %2.</numerusform>
            <numerusform>se escribieron %n contactos en %1 dentro de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s)</source>
        <translation>
            <numerusform>%n archivo de cola</numerusform>
            <numerusform>%n archivos de cola</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n record(s):</source>
        <translation>
            <numerusform>Se omitió %n registro:</numerusform>
            <numerusform>Se omitieron %n registros:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n incomplete (cut off, or a length runs past the end of the file)</source>
        <translation>
            <numerusform>%n incompleto (cortado, o una longitud pasa del final del archivo)</numerusform>
            <numerusform>%n incompletos (cortados, o una longitud pasa del final del archivo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no CALL</source>
        <translation>
            <numerusform>%n sin CALL</numerusform>
            <numerusform>%n sin CALL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no valid QSO_DATE</source>
        <translation>
            <numerusform>%n sin QSO_DATE válido</numerusform>
            <numerusform>%n sin QSO_DATE válido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no readable TIME_ON (HHMM or HHMMSS)</source>
        <translation>
            <numerusform>%n sin TIME_ON legible (HHMM o HHMMSS)</numerusform>
            <numerusform>%n sin TIME_ON legible (HHMM o HHMMSS)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not requested (QSL_SENT is not R or Q)</source>
        <translation>
            <numerusform>%n no solicitado (QSL_SENT no es R ni Q)</numerusform>
            <numerusform>%n no solicitados (QSL_SENT no es R ni Q)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already sent (QSL_SENT is Y or I)</source>
        <translation>
            <numerusform>%n ya enviado (QSL_SENT es Y o I)</numerusform>
            <numerusform>%n ya enviados (QSL_SENT es Y o I)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had no TIME_ON; TIME_OFF was taken as the start.</source>
        <translation>
            <numerusform>%n contacto no tenía TIME_ON; se tomó TIME_OFF como inicio.</numerusform>
            <numerusform>%n contactos no tenían TIME_ON; se tomó TIME_OFF como inicio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed an interrupted earlier import: moved %n queue file(s) into the queue.</source>
        <translation>
            <numerusform>Se completó una importación anterior interrumpida: se movió %n archivo de cola a la cola.</numerusform>
            <numerusform>Se completó una importación anterior interrumpida: se movieron %n archivos de cola a la cola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had their long texts shortened to fit the queue&apos;s lines of 1023 characters.</source>
        <translation>
            <numerusform>%n contacto tenía textos largos, acortados para caber en las líneas de 1023 caracteres de la cola.</numerusform>
            <numerusform>%n contactos tenían textos largos, acortados para caber en las líneas de 1023 caracteres de la cola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) already wait in the queue; they were not queued again.</source>
        <translation>
            <numerusform>%n contacto ya espera en la cola; no se ha vuelto a poner en ella.</numerusform>
            <numerusform>%n contactos ya esperan en la cola; no se han vuelto a poner en ella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) repeat earlier records of the log; they were not queued twice.</source>
        <translation>
            <numerusform>%n registro repite otro anterior del log; no se ha puesto dos veces en la cola.</numerusform>
            <numerusform>%n registros repiten otros anteriores del log; no se han puesto dos veces en la cola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)</source>
        <translation>
            <numerusform>%n ya confirmado (QSL_RCVD, LOTW_QSL_RCVD o EQSL_QSL_RCVD es Y)</numerusform>
            <numerusform>%n ya confirmados (QSL_RCVD, LOTW_QSL_RCVD o EQSL_QSL_RCVD es Y)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card goes electronically (QSL_SENT_VIA is E)</source>
        <translation>
            <numerusform>%n cuya tarjeta va por vía electrónica (QSL_SENT_VIA es E)</numerusform>
            <numerusform>%n cuyas tarjetas van por vía electrónica (QSL_SENT_VIA es E)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card the ledger of cards sent holds already</source>
        <translation>
            <numerusform>%n cuya tarjeta ya figura en el registro de tarjetas enviadas</numerusform>
            <numerusform>%n cuyas tarjetas ya figuran en el registro de tarjetas enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to stations that had a card already (the ledger)</source>
        <translation>
            <numerusform>%n a estaciones que ya recibieron una tarjeta (según el registro)</numerusform>
            <numerusform>%n a estaciones que ya recibieron una tarjeta (según el registro)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifReader</name>
    <message>
        <source>the file is larger than %1 bytes, more than any log holds</source>
        <translation>el archivo tiene más de %1 bytes, más de lo que contiene cualquier log</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>línea %1 (%2)</translation>
    </message>
    <message>
        <source>the file is not well-formed XML at %1</source>
        <translation>el archivo no es XML bien formado en %1</translation>
    </message>
    <message>
        <source>The XML breaks off at %1; the rest of the file was not read.</source>
        <translation>El XML se interrumpe en %1; el resto del archivo no se leyó.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file can only be written once, from its start</source>
        <translation>el archivo solo se puede escribir una vez, desde el principio</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <translation>el disco no admitió más datos</translation>
    </message>
</context>
<context>
    <name>BarcodePreset</name>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Link to an online log</source>
        <translation>Enlace a un libro de guardia en línea</translation>
    </message>
</context>
<context>
    <name>BorderPanel</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Cardwise</source>
        <translation>Acerca de Cardwise</translation>
    </message>
    <message>
        <source>Copyright (C) The Cardwise authors</source>
        <translation>Copyright (C) Los autores de Cardwise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cardwise Version %1</source>
        <translation>Cardwise versión %1</translation>
    </message>
    <message>
        <source>Cardwise is free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Cardwise es software libre: puede compartirlo y modificarlo según la Licencia Pública General de GNU, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>CBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Editar código de barras</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Aztec</source>
        <translation>Aztec</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>L: 7% may be lost</source>
        <translation>L: puede perderse el 7 %</translation>
    </message>
    <message>
        <source>M: 15% may be lost</source>
        <translation>M: puede perderse el 15 %</translation>
    </message>
    <message>
        <source>Q: 25% may be lost</source>
        <translation>Q: puede perderse el 25 %</translation>
    </message>
    <message>
        <source>H: 30% may be lost</source>
        <translation>H: puede perderse el 30 %</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinidos</translation>
    </message>
    <message>
        <source> modules</source>
        <translation> módulos</translation>
    </message>
    <message>
        <source>Text under the code</source>
        <translation>Texto bajo el código</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Error correction</source>
        <translation>&amp;Corrección de errores</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <source>&amp;Quiet zone</source>
        <translation>&amp;Zona de silencio</translation>
    </message>
    <message>
        <source>Bars </source>
        <translation>Barras </translation>
    </message>
    <message>
        <source>Background </source>
        <translation>Fondo </translation>
    </message>
    <message>
        <source>There is nothing to put in the code.</source>
        <translation>No hay nada que poner en el código.</translation>
    </message>
    <message>
        <source>The content is too long for this kind of code.</source>
        <translation>El contenido es demasiado largo para este tipo de código.</translation>
    </message>
    <message>
        <source>This kind of code cannot hold some characters of the content; Code 128 holds only letters without accents, digits and the signs of ASCII.</source>
        <translation>Este tipo de código no admite algunos caracteres del contenido; Code 128 solo admite letras sin acentos, cifras y los signos de ASCII.</translation>
    </message>
</context>
<context>
    <name>CBitmapDialog</name>
    <message>
        <source>Edit Bitmap</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CCardSizeDialog</name>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Tamaño de la tarjeta</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units).</source>
        <translation>El ancho de la tarjeta debe ser mayor de 0,2 pulgadas (200 unidades).</translation>
    </message>
    <message>
        <source>The card height must be more than 0.</source>
        <translation>El alto de la tarjeta debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units).</source>
        <translation>La tarjeta no puede medir más de 100 pulgadas (100000 unidades) de ancho ni de alto.</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Two sides</source>
        <translation>Dos caras</translation>
    </message>
    <message>
        <source>Other side:</source>
        <translation>Otra cara:</translation>
    </message>
    <message>
        <source>none: the card has one side</source>
        <translation>ninguna: la tarjeta tiene una sola cara</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>This is the contact side (the back)</source>
        <translation>Esta es la cara del contacto (el reverso)</translation>
    </message>
    <message>
        <source>Turned over:</source>
        <translation>Se da la vuelta:</translation>
    </message>
    <message>
        <source>along the long edge</source>
        <translation>por el borde largo</translation>
    </message>
    <message>
        <source>along the short edge</source>
        <translation>por el borde corto</translation>
    </message>
    <message>
        <source>Several cards a sheet of plain paper, with cut marks</source>
        <translation>Varias tarjetas por hoja de papel normal, con marcas de corte</translation>
    </message>
    <message>
        <source>Cards a sheet:</source>
        <translation>Tarjetas por hoja:</translation>
    </message>
    <message>
        <source>as many as fit</source>
        <translation>todas las que quepan</translation>
    </message>
    <message>
        <source>Gap between cards:</source>
        <translation>Separación entre tarjetas:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>The Card&apos;s Other Side</source>
        <translation>La otra cara de la tarjeta</translation>
    </message>
    <message>
        <source>Cardwise templates (*.qsl)</source>
        <translation>Plantillas de Cardwise (*.qsl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The other side must be another template than this one.</source>
        <translation>La otra cara debe ser una plantilla distinta de esta.</translation>
    </message>
</context>
<context>
    <name>CCardwiseApp</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A contact from the station link was not queued: %1.</source>
        <translation>Un contacto del enlace con la estación no entró en la cola: %1.</translation>
    </message>
    <message>
        <source>Printing from the command line is not available.</source>
        <translation>No se puede imprimir desde la línea de órdenes.</translation>
    </message>
    <message>
        <source>Import ADIF into Queue</source>
        <translation>Importar ADIF a la cola</translation>
    </message>
    <message>
        <source>ADIF logs (*.adi *.adif *.adx)</source>
        <translation>Logs ADIF (*.adi *.adif *.adx)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Todos los contactos</translation>
    </message>
    <message>
        <source>Only contacts whose QSL is requested (QSL_SENT R or Q)</source>
        <translation>Solo los contactos con QSL solicitada (QSL_SENT R o Q)</translation>
    </message>
    <message>
        <source>Only contacts whose QSL is not sent yet (QSL_SENT not Y or I)</source>
        <translation>Solo los contactos con QSL aún no enviada (QSL_SENT no es Y ni I)</translation>
    </message>
    <message>
        <source>My call, for logs that do not name it:</source>
        <translation>Mi indicativo, para los logs que no lo indican:</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; the link&apos;s settings last only until Cardwise ends.</source>
        <translation>No se puede escribir el archivo de configuración %1; la configuración del enlace solo dura hasta que se cierre Cardwise.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation>Archivos de Cardwise (*.qsl)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; the printer&apos;s offset is not kept.</source>
        <translation>No se puede escribir el archivo de configuración %1; el desplazamiento de la impresora no se guarda.</translation>
    </message>
    <message>
        <source>The print queue folder %1 cannot be made: a logging program cannot queue contacts there.</source>
        <translation>No se puede crear la carpeta de la cola de impresión %1: ningún programa de registro podrá poner contactos en la cola.</translation>
    </message>
    <message>
        <source>Cardwise cannot save its settings in %1: %2.</source>
        <translation>Cardwise no puede guardar su configuración en %1: %2.</translation>
    </message>
    <message>
        <source>What you change in the settings (the print options, the recent files, the label sheet, the labels to skip) is lost when Cardwise ends.</source>
        <translation>Lo que cambie en la configuración (las opciones de impresión, los archivos recientes, la hoja de etiquetas, las etiquetas que se saltan) se perderá al cerrar Cardwise.</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>La guía del usuario no está instalada: falta %1.</translation>
    </message>
    <message>
        <source>No program opens the user guide %1.</source>
        <translation>Ningún programa abre la guía del usuario %1.</translation>
    </message>
    <message>
        <source>The grid&apos;s spacing must lie between %1 and %2 %3.</source>
        <translation>La separación de la cuadrícula debe estar entre %1 y %2 %3.</translation>
    </message>
    <message>
        <source>Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)</source>
        <translation>Omitir los contactos ya confirmados (QSL_RCVD, LOTW_QSL_RCVD o EQSL_QSL_RCVD Y)</translation>
    </message>
    <message>
        <source>Leave out contacts whose card goes electronically (QSL_SENT_VIA E)</source>
        <translation>Omitir los contactos cuya tarjeta va por vía electrónica (QSL_SENT_VIA E)</translation>
    </message>
    <message>
        <source>Only the first card for each station (leave out stations in the ledger of cards sent)</source>
        <translation>Solo la primera tarjeta de cada estación (omitir las estaciones del registro de tarjetas enviadas)</translation>
    </message>
    <message>
        <source>Queue again contacts whose card the ledger of cards sent holds</source>
        <translation>Poner en la cola también los contactos cuya tarjeta ya figura en el registro de tarjetas enviadas</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Import without leaving out the cards it holds?</source>
        <translation>No se puede usar el registro de tarjetas enviadas: %1.

¿Importar sin omitir las tarjetas que contiene?</translation>
    </message>
    <message>
        <source>Cannot import from the logbook: %1.</source>
        <translation>No se puede importar del libro de guardia: %1.</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Import without marking the cards sent in %2 after the print?</source>
        <translation>No se puede usar el registro de tarjetas enviadas: %1.

¿Importar sin marcar las tarjetas como enviadas en %2 después de imprimir?</translation>
    </message>
</context>
<context>
    <name>CCircleDialog</name>
    <message>
        <source>Edit Circle</source>
        <translation>Editar círculo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CGrBarcode</name>
    <message>
        <source>No content</source>
        <translation>Sin contenido</translation>
    </message>
    <message>
        <source>Too long for this code</source>
        <translation>Demasiado largo para este código</translation>
    </message>
    <message>
        <source>Characters this code lacks</source>
        <translation>Caracteres que este código no admite</translation>
    </message>
</context>
<context>
    <name>CGrPicture</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>CGridDialog</name>
    <message>
        <source>Grid Spacing</source>
        <translation>Separación de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Spacing:</source>
        <translation>&amp;Separación:</translation>
    </message>
</context>
<context>
    <name>CLabelsDialog</name>
    <message>
        <source>Horizontal pitch</source>
        <translation>Paso horizontal</translation>
    </message>
    <message>
        <source>Side margin</source>
        <translation>Margen lateral</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Vertical
pitch</source>
        <translation>Paso
vertical</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Number across</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Number down</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Vertical pitch</source>
        <translation>Paso vertical</translation>
    </message>
    <message>
        <source>Find a sheet: maker, code or size, as 7160</source>
        <translation>Buscar una hoja: fabricante, código o tamaño, p. ej. 7160</translation>
    </message>
    <message>
        <source>gLabels File...</source>
        <translation>Archivo de gLabels...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open gLabels Templates</source>
        <translation>Abrir plantillas de gLabels</translation>
    </message>
    <message>
        <source>gLabels templates (*.xml)</source>
        <translation>Plantillas de gLabels (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 holds no sheet of rectangular labels Cardwise can print on.
%2</source>
        <translation>%1 no contiene ninguna hoja de etiquetas rectangulares en la que Cardwise pueda imprimir.
%2</translation>
    </message>
    <message>
        <source> (gLabels)</source>
        <translation> (gLabels)</translation>
    </message>
    <message>
        <source>Sheet: custom</source>
        <translation>Hoja: a medida</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Hoja: %1</translation>
    </message>
    <message>
        <source>, on %1 paper</source>
        <translation>, en papel %1</translation>
    </message>
    <message>
        <source>There must be at least one label across and one down.</source>
        <translation>Debe haber al menos una columna y una fila de etiquetas.</translation>
    </message>
    <message>
        <source>Side margin</source>
        <comment>the diagram: little room</comment>
        <translation>Margen lat.</translation>
    </message>
    <message>
        <source>Top margin</source>
        <comment>the diagram: little room</comment>
        <translation>Margen sup.</translation>
    </message>
</context>
<context>
    <name>CLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Editar línea</translation>
    </message>
    <message>
        <source>only width = 1</source>
        <translation>solo con ancho = 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>End points</source>
        <translation>Extremos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start left</source>
        <translation>Inicio izquierda</translation>
    </message>
    <message>
        <source>Start top</source>
        <translation>Inicio arriba</translation>
    </message>
    <message>
        <source>End left</source>
        <translation>Fin izquierda</translation>
    </message>
    <message>
        <source>End top</source>
        <translation>Fin arriba</translation>
    </message>
</context>
<context>
    <name>CLinkDialog</name>
    <message>
        <source>Station Link</source>
        <translation>Enlace con la estación</translation>
    </message>
    <message>
        <source>&amp;Listen for logged contacts and the station being worked</source>
        <translation>&amp;Recibir los contactos registrados y la estación trabajada</translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation>&amp;Puerto UDP:</translation>
    </message>
    <message>
        <source>empty: unicast; or a group such as 239.255.0.1</source>
        <translation>vacío: unicast; o un grupo como 239.255.0.1</translation>
    </message>
    <message>
        <source>Multicast &amp;group:</source>
        <translation>&amp;Grupo multicast:</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Interfaz:</translation>
    </message>
    <message>
        <source>&amp;Answer the senders&apos; heartbeats</source>
        <translation>Responder a los &amp;heartbeats de los emisores</translation>
    </message>
    <message>
        <source>WSJT-X, JTDX and the programs speaking their protocol announce every logged contact over UDP. Set the same address and port as their UDP Server (Settings &gt; Reporting).</source>
        <translation>WSJT-X, JTDX y los programas que hablan su protocolo anuncian cada contacto registrado por UDP. Indique la misma dirección y el mismo puerto que en su servidor UDP (Settings &gt; Reporting).</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation>Enlace: desactivado</translation>
    </message>
    <message>
        <source>Queue: empty</source>
        <translation>Cola: vacía</translation>
    </message>
    <message>
        <source>Contact data…</source>
        <translation>Datos del contacto…</translation>
    </message>
    <message numerus="yes">
        <source>Queue: %n file(s)</source>
        <translation>
            <numerusform>Cola: %n archivo</numerusform>
            <numerusform>Cola: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected…</source>
        <translation>Seleccionados…</translation>
    </message>
</context>
<context>
    <name>CNumberDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CPrinterOffsetDialog</name>
    <message>
        <source>Printer Offset</source>
        <translation>Desplazamiento de la impresora</translation>
    </message>
    <message>
        <source>How far &quot;%1&quot; puts the print from where it should be, as measured on its calibration page (File, Print Calibration Page): to the right and down; negative to the left and up. Every print on this printer is moved back by it.</source>
        <translation>Cuánto desplaza «%1» la impresión de donde debería estar, según lo medido en su página de calibración (Archivo, Imprimir página de calibración): hacia la derecha y hacia abajo; en negativo, hacia la izquierda y hacia arriba. Cada impresión en esta impresora se corrige en esa medida.</translation>
    </message>
    <message>
        <source>&amp;Across (X):</source>
        <translation>&amp;Horizontal (X):</translation>
    </message>
    <message>
        <source>&amp;Down (Y):</source>
        <translation>&amp;Vertical (Y):</translation>
    </message>
</context>
<context>
    <name>CQslDataDialog</name>
    <message>
        <source>QSL data</source>
        <translation>Datos QSL</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>via</source>
        <translation>vía</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>QSL Comments</source>
        <translation>Comentarios QSL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CRectDialog</name>
    <message>
        <source>Edit Rectangle</source>
        <translation>Editar rectángulo</translation>
    </message>
    <message>
        <source>Border </source>
        <translation>Borde </translation>
    </message>
    <message>
        <source>Fill </source>
        <translation>Relleno </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Reducir para ajustar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alineación</translation>
    </message>
    <message>
        <source>&amp;Keeps its</source>
        <translation>&amp;Mantiene su</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>&amp;Rotación</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>An&amp;cho</translation>
    </message>
    <message>
        <source>L&amp;eft</source>
        <translation>I&amp;zquierda</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>Arri&amp;ba</translation>
    </message>
    <message>
        <source>Slashed &amp;zero (Ø)</source>
        <translation>Cero &amp;tachado (Ø)</translation>
    </message>
    <message>
        <source>Shows every digit zero of this text as Ø, as callsigns are written</source>
        <translation>Muestra cada cifra cero de este texto como Ø, como se escriben los indicativos</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Cardwise calibration page. Each crosshair&apos;s label gives its place in mm from the paper&apos;s top-left corner.<byte value="xd"/>
Measure where a crosshair landed: how far right (X) and down (Y) of its place it is goes into Print Setup<byte value="xd"/>
(negative for left and up). A page printed after that has its crosshairs on their places.</source>
        <translation>Página de calibración de Cardwise. La etiqueta de cada cruz indica su lugar en mm desde la esquina superior izquierda del papel.<byte value="xd"/>
Mida dónde cayó una cruz: lo que quedó a la derecha (X) y por debajo (Y) de su lugar va en Configurar impresión<byte value="xd"/>
(en negativo para izquierda y arriba). Una página impresa después tiene sus cruces en su lugar.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Edit Object</source>
        <translation>Editar objeto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Borrar objeto</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move to the Top Layer</source>
        <translation>Mover a la capa superior</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer</source>
        <translation>Mover a la capa inferior</translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation>Imprimir objeto</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted: %1</source>
        <translation>El portapapeles no contiene objetos que se puedan pegar: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation>Error al obtener los datos de la impresora</translation>
    </message>
    <message>
        <source>Contact data: your QSL data</source>
        <translation>Datos del contacto: sus datos QSL</translation>
    </message>
    <message>
        <source>Contact data: %1 from the queue (%2)</source>
        <translation>Datos del contacto: %1 de la cola (%2)</translation>
    </message>
    <message>
        <source>Contact data: a sample contact (the queue is empty)</source>
        <translation>Datos del contacto: un contacto de ejemplo (la cola está vacía)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Cambiar forma</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n file(s) in the print queue?</source>
        <translation>
            <numerusform>¿Borrar el archivo de la cola de impresión?</numerusform>
            <numerusform>¿Borrar los %n archivos de la cola de impresión?</numerusform>
        </translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Alinear bordes izquierdos</translation>
    </message>
    <message>
        <source>Align Centers</source>
        <translation>Alinear centros horizontalmente</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Alinear bordes derechos</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Alinear bordes superiores</translation>
    </message>
    <message>
        <source>Align Middles</source>
        <translation>Alinear centros verticalmente</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Alinear bordes inferiores</translation>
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
        <source>Center on Card Horizontally</source>
        <translation>Centrar en la tarjeta horizontalmente</translation>
    </message>
    <message>
        <source>Center on Card Vertically</source>
        <translation>Centrar en la tarjeta verticalmente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir una capa</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar una capa</translation>
    </message>
    <message numerus="yes">
        <source>%n selected: %1, %2; %3 × %4 %5</source>
        <translation>
            <numerusform>%n seleccionado: %1, %2; %3 × %4 %5</numerusform>
            <numerusform>%n seleccionados: %1, %2; %3 × %4 %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Change Order</source>
        <translation>Cambiar el orden</translation>
    </message>
    <message>
        <source>New Barcode</source>
        <translation>Nuevo código de barras</translation>
    </message>
</context>
<context>
    <name>CardsSent</name>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cards-sent list.</source>
        <translation>%1 es demasiado grande para ser una lista de tarjetas enviadas.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an ADI log that a cards-sent list can be added to; it was left as it was. Choose a new file or an earlier cards-sent list.</source>
        <translation>%1 no es un log ADI al que se pueda añadir una lista de tarjetas enviadas; se ha dejado como estaba. Elija un archivo nuevo o una lista de tarjetas enviadas anterior.</translation>
    </message>
    <message>
        <source>%1 changed while the list was written; it stays as it is now.</source>
        <translation>%1 cambió mientras se escribía la lista; se queda como está ahora.</translation>
    </message>
    <message>
        <source>cannot write %1: %2; it stays as it was.</source>
        <translation>no se puede escribir %1: %2; se queda como estaba.</translation>
    </message>
</context>
<context>
    <name>CardsSentDialog</name>
    <message>
        <source>Cards-sent List</source>
        <translation>Lista de tarjetas enviadas</translation>
    </message>
    <message>
        <source>After each queue print, add the contacts printed to this ADIF file</source>
        <translation>Tras cada impresión de la cola, añadir los contactos impresos a este archivo ADIF</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Bureau (B)</source>
        <translation>Buró (B)</translation>
    </message>
    <message>
        <source>Direct (D)</source>
        <translation>Directo (D)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Cards sent via:</source>
        <translation>Tarjetas enviadas vía:</translation>
    </message>
    <message>
        <source>An existing file is added to, never replaced; your logger&apos;s import marks these cards sent.</source>
        <translation>Un archivo existente se amplía, nunca se reemplaza; al importarlo, su programa de log marca estas tarjetas como enviadas.</translation>
    </message>
    <message>
        <source>ADIF files (*.adi *.adif);;All Files (*)</source>
        <translation>Archivos ADIF (*.adi *.adif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please name the file.</source>
        <translation>Indique el archivo.</translation>
    </message>
</context>
<context>
    <name>CardwiseMain</name>
    <message>
        <source>Usage: cardwise [TEMPLATE]
       cardwise -p TEMPLATE
       cardwise -pt TEMPLATE PRINTER [DRIVER [PORT]]

Design and print QSL cards. Without TEMPLATE the window opens with a new
template, or with the last one when &quot;Open last QSL at startup&quot; is on.

  TEMPLATE
      A template (.qsl) to open.
  -p TEMPLATE
      Print one page of TEMPLATE on the current printer without opening the
      window, then end.
  -pt TEMPLATE PRINTER [DRIVER [PORT]]
      The same on the CUPS printer PRINTER; DRIVER and PORT mean nothing here.
  --help, -h
      Show this text.
  --version
      Show the program version.

Qt&apos;s own options (-platform NAME, -style NAME) are taken before these. More in
cardwise(1); the command-line tool is cardwise-cli(1).
</source>
        <translation>Uso: cardwise [PLANTILLA]
     cardwise -p PLANTILLA
     cardwise -pt PLANTILLA IMPRESORA [CONTROLADOR [PUERTO]]

Diseña e imprime tarjetas QSL. Sin PLANTILLA, la ventana se abre con una
plantilla nueva, o con la última cuando «Abrir la última QSL al iniciar» está
activado.

  PLANTILLA
      Una plantilla (.qsl) que abrir.
  -p PLANTILLA
      Imprime una página de PLANTILLA en la impresora actual sin abrir la
      ventana y termina.
  -pt PLANTILLA IMPRESORA [CONTROLADOR [PUERTO]]
      Lo mismo en la impresora CUPS IMPRESORA; CONTROLADOR y PUERTO no
      significan nada aquí.
  --help, -h
      Muestra este texto.
  --version
      Muestra la versión del programa.

Las opciones propias de Qt (-platform NOMBRE, -style NOMBRE) se procesan
antes. Más en cardwise(1); la herramienta de línea de órdenes es cardwise-cli(1).
</translation>
    </message>
</context>
<context>
    <name>CommandStrings</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear una plantilla nueva
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir una plantilla existente
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar la plantilla activa
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar la plantilla activa con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Reload last template at startup
Open last QSL at startup</source>
        <translation>Volver a cargar la última plantilla al iniciar
Abrir la última QSL al iniciar</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir la plantilla activa
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas completas
Vista previa</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir esta plantilla</translation>
    </message>
    <message>
        <source>Print Vorn2 QSL Queue
Print Queue</source>
        <translation>Imprimir la cola de QSL de Vorn2
Imprimir la cola</translation>
    </message>
    <message>
        <source>Reversed order
Reversed order</source>
        <translation>Orden inverso
Orden inverso</translation>
    </message>
    <message>
        <source>Delete every file of the Vorn2 print queue
Erase Queue</source>
        <translation>Borrar todos los archivos de la cola de impresión de Vorn2
Borrar la cola</translation>
    </message>
    <message>
        <source>Auto Erase after Print
Auto Erase after Print</source>
        <translation>Borrar automáticamente tras imprimir
Borrar tras imprimir</translation>
    </message>
    <message>
        <source>Put the contacts of an ADIF log from any logger into the print queue
Import ADIF</source>
        <translation>Poner en la cola de impresión los contactos de un log ADIF de cualquier programa de log
Importar ADIF</translation>
    </message>
    <message>
        <source>Listen for the contacts that WSJT-X or JTDX logs, and show the station being worked
Station Link</source>
        <translation>Recibir los contactos que registran WSJT-X o JTDX y mostrar la estación trabajada
Enlace con la estación</translation>
    </message>
    <message>
        <source>Write the queued cards as image files, one per card, for sending by e-mail
Export Cards</source>
        <translation>Escribir las tarjetas de la cola como imágenes, una por tarjeta, para enviarlas por correo electrónico
Exportar tarjetas</translation>
    </message>
    <message>
        <source>After a queue print, add the contacts printed to an ADIF file for the logger
Cards-sent List</source>
        <translation>Tras imprimir la cola, añadir los contactos impresos a un archivo ADIF para el programa de log
Lista de tarjetas enviadas</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir del programa; pregunta si se guardan las plantillas
Salir</translation>
    </message>
    <message>
        <source>Delete object
Delete object</source>
        <translation>Borrar objeto
Borrar objeto</translation>
    </message>
    <message>
        <source>Duplicate Object
Duplicate</source>
        <translation>Duplicar objeto
Duplicar</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer
Move to the Bottom Layer</source>
        <translation>Mover a la capa inferior
Mover a la capa inferior</translation>
    </message>
    <message>
        <source>Move to the Top Layer
Move to the Top Layer</source>
        <translation>Mover a la capa superior
Mover a la capa superior</translation>
    </message>
    <message>
        <source>Print the object, or show it on screen only
Enable Print</source>
        <translation>Imprimir el objeto, o mostrarlo solo en pantalla
Imprimir objeto</translation>
    </message>
    <message>
        <source>Type the contact the card shows
New QSL</source>
        <translation>Escribir el contacto que muestra la tarjeta
Nueva QSL</translation>
    </message>
    <message>
        <source>Load from Queue
Load from Queue</source>
        <translation>Cargar de la cola
Cargar de la cola</translation>
    </message>
    <message>
        <source>Clear QSL data
Clear QSL data</source>
        <translation>Borrar los datos QSL
Borrar los datos QSL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Show Printable area
Printable area</source>
        <translation>Mostrar el área imprimible
Área imprimible</translation>
    </message>
    <message>
        <source>Fill the card on screen with the first contact of the queue, or a sample
Show contact data</source>
        <translation>Rellenar la tarjeta en pantalla con el primer contacto de la cola, o con uno de ejemplo
Mostrar datos del contacto</translation>
    </message>
    <message>
        <source>Show the card larger
Zoom In</source>
        <translation>Mostrar la tarjeta más grande
Ampliar</translation>
    </message>
    <message>
        <source>Show the card smaller
Zoom Out</source>
        <translation>Mostrar la tarjeta más pequeña
Reducir</translation>
    </message>
    <message>
        <source>Show the whole card in the window
Whole Card</source>
        <translation>Mostrar la tarjeta entera en la ventana
Tarjeta entera</translation>
    </message>
    <message>
        <source>Show the card at its actual size
Actual Size</source>
        <translation>Mostrar la tarjeta a tamaño real
Tamaño real</translation>
    </message>
    <message>
        <source>Media type: QSL
Media type: QSL</source>
        <translation>Medio: tarjeta QSL
Medio: tarjeta QSL</translation>
    </message>
    <message>
        <source>Media type: labels
Media type: labels</source>
        <translation>Medio: etiquetas
Medio: etiquetas</translation>
    </message>
    <message>
        <source>Media type: paper
Media type: paper</source>
        <translation>Medio: papel
Medio: papel</translation>
    </message>
    <message>
        <source>New Rect
New Rect</source>
        <translation>Nuevo rectángulo
Nuevo rectángulo</translation>
    </message>
    <message>
        <source>New Circle
New Circle</source>
        <translation>Nuevo círculo
Nuevo círculo</translation>
    </message>
    <message>
        <source>New Text
New Text</source>
        <translation>Nuevo texto
Nuevo texto</translation>
    </message>
    <message>
        <source>New Line
New Line</source>
        <translation>Nueva línea
Nueva línea</translation>
    </message>
    <message>
        <source>New Image
New Image</source>
        <translation>Nueva imagen
Nueva imagen</translation>
    </message>
    <message>
        <source>Delete the Queue
Delete the Queue</source>
        <translation>Borrar la cola
Borrar la cola</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Deshacer el último cambio
Deshacer</translation>
    </message>
    <message>
        <source>Redo the change last undone
Redo</source>
        <translation>Rehacer el último cambio deshecho
Rehacer</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard
Cut</source>
        <translation>Cortar la selección al portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Copiar la selección al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Insert the objects on the clipboard
Paste</source>
        <translation>Insertar los objetos del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Select every object
Select All</source>
        <translation>Seleccionar todos los objetos
Seleccionar todo</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar información del programa, número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Print rulers and crosshairs to measure how far the printer puts the print off
Print Calibration Page</source>
        <translation>Imprimir reglas y cruces para medir cuánto desplaza la impresora la impresión
Imprimir página de calibración</translation>
    </message>
    <message>
        <source>Show every sheet the queue print would print, with its contacts
Preview Queue</source>
        <translation>Mostrar cada hoja que imprimiría la cola, con sus contactos
Vista previa de la cola</translation>
    </message>
    <message>
        <source>Open the user guide: designing a card, printing a log on labels, troubleshooting
User Guide</source>
        <translation>Abrir la guía del usuario: diseñar una tarjeta, imprimir un registro en etiquetas, solución de problemas
Guía del usuario</translation>
    </message>
    <message>
        <source>List every key and the command it gives
Keyboard Shortcuts</source>
        <translation>Mostrar cada tecla y el comando que ejecuta
Atajos de teclado</translation>
    </message>
    <message>
        <source>Show or hide the grid; drags snap to it while it shows
Grid</source>
        <translation>Mostrar u ocultar la cuadrícula; mientras se ve, los objetos arrastrados se ajustan a ella
Cuadrícula</translation>
    </message>
    <message>
        <source>Set the grid&apos;s spacing in the display unit
Grid Spacing</source>
        <translation>Fijar la separación de la cuadrícula en la unidad de visualización
Separación de la cuadrícula</translation>
    </message>
    <message>
        <source>Snap dragged objects to the grid, other objects and the card&apos;s edges and centre; Alt while dragging turns it off
Snap</source>
        <translation>Ajustar los objetos arrastrados a la cuadrícula, a otros objetos y a los bordes y el centro de la tarjeta; Alt al arrastrar lo desactiva
Ajustar</translation>
    </message>
    <message>
        <source>Show or hide the rulers
Rulers</source>
        <translation>Mostrar u ocultar las reglas
Reglas</translation>
    </message>
    <message>
        <source>Move the object one layer up, over the next one
Raise</source>
        <translation>Subir el objeto una capa, por encima del siguiente
Subir una capa</translation>
    </message>
    <message>
        <source>Move the object one layer down, under the next one
Lower</source>
        <translation>Bajar el objeto una capa, por debajo del siguiente
Bajar una capa</translation>
    </message>
    <message>
        <source>Line up the left edges with the object selected first (one object: with the card)
Align Left Edges</source>
        <translation>Alinear los bordes izquierdos con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear bordes izquierdos</translation>
    </message>
    <message>
        <source>Line up the centers, left to right, with the object selected first (one object: with the card)
Align Centers</source>
        <translation>Alinear los centros, de izquierda a derecha, con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear centros horizontalmente</translation>
    </message>
    <message>
        <source>Line up the right edges with the object selected first (one object: with the card)
Align Right Edges</source>
        <translation>Alinear los bordes derechos con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear bordes derechos</translation>
    </message>
    <message>
        <source>Line up the top edges with the object selected first (one object: with the card)
Align Tops</source>
        <translation>Alinear los bordes superiores con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear bordes superiores</translation>
    </message>
    <message>
        <source>Line up the middles, top to bottom, with the object selected first (one object: with the card)
Align Middles</source>
        <translation>Alinear los centros, de arriba abajo, con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear centros verticalmente</translation>
    </message>
    <message>
        <source>Line up the bottom edges with the object selected first (one object: with the card)
Align Bottoms</source>
        <translation>Alinear los bordes inferiores con el primer objeto seleccionado (un objeto: con la tarjeta)
Alinear bordes inferiores</translation>
    </message>
    <message>
        <source>Space three or more objects with equal gaps from left to right
Distribute Horizontally</source>
        <translation>Repartir tres o más objetos con espacios iguales de izquierda a derecha
Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Space three or more objects with equal gaps from top to bottom
Distribute Vertically</source>
        <translation>Repartir tres o más objetos con espacios iguales de arriba abajo
Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Move the selection to the middle of the card (or label), left to right
Center on Card Horizontally</source>
        <translation>Llevar la selección al centro de la tarjeta (o de la etiqueta), de izquierda a derecha
Centrar en la tarjeta horizontalmente</translation>
    </message>
    <message>
        <source>Move the selection to the middle of the card (or label), top to bottom
Center on Card Vertically</source>
        <translation>Llevar la selección al centro de la tarjeta (o de la etiqueta), de arriba abajo
Centrar en la tarjeta verticalmente</translation>
    </message>
    <message>
        <source>Show or hide the list of the card&apos;s objects
Object List</source>
        <translation>Mostrar u ocultar la lista de los objetos de la tarjeta
Lista de objetos</translation>
    </message>
    <message>
        <source>Turn the selected texts a quarter turn counter-clockwise
Rotate Text</source>
        <translation>Girar los textos seleccionados un cuarto de vuelta en sentido antihorario
Girar texto</translation>
    </message>
    <message>
        <source>Print the queue files in the order of their names
File Order</source>
        <translation>Imprimir los archivos de la cola en el orden de sus nombres
Orden de archivos</translation>
    </message>
    <message>
        <source>Print the queue in the order QSL bureaus sort cards: by the DXCC entity&apos;s prefix, a manager&apos;s cards with the manager&apos;s country
Bureau Order</source>
        <translation>Imprimir la cola en el orden en que los bureaus QSL clasifican las tarjetas: por el prefijo de la entidad DXCC, las tarjetas de un mánager con el país del mánager
Orden del bureau</translation>
    </message>
    <message>
        <source>Print the queue in the order of the calls
Call Order</source>
        <translation>Imprimir la cola ordenada por indicativo
Por indicativo</translation>
    </message>
    <message>
        <source>Print the queue in the order of the contacts&apos; dates
Date Order</source>
        <translation>Imprimir la cola ordenada por la fecha de los contactos
Por fecha</translation>
    </message>
    <message>
        <source>Show the ledger of every card sent, searchable by call
Cards Sent</source>
        <translation>Mostrar el registro de todas las tarjetas enviadas, con búsqueda por indicativo
Tarjetas enviadas</translation>
    </message>
    <message>
        <source>Open the card&apos;s other side: the contact side of a picture side, or the picture side of a contact side
Other side of the card</source>
        <translation>Abre la otra cara de la tarjeta: la cara del contacto de una cara con imagen, o la cara con imagen de una cara del contacto
Otra cara de la tarjeta</translation>
    </message>
    <message>
        <source>Draw a barcode or QR code filled from the contact: drag a square on the card
New Barcode</source>
        <translation>Dibujar un código de barras o QR con los datos del contacto: arrastre un cuadrado sobre la tarjeta
Nuevo código de barras</translation>
    </message>
    <message>
        <source>Put the contacts waiting for a card straight from QLog&apos;s or CQRLOG&apos;s database into the print queue, and mark them sent there after the print
Import from Logbook</source>
        <translation>Poner en la cola de impresión los contactos que esperan tarjeta, directamente de la base de datos de QLog o CQRLOG, y marcarlos allí como enviados tras imprimir
Importar del libro de guardia</translation>
    </message>
</context>
<context>
    <name>CountryFile</name>
    <message>
        <source>it holds no country and prefix</source>
        <translation>no contiene ningún país ni prefijo</translation>
    </message>
    <message>
        <source>cannot read the country file %1: %2</source>
        <translation>no se puede leer el archivo de países %1: %2</translation>
    </message>
    <message>
        <source>the country file %1 is not one: %2</source>
        <translation>%1 no es un archivo de países: %2</translation>
    </message>
    <message>
        <source>There is no country file: install hamradio-files, or choose a country file (cty.csv or cty.dat).</source>
        <translation>No hay ningún archivo de países: instale hamradio-files o elija un archivo de países (cty.csv o cty.dat).</translation>
    </message>
</context>
<context>
    <name>CqrlogLogbook</name>
    <message>
        <source>the database %1 cannot be read: %2</source>
        <translation>no se puede leer la base de datos %1: %2</translation>
    </message>
    <message>
        <source>the database %1 is no CQRLOG log: it has no tables db_version and cqrlog_main</source>
        <translation>la base de datos %1 no es un registro de CQRLOG: no tiene las tablas db_version y cqrlog_main</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 does not say its schema version: its db_version table should hold one row</source>
        <translation>el registro %1 de CQRLOG no indica su versión de esquema: su tabla db_version debería tener una sola fila</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 has schema version %2, which Cardwise does not know (it reads versions %3 to %4)</source>
        <translation>el registro %1 de CQRLOG tiene la versión de esquema %2, que Cardwise no conoce (lee las versiones %3 a %4)</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 (schema version %2) has no column %3 in cqrlog_main</source>
        <translation>el registro %1 de CQRLOG (versión de esquema %2) no tiene la columna %3 en cqrlog_main</translation>
    </message>
    <message>
        <source>%1 on %2%3</source>
        <translation>%1 en %2%3</translation>
    </message>
    <message>
        <source>%1 on the server at %2</source>
        <translation>%1 en el servidor de %2</translation>
    </message>
    <message>
        <source>%1 on this computer&apos;s server</source>
        <translation>%1 en el servidor de este equipo</translation>
    </message>
    <message>
        <source>Cardwise will change, in CQRLOG&apos;s log %1, only two columns of each printed contact: its QSL sent code (qsl_s; SB becomes B, SD becomes D, SMB becomes MB) and its QSL sent date (qsls_date). No other column, row or table changes.</source>
        <translation>En el registro %1 de CQRLOG, Cardwise cambiará solo dos columnas de cada contacto impreso: el código de QSL enviada (qsl_s; SB pasa a B, SD pasa a D, SMB pasa a MB) y la fecha de envío de la QSL (qsls_date). Ninguna otra columna, fila ni tabla cambia.</translation>
    </message>
    <message>
        <source>no valid day to mark the cards sent on</source>
        <translation>no hay un día válido en el que marcar las tarjetas como enviadas</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 is busy (%2); nothing was marked, the cards stay to be marked</source>
        <translation>el registro %1 de CQRLOG está ocupado (%2); no se ha marcado nada, las tarjetas quedan pendientes de marcar</translation>
    </message>
    <message>
        <source>the contacts of CQRLOG&apos;s log %1 cannot be read: %2</source>
        <translation>no se pueden leer los contactos del registro %1 de CQRLOG: %2</translation>
    </message>
    <message>
        <source>the cards cannot be marked sent in CQRLOG&apos;s log %1: %2</source>
        <translation>no se pueden marcar las tarjetas como enviadas en el registro %1 de CQRLOG: %2</translation>
    </message>
    <message>
        <source>the cards cannot be marked sent in CQRLOG&apos;s log %1: row %2 did not change</source>
        <translation>no se pueden marcar las tarjetas como enviadas en el registro %1 de CQRLOG: la fila %2 no cambió</translation>
    </message>
    <message>
        <source>the MySQL driver of Qt SQL is not installed (libqt6sql6-mysql)</source>
        <translation>el controlador MySQL de Qt SQL no está instalado (libqt6sql6-mysql)</translation>
    </message>
    <message>
        <source>no CQRLOG log database is named (such as cqrlog001)</source>
        <translation>no se indica ninguna base de datos de registro de CQRLOG (como cqrlog001)</translation>
    </message>
    <message>
        <source>cannot connect to CQRLOG&apos;s log %1: %2</source>
        <translation>no se puede conectar con el registro %1 de CQRLOG: %2</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s own database server, on its socket %1</source>
        <translation>el servidor de bases de datos propio de CQRLOG, en su socket %1</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s own database server at 127.0.0.1:64000 (start CQRLOG first when it is not running)</source>
        <translation>el servidor de bases de datos propio de CQRLOG en 127.0.0.1:64000 (inicie antes CQRLOG si no está en marcha)</translation>
    </message>
    <message>
        <source>the database server that CQRLOG uses, %1:%2</source>
        <translation>el servidor de bases de datos que usa CQRLOG, %1:%2</translation>
    </message>
    <message>
        <source>CQRLOG keeps no password for it: it is asked for</source>
        <translation>CQRLOG no guarda ninguna contraseña para él: se pide</translation>
    </message>
    <message>
        <source>no CQRLOG login settings in %1</source>
        <translation>no hay ajustes de conexión de CQRLOG en %1</translation>
    </message>
    <message>
        <source>the log %1</source>
        <translation>el registro %1</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s online log upload is on: its own trigger notes each marked contact for upload, as when CQRLOG marks a card itself.</source>
        <translation>La subida del registro en línea de CQRLOG está activada: su propio disparador anota cada contacto marcado para subirlo, como cuando CQRLOG marca una tarjeta por sí mismo.</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>thousandths of an inch</source>
        <translation>milésimas de pulgada</translation>
    </message>
    <message>
        <source>enter a number of %1.</source>
        <translation>escriba un número de %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2: the decimal point is a full stop.</source>
        <translation>«%1» no es un número de %2: el separador decimal es el punto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2.</source>
        <translation>«%1» no es un número de %2.</translation>
    </message>
</context>
<context>
    <name>EditorUi</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move to the Bottom</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Move to the Top</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation>Imprimir objeto</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation>Archivos de Cardwise (*.qsl)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>To Top</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir una capa</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar una capa</translation>
    </message>
    <message>
        <source>To Bottom</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
</context>
<context>
    <name>ExportImagesDialog</name>
    <message>
        <source>Export Cards as Images</source>
        <translation>Exportar tarjetas como imágenes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>Erase the queue files once their cards are written</source>
        <translation>Borrar los archivos de la cola una vez escritas sus tarjetas</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Calidad JPEG:</translation>
    </message>
    <message>
        <source>Please name the folder the cards go into.</source>
        <translation>Indique la carpeta donde van las tarjetas.</translation>
    </message>
    <message>
        <source>Print-ready PDF (bleed and crop marks)</source>
        <translation>PDF listo para imprenta (sangrado y marcas de corte)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Sangrado:</translation>
    </message>
</context>
<context>
    <name>FieldCodePicker</name>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Reporte</translation>
    </message>
    <message>
        <source>QSL</source>
        <translation>QSL</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>Insert a field code at the cursor</source>
        <translation>Insertar un código de campo en el cursor</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Plain (first contact)</source>
        <translation>Simple (primer contacto)</translation>
    </message>
    <message>
        <source>DDE items</source>
        <translation>Elementos DDE</translation>
    </message>
</context>
<context>
    <name>FillPanel</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>FitCheck</name>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge.</source>
        <translation>
            <numerusform>%n tarjeta tiene un texto cortado en el borde de la tarjeta.</numerusform>
            <numerusform>%n tarjetas tienen un texto cortado en el borde de la tarjeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n tarjeta tiene un texto cortado en el borde de la tarjeta: %1.</numerusform>
            <numerusform>%n tarjetas tienen un texto cortado en el borde de la tarjeta: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge.</source>
        <translation>
            <numerusform>%n etiqueta tiene un texto cortado en el borde de la etiqueta.</numerusform>
            <numerusform>%n etiquetas tienen un texto cortado en el borde de la etiqueta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n etiqueta tiene un texto cortado en el borde de la etiqueta: %1.</numerusform>
            <numerusform>%n etiquetas tienen un texto cortado en el borde de la etiqueta: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>GLabelsReader</name>
    <message>
        <source>its %1 &quot;%2&quot; is not a length</source>
        <translation>su %1 «%2» no es una longitud</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a count of labels</source>
        <translation>su %1 «%2» no es un número de etiquetas</translation>
    </message>
    <message>
        <source>round labels</source>
        <translation>etiquetas redondas</translation>
    </message>
    <message>
        <source>elliptical labels</source>
        <translation>etiquetas elípticas</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>etiquetas de CD/DVD</translation>
    </message>
    <message>
        <source>a continuous roll</source>
        <translation>un rollo continuo</translation>
    </message>
    <message>
        <source>labels of the kind %1</source>
        <translation>etiquetas del tipo %1</translation>
    </message>
    <message>
        <source>it has %1, not rectangles</source>
        <translation>tiene %1, no rectángulos</translation>
    </message>
    <message>
        <source>it has %1 kinds of label</source>
        <translation>tiene %1 tipos de etiqueta</translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts, not one grid</source>
        <translation>sus etiquetas están en %1 disposiciones, no en una sola cuadrícula</translation>
    </message>
    <message>
        <source>its labels have no layout</source>
        <translation>sus etiquetas no tienen disposición</translation>
    </message>
    <message>
        <source>it is a roll, not a sheet</source>
        <translation>es un rollo, no una hoja</translation>
    </message>
    <message>
        <source>its paper &quot;%1&quot; is not one Cardwise knows</source>
        <translation>Cardwise no conoce su papel «%1»</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it is not a gLabels template file</source>
        <translation>no es un archivo de plantillas de gLabels</translation>
    </message>
    <message>
        <source>it is the same as %1 %2, which the file does not describe</source>
        <translation>es igual que %1 %2, que el archivo no describe</translation>
    </message>
    <message>
        <source>it describes no labels</source>
        <translation>no describe ninguna etiqueta</translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation>no tiene marca ni referencia</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a gLabels template file</source>
        <translation>%1 es demasiado grande para un archivo de plantillas de gLabels</translation>
    </message>
    <message>
        <source>%1 is not a gLabels template file: %2</source>
        <translation>%1 no es un archivo de plantillas de gLabels: %2</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>every name for %1 in %2 is taken</source>
        <translation>todos los nombres para %1 en %2 están ocupados</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <translation>no se puede guardar en disco %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory for a page of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una página de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.

Nothing was exported; the queue files stay.</source>
        <translation>No se puede crear la carpeta %1.

No se exportó nada; los archivos de la cola se quedan.</translation>
    </message>
    <message>
        <source>A print-ready PDF shows QSL cards, and this template prints on labels or paper. Choose Media → Setup QSL first.

Nothing was exported; the queue files stay.</source>
        <translation>Un PDF listo para imprenta muestra tarjetas QSL, y esta plantilla imprime en etiquetas o papel. Elija primero Medio → Configurar tarjeta QSL.

No se exportó nada; los archivos de la cola se quedan.</translation>
    </message>
    <message>
        <source>The card cannot be exported with both its sides: %1

Nothing was exported; the queue files stay.</source>
        <translation>La tarjeta no se puede exportar con sus dos caras: %1

No se exportó nada; los archivos de la cola se conservan.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>LabelCatalogue</name>
    <message>
        <source>no maker or no code</source>
        <translation>sin fabricante o sin código</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos;</source>
        <translation>papel desconocido «%1»</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; is neither mm nor in</source>
        <translation>la unidad «%1» no es ni mm ni in</translation>
    </message>
    <message>
        <source>columns and rows are 1 to 256</source>
        <translation>columnas y filas van de 1 a 256</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation>«%1» no es una longitud</translation>
    </message>
    <message>
        <source>it has %1 x %2 labels</source>
        <translation>tiene %1 x %2 etiquetas</translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation>sus etiquetas no tienen tamaño</translation>
    </message>
    <message>
        <source>its labels overlap (a pitch is smaller than the label)</source>
        <translation>sus etiquetas se solapan (un paso es menor que la etiqueta)</translation>
    </message>
    <message>
        <source>its labels reach %1 x %2 mm, past its %3 x %4 mm paper</source>
        <translation>sus etiquetas llegan a %1 x %2 mm, más allá de su papel de %3 x %4 mm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s), not 13</source>
        <translation>
            <numerusform>%n campo, no 13</numerusform>
            <numerusform>%n campos, no 13</numerusform>
        </translation>
    </message>
    <message>
        <source>its paper of %1 x %2 mm is no paper of labels (%3 to %4 mm a side)</source>
        <translation>su papel de %1 x %2 mm no es un papel de etiquetas (de %3 a %4 mm por lado)</translation>
    </message>
    <message>
        <source>its labels reach %1 x %2 mm, beyond any paper of labels (%3 mm a side)</source>
        <translation>sus etiquetas llegan a %1 x %2 mm, más allá de cualquier papel de etiquetas (%3 mm por lado)</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>the ledger %1 cannot be read (%2); it may be damaged, or it is no ledger of Cardwise</source>
        <translation>no se puede leer el registro %1 (%2); puede estar dañado o no ser un registro de Cardwise</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be written: %2</source>
        <translation>no se puede escribir en el registro %1: %2</translation>
    </message>
    <message>
        <source>%1 is an SQLite database of another kind, not a ledger of cards sent</source>
        <translation>%1 es una base de datos SQLite de otro tipo, no un registro de tarjetas enviadas</translation>
    </message>
    <message>
        <source>the ledger %1 was written by a later version of Cardwise</source>
        <translation>el registro %1 lo escribió una versión más reciente de Cardwise</translation>
    </message>
    <message>
        <source>the ledger %1 is not a file</source>
        <translation>el registro %1 no es un archivo</translation>
    </message>
    <message>
        <source>the folder of the ledger %1 cannot be made</source>
        <translation>no se puede crear la carpeta del registro %1</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)</source>
        <translation>el controlador SQLite de Qt SQL no está instalado (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be opened: %2</source>
        <translation>no se puede abrir el registro %1: %2</translation>
    </message>
    <message>
        <source>the ledger %1 is locked by another program (%2)</source>
        <translation>otro programa tiene bloqueado el registro %1 (%2)</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be read: %2</source>
        <translation>no se puede leer el registro %1: %2</translation>
    </message>
    <message>
        <source>no SQLite connection</source>
        <translation>no hay conexión con SQLite</translation>
    </message>
    <message>
        <source>its rows do not read back</source>
        <translation>sus filas no se pueden volver a leer</translation>
    </message>
</context>
<context>
    <name>LedgerDialog</name>
    <message>
        <source>Cards Sent</source>
        <translation>Tarjetas enviadas</translation>
    </message>
    <message>
        <source>a call or a part of it</source>
        <translation>un indicativo o parte de él</translation>
    </message>
    <message>
        <source>&amp;Search call:</source>
        <translation>&amp;Buscar indicativo:</translation>
    </message>
    <message>
        <source>Printed (UTC)</source>
        <translation>Impresa (UTC)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>Own call</source>
        <translation>Indicativo propio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Mánager</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Vía</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be read: %1.</source>
        <translation>No se puede leer el registro de tarjetas enviadas: %1.</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>directa</translation>
    </message>
    <message>
        <source>bureau</source>
        <translation>buró</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n tarjeta enviada</numerusform>
            <numerusform>%n tarjetas enviadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LengthField</name>
    <message>
        <source>it cannot be negative.</source>
        <translation>no puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>LinkQueue</name>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation>no se puede escribir el archivo de cola %1 (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta de la cola %1</translation>
    </message>
    <message>
        <source>a queue file cannot be written into %1 (%2)</source>
        <translation>no se puede escribir un archivo de cola en %1 (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be used (%2)</source>
        <translation>no se puede usar la carpeta de la cola %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>CQRLOG&apos;s database server %1 wants the password of %2 for the log %3.</source>
        <translation>El servidor de bases de datos %1 de CQRLOG pide la contraseña de %2 para el log %3.</translation>
    </message>
    <message>
        <source>The server %1 refused the password of %2 for the log %3; try again.</source>
        <translation>El servidor %1 rechazó la contraseña de %2 para el log %3; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>the server wants a password that CQRLOG&apos;s settings do not hold</source>
        <translation>el servidor pide una contraseña que la configuración de CQRLOG no guarda</translation>
    </message>
</context>
<context>
    <name>LogbookImportDialog</name>
    <message>
        <source>Import from Logbook</source>
        <translation>Importar del libro de guardia</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Libro de guardia</translation>
    </message>
    <message>
        <source>&amp;Logger:</source>
        <translation>&amp;Programa de registro:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>Archivo de &amp;base de datos:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>Log &amp;database:</source>
        <translation>Base de datos del &amp;log:</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>&amp;All contacts</source>
        <translation>&amp;Todos los contactos</translation>
    </message>
    <message>
        <source>Only contacts whose card is &amp;requested (QSL_SENT R or Q)</source>
        <translation>Solo contactos cuya tarjeta está &amp;solicitada (QSL_SENT R o Q)</translation>
    </message>
    <message>
        <source>Only contacts whose card is &amp;not sent yet (QSL_SENT not Y or I)</source>
        <translation>Solo contactos cuya tarjeta &amp;no se ha enviado aún (QSL_SENT no es Y ni I)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <source>My call, for contacts that do not name it:</source>
        <translation>Mi indicativo, para los contactos que no lo indican:</translation>
    </message>
    <message>
        <source>Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)</source>
        <translation>Omitir los contactos ya confirmados (QSL_RCVD, LOTW_QSL_RCVD o EQSL_QSL_RCVD Y)</translation>
    </message>
    <message>
        <source>Leave out contacts whose card goes electronically (QSL_SENT_VIA E)</source>
        <translation>Omitir los contactos cuya tarjeta va por vía electrónica (QSL_SENT_VIA E)</translation>
    </message>
    <message>
        <source>Only the first card for each station (leave out stations in the ledger of cards sent)</source>
        <translation>Solo la primera tarjeta de cada estación (omitir las estaciones del registro de tarjetas enviadas)</translation>
    </message>
    <message>
        <source>Queue again contacts whose card the ledger of cards sent holds</source>
        <translation>Volver a poner en cola los contactos cuya tarjeta figura en el registro de tarjetas enviadas</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Contar</translation>
    </message>
    <message>
        <source>After a print run, Cardwise marks the printed contacts sent in the logbook; it asks before it first writes to a database.</source>
        <translation>Tras una impresión, Cardwise marca como enviados en el libro de guardia los contactos impresos; antes de escribir por primera vez en una base de datos, lo pregunta.</translation>
    </message>
    <message>
        <source>&amp;Import into Queue</source>
        <translation>&amp;Importar a la cola</translation>
    </message>
    <message>
        <source>QLog&apos;s Database</source>
        <translation>Base de datos de QLog</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite)</source>
        <translation>Bases de datos SQLite (*.db *.sqlite)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>QLog&apos;s database is there.</source>
        <translation>La base de datos de QLog está ahí.</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>No hay ninguna base de datos en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) in the logbook match these choices.</source>
        <translation>
            <numerusform>%n contacto del libro de guardia cumple estas opciones.</numerusform>
            <numerusform>%n contactos del libro de guardia cumplen estas opciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>A host name, or the path of the server&apos;s local socket</source>
        <translation>Un nombre de host o la ruta del socket local del servidor</translation>
    </message>
    <message>
        <source>&amp;Server or socket:</source>
        <translation>&amp;Servidor o socket:</translation>
    </message>
    <message>
        <source>as CQRLOG&apos;s settings hold it</source>
        <translation>el de la configuración de CQRLOG</translation>
    </message>
    <message>
        <source>From CQRLOG&apos;s settings: %1.</source>
        <translation>Según la configuración de CQRLOG: %1.</translation>
    </message>
</context>
<context>
    <name>LogbookMarks</name>
    <message>
        <source>Cannot import from %1: %2.</source>
        <translation>No se puede importar de %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked in a logger this Cardwise does not know (%1).</source>
        <translation>
            <numerusform>%n contacto espera a ser marcado en un programa de registro que este Cardwise no conoce (%1).</numerusform>
            <numerusform>%n contactos esperan a ser marcados en un programa de registro que este Cardwise no conoce (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent: %1.</source>
        <translation>
            <numerusform>%n contacto espera a ser marcado como enviado: %1.</numerusform>
            <numerusform>%n contactos esperan a ser marcados como enviados: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent in %1 %2, which Cardwise was not allowed to write to.</source>
        <translation>
            <numerusform>%n contacto espera a ser marcado como enviado en %1 %2, donde Cardwise no tenía permiso para escribir.</numerusform>
            <numerusform>%n contactos esperan a ser marcados como enviados en %1 %2, donde Cardwise no tenía permiso para escribir.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 (row %4 of %5)</source>
        <translation>%1 %2 %3 (fila %4 de %5)</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n contact(s) sent in the logbook.</source>
        <translation>
            <numerusform>Se marcó %n contacto como enviado en el libro de guardia.</numerusform>
            <numerusform>Se marcaron %n contactos como enviados en el libro de guardia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) not marked: the logbook no longer shows the call, start and band printed:</source>
        <translation>
            <numerusform>%n contacto sin marcar: el libro de guardia ya no muestra el indicativo, el inicio y la banda impresos:</numerusform>
            <numerusform>%n contactos sin marcar: el libro de guardia ya no muestra el indicativo, el inicio y la banda impresos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked; the next print or cardwise-cli mark-sent marks them.</source>
        <translation>
            <numerusform>%n contacto espera a ser marcado; la próxima impresión o cardwise-cli mark-sent lo marcará.</numerusform>
            <numerusform>%n contactos esperan a ser marcados; la próxima impresión o cardwise-cli mark-sent los marcará.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Open last QSL at startup</source>
        <translation>Abrir la última QSL al iniciar</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view	Alt+V</source>
        <translation>&amp;Vista previa	Alt+V</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...	Alt+S</source>
        <translation>Con&amp;figurar impresión...	Alt+S</translation>
    </message>
    <message>
        <source>Print Vorn2 Queue	Alt+Q</source>
        <translation>Imprimir la cola de Vorn2	Alt+Q</translation>
    </message>
    <message>
        <source>Reversed order</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Erase Vorn2 Queue	Alt+D</source>
        <translation>Borrar la cola de Vorn2	Alt+D</translation>
    </message>
    <message>
        <source>Auto Erase after Print</source>
        <translation>Borrar automáticamente tras imprimir</translation>
    </message>
    <message>
        <source>Import ADIF into Queue...</source>
        <translation>Importar ADIF a la cola...</translation>
    </message>
    <message>
        <source>Station Link (WSJT-X, JTDX)...</source>
        <translation>Enlace con la estación (WSJT-X, JTDX)...</translation>
    </message>
    <message>
        <source>Export Cards as Images...</source>
        <translation>Exportar tarjetas como imágenes...</translation>
    </message>
    <message>
        <source>Cards-sent List...</source>
        <translation>Lista de tarjetas enviadas...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+X</source>
        <translation>&amp;Salir	Alt+X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+Ins</source>
        <translation>&amp;Copiar	Ctrl+Ins</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Selecci&amp;onar todo	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Object	DblClk</source>
        <translation>Editar objeto	Doble clic</translation>
    </message>
    <message>
        <source>Delete Object	Del</source>
        <translation>Borrar objeto	Del</translation>
    </message>
    <message>
        <source>Duplicate Object	Ins</source>
        <translation>Duplicar objeto	Ins</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer	PgDn</source>
        <translation>Mover a la capa inferior	PgDn</translation>
    </message>
    <message>
        <source>Move to the Top Layer	PgUp</source>
        <translation>Mover a la capa superior	PgUp</translation>
    </message>
    <message>
        <source>Enable Print Object	+</source>
        <translation>Imprimir objeto	+</translation>
    </message>
    <message>
        <source>QSL data</source>
        <translation>Datos QSL</translation>
    </message>
    <message>
        <source>New QSL</source>
        <translation>Nueva QSL</translation>
    </message>
    <message>
        <source>Edit current</source>
        <translation>Editar la actual</translation>
    </message>
    <message>
        <source>Load from Queue</source>
        <translation>Cargar de la cola</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Printable area</source>
        <translation>Área imprimible</translation>
    </message>
    <message>
        <source>Show contact data</source>
        <translation>Mostrar datos del contacto</translation>
    </message>
    <message>
        <source>Zoom In	Ctrl+=</source>
        <translation>Ampliar	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Out	Ctrl+-</source>
        <translation>Reducir	Ctrl+-</translation>
    </message>
    <message>
        <source>Whole Card	Ctrl+0</source>
        <translation>Tarjeta entera	Ctrl+0</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric (mm)</source>
        <translation>Métricas (mm)</translation>
    </message>
    <message>
        <source>English (in.)</source>
        <translation>Pulgadas (in)</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precisas</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>QSL</source>
        <translation>Tarjeta QSL</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Setup QSL</source>
        <translation>Configurar tarjeta QSL</translation>
    </message>
    <message>
        <source>Setup Labels</source>
        <translation>Configurar etiquetas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Rect	Ctrl+R</source>
        <translation>Rectángulo	Ctrl+R</translation>
    </message>
    <message>
        <source>Circle	Ctrl+C</source>
        <translation>Círculo	Ctrl+C</translation>
    </message>
    <message>
        <source>Text	Ctrl+T</source>
        <translation>Texto	Ctrl+T</translation>
    </message>
    <message>
        <source>Line	Ctrl+L</source>
        <translation>Línea	Ctrl+L</translation>
    </message>
    <message>
        <source>Bitmap	Ctrl+B</source>
        <translation>Imagen	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Cardwise...</source>
        <translation>&amp;Acerca de Cardwise...</translation>
    </message>
    <message>
        <source>Print Calibration Page</source>
        <translation>Imprimir página de calibración</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue...</source>
        <translation>Vista previa de la cola de Vorn2...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Grid Spacing...</source>
        <translation>Separación de la cuadrícula...</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>Raise One Layer	Ctrl+]</source>
        <translation>Subir una capa	Ctrl+]</translation>
    </message>
    <message>
        <source>Lower One Layer	Ctrl+[</source>
        <translation>Bajar una capa	Ctrl+[</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>Alinear bordes &amp;izquierdos</translation>
    </message>
    <message>
        <source>Align &amp;Centers</source>
        <translation>Alinear &amp;centros horizontalmente</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>Alinear bordes &amp;derechos</translation>
    </message>
    <message>
        <source>Align &amp;Tops</source>
        <translation>Alinear bordes &amp;superiores</translation>
    </message>
    <message>
        <source>Align &amp;Middles</source>
        <translation>Alinear centros &amp;verticalmente</translation>
    </message>
    <message>
        <source>Align &amp;Bottoms</source>
        <translation>Alinear bordes i&amp;nferiores</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>Distribuir &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>Distribuir ve&amp;rticalmente</translation>
    </message>
    <message>
        <source>Center on Card Hori&amp;zontally</source>
        <translation>Centrar en la tarjeta hori&amp;zontalmente</translation>
    </message>
    <message>
        <source>Center on Card Verti&amp;cally</source>
        <translation>Centrar en la tarjeta vertica&amp;lmente</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation>Lista de &amp;objetos</translation>
    </message>
    <message>
        <source>Rotate Text 90°</source>
        <translation>Girar texto 90°</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>Orden de impresión</translation>
    </message>
    <message>
        <source>File Order</source>
        <translation>Orden de archivos</translation>
    </message>
    <message>
        <source>Bureau Order</source>
        <translation>Orden del bureau</translation>
    </message>
    <message>
        <source>Call Order</source>
        <translation>Por indicativo</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Cards Sent...</source>
        <translation>Tarjetas enviadas...</translation>
    </message>
    <message>
        <source>Other Side of the Card</source>
        <translation>Otra cara de la tarjeta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Import from Logbook...</source>
        <translation>Importar del libro de guardia...</translation>
    </message>
</context>
<context>
    <name>ObjectListDock</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>The top layer first</source>
        <translation>La capa superior primero</translation>
    </message>
    <message>
        <source>Printed; off: shown on screen only</source>
        <translation>Se imprime; desactivado: solo se ve en pantalla</translation>
    </message>
    <message>
        <source>Locked: the mouse and the arrow keys leave it alone on the card</source>
        <translation>Bloqueado: el ratón y las teclas de flecha no lo tocan en la tarjeta</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is a symbolic link where Cardwise keeps its own files; Cardwise does not work through it</source>
        <translation>%1 es un enlace simbólico donde Cardwise guarda sus propios archivos; Cardwise no trabaja a través de él</translation>
    </message>
</context>
<context>
    <name>PdfRewrite</name>
    <message>
        <source>a picture of the PDF file was lost</source>
        <translation>se perdió una imagen del archivo PDF</translation>
    </message>
</context>
<context>
    <name>PdfSheetPrinter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot start the PDF file %1</source>
        <translation>no se puede empezar el archivo PDF %1</translation>
    </message>
    <message>
        <source>cannot add a page to %1</source>
        <translation>no se puede añadir una página a %1</translation>
    </message>
    <message>
        <source>cannot finish the PDF file %1</source>
        <translation>no se puede terminar el archivo PDF %1</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.png)</source>
        <translation>Imágenes (*.bmp *.jpg *.jpeg *.jpe *.png)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, more than the %4 megapixels Cardwise draws; it is left out. A smaller copy of it (fewer pixels) can be drawn.</source>
        <translation>La imagen %1 tiene %2 x %3 píxeles, más que los %4 megapíxeles que dibuja Cardwise; se omite. Una copia más pequeña (con menos píxeles) sí puede dibujarse.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>No se encontró la imagen %1.</translation>
    </message>
</context>
<context>
    <name>PlacementPanel</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>

Nothing was printed.</source>
        <translation>

No se imprimió nada.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Falló la impresión: %1</translation>
    </message>
    <message>
        <source>The cards-sent list cannot be written: %1

Nothing was printed; the queue files stay.</source>
        <translation>No se puede escribir la lista de tarjetas enviadas: %1

No se imprimió nada; los archivos de la cola se quedan.</translation>
    </message>
    <message>
        <source>%1 - queue</source>
        <translation>%1 - cola</translation>
    </message>
    <message>
        <source>Exporting the queue: file %1 of %2</source>
        <translation>Exportando la cola: archivo %1 de %2</translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation>Error al obtener los datos de la impresora</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: 1 sheet, 1 contact</source>
        <translation>Vista previa de la cola de Vorn2: 1 hoja, 1 contacto</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: 1 sheet, %1 contacts</source>
        <translation>Vista previa de la cola de Vorn2: 1 hoja, %1 contactos</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: %1 sheets, 1 contact</source>
        <translation>Vista previa de la cola de Vorn2: %1 hojas, 1 contacto</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: %1 sheets, %2 contacts</source>
        <translation>Vista previa de la cola de Vorn2: %1 hojas, %2 contactos</translation>
    </message>
    <message>
        <source>Calibration page</source>
        <translation>Página de calibración</translation>
    </message>
    <message numerus="yes">
        <source>Printing the queue: sheet %1 of %2, %n contact(s)</source>
        <translation>
            <numerusform>Imprimiendo la cola: hoja %1 de %2, %n contacto</numerusform>
            <numerusform>Imprimiendo la cola: hoja %1 de %2, %n contactos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written into %1.</source>
        <translation>
            <numerusform>Se escribió %n archivo en %1.</numerusform>
            <numerusform>Se escribieron %n archivos en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards printed were not added to the cards-sent list: %1

Their records:
%2</source>
        <translation>Las tarjetas impresas no se añadieron a la lista de tarjetas enviadas: %1

Sus registros:
%2</translation>
    </message>
    <message>
        <source>The file %1 already exists.

Replace it?</source>
        <translation>El archivo %1 ya existe.

¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n hoja</numerusform>
            <numerusform>%n hojas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s)</source>
        <translation>
            <numerusform>%n contacto</numerusform>
            <numerusform>%n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>the queue files stay</source>
        <translation>los archivos de la cola se quedan</translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) erased</source>
        <translation>
            <numerusform>%n archivo de la cola borrado</numerusform>
            <numerusform>%n archivos de la cola borrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped after %1, %2; %3</source>
        <translation>Detenido tras %1, %2; %3</translation>
    </message>
    <message>
        <source>Failed after %1, %2; %3</source>
        <translation>Falló tras %1, %2; %3</translation>
    </message>
    <message>
        <source>Printed %1, %2; %3</source>
        <translation>Impreso: %1, %2; %3</translation>
    </message>
    <message>
        <source>%1; by bureau: %2</source>
        <translation>%1; por bureau: %2</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Print without recording the cards in it?</source>
        <translation>No se puede usar el registro de tarjetas enviadas: %1.

¿Imprimir sin anotar las tarjetas en él?</translation>
    </message>
    <message>
        <source>The card cannot be printed on both sides: %1

Nothing was printed.</source>
        <translation>La tarjeta no se puede imprimir por las dos caras: %1

No se ha impreso nada.</translation>
    </message>
    <message>
        <source>%1

Export anyway, see them outlined in the preview, or cancel?</source>
        <translation>%1

¿Exportar de todos modos, verlas resaltadas en la vista previa o cancelar?</translation>
    </message>
    <message>
        <source>%1

Print anyway, see them outlined in the preview, or cancel?</source>
        <translation>%1

¿Imprimir de todos modos, verlas resaltadas en la vista previa o cancelar?</translation>
    </message>
    <message>
        <source>Export anyway</source>
        <translation>Exportar de todos modos</translation>
    </message>
    <message>
        <source>Print anyway</source>
        <translation>Imprimir de todos modos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>card %1 (%2, %3)</source>
        <extracomment>%1 the card&apos;s number in the run, %2 its calls; %3 the queue file</extracomment>
        <translation>tarjeta %1 (%2, %3)</translation>
    </message>
    <message numerus="yes">
        <source>A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on %n card(s): %1.

Print anyway, with those codes left blank?</source>
        <translation>
            <numerusform>Un código de barras no admite su contenido (demasiado largo para su tipo, caracteres que no admite o nada en absoluto) en %n tarjeta: %1.

¿Imprimir de todos modos, dejando esos códigos en blanco?</numerusform>
            <numerusform>Un código de barras no admite su contenido (demasiado largo para su tipo, caracteres que no admite o nada en absoluto) en %n tarjetas: %1.

¿Imprimir de todos modos, dejando esos códigos en blanco?</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards printed were not marked sent in the logbook: %1</source>
        <translation>Las tarjetas impresas no se marcaron como enviadas en el libro de guardia: %1</translation>
    </message>
    <message>
        <source>Mark the printed contacts sent in %1 now? Cardwise asks only this once for this database.</source>
        <translation>¿Marcar ahora como enviados en %1 los contactos impresos? Cardwise solo lo pregunta esta vez para esta base de datos.</translation>
    </message>
</context>
<context>
    <name>PrintJournal</name>
    <message>
        <source>the queue folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de la cola</translation>
    </message>
    <message>
        <source>the journal could not be written</source>
        <translation>no se pudo escribir el diario</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>PrintSwitch</name>
    <message>
        <source>Name the printer to print on after the template.</source>
        <translation>Indique, tras la plantilla, la impresora en la que imprimir.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>No se puede imprimir: %1.</translation>
    </message>
    <message>
        <source>Name the template to print.</source>
        <translation>Indique la plantilla que se va a imprimir.</translation>
    </message>
    <message>
        <source>Cannot print: there is no printer, and without a display no print dialog can ask for one. Set up a printer in CUPS, or name one after the template with -pt.</source>
        <translation>No se puede imprimir: no hay ninguna impresora y, sin pantalla, ningún diálogo de impresión puede pedir una. Configure una impresora en CUPS o indíquela tras la plantilla con -pt.</translation>
    </message>
</context>
<context>
    <name>PrinterSheetPrinter</name>
    <message>
        <source>there is no printer to print on</source>
        <translation>no hay ninguna impresora en la que imprimir</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not start the job</source>
        <translation>la impresora «%1» no pudo empezar el trabajo</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take another page</source>
        <translation>la impresora «%1» no aceptó otra página</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the job</source>
        <translation>la impresora «%1» no aceptó el trabajo</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <translation>no hay impresora predeterminada</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;</source>
        <translation>no hay ninguna impresora «%1»</translation>
    </message>
</context>
<context>
    <name>PropertyDialog</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
</context>
<context>
    <name>QLogLogbook</name>
    <message>
        <source>%1 cannot be read (%2); it may be damaged, or it is no SQLite database</source>
        <translation>No se puede leer %1 (%2); puede estar dañado o no ser una base de datos SQLite</translation>
    </message>
    <message>
        <source>%1 is not a QLog database (it has no tables schema_versions and contacts)</source>
        <translation>%1 no es una base de datos de QLog (no tiene las tablas schema_versions y contacts)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>No se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has QLog&apos;s schema version %2, which Cardwise does not know (it reads versions %3 to %4); nothing was read or written</source>
        <translation>%1 tiene la versión de esquema %2 de QLog, que Cardwise no conoce (lee las versiones %3 a %4); no se leyó ni escribió nada</translation>
    </message>
    <message>
        <source>the contacts of %1 (QLog&apos;s schema version %2) lack the columns %3; nothing was read or written</source>
        <translation>a los contactos de %1 (versión de esquema %2 de QLog) les faltan las columnas %3; no se leyó ni escribió nada</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cardwise will mark the printed contacts sent in QLog&apos;s database %1: in the table contacts it sets qsl_sent to Y, qsl_sdate to the day of the print and qsl_sent_via to B (bureau) or D (direct), and changes nothing else.</source>
        <translation>Cardwise marcará como enviados los contactos impresos en la base de datos de QLog %1: en la tabla contacts pone qsl_sent en Y, qsl_sdate en el día de la impresión y qsl_sent_via en B (bureau) o D (directa), y no cambia nada más.</translation>
    </message>
    <message>
        <source>%1 is gone; nothing was marked</source>
        <translation>%1 ya no existe; no se marcó nada</translation>
    </message>
    <message>
        <source>%1 is locked by another program (%2); the marks wait</source>
        <translation>%1 está bloqueado por otro programa (%2); las marcas esperan</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2; nothing was marked</source>
        <translation>No se puede escribir en %1: %2; no se marcó nada</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)</source>
        <translation>el controlador SQLite de Qt SQL no está instalado (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>there is no QLog database at %1</source>
        <translation>no hay ninguna base de datos de QLog en %1</translation>
    </message>
</context>
<context>
    <name>QueuePrint</name>
    <message>
        <source>Printing, number<byte value="xd"/>
labels to skip:</source>
        <translation>Imprimiendo, número de
etiquetas a saltar:</translation>
    </message>
    <message>
        <source>Export stopped: %1</source>
        <translation>Exportación detenida: %1</translation>
    </message>
    <message>
        <source>Printing stopped: %1</source>
        <translation>Impresión detenida: %1</translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all exported stay in the queue.</source>
        <translation>Los archivos de la cola cuyos contactos no se exportaron todos se quedan en la cola.</translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all printed stay in the queue.</source>
        <translation>Los archivos de la cola cuyos contactos no se imprimieron todos se quedan en la cola.</translation>
    </message>
    <message>
        <source>

Nothing was printed; the queue files stay.</source>
        <translation>

No se imprimió nada; los archivos de la cola se quedan.</translation>
    </message>
    <message>
        <source>

Nothing was exported; the queue files stay.</source>
        <translation>

No se exportó nada; los archivos de la cola se quedan.</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled after %1 of %n file(s).</source>
        <translation>
            <numerusform>Exportación cancelada tras %1 de %n archivo.</numerusform>
            <numerusform>Exportación cancelada tras %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printing cancelled after %1 of %n sheet(s).</source>
        <translation>
            <numerusform>Impresión cancelada tras %1 de %n hoja.</numerusform>
            <numerusform>Impresión cancelada tras %1 de %n hojas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the queue could not be read as contacts; their labels stayed blank.</source>
        <translation>
            <numerusform>%n línea de la cola no se pudo leer como contacto; su etiqueta quedó en blanco.</numerusform>
            <numerusform>%n líneas de la cola no se pudieron leer como contactos; sus etiquetas quedaron en blanco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) holding them moved to %1.</source>
        <translation>
            <numerusform>El archivo que las contiene se movió a %1.</numerusform>
            <numerusform>Los %n archivos que las contienen se movieron a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) were written to while printing; they stay in the queue and print again next time.</source>
        <translation>
            <numerusform>Se escribió en %n archivo de la cola durante la impresión; se queda en la cola y se imprimirá la próxima vez.</numerusform>
            <numerusform>Se escribió en %n archivos de la cola durante la impresión; se quedan en la cola y se imprimirán la próxima vez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n printed queue file(s) could not be erased (%1); they stay in the queue and will print again next time.</source>
        <translation>
            <numerusform>No se pudo borrar %n archivo de la cola ya impreso (%1); se queda en la cola y se volverá a imprimir la próxima vez.</numerusform>
            <numerusform>No se pudieron borrar %n archivos de la cola ya impresos (%1); se quedan en la cola y se volverán a imprimir la próxima vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another print run is under way on the queue folder %1. Nothing was printed; try again when it has finished.</source>
        <translation>Ya hay otra impresión en curso en la carpeta de la cola %1. No se imprimió nada; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>%1 holds the cards of a print run that was stopped before it ended; this run would replace them. Nothing was printed; print into another file.</source>
        <translation>%1 contiene las tarjetas de una impresión que se detuvo antes de terminar; esta impresión las reemplazaría. No se imprimió nada; imprima en otro archivo.</translation>
    </message>
    <message>
        <source>There is no country file: install hamradio-files, or choose a country file (cty.csv or cty.dat).</source>
        <translation>No hay ningún archivo de países: instale hamradio-files o elija un archivo de países (cty.csv o cty.dat).</translation>
    </message>
    <message>
        <source>Bureau order needs a country file. %1</source>
        <translation>El orden del bureau necesita un archivo de países. %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin bureau</translation>
    </message>
    <message>
        <source>The cards printed could not be recorded in the ledger of cards sent (%1); the next print records them.</source>
        <translation>No se pudieron anotar las tarjetas impresas en el registro de tarjetas enviadas (%1); la próxima impresión las anotará.</translation>
    </message>
    <message>
        <source>The cards printed could not be recorded in the ledger of cards sent (%1).</source>
        <translation>No se pudieron anotar las tarjetas impresas en el registro de tarjetas enviadas (%1).</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1. Nothing was printed; the queue files stay.</source>
        <translation>No se puede usar el registro de tarjetas enviadas: %1. No se imprimió nada; los archivos de la cola se quedan.</translation>
    </message>
    <message>
        <source>The cards of a print run that was stopped before it ended could not be recorded in the ledger of cards sent: %1. Nothing was printed; the queue files stay.</source>
        <translation>No se pudieron anotar en el registro de tarjetas enviadas las tarjetas de una impresión que se detuvo antes de terminar: %1. No se imprimió nada; los archivos de la cola se quedan.</translation>
    </message>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) were printed; the next print of the queue offers to print only their second sides.</source>
        <translation>
            <numerusform>Se imprimieron las primeras caras de %n hoja; la próxima impresión de la cola ofrecerá imprimir solo sus segundas caras.</numerusform>
            <numerusform>Se imprimieron las primeras caras de %n hojas; la próxima impresión de la cola ofrecerá imprimir solo sus segundas caras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) were not printed; the next print of the queue offers them again.</source>
        <translation>
            <numerusform>No se imprimieron las segundas caras de %n hoja; la próxima impresión de la cola las ofrecerá de nuevo.</numerusform>
            <numerusform>No se imprimieron las segundas caras de %n hojas; la próxima impresión de la cola las ofrecerá de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) are printed.</source>
        <translation>
            <numerusform>Las segundas caras de %n hoja están impresas.</numerusform>
            <numerusform>Las segundas caras de %n hojas están impresas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The other contacts of the queue were not printed; put blank paper in and print the queue again for them.</source>
        <translation>Los demás contactos de la cola no se imprimieron; ponga papel en blanco e imprima la cola de nuevo para ellos.</translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed. Open the two-sided template and print the queue to print them. Nothing was printed; the queue files stay.</source>
        <translation>
            <numerusform>Una impresión se detuvo después de imprimir las primeras caras de %n hoja; sus segundas caras no se imprimieron. Abra la plantilla de dos caras e imprima la cola para imprimirlas. No se imprimió nada; los archivos de la cola se conservan.</numerusform>
            <numerusform>Una impresión se detuvo después de imprimir las primeras caras de %n hojas; sus segundas caras no se imprimieron. Abra la plantilla de dos caras e imprima la cola para imprimirlas. No se imprimió nada; los archivos de la cola se conservan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFit</name>
    <message>
        <source>%1 mm past the left edge</source>
        <translation>%1 mm más allá del borde izquierdo</translation>
    </message>
    <message>
        <source>%1 mm past the top edge</source>
        <translation>%1 mm más allá del borde superior</translation>
    </message>
    <message>
        <source>%1 mm past the right edge</source>
        <translation>%1 mm más allá del borde derecho</translation>
    </message>
    <message>
        <source>%1 mm past the bottom edge</source>
        <translation>%1 mm más allá del borde inferior</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The sheet of labels holds no label: it has %1 across and %2 down. Set at least 1 across and 1 down in Setup Labels.</source>
        <translation>La hoja de etiquetas no contiene ninguna etiqueta: tiene %1 columnas y %2 filas. Ponga al menos 1 columna y 1 fila en Configurar etiquetas.</translation>
    </message>
    <message>
        <source>the paper is %1 x %2 mm</source>
        <translation>el papel mide %1 x %2 mm</translation>
    </message>
    <message>
        <source>The labels do not fit on the paper: the %1 x %2 labels reach %3 x %4 mm from the paper&apos;s top-left corner, and %5. They run %6.</source>
        <translation>Las etiquetas no caben en el papel: las %1 x %2 etiquetas llegan a %3 x %4 mm desde la esquina superior izquierda del papel, y %5. Se salen %6.</translation>
    </message>
    <message>
        <source>The card does not fit on the paper: the card is %1 x %2 mm, and %3. It runs %4.</source>
        <translation>La tarjeta no cabe en el papel: la tarjeta mide %1 x %2 mm, y %3. Se sale %4.</translation>
    </message>
    <message>
        <source>the sheet of cards is %1 x %2 mm with a gap of %3 mm</source>
        <translation>la hoja de tarjetas mide %1 x %2 mm con una separación de %3 mm</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper: %1 cards of %2 x %3 mm were asked for, and %4; only %5 fit.</source>
        <translation>Las tarjetas no caben en el papel: se piden %1 tarjetas de %2 x %3 mm, y %4; solo caben %5.</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper: the card is %1 x %2 mm, and %3; not one fits.</source>
        <translation>Las tarjetas no caben en el papel: la tarjeta mide %1 x %2 mm, y %3; no cabe ni una.</translation>
    </message>
    <message>
        <source>The sheet of cards does not fit on the paper: it is laid out on %1 x %2 mm, and %3. It runs %4.</source>
        <translation>La hoja de tarjetas no cabe en el papel: está dispuesta sobre %1 x %2 mm, y %3. Sobresale %4.</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>StrokePanel</name>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
</context>
<context>
    <name>TemplateArchive</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
</context>
<context>
    <name>TemplateExtension</name>
    <message>
        <source>Part of this template is damaged (its extension block %1), so the circles&apos; border widths and the label sheet kept in it were ignored: its circles have the standard border and it uses the label sheet of the settings. The objects open as stored.</source>
        <extracomment>%1 says what is wrong with the block, e.g. &quot;ends early&quot;</extracomment>
        <translation>Parte de esta plantilla está dañada (su bloque de extensión %1), así que se ignoraron los anchos de borde de los círculos y la hoja de etiquetas guardados en él: sus círculos tienen el borde estándar y usa la hoja de etiquetas de la configuración. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>The circles&apos; border widths kept in this template are damaged and were ignored: its circles have the standard border. The objects open as stored.</source>
        <translation>Los anchos de borde de los círculos guardados en esta plantilla están dañados y se ignoraron: sus círculos tienen el borde estándar. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>The label sheet kept in this template is damaged and was ignored: it uses the label sheet of the settings. The objects open as stored.</source>
        <translation>La hoja de etiquetas guardada en esta plantilla está dañada y se ignoró: usa la hoja de etiquetas de la configuración. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>termina dentro de su cabecera</translation>
    </message>
    <message>
        <source>has version 0</source>
        <translation>tiene la versión 0</translation>
    </message>
    <message>
        <source>ends early</source>
        <translation>termina antes de tiempo</translation>
    </message>
    <message>
        <source>has a record cut inside its header</source>
        <translation>tiene un registro cortado dentro de su cabecera</translation>
    </message>
    <message>
        <source>has a record running past its end</source>
        <translation>tiene un registro que sobrepasa su final</translation>
    </message>
    <message>
        <source>The locks kept in this template are damaged and were ignored: no object is locked. The objects open as stored.</source>
        <translation>Los bloqueos guardados en esta plantilla están dañados y se ignoraron: ningún objeto está bloqueado. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>The alignment, anchor and shrink to fit kept in this template for its texts are damaged and were ignored: its texts are centred and keep their left edge. The objects open as stored.</source>
        <translation>La alineación, el anclaje y la reducción para ajustar de los textos guardados en esta plantilla están dañados y se han ignorado: sus textos quedan centrados y mantienen su borde izquierdo. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>The other side and the sheet of cards kept in this template are damaged and were ignored: it prints one side, one card a page. The objects open as stored.</source>
        <translation>La otra cara y la hoja de tarjetas guardadas en esta plantilla están dañadas y se han pasado por alto: imprime una sola cara, una tarjeta por página. Los objetos se abren tal como se guardaron.</translation>
    </message>
    <message>
        <source>The barcodes kept in this template are damaged and were left out. The other objects open as stored.</source>
        <translation>Los códigos de barras guardados en esta plantilla están dañados y se han omitido. Los demás objetos se abren tal como se guardaron.</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units) to be saved.</source>
        <translation>Para guardarla, el ancho de la tarjeta debe ser mayor de 0,2 pulgadas (200 unidades).</translation>
    </message>
    <message>
        <source>The card height must be more than 0 to be saved.</source>
        <translation>Para guardarla, el alto de la tarjeta debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units) to be saved.</source>
        <translation>Para guardarla, la tarjeta no puede medir más de 100 pulgadas (100000 unidades) de ancho ni de alto.</translation>
    </message>
    <message>
        <source>The media must be QSL, Labels or Paper to be saved.</source>
        <translation>Para guardarla, el medio debe ser tarjeta QSL, etiquetas o papel.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar la plantilla.</translation>
    </message>
</context>
<context>
    <name>TwoSided</name>
    <message>
        <source>the template names no other side</source>
        <translation>la plantilla no indica ninguna otra cara</translation>
    </message>
    <message>
        <source>its other side %1 cannot be read: %2</source>
        <translation>su otra cara %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>its other side %1 cannot be read</source>
        <translation>su otra cara %1 no se puede leer</translation>
    </message>
    <message>
        <source>Both sides of a card print in QSL media; set Media to QSL on both sides.</source>
        <translation>Las dos caras de una tarjeta se imprimen en el medio QSL; elija el medio QSL en las dos caras.</translation>
    </message>
    <message>
        <source>The two sides of the card differ in size: the picture side is %1 x %2 mm, the contact side %3 x %4 mm. Give both the same size in Setup QSL.</source>
        <translation>Las dos caras de la tarjeta tienen tamaños distintos: la cara con imagen mide %1 x %2 mm y la del contacto %3 x %4 mm. Deles el mismo tamaño en «Configurar tarjeta QSL».</translation>
    </message>
    <message>
        <source>the first sides were printed, the second sides were not</source>
        <translation>se imprimieron las primeras caras, pero no las segundas</translation>
    </message>
    <message>
        <source>the first sides were printed; the printer would not take the second sides</source>
        <translation>se imprimieron las primeras caras; la impresora no aceptó las segundas</translation>
    </message>
    <message>
        <source>the first sides were printed; the second sides stopped: %1</source>
        <translation>se imprimieron las primeras caras; las segundas se detuvieron: %1</translation>
    </message>
    <message>
        <source>the first sides were printed; the second sides failed: %1</source>
        <translation>se imprimieron las primeras caras; las segundas fallaron: %1</translation>
    </message>
    <message>
        <source>Turn the whole stack over along its long edge, as you turn the page of a book.</source>
        <translation>Dé la vuelta a todo el montón por su borde largo, como quien pasa la página de un libro.</translation>
    </message>
    <message>
        <source>Turn the whole stack over along its short edge, as you turn the page of a calendar.</source>
        <translation>Dé la vuelta a todo el montón por su borde corto, como quien pasa la hoja de un calendario.</translation>
    </message>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) are printed. Take them from the printer without changing their order.</source>
        <translation>
            <numerusform>La primera cara de %n hoja está impresa. Sáquela de la impresora.</numerusform>
            <numerusform>Las primeras caras de %n hojas están impresas. Sáquelas de la impresora sin cambiar su orden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the stack back in the paper tray the way you put in blank paper, with the printed side away from the side the printer prints on, so that the sheet printed first is fed first.

Print the second sides now?</source>
        <translation>Vuelva a poner el montón en la bandeja como pone el papel en blanco, con la cara impresa al lado contrario del que imprime la impresora, de modo que la hoja impresa primero entre la primera.

¿Imprimir ahora las segundas caras?</translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed.</source>
        <translation>
            <numerusform>Una impresión se detuvo después de imprimir las primeras caras de %n hoja; sus segundas caras no se imprimieron.</numerusform>
            <numerusform>Una impresión se detuvo después de imprimir las primeras caras de %n hojas; sus segundas caras no se imprimieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put that printed stack in the paper tray the way you put in blank paper, with the printed side away from the side the printer prints on, so that the sheet printed first is fed first.

Yes prints only their second sides. No prints both sides of those cards again. Cancel prints nothing.</source>
        <translation>Ponga esa pila impresa en la bandeja del papel como pone el papel en blanco, con la cara impresa hacia el lado contrario a aquel en que imprime la impresora, de modo que la hoja impresa primero entre primero.

Sí imprime solo sus segundas caras. No imprime de nuevo las dos caras de esas tarjetas. Cancelar no imprime nada.</translation>
    </message>
</context>
<context>
    <name>UdpLink</name>
    <message>
        <source>%1 is not an IPv4 multicast group (224.0.0.0 to 239.255.255.255).</source>
        <translation>%1 no es un grupo multicast IPv4 (224.0.0.0 a 239.255.255.255).</translation>
    </message>
    <message>
        <source>%1 is not the address of an interface.</source>
        <translation>%1 no es la dirección de una interfaz.</translation>
    </message>
    <message>
        <source>Cannot join the group %1 on %2: %3.</source>
        <translation>No se puede unir al grupo %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot listen on %1 port %2: %3.</source>
        <translation>No se puede escuchar en %1 puerto %2: %3.</translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation>Enlace: desactivado</translation>
    </message>
    <message>
        <source>Link: not listening</source>
        <translation>Enlace: sin escuchar</translation>
    </message>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued</source>
        <translation>
            <numerusform>Enlace: %1, %n emisor, %2 en cola</numerusform>
            <numerusform>Enlace: %1, %n emisores, %2 en cola</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued, %3 lost by the system</source>
        <translation>
            <numerusform>Enlace: %1, %n emisor, %2 en cola, perdidos por el sistema: %3</numerusform>
            <numerusform>Enlace: %1, %n emisores, %2 en cola, perdidos por el sistema: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnitsPanel</name>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
</context>
</TS>
