<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation>&amp;Carro…</translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation>&amp;Exportar a la tarjeta…</translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation>&amp;Importar de la tarjeta…</translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation>Comprobar &amp;fotos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation>&amp;Ayuda de Tagwell</translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation>&amp;Contrato de licencia de software</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation>Acerca &amp;de Tagwell</translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation>Falta la ayuda en esta instalación.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation>Acerca de Tagwell</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tagwell developers
Released under the MIT License</source>
        <translation>Copyright © 2026 los desarrolladores de Tagwell
Publicado bajo la licencia MIT</translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation>Tagwell versión %1</translation>
    </message>
</context>
<context>
    <name>IPTCAlert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>IPTCCardExport</name>
    <message>
        <source>No space left on the card.</source>
        <translation>No queda espacio en la tarjeta.</translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation>La tarjeta es de solo lectura.</translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation>Se ha extraído la tarjeta.</translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation>La posición %1 del carro no es una carpeta.</translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation>La posición contiene %1 archivos.</translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation>El archivo de la posición no es un preajuste (.xmp).</translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation>No se puede leer el archivo de la posición.</translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation>En la tarjeta, %1 es un enlace; Tagwell solo escribe en la propia tarjeta.</translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation>En la tarjeta, %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation>En la tarjeta, %1 lleva a otro sistema de archivos.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%n preajuste escrito en %1.</numerusform>
            <numerusform>%n preajustes escritos en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation>En la tarjeta, %1 es un enlace; Tagwell solo lee la propia tarjeta.</translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation>La tarjeta no tiene ninguna carpeta de preajustes.</translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation>%1 en la tarjeta: %2.</translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation>Es un enlace.</translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation>Se están escribiendo los preajustes de la tarjeta o se interrumpió su escritura; vuelva a exportar a la tarjeta o espere a que termine la exportación.</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation>ocupar la posición vacía</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>reemplazar</translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation>conservar el preajuste del carro</translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation>omitir: no es un preajuste</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>On the card</source>
        <translation>En la tarjeta</translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation>En el carro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Importar de la tarjeta</translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation>Preajustes en %1:</translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation>Preajustes de la tarjeta y posiciones del carro</translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation>&amp;Reemplazar los preajustes de las posiciones ocupadas</translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation>La tarjeta no contiene preajustes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>Preajustes que se importarán: %1 de %n.</numerusform>
            <numerusform>Preajustes que se importarán: %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation> Los demás archivos de la carpeta de la tarjeta no se tocan: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>Los preajustes de la tarjeta reemplazarán el contenido de %n posición ocupada del carro. ¿Desea continuar?</numerusform>
            <numerusform>Los preajustes de la tarjeta reemplazarán el contenido de %n posiciones ocupadas del carro. ¿Desea continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation>Su nombre no termina en .xmp ni en .XMP.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation>La carpeta del carro contiene un enlace: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation>No se puede crear la carpeta del carro %1: %2</translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation>La carpeta del carro contiene un enlace: .lock.</translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation>Otra instancia de Tagwell está modificando o exportando el carro; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Solo &amp;diferencias</translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation>&amp;Guardar informe…</translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation>Comprobar fotos</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation>Preajuste con el que comparar</translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation>El preajuste del formulario</translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation>Posición %1 del carro: %2</translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation>Añadir &amp;fotos…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation>Campos del preajuste comparados con cada foto</translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation>Fotos comprobadas</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Cancelar la comprobación</translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation>Mostrar solo los campos y las fotos que difieren del preajuste</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>Se comparará %n campo del preajuste. Añada fotos o una carpeta de fotos.</numerusform>
            <numerusform>Se compararán %n campos del preajuste. Añada fotos o una carpeta de fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>Campos distintos: %1 de %n</numerusform>
            <numerusform>Campos distintos: %1 de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Preajuste: %1</translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation>Foto: (sin valor)</translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation>Foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation>También en la foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation>No se puede guardar el informe.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Comprobando %L1 de %Ln foto…</numerusform>
            <numerusform>Comprobando %L1 de %Ln fotos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>Fotos con todos los campos del preajuste sin cambios: %L1 de %Ln.</numerusform>
            <numerusform>Fotos con todos los campos del preajuste sin cambios: %L1 de %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>Comprobación cancelada: %L1 de %Ln foto comprobada.</numerusform>
            <numerusform>Comprobación cancelada: %L1 de %Ln fotos comprobadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Apply to Differing Photos…</source>
        <translation>&amp;Aplicar a las fotos que difieren…</translation>
    </message>
    <message>
        <source>Write the preset&apos;s fields into the photos that differ from it</source>
        <translation>Escribir los campos del preajuste en las fotos que difieren de él</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>¿Escribir el preajuste en la foto que difiere?</numerusform>
            <numerusform>¿Escribir el preajuste en las %n fotos que difieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields that will change: %1. Each photo is written anew and replaces the original only once it is verified.</source>
        <translation>Campos que cambiarán: %1. Cada foto se escribe como un archivo nuevo y solo reemplaza a la original una vez verificada.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Escribiendo %L1 de %Ln foto…</numerusform>
            <numerusform>Escribiendo %L1 de %Ln fotos…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Fotos actualizadas: %L1 de %Ln.</numerusform>
            <numerusform>Fotos actualizadas: %L1 de %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Escritura cancelada. Fotos actualizadas: %L1 de %Ln.</numerusform>
            <numerusform>Escritura cancelada. Fotos actualizadas: %L1 de %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation>Lee y escribe preajustes de Tagwell con las reglas de la ventana de Tagwell.
</translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation>Los ID de campo van de 2000 a 2049; &apos;tagwell-cli show --json&apos; los lista todos.
Estado de salida: 0 hecho, 1 rechazado o fallido, 2 línea de comandos errónea.
</translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation>  show FILE          muestra los campos de preajuste que contiene FILE (un
                     preajuste, un archivo XMP, una foto o un archivo raw de
                     cámara), una línea &apos;etiqueta: valor&apos; por cada campo relleno
  show --json FILE   muestra los cincuenta campos como un objeto JSON cuyas
                     claves son los ID de campo
</translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation>  save OUT           escribe un preajuste en OUT (su extensión pasa a ser .xmp);
                     los campos proceden de --json INPUT (un objeto JSON cuyas
                     claves son los ID de campo; &apos;-&apos; para la entrada estándar) y
                     de cada --set ID=TEXT, aplicados por orden
</translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation>  cart               lista las 20 posiciones del carro: número, nombre de
                     archivo, fecha y hora
  cart put SLOT FILE pone una copia del preajuste FILE en la posición SLOT
                     (de 1 a 20)
  cart clear SLOT    vacía la posición SLOT
</translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation>  volumes            los volúmenes en los que puede escribir una exportación:
                     nombre, tabulador, ruta
</translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation>  export DIR         escribe el carro en la tarjeta de memoria montada en DIR,
                     como DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR debe ser
                     una tarjeta de las que lista &apos;volumes&apos;, o cualquier carpeta
                     con --to-folder
</translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation>  card list VOLUME   los preajustes de la tarjeta: posición, tabulador, Nombre
                     del preajuste, tabulador, archivo
  card import VOLUME pone cada IPTC_nnn.xmp de la tarjeta en la posición nnn
                     del carro; las posiciones ocupadas se conservan salvo que
                     se indique --replace
</translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation>%1: no es un objeto JSON de textos de campo (%2)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation>%1: &apos;%2&apos; no es un ID de campo (de 2000 a 2049)</translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation>%1: el valor de %2 no es un texto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation>&apos;%1&apos; no tiene la forma ID=TEXT con un ID de campo de 2000 a 2049</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation>%1 no es una tarjeta de memoria: no es la carpeta raíz de ninguno de los soportes extraíbles que lista &apos;tagwell-cli volumes&apos;. Para exportar a una carpeta normal, use &apos;tagwell-cli export --to-folder %1&apos;.</translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation>(En una carpeta normal, no en una tarjeta de memoria.)</translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation>No se puede leer la tarjeta.</translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation>La posición %1 del carro no contiene ningún preajuste.</translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation>No hay fotos en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>  check PRESET PHOTO compare every field the preset fills with what each photo
                     carries (Exif, XMP or IIM, as the Metadata Working
                     Group&apos;s rule picks); folders are searched; --slot N
                     takes the preset in cart slot N; photos are read N at a
                     time with --jobs N (default: one per core), each in a
                     reader process of its own
