<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Enveloppe n° 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Enveloppe n° 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Enveloppe n° 9</translation>
    </message>
    <message>
        <source>10 x 13 envelope</source>
        <translation>Enveloppe 10 x 13</translation>
    </message>
    <message>
        <source>6 x 9 envelope</source>
        <translation>Enveloppe 6 x 9</translation>
    </message>
    <message>
        <source>9 x 12 envelope</source>
        <translation>Enveloppe 9 x 12</translation>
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
        <translation>Enveloppe A2</translation>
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
        <translation>Enveloppe A7</translation>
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
        <translation>Étiquettes d&apos;adresse</translation>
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
        <translation>Cartes de visite</translation>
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
        <translation>Enveloppe C6/C5</translation>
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
        <translation>Étiquettes CD/DVD</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Rouleau de papier continu</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Papier de reçu continu</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Ruban continu</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Enveloppe DL</translation>
    </message>
    <message>
        <source>Direct thermal labels</source>
        <translation>Étiquettes thermiques directes</translation>
    </message>
    <message>
        <source>Extra large shipping labels</source>
        <translation>Très grandes étiquettes d&apos;expédition</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Étiquettes pour dossiers</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Étiquettes pleine page</translation>
    </message>
    <message>
        <source>Half-sheet labels</source>
        <translation>Étiquettes demi-page</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Étiquettes d&apos;expédition demi-page</translation>
    </message>
    <message>
        <source>Hexagon labels for digital cutting</source>
        <translation>Étiquettes hexagonales pour découpe numérique</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Large address labels</source>
        <translation>Grandes étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>Large multipurpose labels</source>
        <translation>Grandes étiquettes multi-usages</translation>
    </message>
    <message>
        <source>Large shipping labels</source>
        <translation>Grandes étiquettes d&apos;expédition</translation>
    </message>
    <message>
        <source>Mail and envelopes</source>
        <translation>Courrier et enveloppes</translation>
    </message>
    <message>
        <source>Mini multipurpose labels</source>
        <translation>Mini étiquettes multi-usages</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Enveloppe Monarch</translation>
    </message>
    <message>
        <source>Multipurpose labels</source>
        <translation>Étiquettes multi-usages</translation>
    </message>
    <message>
        <source>Name badge labels</source>
        <translation>Étiquettes de badge nominatif</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Badges nominatifs</translation>
    </message>
    <message>
        <source>Octagon labels for digital cutting</source>
        <translation>Étiquettes octogonales pour découpe numérique</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Étiquettes ovales</translation>
    </message>
    <message>
        <source>Parcel labels</source>
        <translation>Étiquettes de colis</translation>
    </message>
    <message>
        <source>Print-to-the-edge oval labels</source>
        <translation>Étiquettes ovales à impression bord à bord</translation>
    </message>
    <message>
        <source>Print-to-the-edge round labels</source>
        <translation>Étiquettes rondes à impression bord à bord</translation>
    </message>
    <message>
        <source>Print-to-the-edge square labels</source>
        <translation>Étiquettes carrées à impression bord à bord</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Étiquettes rectangulaires</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Étiquettes d&apos;adresse de retour</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Étiquettes en rouleau</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Étiquettes rondes</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Étiquettes de forme</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Étiquettes d&apos;expédition</translation>
    </message>
    <message>
        <source>Small address labels</source>
        <translation>Petites étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Étiquettes carrées</translation>
    </message>
    <message>
        <source>Standard address labels</source>
        <translation>Étiquettes d&apos;adresse standard</translation>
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
        <translation>Légal US</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>Tabloïd US</translation>
    </message>
    <message>
        <source>Z-Perform 1000D labels</source>
        <translation>Étiquettes Z-Perform 1000D</translation>
    </message>
    <message>
        <source>Z-Perform 1000D shipping labels</source>
        <translation>Étiquettes d&apos;expédition Z-Perform 1000D</translation>
    </message>
</context>
</TS>
