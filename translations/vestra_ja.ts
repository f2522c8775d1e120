<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>差し込み</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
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
        <translation>(変更あり)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>オブジェクト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>順序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>回転/反転(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>整列(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>分布(&amp;D)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>クイックアクセスツールバー</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>エディター(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>復旧用コピー(&amp;C)...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>SVG をインポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>PDF をインポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF にエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>SVG にエクスポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>RIP パッケージをエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>TIFF/PNG にエクスポート(&amp;T)...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>分版校正をエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>白版校正をエクスポート(&amp;W)...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>CMYK 版校正をエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>EPL にエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>ZPL にエクスポート(&amp;Z)...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>TSPL にエクスポート(&amp;T)...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>CPCL にエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>SBPL にエクスポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>カット輪郭をエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>macOS/CUPS バックエンドで印刷(&amp;B)...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>差し込み(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>変数(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>製品テンプレートデザイナー(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>プリプレスゾーン</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>プリプレスゾーンの設定...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>ソフトプルーフプレビュー</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>ソフトプルーフの設定...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>グリッドにスナップ</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>ガイドにスナップ</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>オブジェクトにスナップ</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>オブジェクトツールパネル</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>キャンバス集中モード</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>等倍表示(&amp;1)</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>垂直ガイドを追加</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>水平ガイドを追加</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>ガイドを消去</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>選択モード</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>選択を非表示</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>選択を表示</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>グループを非表示</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>グループを表示</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>グループ名をリセット</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>選択外を非表示</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>すべてのオブジェクトを表示</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>選択外をロック</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>すべてのオブジェクトのロックを解除</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>選択をグループ化</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>選択のグループ解除</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>グループを選択</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>選択をロック</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>グループをロック</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>グループのロックを解除</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>左右に均等配置</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>上下に均等配置</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>左右の間隔を均等にする</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>上下の間隔を均等にする</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>ラベルの左右中央に配置</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>ラベルの上下中央に配置</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>ラベルの中央に配置</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>プリンターの較正(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>分版プレビュー(&amp;S)...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>プリプレス検証(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>カラー/RIP 監査(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>インキ被覆率監査(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>バーコード検証(&amp;B)...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>バーコードアシスタント(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>自動化(&amp;A)...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>生産キュー監査(&amp;Q)...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>用紙在庫(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>E コマースコネクター(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>校正承認(&amp;P)...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>ユーザーとロール(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>ホットフォルダー管理(&amp;H)...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>生産ジョブチケット(&amp;J)...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>プロジェクトのバージョンスナップショット(&amp;V)...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>テンプレートと素材のライブラリ(&amp;L)...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>小ロットアシスタント(&amp;R)...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>プラグインマネージャー(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>ユーザーマニュアル(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>バグを報告(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - プロジェクトを開く</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - 名前を付けてプロジェクトを保存</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark ファイル (*.orvo);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>名前を付けてラベルを保存</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>プロジェクトを保存しますか?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>保存しないと変更内容は失われます。</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; を保存できません。</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>開けません: &quot;</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;</translation>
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
        <translation>Quillmark へようこそ。始めましょう:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新規...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>新しい空のラベルプロジェクトを作成</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>既存のラベルプロジェクトを開く</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使ったもの</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>最近のラベルプロジェクトを開く</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - 環境設定</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>ロケール</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>ロケール固有の動作を選択します。</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>インターフェースの言語</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>言語の変更を反映するには Quillmark を再起動してください。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>グリッドの動作を設定します。</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上隅</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中国語 (簡体字)</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - 製品の選択</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>製品データベース全体を検索します。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>用紙サイズで絞り込む</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO サイズ</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>US サイズ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>カテゴリで絞り込む</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択したもの</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>最近使った製品から選択します。</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使ったもの</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>ラベルサイズ:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>レイアウト:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>グリッド表示</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>Quillmark について</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>プロフェッショナル向けのラベルデザイン・印刷準備アプリケーションです。</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>ライセンス(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>グリッド表示</translation>
    </message>
</context>
</TS>