</source>
        <translation>  check PRESET PHOTO compara cada campo que rellena el preajuste con lo que
                     contiene cada foto (Exif, XMP o IIM, el que elija la regla
                     del Metadata Working Group); busca fotos dentro de las
                     carpetas; --slot N toma el preajuste de la posición N del
                     carro; con --jobs N se leen N fotos a la vez (por defecto,
                     una por núcleo), cada una en su propio proceso lector
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%1 de %2 difiere; ilegibles: %3.</numerusform>
            <numerusform>%1 de %2 difieren; ilegibles: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%1 de %2 difiere.</numerusform>
            <numerusform>%1 de %2 difieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 de %2 se actualizaría; omitidas: %3.</numerusform>
            <numerusform>%1 de %2 se actualizarían; omitidas: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 de %2 se ha actualizado; omitidas: %3.</numerusform>
            <numerusform>%1 de %2 se han actualizado; omitidas: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>  apply PRESET PHOTO write every field the preset fills (all but Preset Name,
                     or those of --fields) into each photo: XMP, the IIM
                     datasets with their digest, and Exif&apos;s description,
                     artist and copyright where the photo has them; camera
                     raw files get an XMP sidecar NAME.xmp instead; lists
                     replace the photo&apos;s (--lists merge adds to them);
                     each photo is written anew, verified and swapped in;
                     --dry-run says what would change and writes nothing;
                     --keep-date keeps the photos&apos; modification times;
                     photos are written N at a time with --jobs N, each
                     in a helper process of its own
</source>
        <translation>  apply PRESET PHOTO escribe en cada foto todos los campos que rellena el
                     preajuste (todos salvo Nombre del preajuste, o los de
                     --fields): XMP, los conjuntos de datos IIM con su resumen
                     criptográfico y, si la foto los tiene, la descripción, el
                     artista y el copyright de Exif; los archivos raw de cámara
                     reciben en su lugar un archivo complementario XMP,
                     NAME.xmp; las listas reemplazan a las de la foto
                     (con --lists merge se añaden a ellas); cada foto se escribe
                     como un archivo nuevo, se verifica y ocupa el lugar de la
                     original; --dry-run indica qué cambiaría y no escribe nada;
                     --keep-date conserva la fecha de modificación de las fotos;
                     con --jobs N se escriben N fotos a la vez, cada una en su
                     propio proceso auxiliar
</translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation>Tagwell no ha podido abrir %1</translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation>No se ha podido iniciar ningún navegador web ni visor de documentos en este escritorio. Copie la dirección de arriba y ábrala con el programa que prefiera.</translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation>Archivo de preajuste:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation>En los modelos que admiten un solo preajuste, copie el archivo de preajuste en &quot; N.º [01:] &quot;.</translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation>Posiciones del carro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation>Exportar a una tarjeta de memoria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation>Seleccione la unidad a la que exportar. </translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation>Nota:
Solo se puede exportar a tarjetas de memoria formateadas en la cámara.</translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation>No se ha encontrado ninguna tarjeta de memoria. Inserte una tarjeta formateada en la cámara.</translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation>Tarjeta de memoria</translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation>Código de escena IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation>Introduzca solo valores del vocabulario controlado IPTC Scene NewsCodes (véase %1)</translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation>Código de tema IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation>Introduzca solo valores del vocabulario controlado IPTC Subject NewsCodes (véase %1)</translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation>Género intelectual</translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation>Introduzca un término que describa la naturaleza de la imagen según sus características intelectuales o periodísticas, como «daybook» o «feature» (ejemplos en %1)</translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation>Correos electrónicos</translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation>Introduzca las direcciones de correo electrónico profesionales de la persona que creó esta imagen, por ejemplo %1</translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation>Introduzca las URL de los sitios web profesionales de la persona que creó esta imagen, por ejemplo %1</translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation>Información del preajuste</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation>Introduzca el nombre del preajuste. Solo se admiten caracteres US-ASCII.</translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation>Contenido de la imagen</translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation>Pie de foto/Descripción</translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation>Introduzca un pie de foto que describa el quién, el qué y el porqué de lo que ocurre en esta imagen; puede incluir los nombres de las personas o su papel en la acción que tiene lugar en la imagen.</translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation>Redactor de la descripción</translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation>Introduzca el nombre de la persona que ha participado en la redacción, edición o corrección de la descripción de la imagen</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation>Introduzca una sinopsis o un resumen breve y publicable del contenido de la imagen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation>Introduzca tantas palabras clave, términos o frases como quiera para expresar el tema de la imagen.</translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation>Persona en la imagen</translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation>Introduzca el nombre de la persona que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation>Introduzca el nombre de la organización que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation>Código de la organización</translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation>Introduzca un identificador del vocabulario controlado, después dos puntos y, por último, el código que ese vocabulario asigna a la organización que aparece en esta imagen (p. ej., nasdaq:companyA)</translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation>Derechos de la imagen</translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation>Creador/Fotógrafo</translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation>Introduzca el nombre de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation>Cargo del creador</translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation>Introduzca el cargo de la persona indicada en el campo Creador/Fotógrafo</translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation>Aviso de copyright</translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation>Introduzca un aviso sobre el titular actual del copyright de esta imagen, por ejemplo ©2008 Lucía Pérez</translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation>Línea de crédito</translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation>Introduzca a quién debe atribuirse el crédito cuando se publique esta imagen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Source.</source>
        <translation>Fuente.</translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation>URL sobre el copyright</translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation>Introduzca instrucciones sobre cómo puede usarse legalmente esta imagen</translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation>Evento y ubicación</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation>Introduzca el nombre o la descripción del evento en el que se tomó esta imagen</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation>Introduzca el nombre de la ciudad que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation>Sububicación</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation>Introduzca el nombre de la sububicación que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation>Provincia/Estado</translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation>Introduzca el nombre de la provincia o el estado que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation>Introduzca el nombre del país que aparece en esta imagen</translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation>Código ISO del país</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation>Introduzca el código ISO 3166 de 2 o 3 letras del país que aparece en esta imagen</translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation>Lugar de la toma</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation>Introduzca el nombre de la sububicación</translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation>Introduzca el nombre de la ciudad</translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation>Provincia o estado</translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation>Introduzca el nombre de la provincia o el estado</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nombre del país</translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation>Introduzca el nombre del país</translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation>Código ISO del país</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation>Introduzca el código ISO 3166 de 2 o 3 letras del país</translation>
    </message>
    <message>
        <source>World Region</source>
        <translation>Región del mundo</translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation>Introduzca el nombre de la región del mundo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation>Título/Nombre del objeto</translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation>Introduzca un nombre breve y legible para la imagen; puede ser el nombre del archivo</translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation>ID de trabajo / Ref.&#xa0;transmisión</translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation>Introduzca un número o identificador necesario para el control o el seguimiento del flujo de trabajo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation>Introduzca información sobre embargos u otras restricciones que no recoja el campo Condiciones de uso</translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation>Estado de edición</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation>Categoría. Limitada a 3 caracteres ASCII de 7 bits.</translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation>Categoría supl. 1</translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation>Categoría suplementaria.</translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation>Categoría supl. 2</translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation>Categoría supl. 3</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>Información de contacto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation>Introduzca la dirección de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation>Introduzca la ciudad de la dirección de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Estado/Provincia</translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation>Introduzca el estado o la provincia de la dirección de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation>Introduzca el código postal de la dirección de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation>Introduzca el nombre del país de la dirección de la persona que creó esta imagen</translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation>Introduzca los números de teléfono profesionales de la persona que creó esta imagen, en formato internacional, por ejemplo + 1 (123) 456789</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation>Titular del copyright</translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation>Introduzca el titular o los titulares del copyright de la imagen con licencia</translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation>Creador de la imagen</translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation>Introduzca datos sobre el creador o los creadores de esta imagen</translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation>Modelos, propiedades y obras de arte</translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation>Datos adicionales del modelo</translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation>Introduzca información como el origen étnico u otros datos sobre los modelos de esta imagen</translation>
    </message>
    <message>
        <source>Model age</source>
        <translation>Edad del modelo</translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation>Introduzca la edad de los modelos humanos en el momento en que se hizo esta imagen</translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>Borrar todos los campos</translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation>Cargar los metadatos IPTC de un archivo XMP</translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation>Guardar los metadatos IPTC en un archivo XMP</translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation>Hay disponible una versión más reciente de esta aplicación</translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation>Exportar los metadatos IPTC a una tarjeta de memoria para pasarlos a la cámara</translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation>Copiar varios archivos de preajuste al carro antes de exportar.</translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation>Elegir el código de país en una lista de países</translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation>Seleccionar código de país</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código de país</translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Sus registros IPTC están dañados.</translation>
    </message>
