<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Publipostage</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Ordre</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Rotation/Miroir</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Répartir</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barre d&apos;accès rapide</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>&amp;Copies de récupération...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importer &amp;SVG...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importer &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exporter en &amp;SVG...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>Exporter un &amp;paquet RIP...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exporter en &amp;TIFF/PNG...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>Exporter les é&amp;preuves de séparation...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exporter l&apos;épreuve de plaque &amp;blanche...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>Exporter les épreuves de plaques &amp;CMJN...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Exporter en &amp;EPL...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Exporter en &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>Exporter en &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Exporter en &amp;CPCL...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>Exporter en &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>Exporter le contour de &amp;découpe...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimer via le &amp;pilote macOS/CUPS...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Publipostage</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Concepteur de modèles de produits...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Repères de découpe</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zones de prépresse</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configurer les zones de prépresse...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Épreuvage écran</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configurer l&apos;épreuvage écran...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aimanter aux repères</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Aimanter aux objets</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Panneau des outils d&apos;objets</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Mode focalisé sur le canevas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Ajouter un repère vertical</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Ajouter un repère horizontal</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Effacer les repères</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Mode sélection</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Masquer la sélection</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Masquer le groupe</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Afficher le groupe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Rétablir le nom du groupe</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Masquer les non sélectionnés</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Afficher tous les objets</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Verrouiller les non sélectionnés</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Déverrouiller tous les objets</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Grouper la sélection</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Dégrouper la sélection</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Sélectionner le groupe</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Verrouiller la sélection</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Verrouiller le groupe</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Déverrouiller le groupe</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Espacements horizontaux égaux</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Espacements verticaux égaux</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centrer dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Étalonnage de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Aperçu des &amp;séparations...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>&amp;Vérification prépresse...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>Contrôle &amp;couleur/RIP...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Contrôle de la couverture d&apos;&amp;encre...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Vérification des &amp;codes-barres...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Assistant code-barres...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>&amp;Automatisation...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Contrôle de la &amp;file de production...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>&amp;Stock de supports...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Connecteurs &amp;e-commerce...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>&amp;Validation des épreuves...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>Utilisateurs et &amp;rôles...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestionnaire de dossiers &amp;surveillés...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>&amp;Fiche de production...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Instantané de &amp;version du projet...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Bibliothèque de modèles et de ressources...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assistant &amp;petites séries...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestionnaire de modules...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>Manuel d&apos;&amp;utilisation...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Signaler un bogue...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - Ouvrir un projet</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Fichiers Quillmark (*.orvo);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Enregistrer l&apos;étiquette sous</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Enregistrer le projet ?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer « %1 ».</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>Impossible d&apos;ouvrir « </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation> ».</translation>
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
        <translation>Bienvenue dans Quillmark. Pour commencer :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Créer un nouveau projet d&apos;étiquette vierge</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ouvrir un projet d&apos;étiquette existant</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Ouvrir un projet d&apos;étiquette récent</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - Préférences</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Langue et région</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Choisissez le comportement propre à la région.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>Redémarrez Quillmark pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configurez le comportement de la grille.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - Choisir un produit</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Rechercher dans toute la base de produits.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtrer par format de papier</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Formats ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Formats US</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtrer par catégorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnées</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Choisir parmi les produits récemment utilisés.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Taille de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vue en grille</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Une application professionnelle de conception d&apos;étiquettes et de préparation à l&apos;impression.</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vue en grille</translation>
    </message>
</context>
</TS>
