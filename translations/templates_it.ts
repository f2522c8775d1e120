<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Busta n. 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Busta n. 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Busta n. 9</translation>
    </message>
    <message>
        <source>10 x 13 envelope</source>
        <translation>Busta 10 x 13</translation>
    </message>
    <message>
        <source>6 x 9 envelope</source>
        <translation>Busta 6 x 9</translation>
    </message>
    <message>
        <source>9 x 12 envelope</source>
        <translation>Busta 9 x 12</translation>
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
        <translation>Busta A2</translation>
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
        <translation>Busta A7</translation>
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
        <translation>Etichette per indirizzi</translation>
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
        <translation>Biglietti da visita</translation>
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
        <translation>Busta C6/C5</translation>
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
        <translation>Etichette CD/DVD</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Biglietti</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Nastro di carta continuo</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Carta per scontrini continua</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Nastro continuo</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Busta DL</translation>
    </message>
    <message>
        <source>Direct thermal labels</source>
        <translation>Etichette termiche dirette</translation>
    </message>
    <message>
        <source>Extra large shipping labels</source>
        <translation>Etichette di spedizione extra grandi</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Etichette per cartelle</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Etichette a foglio intero</translation>
    </message>
    <message>
        <source>Half-sheet labels</source>
        <translation>Etichette a mezzo foglio</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Etichette di spedizione a mezzo foglio</translation>
    </message>
    <message>
        <source>Hexagon labels for digital cutting</source>
        <translation>Etichette esagonali per taglio digitale</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Large address labels</source>
        <translation>Etichette per indirizzi grandi</translation>
    </message>
    <message>
        <source>Large multipurpose labels</source>
        <translation>Etichette multiuso grandi</translation>
    </message>
    <message>
        <source>Large shipping labels</source>
        <translation>Etichette di spedizione grandi</translation>
    </message>
    <message>
        <source>Mail and envelopes</source>
        <translation>Posta e buste</translation>
    </message>
    <message>
        <source>Mini multipurpose labels</source>
        <translation>Mini etichette multiuso</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Busta Monarch</translation>
    </message>
    <message>
        <source>Multipurpose labels</source>
        <translation>Etichette multiuso</translation>
    </message>
    <message>
        <source>Name badge labels</source>
        <translation>Etichette per badge nominativi</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Badge nominativi</translation>
    </message>
    <message>
        <source>Octagon labels for digital cutting</source>
        <translation>Etichette ottagonali per taglio digitale</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Etichette ovali</translation>
    </message>
    <message>
        <source>Parcel labels</source>
        <translation>Etichette per pacchi</translation>
    </message>
    <message>
        <source>Print-to-the-edge oval labels</source>
        <translation>Etichette ovali stampabili al vivo</translation>
    </message>
    <message>
        <source>Print-to-the-edge round labels</source>
        <translation>Etichette rotonde stampabili al vivo</translation>
    </message>
    <message>
        <source>Print-to-the-edge square labels</source>
        <translation>Etichette quadrate stampabili al vivo</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Etichette rettangolari</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Etichette per mittente</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Etichette in rotolo</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Etichette rotonde</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Etichette sagomate</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Etichette di spedizione</translation>
    </message>
    <message>
        <source>Small address labels</source>
        <translation>Etichette per indirizzi piccole</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Etichette quadrate</translation>
    </message>
    <message>
        <source>Standard address labels</source>
        <translation>Etichette per indirizzi standard</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>Executive US</translation>
    </message>
    <message>
        <source>US Ledger</source>
        <translation>Ledger US</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legale US</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettera US</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>Tabloid US</translation>
    </message>
    <message>
        <source>Z-Perform 1000D labels</source>
        <translation>Etichette Z-Perform 1000D</translation>
    </message>
    <message>
        <source>Z-Perform 1000D shipping labels</source>
        <translation>Etichette di spedizione Z-Perform 1000D</translation>
    </message>
</context>
</TS>