</context>
<context>
    <name>IPTCIimWriter</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Sus registros IPTC están dañados.</translation>
    </message>
    <message>
        <source>Its Photoshop resources are damaged.</source>
        <translation>Sus recursos de Photoshop están dañados.</translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation>Falta el texto de la licencia en esta instalación.</translation>
    </message>
</context>
<context>
    <name>IPTCMainController</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Importar de la tarjeta</translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation>Seleccione la tarjeta de la que importar los preajustes. </translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation>Nota:
Los preajustes se leen de la tarjeta y se pasan al carro; en la tarjeta no cambia nada.</translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation>Importación completada.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n preajuste importado al carro.</numerusform>
            <numerusform>%n preajustes importados al carro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation>No existe el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation>Es una carpeta o una ruta que no se puede abrir como archivo.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>No queda espacio en el dispositivo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation>Un archivo de preajuste puede ocupar como máximo %1 bytes; este ocupa %2.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation>No es una foto que Tagwell pueda leer.</translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation>No es un documento XMP.</translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation>Su paquete XMP ocupa más de 2 MiB.</translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation>Su paquete XMP está cortado en mitad de un carácter.</translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation>Su XMP no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation>Su XMP contiene caracteres que XML no admite.</translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation>Su XMP no está bien formado (error %1 de la biblioteca XMP).</translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation>Su XMP tiene más niveles de anidamiento que cualquier metadato real.</translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation>Su XMP reúne en un mismo lugar más propiedades que cualquier metadato real.</translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation>Su XMP declara más espacios de nombres que cualquier metadato real.</translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation>Su XMP declara un tipo de documento, algo que XMP nunca hace.</translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation>No había memoria suficiente para leer su XMP.</translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation>No se han podido escribir los metadatos como XMP.</translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation>Necesita más memoria de la que Tagwell asigna a los metadatos de una foto.</translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation>El lector de fotos se detuvo: %1.</translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation>El lector de fotos tardó más de %1 s.</translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation>El lector de fotos se interrumpió.</translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation>No se ha podido iniciar el lector de fotos: %1.</translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation>Se reemplazarán sus cambios.
El texto demasiado largo puede quedar cortado.

