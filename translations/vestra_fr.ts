<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>Une application professionnelle de conception d&apos;étiquettes et de préparation à l&apos;impression.</translation>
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
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>Configuration manuelle du code-barres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI médical - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Exemple UDI avec GTIN, date de péremption, lot et numéro de série. Les données sont vérifiées selon GS1 avant l&apos;insertion.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>Logistique SSCC - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Exemple SSCC de palette/carton pour les étiquettes d&apos;entrepôt et d&apos;expédition.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Alimentaire lot/péremption - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Exemple de traçabilité alimentaire avec GTIN, date de durabilité minimale et numéro de lot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>QR de traçabilité produit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Code QR générique pour la traçabilité des produits ou des liens destinés aux clients.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>Saisissez les données du code-barres.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Ce style de code-barres n&apos;est pas disponible dans le moteur de rendu local.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>Données non valides pour ce type de code-barres.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>Cette symbologie encode les données en texte brut, et non comme symbole GS1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>Non valide : %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>Valide avec avertissement : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>Valide - HRI : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>Valeur lisible par machine : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>Valide.</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>Assistant code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant d&apos;insérer un code-barres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>Code-barres inséré</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>Un modèle de produit nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>« %1 » est un modèle de produit intégré.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>Un modèle de produit nommé « %1 » est déjà lu depuis « %2 ».</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>Connecteurs e-commerce</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>Entrantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>Associées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>Épreuve requise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>Prêtes pour la production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>Pas :</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Texte : valeurs séparées par des virgules (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Texte : valeurs séparées par des virgules (CSV), avec ligne d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Texte : valeurs séparées par des tabulations (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Texte : valeurs séparées par des tabulations (TSV), avec ligne d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>Texte : valeurs séparées par des deux-points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Texte : valeurs séparées par des deux-points, avec ligne d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>Texte : valeurs séparées par des points-virgules</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Texte : valeurs séparées par des points-virgules, avec ligne d&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 par planche)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>%1 par planche</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <location filename="../model/FrameCd.cpp" line="+46"/>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <location filename="../model/FrameContinuous.cpp" line="+36"/>
        <source>wide</source>
        <translation>de large</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <location filename="../model/FrameRound.cpp" line="+25"/>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <location filename="../model/GenericTemplate.cpp" line="+19"/>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>Enveloppe %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>Étiquettes pleine page %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>Étiquettes demi-page %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>Étiquettes quart de page %1</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>Aucun aperçu d&apos;enregistrement disponible.</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>Chargez une source de fusion pour prévisualiser un enregistrement.</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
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
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>Retour à la ligne :</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>N&apos;importe où</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>Interligne :</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Autoriser l&apos;impression à réduire le texte pour l&apos;ajuster à l&apos;objet</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>Caractère de contrôle</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>Réserver la zone de silence</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>Nombre de chiffres :</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Nombre de chiffres à encoder (0 = automatique)</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>Données du code-barres</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>Ligne/Remplissage</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location/>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <location/>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <location/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>Position/Taille</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>Impossible de lire la source de fusion : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la source de fusion « %1 » : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>Aucun enregistrement de la source de fusion n&apos;est sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>Aucun enregistrement de la source de fusion « %1 » n&apos;est sélectionné.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>La source de fusion ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>La source de fusion « %1 » ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>le fichier n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>le module de source de données n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>Le type de source de fusion « %1 » n&apos;est pas disponible : aucun module de source de données installé ne le lit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>La fusion est conservée et enregistrée avec le projet. Les exportations et l&apos;impression sont refusées tant qu&apos;aucun module qui la lit n&apos;est installé et qu&apos;aucune autre source de fusion n&apos;est choisie.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>Le fichier ne contient que la première planche : %n enregistrement n&apos;y figure pas.</numerusform>
            <numerusform>Le fichier ne contient que la première planche : %n enregistrements n&apos;y figurent pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>Le fichier ne contient que la première planche : %n étiquette n&apos;y figure pas.</numerusform>
            <numerusform>Le fichier ne contient que la première planche : %n étiquettes n&apos;y figurent pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>Ces images sont trop grandes pour être affichées ou imprimées :
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>Décodées, elles demanderaient plus que ce qui reste des %1 Mo de mémoire que les projets ouverts partagent pour leurs images.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Préférences</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>Langue et région</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>Choisissez le comportement propre à la région.</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Redémarrez Quillmark pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>Configurez le comportement de la grille.</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>Réinitialiser l&apos;espacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>Réinitialiser les subdivisions</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>Contrôle de fusion</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Non assemblées (p. ex.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Assemblées   (p. ex.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>Les groupes de fusion sont contigus</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>Les groupes de fusion commencent sur une nouvelle page</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>imprimer les contours</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>imprimer les traits de coupe</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>imprimer à l&apos;envers (image miroir)</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>Commencer les groupes à la position :</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>Utiliser la boîte de dialogue d&apos;impression du système...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location/>
        <source>of</source>
        <translation>sur</translation>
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
        <translation>Instantané du projet : %1, %2, modifié : %3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objet</numerusform>
            <numerusform>%n objets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n ton direct</numerusform>
            <numerusform>%n tons directs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+0"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Could not copy the current document file into history.</source>
        <translation>Impossible de copier le fichier du document actuel dans l&apos;historique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Enregistrez le document d&apos;étiquette avant de créer une entrée d&apos;historique restaurable.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>Comparaison d&apos;instantanés de version du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>Instantané actuel : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>Chemin du document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>Document modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>SHA-256 du document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>Référence du modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>Largeur d&apos;étiquette mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>Hauteur d&apos;étiquette mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>Étiquettes par page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>Objets au total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>Objets visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>Objets masqués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>Objets verrouillés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>Objets blancs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>Tons directs</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- Objets ajoutés : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- Objets supprimés : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- Objets modifiés : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>Aucune différence suivie détectée.</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>Instantané de version du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>Historique des instantanés du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>Restaurer la copie de l&apos;instantané du projet</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>Instantané de version du projet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>Copier le JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>Enregistrer le JSON...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>Enregistrer dans l&apos;historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>Navigateur d&apos;historique...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>Ouvrir le dossier d&apos;historique</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>Instantané de version du projet copié</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;instantané :
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>Enregistrer l&apos;instantané de version du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>Instantané de version du projet enregistré</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>Impossible de déterminer le dossier d&apos;historique des versions du projet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Impossible de créer le dossier d&apos;historique des versions du projet :
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>L&apos;étiquette actuelle contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Enregistrez avant d&apos;ajouter ce projet à l&apos;historique afin que la copie archivée du document contienne les dernières modifications.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>Archiver uniquement le fichier enregistré</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Le document est toujours modifié. L&apos;entrée d&apos;historique n&apos;a pas été créée.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>Instantané de version du projet enregistré dans l&apos;historique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>Comparer l&apos;instantané de version du projet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>Impossible de lire le fichier d&apos;instantané :
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>Le fichier sélectionné n&apos;est pas un instantané de version de projet ORVO.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>Tons directs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>Comparer la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>Restaurer une copie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>restaurable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>métadonnées uniquement</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>Dossier d&apos;historique : %1
%n instantané</numerusform>
            <numerusform>Dossier d&apos;historique : %1
%n instantanés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>Sélectionnez d&apos;abord un instantané.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>Impossible de lire l&apos;instantané sélectionné.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Cet instantané ne contient pas de copie restaurable du document.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>Documents d&apos;étiquette (*.orvo *.vestra *.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>Choisissez une cible autre que la copie archivée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>Remplacer le fichier existant ?
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossible de remplacer le fichier existant :
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>Impossible de restaurer la copie archivée du document.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>Copie du document de l&apos;instantané restaurée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>Chemin de l&apos;instantané copié</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>Comparaison des instantanés du projet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>Rapport de comparaison</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>Comparaison des instantanés du projet copiée</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>Validation des épreuves</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>Envoyée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>Approuvée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>Expirée</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Taille de l&apos;étiquette :</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>Changer de produit</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>Sélectionner un autre produit pour ce projet d&apos;étiquette.</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>Paramètres réglables</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>Longueur de l&apos;étiquette :</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>Orientation horizontale</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>Orientation verticale</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Choisir l&apos;orientation horizontale ou verticale.</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>Produits similaires</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>Droit requis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>L&apos;opérateur actif « %1 » n&apos;est pas autorisé à utiliser %2.
Droit requis : %3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>Enregistrer le rapport...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>Enregistrer le rapport de vérification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>Impossible d&apos;écrire le rapport de vérification.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>Comment signaler un bogue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>Pour envoyer un rapport de bogue, cliquez sur le bouton ci-dessous.  Cela ouvre un navigateur web sur la page de suivi des problèmes de Quillmark sur GitHub.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Avant d&apos;envoyer un rapport, parcourez les problèmes existants à la recherche de bogues similaires ou liés.  Si le problème a déjà été signalé, contribuez plutôt à ce rapport.  Sinon, créez un nouveau rapport. Collez les informations suivantes dans la description du problème.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Veillez à inclure une description détaillée du problème et de la manière de le reproduire.  Joignez toute capture d&apos;écran et/ou tout fichier de projet d&apos;étiquette qui illustre le problème.</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - Signaler un bogue</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Ouvrir le suivi des problèmes</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>Copier</translation>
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
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Choisir un produit</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>Rechercher dans toute la base de produits.</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>Filtrer par format de papier</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>Formats ISO</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>Formats US</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>Filtrer par catégorie</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>Sélectionnées</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>Choisir parmi les produits récemment utilisés.</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>Taille de l&apos;étiquette :</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Bienvenue dans Quillmark. Pour commencer :</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>Créer un nouveau projet d&apos;étiquette vierge</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>Ouvrir un projet d&apos;étiquette existant</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>Ouvrir un projet d&apos;étiquette récent</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>Créer l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>Sélectionnez une entrée de modèle ayant un format de page valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>Insérer la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Sélectionnez une entrée de ressource d&apos;un pack de ressources.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Enregistrer les objets sélectionnés du document comme objet réutilisable local.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>Copier les détails affichés de la bibliothèque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>Copier l&apos;en-tête CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copier les noms de variables du modèle sélectionné comme ligne d&apos;en-tête CSV.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>Copier l&apos;exemple CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copier un exemple CSV de deux lignes pour le modèle sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>Enregistrer l&apos;exemple CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Enregistrer un exemple CSV de deux lignes pour le modèle sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>Copier le JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>Copier un paquet structuré de sélection de la bibliothèque ORVO.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>Copier le chemin de la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copier le chemin du fichier de l&apos;objet réutilisable local sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>Afficher la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Afficher le fichier de l&apos;objet réutilisable local sélectionné dans le gestionnaire de fichiers du système.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>Importer une ressource...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importer un fichier .labelasset d&apos;objet réutilisable dans la bibliothèque locale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>Exporter la ressource...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Exporter l&apos;objet réutilisable local sélectionné dans un fichier .labelasset partageable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>Dupliquer la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Dupliquer l&apos;objet réutilisable local sélectionné en tant que nouvelle variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>Mettre à jour la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Remplacer l&apos;objet réutilisable local sélectionné par la sélection actuelle du document.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>Renommer la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>Renommer l&apos;objet réutilisable local sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>Supprimer la ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Supprimer du disque l&apos;objet réutilisable local sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>Actualiser la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>Recharger depuis le disque les objets réutilisables locaux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>Vérifier la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>Vérifier les fichiers d&apos;objets réutilisables locaux avant leur utilisation en production.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>Copier le rapport de vérification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copier dans le presse-papiers le rapport de vérification des objets réutilisables locaux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>Enregistrer le rapport de vérification...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Enregistrer le rapport de vérification des objets réutilisables locaux dans un fichier texte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>Ouvrir le dossier local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>Ouvrir le dossier des objets réutilisables locaux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>Ouvrir le dossier des modules</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>Bibliothèque de modèles et de ressources</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>Rechercher modèles, ressources, secteurs, fonctions...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>Rechercher dans la bibliothèque</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>Packs de modèles</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>Pack de modèles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>Packs de ressources</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>Pack de ressources</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>Objets réutilisables locaux</translation>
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
        <translation>Objet réutilisable</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>Impossible de lire l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>Sélectionnez d&apos;abord une entrée de modèle ayant un format de page.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant d&apos;insérer une ressource.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>Sélectionnez d&apos;abord une entrée de ressource.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>La ressource d&apos;objet réutilisable sélectionnée est vide ou non valide.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Sélectionnez un ou plusieurs objets dans le document avant d&apos;enregistrer un objet réutilisable.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Impossible de déterminer le dossier de la bibliothèque d&apos;objets réutilisables.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Impossible de créer le dossier de la bibliothèque d&apos;objets réutilisables :
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>Enregistrer l&apos;objet réutilisable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>Objet réutilisable %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Impossible d&apos;écrire la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>Objet réutilisable enregistré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>Importer un objet réutilisable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Ressources d&apos;objets réutilisables (*.labelasset);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Impossible de lire la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Le fichier sélectionné n&apos;est pas une ressource d&apos;objet réutilisable valide.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Impossible d&apos;importer la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>Objet réutilisable importé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>Exporter l&apos;objet réutilisable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Ressources d&apos;objets réutilisables (*.labelasset);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>Objet réutilisable exporté</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>Remplacer le fichier existant ?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossible de remplacer le fichier existant :
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Impossible d&apos;exporter la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>Dupliquer l&apos;objet réutilisable</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Impossible de créer le duplicata de l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>Objet réutilisable dupliqué</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>Mettre à jour l&apos;objet réutilisable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Sélectionnez un ou plusieurs objets du document avant de mettre à jour l&apos;objet réutilisable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Remplacer le contenu enregistré de l&apos;objet réutilisable par la sélection actuelle du document ?
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Le fichier sélectionné n&apos;est pas une ressource d&apos;objet réutilisable.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>Impossible de mettre à jour l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>Objet réutilisable mis à jour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>Renommer l&apos;objet réutilisable local</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Les métadonnées de l&apos;objet réutilisable ont été mises à jour, mais le fichier n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>Objet réutilisable renommé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>Supprimer l&apos;objet réutilisable local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>Supprimer cet objet réutilisable ?
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>Impossible de supprimer l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>Objet réutilisable supprimé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>Bibliothèque d&apos;objets réutilisables actualisée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>Chemin de l&apos;objet réutilisable copié</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>Objet réutilisable affiché</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>Sélectionnez d&apos;abord un modèle ou une ressource.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>Sélectionnez d&apos;abord un modèle comportant des variables.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>Sélectionnez d&apos;abord un modèle comportant des données d&apos;exemple.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>Enregistrer l&apos;exemple CSV</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>Impossible d&apos;écrire le fichier CSV sélectionné.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>Vérifier la bibliothèque d&apos;objets réutilisables</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>Bibliothèque d&apos;objets réutilisables vérifiée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>Rapport de vérification des objets réutilisables copié</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>Enregistrer le rapport de vérification</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>Impossible d&apos;écrire le rapport de vérification :
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>Rapport de vérification des objets réutilisables enregistré</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Format du rapport : ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>Schéma du rapport : 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>Généré le : %1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>Version de l&apos;application : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>Chemin du catalogue : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>Bibliothèque d&apos;objets réutilisables : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>fichier illisible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>format non valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>type MIME du contenu non valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>contenu d&apos;objet vide</translation>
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
            <numerusform>%n objet</numerusform>
            <numerusform>%n objets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>Vérifiés : %1, valides : %2, %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>La bibliothèque d&apos;objets réutilisables n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>ERREUR %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>Pictogramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>Bloc de mise en page</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Le catalogue de la bibliothèque de modèles et de ressources est introuvable dans les dossiers des modules.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>Impossible d&apos;ouvrir le catalogue :
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Le catalogue n&apos;est pas un JSON valide :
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
        <translation>petite série</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>max. %n étiquette</numerusform>
            <numerusform>max. %n étiquettes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>imprimantes : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> | %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Créer une étiquette : %3 | Insérer une ressource : %4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>Bibliothèque ORVO</translation>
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
        <translation>Ingrédients : ${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergènes : ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lot ${LOT}  DLC ${EXPIRY}</translation>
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
        <translation>DESTINATAIRE : ${RECIPIENT}</translation>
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
        <translation>Tournée : ${ROUTE}</translation>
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
        <translation>Visuel CMJN
Zone de sous-impression blanche</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFIANT UDI DU DISPOSITIF</translation>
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
        <translation>ALLERGÈNES</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contient : ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Peut contenir des traces de : ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>TEXTE LISIBLE GS1 (HRI)</translation>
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
        <translation>Insérer l&apos;objet réutilisable</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajustez les dimensions d&apos;un seul élément du produit.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Vous avez terminé le concepteur de modèles de produits Quillmark. Pour accepter et enregistrer votre modèle de produit, cliquez sur « Enregistrer ».</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Sinon, cliquez sur « Annuler » pour abandonner votre modèle ou sur « Précédent » pour le revoir ou poursuivre sa modification.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. Rayon extérieur :</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. Rayon intérieur :</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. Largeur de découpe :</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. Hauteur de découpe :</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. Débord :</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. Marge :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>Dimensions du ruban</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>Largeur de l&apos;étiquette :</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Largeur du rouleau :</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>Hauteur min. :</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>Hauteur max. :</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>Hauteur par défaut :</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>Marge gauche/droite :</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>Marge haut/bas :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. Largeur :</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Hauteur :</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. Débord :</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. Marge :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Cet assistant vous aide à créer un modèle de produit personnalisé. Commençons :</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>Copier/modifier un produit</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>Copier et modifier un modèle de produit existant</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>Nouveau produit</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>Créer un nouveau modèle de produit à partir de zéro</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Une disposition est un ensemble d&apos;étiquettes ou de cartes disposées en grille simple.  La plupart des produits n&apos;ont besoin que d&apos;une disposition, comme dans le premier exemple ci-dessous.  Le second exemple montre un cas où deux dispositions sont nécessaires.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>Produits ne nécessitant qu&apos;une disposition.</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>Produits nécessitant deux dispositions.</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Remarque : au-delà de deux dispositions, le modèle de produit doit être modifié manuellement.</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>Une disposition</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>Deux dispositions</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>La marque et la référence correspondent à un modèle de produit intégré existant !</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>Marque :</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(p. ex. Avery, Acme, ...)</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>(p. ex. 8163A)</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(p. ex. « Étiquettes d&apos;adresse », « Cartes de visite », ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Nombre en largeur (nx) :</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Nombre en hauteur (ny) :</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distance au bord gauche (x0) :</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distance au bord supérieur (y0) :</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Pas horizontal (dx) :</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Pas vertical (dy) :</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Imprimer une planche de test</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>Largeur du rouleau :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Cliquez sur « Annuler » pour quitter, ou sur « Précédent » pour recommencer avec un autre produit.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. Largeur :</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. Hauteur :</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. Rayon des coins</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. Débord horizontal :</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. Débord vertical :</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. Marge (X) :</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. Marge (Y) :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. Rayon :</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. Débord :</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. Marge</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rectangulaire ou carré (coins arrondis possibles)</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>Elliptique</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (y compris les CD format carte de crédit)</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Ruban continu (étiquette en rouleau de longueur variable)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>Nombre en largeur (nx) :</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>Nombre en hauteur (ny) :</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>Distance au bord gauche (x0) :</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>Distance au bord supérieur (y0) :</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>Pas horizontal (dx) :</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>Pas vertical (dy) :</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>Imprimer une planche de test</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>points</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <location filename="../model/Variable.cpp" line="+93"/>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating Point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>Par élément</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>Par copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>Par page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>Modifier la variable sélectionnée</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>Supprimer la variable sélectionnée</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Informations de version détaillées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Forcer la langue de l&apos;interface. Prises en charge : system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>Lister les langues d&apos;interface prises en charge et quitter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>Fichiers de projet d&apos;étiquettes à ouvrir (facultatif).</translation>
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
        <translation>Automatisation</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>Module d&apos;automatisation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>Module :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>Choisissez un dossier d&apos;espace de travail…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+252"/>
        <location line="+6"/>
        <source>Label Server</source>
        <translation>Serveur d&apos;étiquettes</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+112"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>Démarrer le serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>Arrêter le serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>Tâches en attente</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>Rechercher des tâches</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>Exécuter la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>(aucun module d&apos;automatisation chargé)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>Choisir le dossier de l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>Choisissez d&apos;abord un dossier d&apos;espace de travail.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>Sélectionnez une ou plusieurs tâches à exécuter.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>Aucune tâche en attente trouvée.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>orvo-label-server est introuvable à côté de cette application ou dans le dossier de compilation.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>Aucun module d&apos;automatisation n&apos;est disponible.</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>Assistant code-barres</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>Afficher le texte lisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>Activer le caractère de contrôle si pris en charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>Réserver la zone de silence</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>Préréglage métier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>couleur %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>Rouge écarlate clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>Beurre clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>Caméléon clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>Bleu ciel clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>Prune clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>Chocolat clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>Aluminium clair 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>Aluminium clair 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>Rouge écarlate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Beurre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>Caméléon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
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
        <translation>Rouge écarlate foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>Beurre foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>Caméléon foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>Bleu ciel foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>Prune foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>Chocolat foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>Aluminium foncé 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>Aluminium foncé 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>Gris très foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>Gris plus foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>Gris plus clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>Gris très clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>Couleur personnalisée...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>Ton direct / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>Utiliser un champ de substitution</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>Couleur personnalisée %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>Ton direct / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>Nom du ton direct :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>Couleur de substitution du ton direct</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>Pourcentage de teinte :</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>Créer une épreuve</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>ID d&apos;épreuve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID de commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>Ressource PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>Commentaire de l&apos;opérateur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>Choisir la ressource de l&apos;épreuve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Ressources d&apos;épreuve (*.pdf *.png *.jpg *.jpeg);;Tous les fichiers (*)</translation>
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
        <translation>Connecteurs e-commerce</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>Ouvrir le dossier e-commerce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>Nouvelle commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>Importer une commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>Ajouter une correspondance SKU</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>Appliquer la correspondance SKU</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>Envoyer en épreuve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>Envoyer en production</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>ID de commande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>Détails de la commande</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>Choisir l&apos;espace de travail e-commerce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>L&apos;espace de travail e-commerce est prêt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail e-commerce.</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>%n fichier de commande e-commerce. Sélectionnez une commande pour l&apos;examiner ou l&apos;acheminer.</numerusform>
            <numerusform>%n fichiers de commande e-commerce. Sélectionnez une commande pour l&apos;examiner ou l&apos;acheminer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Créer une commande e-commerce manuelle</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>La commande contient des erreurs de vérification :
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>Impossible d&apos;écrire la commande.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>Importer une commande e-commerce JSON</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json *.order.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>Impossible d&apos;importer la commande.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>Une autre commande utilise déjà le fichier %1.</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnostic e-commerce copié.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>Le SKU et l&apos;ID de modèle sont obligatoires.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>Impossible d&apos;écrire la correspondance SKU.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>Sélectionnez d&apos;abord une commande.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>Aucune correspondance SKU trouvée pour %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>Impossible d&apos;écrire la commande associée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>Correspondance SKU appliquée.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>Le fichier cible existe déjà.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>Impossible d&apos;acheminer la commande sélectionnée.</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>Type de variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>Valeur de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
</context>
<context>
    <name>vestra::FieldButton</name>
    <message>
        <location filename="../designer/canvas/FieldButton.cpp" line="+19"/>
        <source>Merge fields</source>
        <translation>Champs de fusion</translation>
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
        <translation>Fichiers Quillmark (*.orvo);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Ouvrir un projet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>Impossible d&apos;ouvrir « </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;.</source>
        <translation> ».</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>Ces images incorporées n&apos;ont pas pu être affichées :
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>Elles sont conservées telles quelles et enregistrées avec le projet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer « %1 ».</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Enregistrer le projet sous</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>Enregistrer l&apos;étiquette sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>Sans groupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>Filtrer les objets</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Rechercher par type, id, géométrie, mode blanc, rôle, densité, engraissement ou amaigrissement</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>Effacer les filtres d&apos;objets</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>Sélectionner les objets affichés</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>Désélectionner les objets affichés</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>Inverser la sélection des objets affichés</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>Effacer la sélection d&apos;objets</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>Quitter Quillmark</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>Blanc uniquement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Afficher les objets qui contribuent à l&apos;encre blanche ou réservent la sous-impression générée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>Masqués uniquement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>Afficher uniquement les objets masqués</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W blanc / X exclusion de sous-impression</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>Objets de l&apos;étiquette actuelle</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>Masquer les outils d&apos;objet</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>Ouvrir un fic&amp;hier récent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>R&amp;epères</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Étendre la sélection à tous les objets du même groupe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>Verrouiller ou déverrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>&amp;Ordre</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Rotation/Miroir</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Distribute</source>
        <translation>Ré&amp;partir</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+514"/>
        <source>Center</source>
        <translation>C&amp;entrer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>Barre d&apos;accès rapide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>Créer un nouveau projet d&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>Ouvrir un projet d&apos;étiquette existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>Enregistrer le projet d&apos;étiquette actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>Enregistrer le projet d&apos;étiquette actuel sous un autre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Copies de récupération...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Ouvrir ou supprimer les copies de récupération enregistrées automatiquement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>Importer &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importer une illustration SVG comme objet image incorporé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>Importer &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importer une page PDF comme objet image haute résolution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>Exporter l&apos;étiquette actuelle en PDF vectoriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>Exporter en &amp;SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>Exporter l&apos;étiquette actuelle en SVG vectoriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>Exporter un paquet &amp;RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>Exporter le projet actuel en paquet RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exporter en T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Exporter l&apos;étiquette actuelle en image matricielle haute résolution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Exporter les épreuves de sép&amp;aration...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Exporter les masques d&apos;épreuve des séparations ton direct/Pantone pour le contrôle en amont RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exporter l&apos;épreuve de plaque &amp;blanche...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Exporter la plaque d&apos;encre blanche et de sous-impression générée pour le contrôle en amont RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Exporter les épreuves de plaques C&amp;MJN...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Exporter les épreuves des plaques CMJN en niveaux de gris avec la gestion des couleurs ICC si configurée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>Exporter en &amp;EPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Exporter l&apos;étiquette actuelle en fichier EPL2 pour imprimantes thermiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>Exporter en &amp;ZPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Exporter l&apos;étiquette actuelle en fichier ZPL2 pour imprimantes Zebra / thermiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>Exporter en &amp;TSPL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette actuelle en fichier TSPL2 pour imprimantes TSC / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>Exporter en &amp;CPCL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette actuelle en fichier CPCL pour imprimantes mobiles Zebra / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>Exporter en SBP&amp;L...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette actuelle en fichier SATO SBPL pour imprimantes SATO / compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>Exporter le contour de &amp;découpe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Exporter les contours de découpe de l&apos;étiquette en HPGL, G-code, tracé SVG ou JSON pour les machines de finition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimer via le &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Rendre l&apos;étiquette actuelle en PDF et l&apos;envoyer à la file d&apos;impression macOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>Passer en mode Édition du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>Passer en mode Propriétés du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>F&amp;usion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>Passer en mode Fusion du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>Passer en mode Variables du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>I&amp;mprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>Passer en mode Impression du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>Concepteur de mo&amp;dèles de produits...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>Créer des modèles personnalisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>Fermer la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>&amp;Déverrouiller la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>Déverrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>Verrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>Coup&amp;er</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>Couper la sélection</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>Coller le presse-papiers</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>Dupliquer les objets sélectionnés</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>Supprimer les objets sélectionnés</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>Sélectionner tous les objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>Désélectionner tous les objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>Configurer l&apos;application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>&amp;Accès rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Afficher ou masquer la barre d&apos;outils « Accès rapide » dans la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Afficher ou masquer la barre d&apos;outils « Éditeur » dans la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>Afficher ou masquer la grille dans la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>Mar&amp;quages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>Afficher ou masquer les lignes de marquage dans la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>Afficher ou masquer les repères dans la fenêtre actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>&amp;Zones de prépresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Afficher les zones de fond perdu, de marge et de sécurité sur le canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>&amp;Configurer les zones de prépresse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Définir les distances de fond perdu, de marge et de zone de sécurité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>É&amp;preuvage écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Prévisualiser les couleurs imprimées avec le profil ICC de sortie configuré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>&amp;Configurer l&apos;épreuvage écran...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Définir les profils ICC utilisés par l&apos;épreuvage écran du canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>Aimanter à &amp;la grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>Aimanter l&apos;édition des objets à la grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>Aimanter aux &amp;repères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>Aimanter l&apos;édition des objets aux repères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>Aimanter aux &amp;objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Aimanter l&apos;édition des objets aux bords et aux centres des objets visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>Panneau &amp;des outils d&apos;objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Afficher ou masquer la liste des objets et le panneau des propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>&amp;Mode focalisé sur le canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Agrandir le canevas en masquant les éléments de l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>Augmenter le grossissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>Diminuer le grossissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>Rétablir l&apos;échelle à 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>Ajuster l&apos;échelle à la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>Ajouter &amp;un repère vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Ajouter un repère vertical à la position du pointeur sur le canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>&amp;Ajouter un repère horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Ajouter un repère horizontal à la position du pointeur sur le canevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>&amp;Effacer les repères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>Supprimer tous les repères de l&apos;éditeur actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>Mode &amp;sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>Sélectionner, déplacer et modifier des objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>Créer un objet texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>Créer un objet rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>Créer un objet ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>Créer un objet ellipse/cercle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>Créer un objet image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>&amp;Code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>Créer un objet code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>A&amp;vancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>Avancer la sélection d&apos;un niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>Reculer la sélection d&apos;un niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>Mettre &amp;au premier plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>Placer la sélection au premier plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>&amp;Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>Placer la sélection à l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>Mas&amp;quer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>Masquer les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>Aff&amp;icher la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>Afficher les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>Masquer le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>Masquer tous les objets du groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>Afficher le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>Afficher tous les objets masqués du groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>Attribuer un nom d&apos;affichage personnalisé au groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>Rétablir le nom du groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>Rétablir le nom d&apos;affichage par défaut du groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>&amp;Masquer les non sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>Masquer tous les objets visibles non sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>A&amp;fficher tous les objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>Afficher tous les objets masqués</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>Verrouiller &amp;les non sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>Verrouiller tous les objets modifiables non sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>Déverrouiller &amp;tous les objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>Déverrouiller tous les objets verrouillés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>Gro&amp;uper la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>Attribuer les objets sélectionnés à un groupe commun</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>&amp;Dégrouper la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>Retirer les objets sélectionnés de leur groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>Sélectionner le &amp;groupe</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>Repère&amp;s</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>Afficher les outils d&apos;objet</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>&amp;Verrouiller la sélection</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>Verrouiller le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>Verrouiller tous les objets déverrouillés du groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>Déverrouiller le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>Déverrouiller tous les objets verrouillés du groupe actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>Pivoter à &amp;gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Faire pivoter le ou les objets de 90 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>&amp;Pivoter à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Faire pivoter le ou les objets de 90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>Retourner le ou les objets horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>&amp;Retourner verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>Retourner le ou les objets verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>Aligner les objets sur les bords gauches</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>Centrer &amp;horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>Aligner les objets sur les centres horizontaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>Aligner les objets sur les bords droits</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>Aligner &amp;en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>Aligner les objets sur les bords supérieurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>&amp;Centrer verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>Aligner les objets sur les centres verticaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>&amp;Aligner en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>Aligner les objets sur les bords inférieurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>Ré&amp;partir horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Répartir uniformément les centres des objets sur l&apos;axe horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>&amp;Répartir verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Répartir uniformément les centres des objets sur l&apos;axe vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>Espacements &amp;horizontaux égaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Égaliser les espacements horizontaux entre les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>&amp;Espacements verticaux égaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Égaliser les espacements verticaux entre les objets sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>Centrer &amp;horizontalement dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>Centrer horizontalement les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>Centrer &amp;verticalement dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>Centrer verticalement les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>&amp;Centrer dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>Centrer les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Étalonnage de l&apos;imprimante...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>Ouvrir les outils d&apos;étalonnage de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>Aperçu des &amp;séparations...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>Prévisualiser les séparations d&apos;encre blanche et de tons directs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Vérification prépresse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>Vérifier l&apos;étiquette actuelle pour les problèmes de production/prépresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Contrôle &amp;couleur/RIP...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Vérifier ICC, séparations des tons directs, encre blanche et préparation RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Contrôle de la couverture d&apos;&amp;encre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Vérifier le TAC CMJN, la plaque de blanc et la couverture ton direct/Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>Vérification des co&amp;des-barres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Vérifier les données des codes-barres, les AI GS1 et le caractère de contrôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>Assis&amp;tant code-barres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Créer un code-barres vérifié avec aperçu avant insertion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>&amp;Automatisation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>Configurer et exécuter les modules d&apos;automatisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>Contrôle de la &amp;file de production...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Contrôler les files de production du Label Server, du dossier surveillé et du spouleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>Stoc&amp;k de supports...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gérer les supports, rouleaux, mouvements de stock et alertes de réapprovisionnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Connecteurs e-co&amp;mmerce...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gérer les files de commandes e-commerce, le routage des SKU et le transfert épreuve/production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>Validation des é&amp;preuves...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gérer les files de validation des épreuves (BAT), les ressources, les validations et les refus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Utilisateurs et &amp;rôles...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gérer les opérateurs de production locaux, les rôles, les droits et l&apos;identité d&apos;audit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestionnaire de dossiers s&amp;urveillés...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configurer le Label Server, le spouleur d&apos;impression et les dossiers surveillés RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>Fic&amp;he de production...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Préparer une fiche de production petite série pour transmission à l&apos;opérateur, au dossier surveillé ou au support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>&amp;Instantané de version du projet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Créer un instantané de traçabilité du projet d&apos;étiquette actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Bibliothèque de modèles et de ressources...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>Parcourir les modèles de production et les ressources réutilisables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assista&amp;nt petites séries...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Préparer une petite série d&apos;étiquettes couleur avec données, encre blanche et destination RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestionnaire de modules...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>Gérer les modules de l&apos;application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>Manuel d&apos;&amp;utilisation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>Ouvrir le manuel de Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Signaler un bogue...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>Signaler un bogue aux développeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications du projet « %1 » avant de fermer ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>Enregistrer le projet ?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>Copie de récupération enregistrée automatiquement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>La copie de récupération %1 n&apos;a pas pu être écrite ; l&apos;enregistrement automatique ne protège pas ce document.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>Copies de récupération disponibles</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>%n copie de récupération enregistrée automatiquement est disponible.</numerusform>
            <numerusform>%n copies de récupération enregistrées automatiquement sont disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Ouvrez le gestionnaire de récupération pour les examiner, les ouvrir ou les supprimer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>Ouvrir le gestionnaire de récupération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>Concepteur de modèles</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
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
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>Ajouter un repère</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>Effacer les repères</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>Créer un texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>Créer un rectangle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>Créer une ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>Créer une ellipse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>Créer une image</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>Créer un code-barres</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>Aucune étiquette ouverte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>Aucun filtre d&apos;objet actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>Aucun objet affiché à sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>Tous les objets affichés sont déjà sélectionnés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>Aucun objet affiché n&apos;est sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>Aucun objet affiché à inverser</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>Nom d&apos;affichage du groupe :</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>Réordonner les objets</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>Configurer les zones de prépresse</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>impression directe</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>Copies de récupération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>Ouvrir la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Sélectionnez une copie de récupération pour l&apos;ouvrir en tant que projet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>Aucune copie de récupération enregistrée automatiquement n&apos;a été trouvée.</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Opérateur actif : %1 | Utilisateurs activés : %2 | Stockage local : %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Le fichier sélectionné n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>Le fichier sélectionné ne contient aucun utilisateur.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Le fichier sélectionné ne contient aucun profil utilisateur valide.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>Réinitialiser les droits selon le rôle</translation>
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
        <translation>Utilisateurs et rôles</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>Le nom d&apos;utilisateur est obligatoire.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>Profils des opérateurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>Définir comme opérateur actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>Importer des profils...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>Exporter les profils...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>Ouvrir le dossier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>Copier le journal d&apos;audit</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtrer le journal par opérateur, action ou détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>Filtrer le journal d&apos;audit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>Enregistrer le journal filtré...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+19"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+27"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>Sélectionnez d&apos;abord un utilisateur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>Impossible d&apos;enregistrer les profils utilisateur locaux.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>Un utilisateur portant ce nom existe déjà.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Supprimer l&apos;utilisateur « %1 » ?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Un utilisateur désactivé ne peut pas devenir l&apos;opérateur actif.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Journal d&apos;audit filtré des utilisateurs et rôles copié.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>Enregistrer le journal filtré</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;audit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Journal d&apos;audit filtré des utilisateurs et rôles enregistré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>Exporter les profils utilisateur</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>Impossible d&apos;écrire le fichier de profils sélectionné.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profils des utilisateurs et rôles exportés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>Importer des profils utilisateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>Impossible de lire le fichier de profils sélectionné.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>Impossible de sauvegarder les profils utilisateur locaux.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>Impossible de remplacer les profils utilisateur locaux.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Profils utilisateur importés. Une sauvegarde locale a été créée avant le remplacement.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>Backend d&apos;impression macOS/CUPS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>Aucun document d&apos;étiquette à imprimer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>Le module d&apos;exportation PDF ou le module de backend d&apos;impression CUPS n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>Aucune imprimante n&apos;est disponible via CUPS lp/lpstat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>Impossible de créer un espace de travail d&apos;impression temporaire.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>Impossible de générer le PDF temporaire.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>La commande d&apos;impression CUPS a échoué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>Tâche d&apos;impression envoyée à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>Tâche d&apos;impression %1 envoyée à %2</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>Gestion des couleurs ICC</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>Le profil %1 n&apos;est pas valide :
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>Utiliser la gestion des couleurs ICC pour cette sortie</translation>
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
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>Compensation du point noir</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>ICC source</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>ICC de destination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>Parcourir pour choisir le profil ICC source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>Parcourir pour choisir le profil ICC de destination</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Ces réglages sont réutilisés par l&apos;OutputIntent PDF, les exportations TIFF/PNG, l&apos;épreuvage écran du canevas et les exportations bitmap en langage d&apos;imprimante lorsqu&apos;un profil ICC de destination est sélectionné.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>Choisir le profil ICC source (facultatif)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>Choisir le profil ICC CMJN de destination</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>Colorimétrie relative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>Colorimétrie absolue</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profils ICC (*.icc *.icm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>Options d&apos;exportation du contour de découpe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>Auto selon l&apos;extension du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>Traceur HPGL / PLT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / laser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>Contour de découpe SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>JSON de découpe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>Traceur HPGL générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa compatible HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>G-code CNC / laser générique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>Cadre d&apos;étiquette / disposition de la planche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>Cadres englobants des objets visibles</translation>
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
        <translation>Inclure les marques de repérage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>Optimiser l&apos;ordre de découpe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>Préréglage machine :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>Source de découpe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>Décalage de découpe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>Compensation lame/largeur de coupe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>Simplification :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>Unités HPGL par mm :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>Vitesse d&apos;avance G-code :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>Z de sécurité G-code :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>Z de découpe G-code :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>Taille des marques de repérage :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>Marge des marques de repérage :</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>Exporter le contour de découpe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>l&apos;exportation du contour de découpe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>Aucun document d&apos;étiquette à exporter.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Traceur HPGL (*.plt *.hpgl);;G-code (*.gcode *.nc);;Contour de découpe SVG (*.svg);;JSON de découpe (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>Le module d&apos;exportation du contour de découpe n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>Exporté : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>Échec de l&apos;exportation.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>Résolution de l&apos;imprimante (DPI) :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>l&apos;exportation PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>Le module d&apos;exportation PDF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>PDF exporté : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>Impossible d&apos;exporter le fichier PDF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>l&apos;exportation SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>Fichiers SVG (*.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>Le module d&apos;exportation SVG n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>SVG exporté : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>Impossible d&apos;exporter le fichier SVG.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>l&apos;exportation TIFF/PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>Exporter en TIFF/PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Images TIFF (*.tiff *.tif);;Images PNG (*.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>Le module d&apos;exportation TIFF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>Résolution (DPI) :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>l&apos;exportation EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>Exporter en EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>Fichiers EPL (*.epl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>Le module d&apos;exportation EPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>l&apos;exportation ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>Exporter en ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>Fichiers ZPL (*.zpl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>Le module d&apos;exportation ZPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>l&apos;exportation TSPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>Exporter en TSPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>Fichiers TSPL (*.tspl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>Le module d&apos;exportation TSPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>Espacement (mm) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>l&apos;exportation CPCL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>Exporter en CPCL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>Fichiers CPCL (*.cpcl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>Le module d&apos;exportation CPCL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>Tonalité :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>l&apos;exportation SATO SBPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>Exporter en SBPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>Fichiers SBPL (*.sbpl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>Le module d&apos;exportation SBPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>Obscurité :</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>%1 fichiers exportés, le premier : %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>Exportation annulée : %1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>Importer PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>Importer SVG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>Aucun document d&apos;étiquette disponible pour l&apos;importation.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>Fichiers SVG (*.svg *.svgz);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>Numéro de page :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>Résolution de pixellisation (DPI) :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>Le module d&apos;importation PDF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>Le module d&apos;importation SVG n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>Impossible d&apos;importer le fichier PDF.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>Impossible d&apos;importer le fichier SVG.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>Page PDF %1 importée depuis %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>SVG importé : %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>l&apos;exportation des séparations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>Exporter les épreuves de séparation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>Le module d&apos;exportation des épreuves de séparation n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>Épreuves de séparation exportées vers %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>l&apos;exportation de la plaque blanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>Exporter l&apos;épreuve de plaque blanche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>Le module d&apos;exportation de l&apos;épreuve de plaque blanche n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>Épreuve de plaque blanche exportée : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>l&apos;exportation des plaques CMJN</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>Exporter les épreuves de plaques CMJN</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>Le module d&apos;exportation des épreuves de plaques CMJN n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Épreuves de plaques CMJN exportées vers %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Images PNG (*.png);;Images TIFF (*.tiff *.tif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>Format d&apos;image de l&apos;épreuve :</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>ICC d&apos;épreuvage écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Le profil %1 n&apos;est pas valide :
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>Configurer l&apos;épreuvage écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>Activer l&apos;aperçu d&apos;épreuvage écran</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>Choisir le profil ICC source</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>Choisir le profil ICC de destination</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>Zone de sécurité</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>Utiliser un profil ICC provenant d&apos;un profil de support d&apos;imprimante ?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>Aucun module de profils de supports d&apos;imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>Modèle d&apos;imprimante :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Aucun profil de support avec chemin ICC n&apos;est disponible pour cette imprimante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>Profil ICC du support :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Le profil ICC source est introuvable :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Le profil ICC source n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Le profil ICC de destination est introuvable :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>Le profil ICC de destination n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>Exporter un paquet RIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>Exportation de paquet RIP</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers de tâche RIP (*.job.json);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>Impossible de créer un dossier d&apos;exportation temporaire.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>Le module d&apos;exportation de paquet RIP n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>Moteur RIP ORVO (recommandé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>Repli sur le pilote officiel OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>Circuit de production :</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>Profil de support :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>Profil ICC appliqué depuis le support sélectionné</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>Mode blanc :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Repli sur le pilote officiel OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>Ce circuit utilise le pilote officiel OKI. La gestion avancée du blanc, comme le blanc en ton direct, les masques de sous-impression générés, l&apos;engraissement/amaigrissement, la densité de blanc par objet, le tramage et l&apos;ordre de sortie CMJN+B, reste contrôlée par le pilote et peut ne pas correspondre au flux de travail RIP ORVO.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>Profil d&apos;étalonnage :</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>Impossible de générer le contenu PDF du paquet RIP.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>Paquet RIP exporté : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>Impossible d&apos;exporter le paquet RIP.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>Aperçu des séparations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de prévisualiser les séparations.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>Tons directs / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Ajouter à ce paquet RIP la définition d&apos;un ton direct ou d&apos;une couleur Pantone nommée ?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>Nom du ton direct :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>Couleur de substitution du ton direct</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>Pourcentage de teinte :</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>Vérification prépresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer la vérification prépresse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>Le module de vérification prépresse n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>Aucun problème de prépresse détecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>Rapport de vérification prépresse enregistré.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>Rapport de vérification prépresse copié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>Contrôle couleur/RIP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer le contrôle couleur/RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>Le module de contrôle couleur/RIP n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>Aucun problème de couleur/RIP détecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>Rapport de contrôle couleur/RIP enregistré.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>Rapport de contrôle couleur/RIP copié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>Contrôle de la couverture d&apos;encre</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer le contrôle de la couverture d&apos;encre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>Le module de contrôle de la couverture d&apos;encre n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>Aucun problème de couverture d&apos;encre détecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>Rapport de contrôle de la couverture d&apos;encre enregistré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>Rapport de contrôle de la couverture d&apos;encre copié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>Vérification des codes-barres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer la vérification des codes-barres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>Le module de vérification des codes-barres n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>Aucun problème de code-barres détecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>Rapport de vérification des codes-barres enregistré.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>Rapport de vérification des codes-barres copié.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>Résolution du contrôle (DPI) :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>Seuil d&apos;avertissement TAC (%) :</translation>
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
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n information</numerusform>
            <numerusform>%n informations</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>Gestionnaire de dossiers surveillés</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>Automatisation : entrants</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>Automatisation : nouvel essai</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>Automatisation : réimpression</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>Spouleur d&apos;impression : entrants</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>Dossier surveillé RIP</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>État des dossiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>Accessible en écriture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>Créer la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>Créer les manquants</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>Valeurs par défaut de l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>Préparer les dossiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>Choisir un dossier surveillé</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>Sélectionnez d&apos;abord une ligne de dossier.</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n dossier créé. Impossible de créer :
%1</numerusform>
            <numerusform>%n dossiers créés. Impossible de créer :
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>%n dossier manquant créé.</numerusform>
            <numerusform>%n dossiers manquants créés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>Dossiers préparés et configuration enregistrée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>Configuration enregistrée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>Le chemin de l&apos;espace de travail est obligatoire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>Impossible d&apos;écrire la configuration : %1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>Automatisation : traitement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>Automatisation : terminés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>Automatisation : erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>Automatisation : en attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>Automatisation : supprimés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>Spouleur d&apos;impression : traitement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>Spouleur d&apos;impression : terminés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>Spouleur d&apos;impression : erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>Spouleur d&apos;impression : en attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>Spouleur d&apos;impression : supprimés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>Chemin manquant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>Refusé : lien symbolique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>Non accessible en écriture</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>À créer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>Parent non accessible en écriture</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configuration des dossiers surveillés prête : tous les dossiers existent et sont accessibles en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>La configuration des dossiers surveillés demande votre attention : %1, %2, %3 non accessibles en écriture.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n chemin vide</numerusform>
            <numerusform>%n chemins vides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n dossier manquant</numerusform>
            <numerusform>%n dossiers manquants</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Impossible de préparer les dossiers du stock avant la synchronisation SQLite.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Impossible d&apos;ouvrir la base de données SQLite du stock : %1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>Ajouter un support</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>ID du support</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <source>Material</source>
        <translation>Matière</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>Ajouter un rouleau</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>ID du rouleau</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>Longueur initiale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>Créer un mouvement de consommation</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-34"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-12"/>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label length</source>
        <translation>Longueur d&apos;étiquette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>Gâche de calage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>Gâche d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>Restant avant</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>Le fichier de mouvement sélectionné est introuvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Seuls les mouvements de la file Entrants peuvent être appliqués.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Le mouvement sélectionné ne contient pas d&apos;ID de rouleau.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1 : un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1 : de %2 à %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>Le mouvement %1 ne peut pas être appliqué. Ces valeurs sont absentes, ne sont pas des nombres ou sont hors de leurs plages :
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2 (autorisé : un nombre entier de %3 à %4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2 (autorisé : de %3 à %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>Le fichier de mouvement %1 ne peut pas être appliqué. Ces nombres sont illisibles :
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>Le fichier de mouvement %1 est illisible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>Le fichier de mouvement %1 ne peut pas être analysé : il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>Le fichier de stock du rouleau de ce mouvement est illisible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Le fichier de stock du rouleau de ce mouvement est introuvable.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>Ce mouvement a déjà été appliqué.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>Impossible de mettre à jour le fichier de stock du rouleau.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Le stock a été mis à jour, mais le mouvement n&apos;a pas pu être archivé correctement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>Mouvement de stock appliqué.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Le stock du rouleau est inférieur au seuil de réapprovisionnement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>L&apos;alerte de réapprovisionnement %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>Largeur mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>Fichier illisible</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>Restant mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>Initial mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>Seuil mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>À réapprovisionner</translation>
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
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>Étiquette mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>Consommé mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>Entrants</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>Alerte</translation>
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
            <numerusform>%n support</numerusform>
            <numerusform>%n supports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n rouleau</numerusform>
            <numerusform>%n rouleaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n fichier de mouvement de stock</numerusform>
            <numerusform>%n fichiers de mouvement de stock</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alerte</numerusform>
            <numerusform>%n alertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n rouleau en stock bas</numerusform>
            <numerusform>%n rouleaux en stock bas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>Illisibles : %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>Nombres illisibles : %1.</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>Stock de supports</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>Ouvrir le dossier du stock</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>Appliquer le mouvement sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>Synchroniser SQLite</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>Profils de supports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>Stock de rouleaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>Mouvements de stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>Choisir l&apos;espace de travail du stock</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>L&apos;espace de travail du stock est prêt.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail du stock.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>L&apos;ID du support ne peut contenir que des lettres, des chiffres, « . », « _ » et « - ».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>Un profil de support avec cet ID existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>Impossible d&apos;écrire le profil de support.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>L&apos;ID du rouleau ne peut contenir que des lettres, des chiffres, « . », « _ » et « - ».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>Un rouleau avec cet ID existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>Impossible d&apos;écrire le fichier de stock du rouleau.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>Impossible d&apos;écrire le mouvement de stock.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>Appliquer le mouvement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>Sélectionnez d&apos;abord un mouvement de stock entrant.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>Échec de la synchronisation de la base de données du stock :
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Base de données SQLite du stock synchronisée.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>Base de données du stock synchronisée :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>Base de données du stock synchronisée :
%1
Ces fichiers sont illisibles ; leurs lignes contiennent des valeurs vides :
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>Ces nombres sont illisibles ; leurs cellules sont vides :
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnostic du stock copié.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>Impossible de lire le fichier de données JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>Les données JSON doivent être un objet, un tableau ou un objet contenant un tableau records.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>Erreur d&apos;analyse JSON : %1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>Le fichier de données dépasse 256 Mo et n&apos;a pas été examiné.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Le module Source de données Excel n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>Impossible de lire le fichier de données Excel.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>Aucun fichier de données variables sélectionné.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>Fichier de données introuvable. Le chemin sera tout de même enregistré dans la tâche.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>Le fichier de données « %1 » n&apos;est pas un fichier ordinaire et n&apos;a pas été examiné.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV trouvé, mais aucun enregistrement de données n&apos;a été détecté après la ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON trouvé, mais aucun enregistrement objet n&apos;a été détecté.</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n enregistrement CSV détecté. %1, séparateur : %2. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
            <numerusform>%n enregistrements CSV détectés. %1, séparateur : %2. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>point-virgule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>tabulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>virgule</translation>
    </message>
    <message numerus="yes">
        <location line="+321"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>%n enregistrement JSON détecté. %1. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
            <numerusform>%n enregistrements JSON détectés. %1. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>%n enregistrement Excel détecté. %1. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
            <numerusform>%n enregistrements Excel détectés. %1. « Ajouter à la file de rendu » n&apos;inclura que la plage sélectionnée.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel trouvé, mais aucun enregistrement de données n&apos;a été détecté après la ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Fichier de données non CSV/JSON/Excel sélectionné. Il sera transmis par son chemin à la chaîne d&apos;automatisation.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>Chemin du fichier : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>En-tête : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>Champs : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>Colonnes : %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>Enregistrement sélectionné %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>Dernier enregistrement sélectionné %1 : %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Étiquettes estimées : %1 / 5000. Objectif petite série respecté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Étiquettes estimées : %1 / 5000. Au-delà de l&apos;objectif petite série ; une confirmation sera demandée avant la mise en file d&apos;attente.</translation>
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
        <translation>Fiche de production</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>Impossible de créer le dossier du paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>Impossible d&apos;écrire le paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>Impossible d&apos;écrire le contrôle en amont du paquet :
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;exemple de données dans le paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Impossible de copier la source de données dans le paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Impossible de copier le document d&apos;étiquette dans le paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;instantané de version dans le paquet de production :
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>Impossible d&apos;écrire le README du paquet :
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>Impossible de vérifier le fichier du paquet :
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>Impossible de calculer l&apos;empreinte du fichier du paquet :
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>Impossible d&apos;écrire le manifeste du paquet :
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>Choisir le dossier du paquet de production</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>Paquet de production enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>Paquet de production enregistré dans :
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Profil de support en planches OKI chargé depuis un JSON externe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Préréglage générique de support en planches OKI. Pour la production, importez les définitions de supports officielles OKI ou un profil d&apos;étalonnage de l&apos;atelier.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1 (externe)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>Matière : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>Support personnalisé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Aucun profil de support OKI externe chargé. Dossier : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%n profil externe chargé depuis %1</numerusform>
            <numerusform>%n profils externes chargés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Imprimante personnalisée. Aucun profil d&apos;imprimante structuré n&apos;est chargé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>Couleur : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>DPI : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>Blanc : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>Largeur de l&apos;imprimante : %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Support : %1, %2 mm, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>Alimentation : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>Format : %1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionProof.cpp" line="+57"/>
        <location filename="../designer/production/ProductionReadiness.cpp" line="+104"/>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Une épreuve BAT approuvée est requise avant la mise en file de production.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>Le fichier de l&apos;épreuve BAT approuvée n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>Le format du fichier d&apos;épreuve BAT n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>L&apos;épreuve BAT existe mais n&apos;est pas approuvée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>L&apos;épreuve BAT approuvée doit être choisie dans le dossier proofs/approved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>Le jeton de l&apos;épreuve BAT approuvée a expiré.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>Tâches ouvertes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>(aucune sortie)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>Fichier le plus récent</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>Tâche du backend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spooler</source>
        <translation>Spouleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Age (s)</source>
        <translation>Âge (s)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>Pas avant</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>Chemin / cible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>Espace de travail : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>En file : %1 | Planifiées en attente : %2 | En traitement : %3 | Erreurs : %4 | Suspendues : %5 | Traitements bloqués : %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>Ouverte dans le spouleur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>Non ouverte / terminée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>prête</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>peut-être déjà imprimée : vérifiez l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>Impossible de lire la tâche sélectionnée :
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>Échec du contrôle de la file de production.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>Contrôle de la file de production</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>Files d&apos;attente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>Tâches de l&apos;opérateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>Rechercher tâches, fichiers, chemins...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>Rechercher des tâches</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>Toutes les files</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>Filtre de file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>Détails de la tâche sélectionnée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Sélectionnez une tâche pour examiner son contenu JSON.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>Copier le chemin de la tâche</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>Ouvrir le dossier de la tâche</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>Tâches bloquées en traitement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>Journaux de production récents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>Rechercher journaux, tâches, chemins...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>Rechercher dans les journaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>Tâche sélectionnée uniquement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>État du spouleur d&apos;impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>Actualiser l&apos;état des imprimantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>Copier l&apos;état des imprimantes</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>Sélectionnez d&apos;abord une tâche.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>Le module de contrôle de la file de production n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>La tâche du spouleur d&apos;impression %1 désigne comme contenu %2, qui n&apos;est pas un fichier à côté d&apos;elle : le contenu d&apos;une tâche du spouleur d&apos;impression doit être un fichier ordinaire avec un seul lien dans le dossier de la tâche.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>Impossible de lire le fichier annexe du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Impossible de déplacer le contenu du spouleur d&apos;impression vers %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Impossible d&apos;écrire le fichier annexe du spouleur d&apos;impression dans %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Impossible de supprimer le fichier annexe d&apos;origine du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>Impossible de rendre prioritaire la tâche sélectionnée.</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>Le fichier de la tâche sélectionnée n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>Impossible de lire le fichier de la tâche sélectionnée.</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>La tâche sélectionnée n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>Impossible de copier le contenu du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>Impossible de créer la tâche dupliquée.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>Impossible de copier la tâche vers %1.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>Impossible de déplacer la tâche vers %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>Impossible de mettre à jour le fichier de la tâche sélectionnée.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 Les lignes d&apos;opérateur du journal des tâches ne sont pas écrites.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>Le journal des tâches %1 n&apos;est pas un fichier ordinaire ; la ligne d&apos;opérateur n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>Impossible d&apos;écrire dans le journal des tâches %1 ; la ligne d&apos;opérateur n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>Réimprimer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>Suspendre la tâche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>Annuler la tâche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La priorité ne peut s&apos;appliquer qu&apos;aux tâches entrantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>La suspension ne peut s&apos;appliquer qu&apos;aux tâches entrantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>La suspension n&apos;est pas disponible pour les tâches des anciens dossiers surveillés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>La reprise ne peut s&apos;appliquer qu&apos;aux tâches suspendues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>La suppression ne peut s&apos;appliquer qu&apos;aux tâches entrantes ou suspendues.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>La réimpression n&apos;est pas disponible pour les tâches du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>Enregistrez le document d&apos;étiquette avant de mettre une tâche de rendu en file d&apos;attente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>Le fichier de données sélectionné est introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>Aucun enregistrement de données n&apos;a été détecté dans le fichier sélectionné.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>La largeur d&apos;étiquette de %1 mm dépasse la largeur maximale de %2 mm de l&apos;imprimante sélectionnée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>La largeur d&apos;étiquette de %1 mm dépasse la largeur du support sélectionné (%2 mm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Le document utilise des objets en encre blanche, mais le profil d&apos;imprimante sélectionné n&apos;a pas de canal blanc.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>Le tirage estimé dépasse l&apos;objectif petite série de 5000 étiquettes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>Support/profil non spécifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>L&apos;imprimante OKI CMJN en planches utilise un préréglage de support générique ; utilisez un profil de support OKI JSON externe pour l&apos;étalonnage de production.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Le profil de support OKI externe n&apos;a pas de chemin ICC de destination ; la sortie couleur reposera sur le profil du pilote/par défaut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>Le profil ICC du support OKI externe est introuvable : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>Opérateur/poste de travail non spécifié.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Préparation à la production Quillmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>Document : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>Imprimante cible : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>Support : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>Non spécifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>Profil de support en planches OKI : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>JSON externe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>préréglage générique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>fichier manquant : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC planches OKI : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>Largeur d&apos;étiquette : %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>Circuit : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>Approbation BAT : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>Fichier BAT : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>Quantité : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>Enregistrements sélectionnés : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Étiquettes estimées : %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>Prêt pour la file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>Problèmes bloquants :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>Avertissements :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>À traiter avant « Ajouter à la file de rendu » : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>Peut être mis en file avec avertissement : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>Prêt pour la file de production.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Préparer une fiche de production portable pour de petites séries couleur personnalisées de moins de 5000 étiquettes.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>Imprimante cible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>Dossier surveillé RIP ORVO / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>Pilote d&apos;imprimante officiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>Remise PDF/TIFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>File d&apos;attente uniquement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>Circuit de production</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Support/profil personnalisé, p. ex. PP brillant 76x51, rouleau découpé à la forme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>Copier l&apos;exemple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>Profils de supports OKI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Source papier des imprimantes en planches comme les OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Format de planche des imprimantes en planches comme les OKI C651/C844.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>Alimentation planches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>Aucun profil d&apos;imprimante chargé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>Profil d&apos;imprimante</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>Opérateur ou poste de travail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>Exiger un BAT approuvé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON d&apos;épreuve approuvée depuis Outils &gt; Validation des épreuves</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>Validation des épreuves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>Fichier de données CSV / Excel / JSON utilisé pour ce tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>État des données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>Aperçu de l&apos;en-tête CSV et du premier enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>Exemple de données</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Étiquettes estimées : 500 / 5000. Objectif petite série respecté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>Estimation du tirage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Notes de l&apos;opérateur : épreuve requise, lot de support, étalonnage, livraison, motif de réimpression...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>Aperçu de la fiche</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>Copier le JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>Copier l&apos;exemple de données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>Copier la préparation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>Enregistrer la préparation...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>Copier le contrôle en amont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>Enregistrer le contrôle en amont...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>Copier l&apos;instantané de version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>Enregistrer l&apos;instantané de version...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>Enregistrer le JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>Enregistrer le paquet...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>Mettre la fiche en file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>Ajouter à la file de rendu</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>Aperçu des séparations...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>Gestionnaire de dossiers surveillés...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>Exemple de données copié</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>Préparation à la production copiée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>Contrôle en amont de production copié</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>Choisir l&apos;épreuve BAT approuvée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON de validation des épreuves (*.proof.json *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>Choisir les données de production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers de données (*.csv *.xlsx *.json);;Fichiers CSV (*.csv);;Fichiers Excel (*.xlsx);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>Profils de supports OKI</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Impossible de préparer le dossier des profils de supports OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>L&apos;exemple de profil de support OKI fourni est introuvable.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>L&apos;exemple existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Impossible de copier l&apos;exemple de profil de support OKI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>Exemple copié dans :
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Impossible de préparer le dossier entrant de l&apos;automatisation :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>Impossible de mettre le fichier en file d&apos;attente :
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>L&apos;étiquette doit être enregistrée avant de mettre une tâche de rendu en file d&apos;attente. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>La tâche de rendu n&apos;a pas été mise en file d&apos;attente, car l&apos;étiquette n&apos;est toujours pas enregistrée ou a été modifiée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>La tâche de rendu n&apos;a pas été mise en file d&apos;attente :
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Cette tâche est estimée à %1 étiquettes, au-delà de l&apos;objectif petite série de 5000 étiquettes. La mettre en file d&apos;attente quand même ?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>Tâche de rendu mise en file d&apos;attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>Tâche de rendu mise en file d&apos;attente dans :
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>Fiche de production mise en file d&apos;attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>Fiche de production mise en file d&apos;attente dans :
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Créez ou ouvrez une étiquette avant de préparer une fiche de production.</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>Instantané de version copié</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>Assistant petites séries</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>Liste de contrôle petite série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Quantité : %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- Étiquette actuelle : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>absente - créez-en une depuis la Bibliothèque de modèles et de ressources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- Fichier de données : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>non sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- Mode blanc : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- Destination : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>Déroulement recommandé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Créez ou ouvrez un modèle couleur pour petite série.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Préparez les données CSV/Excel et vérifiez l&apos;aperçu des enregistrements dans Fusion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Prévisualisez les séparations blanc/tons directs avant l&apos;exportation RIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confirmez les chemins des dossiers surveillés et envoyez d&apos;abord une petite tâche d&apos;épreuve.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Lancez le tirage et conservez la tâche dans l&apos;historique pour la réimpression.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Préparez une petite série couleur personnalisée de moins de 5000 étiquettes : choisissez un modèle, joignez les données, vérifiez l&apos;encre blanche et la préparation RIP, puis envoyez en production.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>Quantité du tirage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>Fichier CSV ou Excel pour les données personnalisées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>Pas d&apos;encre blanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>Blanc sous tout le visuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>Blanc selon les réglages des objets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>Blanc en ton direct / masque de type Pantone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>Mode blanc</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Dossier surveillé RIP externe / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>Backend d&apos;imprimante macOS/CUPS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>File de production uniquement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>Bibliothèque de modèles...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>Ouvrir l&apos;aperçu de fusion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>Copier la liste de contrôle</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>Choisir les données de la petite série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Fichiers de données (*.csv *.xlsx);;Fichiers CSV (*.csv);;Fichiers Excel (*.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Créez ou ouvrez une étiquette avant d&apos;ouvrir l&apos;aperçu de fusion.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>Créez ou ouvrez une étiquette avant de prévisualiser les séparations.</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>Enregistrer la préparation à la production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>Préparation à la production enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>Impossible d&apos;écrire la préparation à la production :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>Enregistrer le contrôle en amont de production</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>Contrôle en amont de production enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>Impossible d&apos;écrire le contrôle en amont de production :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>Enregistrer l&apos;instantané de version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>Instantané de version enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;instantané de version :
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>Enregistrer la fiche de production</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>Fiche de production enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>Impossible d&apos;écrire la fiche de production :
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>Exportation de la page %1 sur %2…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>Parcourir pour choisir l&apos;épreuve approuvée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>Parcourir pour choisir le fichier de données</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>Parcourir pour choisir le dossier « %1 »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>Ouvrir le dossier « %1 »</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>Manuel d&apos;utilisation — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>Créer une commande e-commerce manuelle</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>Épreuve requise avant la production</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>ID de commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID de modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>Variables JSON</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>Enregistrement %1 sur %2 | %3 | %4 : %5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>Clé primaire</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>Aucun champ chargé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1, %2. Sélectionnez un champ pour copier son espace réservé de variable.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>Champs affichés : %1 sur %n, pour %2.</numerusform>
            <numerusform>Champs affichés : %1 sur %n, pour %2.</numerusform>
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
        <translation>Fusion</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>Aucun aperçu d&apos;enregistrement disponible.</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>Chargez une source de fusion pour prévisualiser un enregistrement.</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>Choisir le fichier de fusion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>Aucun enregistrement chargé.</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>Chargez une source de fusion pour examiner les champs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>Filtrer les champs ou les valeurs actuelles</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>Copier ${Field}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copier le champ de fusion sélectionné comme espace réservé de variable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>Copier les champs visibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copier tous les champs de fusion visibles comme espaces réservés de variable, un par ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>Copier l&apos;enregistrement en JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copier la correspondance champ/valeur de l&apos;enregistrement actuel en JSON.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>Copier l&apos;enregistrement en TSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copier l&apos;enregistrement actuel en lignes d&apos;en-tête et de valeurs séparées par des tabulations pour les contrôles dans un tableur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>Affecter à la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Remplacer le contenu de l&apos;objet texte ou code-barres sélectionné par le champ de fusion sélectionné.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>Affecter le champ de fusion</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ Non valide : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Valide avec avertissement : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Valide - HRI : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>Valeur lisible par machine : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ Valide</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Données non valides pour ce type de code-barres</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>Aucune ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>Aucun remplissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>Couleur du code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>Insérer un champ de substitution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>Utiliser un champ de substitution</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>Propriétés de l&apos;objet rectangle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>Propriétés de l&apos;objet ellipse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>Propriétés de l&apos;objet image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>Propriétés de l&apos;objet ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>Propriétés de l&apos;objet texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>Propriétés de l&apos;objet code-barres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>ligne/remplissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>position/taille</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>ombre</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Fichiers image (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Bitmap Windows (*.bmp)</translation>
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
        <translation>PBM - Bitmap portable (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - Niveaux de gris portable (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - Pixmap portable (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - Graphiques vectoriels adaptables (*.svg)</translation>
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
        <translation>Quillmark - Choisir un fichier image</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>Définir l&apos;image</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>Aligner le texte à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>Centrer le texte horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>Aligner le texte à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>Aligner le texte en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>Centrer le texte verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>Aligner le texte en bas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>Famille de police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>Encre blanche</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>Imprimer en CMJN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>Conserver cet objet dans la séparation CMJN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>Imprimer en blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>Imprimer cet objet dans la séparation du blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>Utiliser l&apos;objet comme masque de blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Utiliser la forme de l&apos;objet comme masque de blanc explicite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>Générer une sous-impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>Générer une sous-impression blanche sous cet objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>Exclure de la sous-impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>Retirer la forme de cet objet de la sous-impression générée</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>Densité d&apos;encre blanche pour l&apos;exportation RIP</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>Densité du blanc :</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>Étendre le blanc généré autour de cet objet</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>Engraissement :</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>Réduire le blanc généré autour de cet objet</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>Amaigrissement :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Ces réglages sont exportés dans le paquet ORVO RIP. L&apos;impression directe via le pilote officiel OKI peut ignorer les réglages de blanc au niveau des objets.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Activez la sortie blanche, le masque de blanc ou la sous-impression pour modifier la densité du blanc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Activez la sortie blanche, le masque de blanc ou la sous-impression pour modifier l&apos;engraissement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Activez la sortie blanche, le masque de blanc ou la sous-impression pour modifier l&apos;amaigrissement</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMJN désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>blanc ton direct</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>masque</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>sous-impression</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>exclusion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Aucun objet sélectionné&lt;/b&gt;&lt;br/&gt;Sélectionnez un objet pour modifier ses propriétés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n° %2&lt;/b&gt;&lt;br/&gt;Visibilité : %3&lt;br/&gt;État : %4&lt;br/&gt;X %5, Y %6 | L %7 x %8 %9&lt;br/&gt;Blanc : %10, densité %11 %, engraissement %12, amaigrissement %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>modifiable</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Cet objet contribue à la séparation du blanc via %1 : densité %2 %, engraissement %3 %4, amaigrissement %5 %6.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> L&apos;exclusion de la sous-impression est aussi active.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Cet objet réserve seulement la sous-impression générée ; il n&apos;ajoute pas d&apos;encre blanche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>Cet objet n&apos;ajoute pas d&apos;encre blanche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> La sortie CMJN est désactivée.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Cet objet est masqué. Affichez-le depuis le menu Objets ou la liste des objets pour modifier ses propriétés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Cet objet est verrouillé. Déverrouillez-le depuis le menu Objets ou la liste des objets pour modifier ses propriétés.</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>Sans groupe</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>Objet</translation>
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
        <translation> [verrouillé]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [masqué]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMJN désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>blanc ton direct</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>masque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>sous-impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>exclusion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>pas d&apos;encre blanche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>contribue à la séparation du blanc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>réserve la sous-impression générée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>Visibilité : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>Verrouillage : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>modifiable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>Couleur du groupe : %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>Blanc : %1, densité %2 %, engraissement %3, amaigrissement %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>Rôle blanc : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>%n objet dans ce groupe</numerusform>
            <numerusform>%n objets dans ce groupe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>%n affiché</numerusform>
            <numerusform>%n affichés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objet</numerusform>
            <numerusform>%n objets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>%n blanc</numerusform>
            <numerusform>%n blancs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / %n groupe affiché</numerusform>
            <numerusform> / %n groupes affichés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / %n masqué</numerusform>
            <numerusform> / %n masqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / %n exclusion</numerusform>
            <numerusform> / %n exclusions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / %n sélectionné masqué</numerusform>
            <numerusform> / %n sélectionnés masqués</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>Aucune étiquette ouverte</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>Ouvrez ou créez une étiquette pour modifier des objets</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>Objets non affectés à un groupe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>Nom d&apos;affichage : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>Double-cliquer pour développer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>Double-cliquer pour réduire</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>Aucun objet dans cette étiquette</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>Créez un objet pour l&apos;afficher ici</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>Aucun objet ne correspond aux filtres actuels</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Effacez ou modifiez les filtres pour afficher les objets correspondants</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>Objets de l&apos;étiquette actuelle</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / le filtre blanc inclut les exclusions de sous-impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / filtre des masqués actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / aucune correspondance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / réorganisation bloquée pendant le filtrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / réorganisation bloquée pendant le regroupement</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>Gestionnaire de modules</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>Installer un module…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>Installer un module depuis un dossier local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>Ouvrir le dossier des modules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>Ouvrir le dossier des modules de l&apos;utilisateur dans le Finder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>Module</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>Dépendances</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>Détecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>Dépendance manquante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>Binaire manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>Requis par : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Seuls les modules installés par l&apos;utilisateur peuvent être supprimés</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>Le dossier sélectionné chevauche le dossier des modules de l&apos;utilisateur.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>Analyse de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>Aucun module trouvé dans %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>Actions ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>Actions pour %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>Modifier le manifeste du module (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>Supprimer le module…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>Impossible de désactiver « %1 » : requis par %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>Module désactivé dans %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>Module activé dans %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>Impossible de désactiver le module dans %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>Impossible d&apos;activer le module dans %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>Supprimer le module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer définitivement « %1 » ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Échec de la suppression du dossier du module : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Module « %1 » supprimé de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>Installer un module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>Choisir le dossier du module</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>Le dossier sélectionné ne contient pas de manifeste de module plugin.json.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>Un module nommé « %1 » existe déjà dans le dossier des modules de l&apos;utilisateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>L&apos;écraser ?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Échec de la copie du module de %1 vers %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>Impossible de copier le dossier du module.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>Vérifiez les droits d&apos;écriture sur :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>Module installé depuis %1 → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(Impression de %n élément au total sur %1.)</numerusform>
            <numerusform>(Impression de %n éléments au total sur %1.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>(Aucun document d&apos;étiquette n&apos;est ouvert.)</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Circuit de production : pilote d&apos;imprimante officiel. Utilisez l&apos;exportation ORVO RIP pour maîtriser le CMJN+B, le blanc ton direct, la sous-impression, l&apos;engraissement/amaigrissement et la densité de blanc par objet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>Circuit de production : sortie fichier PDF. Utilisez l&apos;exportation ORVO RIP pour une production OKI CMJN+B maîtrisée.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>Repli sur le pilote officiel OKI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>Ce circuit d&apos;impression directe utilise le pilote officiel OKI. Les réglages de blanc par objet, comme le blanc ton direct, la sous-impression générée, l&apos;engraissement/amaigrissement et la densité de blanc par objet, ne sont pas gérés par ORVO RIP dans ce mode.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>Impossible d&apos;imprimer vers « %1 ».</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>Positions de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>Positions à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>Imprimer les étiquettes</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>Étalonnage de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>Modèle d&apos;imprimante :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>Mire d&apos;étalonnage :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>ID du profil de support :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>Échelle X :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>Échelle Y :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>Engraissement/amaigrissement du blanc :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>Résultat de l&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>Exporter la mire en PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>Importer un profil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>Charger un profil local...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>Exporter le profil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>Enregistrer le profil local</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>Le module d&apos;étalonnage n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>Impossible d&apos;écrire le profil d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>Impossible de lire le profil d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>Format de profil d&apos;étalonnage non pris en charge.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Le modèle d&apos;imprimante du profil d&apos;étalonnage n&apos;est pas pris en charge par le module actuel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>La mire du profil d&apos;étalonnage n&apos;est pas prise en charge par le modèle d&apos;imprimante sélectionné.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>Importer un profil d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>Exporter le profil d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>Enregistrer le profil d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>Impossible de localiser le dossier des données de l&apos;application.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>Impossible de créer le dossier des profils d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>Profil d&apos;étalonnage enregistré :
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>Charger un profil d&apos;étalonnage local</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Aucun profil d&apos;étalonnage local n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>Profil d&apos;étalonnage :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>Exporter la mire d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>Aucune mire d&apos;étalonnage n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>Impossible d&apos;écrire le PDF de la mire d&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>Le module d&apos;étalonnage d&apos;imprimante n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>Le module d&apos;étalonnage d&apos;imprimante ne propose aucun modèle d&apos;imprimante pris en charge.</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>Correction du décalage X : %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>Correction du décalage Y : %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>Correction de l&apos;échelle X : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>Correction de l&apos;échelle Y : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>Engraissement/amaigrissement du blanc : %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>Options du profil :</translation>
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
        <translation>Validation des épreuves</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>Ouvrir le dossier des épreuves</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>Créer une épreuve</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>Importer une épreuve JSON</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>Marquer comme envoyée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>Faire expirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>Générer un lien sécurisé</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>Ouvrir la ressource</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>ID d&apos;épreuve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>Épreuves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>Détails de l&apos;épreuve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>Choisir l&apos;espace de travail des épreuves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>L&apos;espace de travail des épreuves est prêt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail des épreuves.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>%n fichier d&apos;épreuve. Sélectionnez une épreuve pour l&apos;examiner, l&apos;envoyer, l&apos;approuver ou la refuser.</numerusform>
            <numerusform>%n fichiers d&apos;épreuve. Sélectionnez une épreuve pour l&apos;examiner, l&apos;envoyer, l&apos;approuver ou la refuser.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>L&apos;épreuve contient des erreurs de vérification :
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>Impossible d&apos;écrire l&apos;épreuve.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json *.proof.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>Impossible d&apos;importer l&apos;épreuve.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>Une autre épreuve utilise déjà le fichier %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>Sélectionnez d&apos;abord une épreuve.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>Le fichier cible existe déjà.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>Impossible de mettre à jour l&apos;épreuve.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>Impossible d&apos;écrire la page du portail d&apos;épreuves.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Impossible de mettre à jour l&apos;épreuve avec les métadonnées du lien d&apos;approbation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>Lien de validation des épreuves copié.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>La ressource de l&apos;épreuve est introuvable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>Seules les ressources PDF, PNG et JPEG situées dans l&apos;espace de travail peuvent être ouvertes.</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnostic des épreuves copié.</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>Rotation du produit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>Changer de produit</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>Les produits correspondant à « %1 » sont masqués par le filtre de format de papier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>Les produits correspondant à « %1 » sont masqués par le filtre de catégorie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>Les produits correspondant à « %1 » sont masqués par les filtres de format de papier et de catégorie.</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>Aperçu des séparations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>Séparations</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>Masque d&apos;encre blanche généré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>Ton direct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>teinte à %1 %</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>Aucun document d&apos;étiquette n&apos;est ouvert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>Aucune séparation d&apos;encre blanche ou de ton direct/Pantone n&apos;est actuellement utilisée dans ce document.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n séparation, aperçu pixellisé à %1 dpi.</numerusform>
            <numerusform>%n séparations, aperçu pixellisé à %1 dpi.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>Aucune séparation sélectionnée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px à %5 dpi</translation>
    </message>
</context>
<context>
    <name>vestra::SimplePreview</name>
    <message>
        <location filename="../designer/views/SimplePreview.cpp" line="+162"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>vestra::SkuMappingForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+26"/>
        <source>Add SKU Mapping</source>
        <translation>Ajouter une correspondance SKU</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>ID de modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>Circuit par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>Variables JSON par défaut</translation>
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
        <translation>Concepteur de modèles de produits</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerApplyPage</name>
    <message>
        <location line="+682"/>
        <location line="+17"/>
        <location line="+18"/>
        <source>Save Product Template</source>
        <translation>Enregistrer le modèle de produit</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Cliquez sur « Enregistrer » pour enregistrer votre modèle de produit personnalisé !</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Le modèle de produit utilisateur (%1 %2) existe déjà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>Le modèle de produit n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensions du ruban continu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Saisissez la largeur du ruban, la plage de hauteurs et les marges.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>Bienvenue dans le concepteur de modèles de produits Quillmark.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>Nombre de dispositions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>Choisissez le nombre de dispositions nécessaires.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>Nom et description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Saisissez les informations d&apos;identification suivantes sur le produit.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>Saisissez les paramètres de votre disposition unique.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>Choisissez le format de page du produit.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>Style de produit non pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>Les modèles de produits fondés sur des tracés ne sont pas encore pris en charge par le concepteur de modèles de produits.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>Forme du produit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>Choisissez la forme de base du produit.</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Saisissez les paramètres de vos deux dispositions.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>Disposition %1 : %2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>Le registre des opérateurs %1 n&apos;a pas été lu (%2) ; toute commande qui exige un droit est refusée.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>Le journal d&apos;audit %1 n&apos;est pas un fichier ordinaire ; l&apos;enregistrement n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>Impossible d&apos;écrire dans le journal d&apos;audit %1 ; l&apos;enregistrement n&apos;a pas été écrit.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>Modifier la variable</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>Le dossier %1 est un lien symbolique ; un dossier d&apos;espace de travail doit être un vrai dossier à l&apos;intérieur de l&apos;espace de travail.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>Le dossier %1 est en dehors de l&apos;espace de travail.</translation>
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
        <translation>Code 39 étendu</translation>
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
        <translation>POSTNET (tous)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (ZIP seul)</translation>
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
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>Ce texte compte %L1 caractères ; un objet texte en contient au plus %L2. Rien n&apos;a été ajouté à l&apos;étiquette.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>Image collée</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>Code-barres de module</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>Style de code-barres non valide</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>Aucune donnée de code-barres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>Données de code-barres non valides</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>Trop grande pour être affichée ou imprimée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>Aucun dossier privé n&apos;a pu être créé dans %1 : les modifications des réglages ne sont pas enregistrées dans %2.</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>Le fichier de réglages %1 dépasse %2 octets et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>Le fichier de réglages %1 était un lien symbolique vers %2. Les réglages sont désormais enregistrés dans un fichier propre à %1 ; %2 reste inchangé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
</TS>
