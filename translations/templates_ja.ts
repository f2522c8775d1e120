<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>#10 封筒</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>#6 3/4 封筒</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>#9 封筒</translation>
    </message>
    <message>
        <source>10 x 13 envelope</source>
        <translation>10 x 13 封筒</translation>
    </message>
    <message>
        <source>6 x 9 envelope</source>
        <translation>6 x 9 封筒</translation>
    </message>
    <message>
        <source>9 x 12 envelope</source>
        <translation>9 x 12 封筒</translation>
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
        <translation>A2 封筒</translation>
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
        <translation>A7 封筒</translation>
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
        <translation>宛名ラベル</translation>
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
        <translation>名刺</translation>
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
        <translation>C6/C5 封筒</translation>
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
        <translation>CD/DVD ラベル</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>連続紙テープ</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>連続レシート用紙</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>連続テープ</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>DL 封筒</translation>
    </message>
    <message>
        <source>Direct thermal labels</source>
        <translation>感熱ラベル</translation>
    </message>
    <message>
        <source>Extra large shipping labels</source>
        <translation>特大配送ラベル</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>ファイルフォルダー用ラベル</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>全面ラベル</translation>
    </message>
    <message>
        <source>Half-sheet labels</source>
        <translation>ハーフシートラベル</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>ハーフシート配送ラベル</translation>
    </message>
    <message>
        <source>Hexagon labels for digital cutting</source>
        <translation>デジタルカット用六角形ラベル</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Large address labels</source>
        <translation>大判宛名ラベル</translation>
    </message>
    <message>
        <source>Large multipurpose labels</source>
        <translation>大判多目的ラベル</translation>
    </message>
    <message>
        <source>Large shipping labels</source>
        <translation>大判配送ラベル</translation>
    </message>
    <message>
        <source>Mail and envelopes</source>
        <translation>郵便物と封筒</translation>
    </message>
    <message>
        <source>Mini multipurpose labels</source>
        <translation>ミニ多目的ラベル</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Monarch 封筒</translation>
    </message>
    <message>
        <source>Multipurpose labels</source>
        <translation>多目的ラベル</translation>
    </message>
    <message>
        <source>Name badge labels</source>
        <translation>名札ラベル</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>名札</translation>
    </message>
    <message>
        <source>Octagon labels for digital cutting</source>
        <translation>デジタルカット用八角形ラベル</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>楕円ラベル</translation>
    </message>
    <message>
        <source>Parcel labels</source>
        <translation>小包ラベル</translation>
    </message>
    <message>
        <source>Print-to-the-edge oval labels</source>
        <translation>縁なし印刷対応楕円ラベル</translation>
    </message>
    <message>
        <source>Print-to-the-edge round labels</source>
        <translation>縁なし印刷対応丸形ラベル</translation>
    </message>
    <message>
        <source>Print-to-the-edge square labels</source>
        <translation>縁なし印刷対応正方形ラベル</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>長方形ラベル</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>差出人ラベル</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>ロールラベル</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>丸形ラベル</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>異形ラベル</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>配送ラベル</translation>
    </message>
    <message>
        <source>Small address labels</source>
        <translation>小型宛名ラベル</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>正方形ラベル</translation>
    </message>
    <message>
        <source>Standard address labels</source>
        <translation>標準宛名ラベル</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>US エグゼクティブ</translation>
    </message>
    <message>
        <source>US Ledger</source>
        <translation>US レジャー</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US リーガル</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US レター</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>US タブロイド</translation>
    </message>
    <message>
        <source>Z-Perform 1000D labels</source>
        <translation>Z-Perform 1000D ラベル</translation>
    </message>
    <message>
        <source>Z-Perform 1000D shipping labels</source>
        <translation>Z-Perform 1000D 配送ラベル</translation>
    </message>
</context>
</TS>