Nota:
Solo se cargarán los metadatos IPTC con los que Tagwell puede trabajar.</translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation>No contiene metadatos XMP.</translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation>Se descartarán sus cambios. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation>Sus cambios no se guardarán. ¿Desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation>Para exportar sus cambios, guárdelos antes de exportar. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation>%1 no es un preajuste (.xmp); para cargar los metadatos de una foto, arrastre la foto al formulario de Tagwell.</translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation>En «%1» solo se admiten caracteres US-ASCII.</translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation>Falta el lector de fotos de Tagwell: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>Archivos XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCPhotoWriter</name>
    <message>
        <source>Its Exif block is damaged.</source>
        <translation>Su bloque Exif está dañado.</translation>
    </message>
    <message>
        <source>Its Photoshop resources span several segments.</source>
        <translation>Sus recursos de Photoshop ocupan varios segmentos.</translation>
    </message>
    <message>
        <source>Its XMP would be larger than one JPEG segment holds.</source>
        <translation>Su XMP ocuparía más de lo que cabe en un segmento JPEG.</translation>
    </message>
    <message>
        <source>Its Photoshop resources would be larger than one JPEG segment holds.</source>
        <translation>Sus recursos de Photoshop ocuparían más de lo que cabe en un segmento JPEG.</translation>
    </message>
    <message>
        <source>Its other Exif tags would not stay as they are.</source>
        <translation>Sus demás etiquetas Exif no se conservarían tal como están.</translation>
    </message>
    <message>
        <source>It is a link; Tagwell writes only the file itself.</source>
        <translation>Es un enlace; Tagwell solo escribe en el archivo en sí, no en enlaces.</translation>
    </message>
    <message>
        <source>It is larger than any photo Tagwell writes.</source>
        <translation>Es más grande que cualquier foto que Tagwell pueda escribir.</translation>
    </message>
    <message>
        <source>It is on a read-only volume.</source>
        <translation>Está en un volumen de solo lectura.</translation>
    </message>
    <message>
        <source>There is not enough free space beside it for the new file.</source>
        <translation>No hay espacio libre suficiente en su carpeta para el archivo nuevo.</translation>
    </message>
    <message>
        <source>It is read-only.</source>
        <translation>Es de solo lectura.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Writing it would change more than its metadata.</source>
        <translation>Escribirla cambiaría algo más que sus metadatos.</translation>
    </message>
    <message>
        <source>Read back, it would not carry %1 as written.</source>
        <translation>Al releer el resultado, el campo «%1» no tendría el valor escrito.</translation>
    </message>
    <message>
        <source>exiv2 could not write this TIFF.</source>
        <translation>exiv2 no ha podido escribir este TIFF.</translation>
    </message>
    <message>
        <source>Writing it would change its image data.</source>
        <translation>Escribirla cambiaría sus datos de imagen.</translation>
    </message>
    <message>
        <source>Its IPTC digest would not match its IIM.</source>
        <translation>Su resumen criptográfico IPTC no coincidiría con sus datos IIM.</translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation>%1 (%2) admite como máximo tres letras de la A a la Z.</translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation>%1 (%2) contiene un carácter que XML no admite.</translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation>%1 (%2) admite como máximo %3 caracteres; el texto tiene %4.</translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation>La respuesta ocupa más de 1 MiB.</translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation>Exportación completada.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation>No se puede guardar el archivo. No se permite guardar en esta ubicación.</translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation>No se puede guardar el archivo.</translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation>No se puede guardar el archivo. En «%1» solo se admiten caracteres US-ASCII.</translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation>[%1] No se puede guardar el archivo. Acorte el texto.</translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation>No se puede exportar.</translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation>No se puede exportar. El archivo de preajuste de la posición &quot; N.º [%1] &quot; del carro está dañado. Vuelva a copiar el archivo de preajuste en la posición &quot; N.º [%1] &quot; del carro.</translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation>No se puede importar.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation>No se puede copiar el archivo de preajuste. En el carro solo se pueden poner preajustes (archivos con la extensión .xmp o .XMP).</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation>No se puede copiar el archivo de preajuste. No se encuentra el archivo original.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation>No se puede copiar el archivo de preajuste.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation>No se puede copiar el archivo de preajuste. No se ha podido limpiar el carro. Cierre todas las demás aplicaciones abiertas y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>Archivos XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCStagedFile</name>
    <message>
        <source>Its owner or group could not be kept: %1</source>
        <translation>No se ha podido conservar su propietario o grupo: %1</translation>
    </message>
    <message>
        <source>Its extended attributes could not be kept: %1</source>
        <translation>No se han podido conservar sus atributos extendidos: %1</translation>
    </message>
    <message>
        <source>The new file did not read back as written.</source>
        <translation>Al releerlo, el archivo nuevo no coincidía con lo escrito.</translation>
    </message>
    <message>
        <source>It was changed by another program meanwhile.</source>
        <translation>Mientras tanto, otro programa ha modificado el archivo.</translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation>
            <numerusform>%n preajuste</numerusform>
            <numerusform>%n preajustes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCWindow</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make IPTC metadata presets and copy them to a camera&apos;s memory card.
Files named .xmp or .XMP are opened in the form.</source>
        <translation>Crea preajustes de metadatos IPTC y los copia en la tarjeta de memoria de una cámara.
Los archivos con la extensión .xmp o .XMP se abren en el formulario.</translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation>Archivos de preajuste que se abrirán.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
</TS>
