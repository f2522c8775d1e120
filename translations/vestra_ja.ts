<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>Quillmark について</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>プロフェッショナル向けのラベルデザイン・印刷準備アプリケーションです。</translation>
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
        <translation>ライセンス(&amp;L)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>手動でバーコードを設定します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>医療用 UDI - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>GTIN、有効期限、ロット、シリアルを含む UDI のサンプルです。データは挿入前に GS1 検証されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>物流 SSCC - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>倉庫・出荷ラベル用の物流パレット/カートン SSCC のサンプルです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>食品のバッチ/期限 - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>GTIN、賞味期限、バッチ番号を含む食品トレーサビリティのサンプルです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>製品トレーサビリティ QR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>製品トレーサビリティや顧客向けリンク用の汎用 QR コードです。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>バーコードのデータを入力してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>このバーコードのスタイルはローカルのレンダラーでは使用できません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>このバーコードの種類には無効なデータです。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>このシンボル体系はデータを GS1 シンボルではなくプレーンテキストとしてエンコードします。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>無効: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>有効 (警告あり): %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>有効 - HRI: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>機械読み取り値: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>有効です。</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>バーコードアシスタント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>バーコードを挿入する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>バーコードを挿入しました</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>ファイル「%1」を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>「%1」という名前の製品テンプレートはすでに存在します。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>「%1」は組み込みの製品テンプレートです。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>「%1」という名前の製品テンプレートはすでに「%2」から読み込まれています。</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>EC コネクター</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>マッピング済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>校正が必要</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>生産準備完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>ステップ幅:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>テキスト: カンマ区切り値 (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>テキスト: カンマ区切り値 (CSV)、1 行目がヘッダー行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>テキスト: タブ区切り値 (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>テキスト: タブ区切り値 (TSV)、1 行目がヘッダー行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>テキスト: コロン区切り値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>テキスト: コロン区切り値、1 行目がヘッダー行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>テキスト: セミコロン区切り値</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>テキスト: セミコロン区切り値、1 行目がヘッダー行</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (1 枚あたり %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>1 枚あたり %1</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <location filename="../model/FrameCd.cpp" line="+46"/>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <location filename="../model/FrameContinuous.cpp" line="+36"/>
        <source>wide</source>
        <translation>幅</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <location filename="../model/FrameRound.cpp" line="+25"/>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <location filename="../model/GenericTemplate.cpp" line="+19"/>
        <source>Generic</source>
        <translation>汎用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>%1 封筒</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>%1 全面ラベル</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>%1 ハーフページラベル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>%1 クォーターページラベル</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>レコードのプレビューはありません。</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>レコードをプレビューするには差し込みソースを読み込んでください。</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>前のレコード</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>次のレコード</translation>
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
        <translation>すべて選択</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>ファミリー:</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>折り返し:</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>任意の位置</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>行間隔:</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>印刷時にオブジェクトに収まるようテキストを縮小する</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>チェックデジット</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>クワイエットゾーンを確保</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>書式の桁数:</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>エンコードする桁数 (0 = 自動)</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>バーコードデータ</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>線/塗り</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>位置</translation>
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
        <translation>サイズ</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>位置/サイズ</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>X オフセット:</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Y オフセット:</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>差し込みソースを読み込めませんでした: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>差し込みソース「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>差し込みソースのレコードが 1 件も選択されていません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>差し込みソース「%1」のレコードが 1 件も選択されていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>差し込みソースにレコードがありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>差し込みソース「%1」にレコードがありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>ファイルが %1 バイトを超えています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>データソース プラグインは理由を示しませんでした</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>差し込みソースの種類「%1」は使用できません: インストールされているデータソース プラグインでは読み込めません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>差し込みは保持され、プロジェクトと一緒に保存されます。これを読み込めるプラグインをインストールするか、別の差し込みソースを選択するまで、エクスポートと印刷は拒否されます。</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>ファイルには最初のシートだけが含まれます: %n 件のレコードが含まれていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>ファイルには最初のシートだけが含まれます: %n 枚のラベルが含まれていません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>次の画像は大きすぎるため、表示も印刷もできません:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>デコードすると、開いているプロジェクトが画像用に共有する %1 MB のメモリの残りを超えてしまいます。</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - 環境設定</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>ロケール</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>ロケール固有の動作を選択します。</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>インターフェースの言語</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>言語の変更を反映するには Quillmark を再起動してください。</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>グリッドの動作を設定します。</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>左上隅</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>間隔をリセット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>分割数をリセット</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>出力先</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>差し込みの制御</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>部単位で印刷しない (例:  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>部単位で印刷   (例:  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>差し込みグループを連続して配置</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>差し込みグループを新しいページから開始</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>輪郭を印刷</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>トンボを印刷</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>反転印刷 (鏡像)</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>グループの開始位置:</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>システムの印刷ダイアログを使用...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location/>
        <source>of</source>
        <translation>/</translation>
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
        <translation>プロジェクトのスナップショット: %1、%2、変更: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>オブジェクト %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>特色 %n 色</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+0"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Could not copy the current document file into history.</source>
        <translation>現在の文書ファイルを履歴にコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>復元可能な履歴エントリを作成する前に、ラベル文書を保存してください。</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>プロジェクトのバージョンスナップショットの比較</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>基準: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>現在のスナップショット: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>文書のパス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>文書の変更日時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>文書の SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>テンプレートの品番</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>ラベルの幅 (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>ラベルの高さ (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>1 ページあたりのラベル数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>オブジェクトの総数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>表示中のオブジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>非表示のオブジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>ロックされたオブジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>白のオブジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>特色</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- 追加されたオブジェクト: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- 削除されたオブジェクト: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- 変更されたオブジェクト: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>追跡対象の差分は検出されませんでした。</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>プロジェクトのスナップショット履歴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>プロジェクトのスナップショットのコピーを復元</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>プロジェクトのバージョンスナップショット</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>JSON をコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>JSON を保存...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>履歴に保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>比較...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>履歴ブラウザー...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>履歴フォルダーを開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>プロジェクトのバージョンスナップショットをコピーしました</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>スナップショットファイルを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショットを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>プロジェクトのバージョンスナップショットを保存しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>プロジェクトのバージョン履歴フォルダーを特定できませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>プロジェクトのバージョン履歴フォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>現在のラベルには保存されていない変更があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>アーカイブされる文書のコピーに最新の編集が含まれるよう、このプロジェクトを履歴に追加する前に保存してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>今すぐ保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>保存済みのファイルのみアーカイブ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>文書はまだ変更されたままです。履歴エントリは作成されませんでした。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>プロジェクトのバージョンスナップショットを履歴に保存しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショットを比較</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>スナップショットファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>選択したファイルは ORVO プロジェクトのバージョンスナップショットではありません。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>特色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>変更日時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>選択項目を比較</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>コピーを復元...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>復元可能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>メタデータのみ</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>履歴フォルダー: %1
スナップショット %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>先にスナップショットを選択してください。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>選択したスナップショットを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>このスナップショットには復元可能な文書のコピーがありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>ラベル文書 (*.orvo *.vestra *.xml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>アーカイブされたコピー以外の保存先を選択してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>既存のファイルを置き換えますか？
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>既存のファイルを置き換えられませんでした:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>アーカイブされた文書のコピーを復元できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>プロジェクトのスナップショットの文書コピーを復元しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>プロジェクトのスナップショットのパスをコピーしました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>プロジェクトのスナップショットの比較</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>比較レポート</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>プロジェクトのスナップショットの比較をコピーしました</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>校正承認</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>却下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>ラベルサイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>レイアウト:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>製品を変更</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>このラベルプロジェクトの別の製品を選択</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>調整可能なパラメーター</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>ラベルの長さ:</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>横向きまたは縦向きを選択します。</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>類似製品</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>権限が必要です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>現在のオペレーター「%1」には %2 を使用する権限がありません。
必要な権限: %3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>レポートを保存...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>検証レポートを保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>検証レポートを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>バグの報告方法</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>バグレポートを送信するには、下のボタンをクリックしてください。  Web ブラウザーで Quillmark の GitHub 課題管理ページが開きます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>レポートを送信する前に、類似または関連するバグが既存の課題にないか確認してください。  すでに報告されている場合は、その報告への協力をご検討ください。  そうでない場合は、新しい課題を作成し、以下の情報を課題の説明に貼り付けてください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>問題の詳しい説明と再現手順を必ず記載してください。  問題を示すスクリーンショットやサンプルのラベルプロジェクトファイルがあれば添付してください。</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - バグを報告</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>課題管理を開く(&amp;L)</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>システム情報</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - 製品の選択</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>製品データベース全体を検索します。</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>用紙サイズで絞り込む</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>ISO サイズ</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>US サイズ</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>カテゴリで絞り込む</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>選択したもの</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>最近使った製品から選択します。</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>最近使ったもの</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>ラベルサイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>レイアウト:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>Quillmark へようこそ。始めましょう:</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>新規...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>新しい空のラベルプロジェクトを作成</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>既存のラベルプロジェクトを開く</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>最近使ったもの</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>最近のラベルプロジェクトを開く</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>ラベルを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>有効なページサイズを持つテンプレートの項目を選択してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>アセットを挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>アセットパックからアセットの項目を選択してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>現在選択している文書のオブジェクトをローカルの再利用オブジェクトとして保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>詳細をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>表示中のライブラリの詳細をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>CSV ヘッダーをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>選択したテンプレートの変数名を CSV のヘッダー行としてコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>CSV サンプルをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>選択したテンプレートの 2 行の CSV サンプルをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>CSV サンプルを保存...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>選択したテンプレートの 2 行の CSV サンプルを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>JSON をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>構造化された ORVO ライブラリの選択パッケージをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>アセットのパスをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>選択したローカルの再利用オブジェクトのファイルパスをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>アセットを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>選択したローカルの再利用オブジェクトのファイルをシステムのファイルマネージャーで表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>アセットをインポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>再利用オブジェクトの .labelasset ファイルをローカルライブラリにインポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>アセットをエクスポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>選択したローカルの再利用オブジェクトを共有可能な .labelasset ファイルにエクスポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>アセットを複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>選択したローカルの再利用オブジェクトを新しいバリエーションとして複製</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>アセットを更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>選択したローカルの再利用オブジェクトを現在の文書の選択内容で置き換え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>ローカルアセットの名前を変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>選択したローカルの再利用オブジェクトの名前を変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>ローカルアセットを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>選択したローカルの再利用オブジェクトをディスクから削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>ライブラリを更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>ローカルの再利用オブジェクトをディスクから再読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>ライブラリを検証</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>本番で使う前にローカルの再利用オブジェクトのファイルを検証</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>検証レポートをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>ローカルの再利用オブジェクトの検証レポートをクリップボードにコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>検証レポートを保存...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>ローカルの再利用オブジェクトの検証レポートをテキストファイルとして保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>ローカルフォルダーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>ローカルの再利用オブジェクトのフォルダーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>プラグインフォルダーを開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>テンプレートとアセットのライブラリ</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>テンプレート、アセット、業種、機能を検索...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>ライブラリを検索</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>業種</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>テンプレートパック</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>テンプレートパック</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>アセットパック</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>アセットパック</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>アセット</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>ローカルの再利用オブジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+91"/>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="+111"/>
        <source>Reusable object</source>
        <translation>再利用オブジェクト</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>再利用オブジェクトを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>先にページサイズを持つテンプレートの項目を選択してください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>アセットを挿入する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>先にアセットの項目を選択してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>選択した再利用オブジェクトのアセットは空か無効です。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>再利用オブジェクトを保存する前に、文書で 1 つ以上のオブジェクトを選択してください。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>再利用オブジェクトのライブラリフォルダーを特定できませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>再利用オブジェクトのライブラリフォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>再利用オブジェクトを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>再利用オブジェクト %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>再利用オブジェクトを保存しました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>再利用オブジェクトをインポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>再利用オブジェクトのアセット (*.labelasset);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>選択したファイルは有効な再利用オブジェクトのアセットではありません。</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットをインポートできませんでした:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>再利用オブジェクトをインポートしました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>再利用オブジェクトをエクスポート</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>再利用オブジェクトのアセット (*.labelasset);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>再利用オブジェクトをエクスポートしました</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>既存のファイルを置き換えますか？
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>既存のファイルを置き換えられませんでした:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットをエクスポートできませんでした:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>再利用オブジェクトを複製</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>再利用オブジェクトの複製を作成できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>再利用オブジェクトを複製しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>再利用オブジェクトを更新</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>再利用オブジェクトを更新する前に、文書のオブジェクトを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>再利用オブジェクトに保存されている内容を現在の文書の選択内容で置き換えますか？
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>選択したファイルは再利用オブジェクトのアセットではありません。</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>再利用オブジェクトを更新できませんでした:
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>再利用オブジェクトを更新しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>ローカルの再利用オブジェクトの名前を変更</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>再利用オブジェクトのメタデータは更新されましたが、ファイルの名前を変更できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>再利用オブジェクトの名前を変更しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>ローカルの再利用オブジェクトを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>この再利用オブジェクトを削除しますか？
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>再利用オブジェクトを削除できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>再利用オブジェクトを削除しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>再利用オブジェクトのライブラリを更新しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>再利用オブジェクトのパスをコピーしました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>再利用オブジェクトを表示しました</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>先にテンプレートまたはアセットを選択してください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>先に変数を持つテンプレートを選択してください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>先にサンプルデータを持つテンプレートを選択してください。</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>CSV サンプルを保存</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>選択した CSV ファイルに書き込めません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>再利用オブジェクトのライブラリを検証</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>再利用オブジェクトのライブラリを検証しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>再利用オブジェクトの検証レポートをコピーしました</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>検証レポートを保存</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>検証レポートを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>再利用オブジェクトの検証レポートを保存しました</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>レポート形式: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>レポートスキーマ: 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>生成日時: %1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>アプリケーションのバージョン: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>カタログのパス: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>再利用オブジェクトのライブラリ: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>無効な形式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>無効なペイロードの MIME タイプ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>オブジェクトのペイロードが空</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK %1 - %2, %3</source>
        <extracomment>%2 and %3 are the counted texts, e.g. &quot;3 objects&quot; and &quot;1200 bytes&quot;.</extracomment>
        <translation>OK %1 - %2、%3</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>オブジェクト %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>%1 をチェック、有効 %2 件、%3。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n 件の問題</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>再利用オブジェクトライブラリを検査できませんでした。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>エラー %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>ピクトグラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>レイアウトブロック</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>テンプレートとアセットのライブラリのカタログがプラグインフォルダーに見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>カタログを開けませんでした:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>カタログは有効な JSON ではありません:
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
        <translation>小ロット</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>最大 %n 枚のラベル</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>プリンター: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> | %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | ラベルを作成: %3 | アセットを挿入: %4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>ORVO ライブラリ</translation>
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
        <translation>原材料: ${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>アレルゲン: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>ロット ${LOT}  期限 ${EXPIRY}</translation>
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
        <translation>お届け先: ${RECIPIENT}</translation>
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
        <translation>ルート: ${ROUTE}</translation>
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
        <translation>ゾーン</translation>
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
        <translation>CMYK アートワーク
白の下刷り領域</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI 機器識別子</translation>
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
        <translation>アレルゲン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>含有: ${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>微量含有の可能性: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>GS1 目視文字 (HRI)</translation>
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
        <translation>再利用オブジェクトを挿入</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>製品 1 個分のサイズを調整してください。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Quillmark 製品テンプレートデザイナーの手順が完了しました。製品テンプレートを確定して保存するには「保存」をクリックしてください。</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>または、「キャンセル」をクリックしてデザインを破棄するか、「戻る」をクリックしてこの製品テンプレートの確認や編集を続けることもできます。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. 外側の半径:</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. 内側の半径:</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. カット幅:</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. カット高さ:</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. はみ出し幅:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. マージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>テープの寸法</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>ラベル幅:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>ロール幅:</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>最小高さ:</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>最大高さ:</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>既定の高さ:</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>マージン</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>左右マージン:</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>上下マージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. 幅:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. 高さ:</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. はみ出し幅:</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. マージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>このダイアログでカスタム製品テンプレートを作成できます。始めましょう:</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>製品をコピー/編集</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>既存の製品テンプレートをコピーして編集</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>新しい製品</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>製品テンプレートを一から作成</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>レイアウトとは、単純な格子状に並べられたラベルやカードの集まりです。  ほとんどの製品は下の最初の例のようにレイアウトが 1 つで済みます。  2 番目の例は 2 つのレイアウトが必要な場合を示しています。</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>レイアウトが 1 つだけの製品。</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>レイアウトが 2 つ必要な製品。</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>注: 3 つ以上のレイアウトが必要な場合は、製品テンプレートを手動で編集する必要があります。</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>レイアウト 1 つ</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>レイアウト 2 つ</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>ブランドと品番が既存の組み込み製品テンプレートと一致しています！</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>ブランド:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(例: Avery、Acme など)</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>(例: 8163A)</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(例: 「宛名ラベル」、「名刺」など)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>横の数 (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>縦の数 (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>左端からの距離 (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>上端からの距離 (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>横ピッチ (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>縦ピッチ (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>テストシートを印刷</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>ロール</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>ロール幅:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>終了するには「キャンセル」、別の製品で始めるには「戻る」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. 幅:</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. 高さ:</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. 角の半径</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. 横のはみ出し幅:</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. 縦のはみ出し幅:</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. マージン (X):</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. マージン (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. 半径:</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. はみ出し幅:</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. マージン</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>長方形または正方形 (角丸も可)</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>円形</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>楕円形</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (カード型 CD を含む)</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>連続テープ (長さ可変のロールラベル)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>横の数 (nx):</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>縦の数 (ny):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>左端からの距離 (x0):</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>上端からの距離 (y0):</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>横ピッチ (dx):</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>縦ピッチ (dy):</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>テストシートを印刷</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>インチ</translation>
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
        <translation>パイカ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>points</source>
        <translation>ポイント</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <location filename="../model/Variable.cpp" line="+93"/>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating Point</source>
        <translation>浮動小数点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>1 個ごと</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>1 部ごと</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>ページごと</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>変数を追加</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>選択した変数を編集</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>選択した変数を削除</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>削除</translation>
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
        <translation>詳細なバージョン情報。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>インターフェースの言語を指定します。対応: system, en, fr, it, es, de, ja, zh, zh_CN。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>対応するインターフェース言語を一覧表示して終了します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>開くラベルプロジェクトファイル (省略可)。</translation>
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
        <translation>自動化</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>自動化プラグイン</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>プラグイン:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>ワークスペースフォルダーを選択…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+252"/>
        <location line="+6"/>
        <source>Label Server</source>
        <translation>ラベルサーバー</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+112"/>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>サーバーを起動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>サーバーを停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>待機中のジョブ</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>ジョブをスキャン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>選択項目を実行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>(自動化プラグインが読み込まれていません)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>ワークスペースフォルダーを選択</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>先にワークスペースフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>実行するジョブを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>待機中のジョブは見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>orvo-label-server がこのアプリケーションの隣にもビルドフォルダーにも見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>使用できる自動化プラグインがありません。</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>バーコードアシスタント</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>目視文字を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>対応している場合はチェックデジットを有効にする</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>クワイエットゾーンを確保</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>業務プリセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>シンボル体系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>色 %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>ライトスカーレットレッド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>ライトオレンジ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>ライトバター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>ライトカメレオン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>ライトスカイブルー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>ライトプラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>ライトチョコレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>ライトアルミニウム 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>ライトアルミニウム 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>スカーレットレッド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>バター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>カメレオン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>チョコレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 1</source>
        <translation>アルミニウム 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 2</source>
        <translation>アルミニウム 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Scarlet Red</source>
        <translation>ダークスカーレットレッド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>ダークオレンジ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>ダークバター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>ダークカメレオン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>ダークスカイブルー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>ダークプラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>ダークチョコレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>ダークアルミニウム 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>ダークアルミニウム 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>ごく濃いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>より濃いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>濃いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>中間のグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>薄いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>より薄いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>ごく薄いグレー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>標準の色</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>最近使った色</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>カスタムカラー...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>特色 / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>置換フィールドを使用</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>カスタムカラー %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>特色 / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>特色の名前:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>特色の代替色</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>濃度 (%):</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>校正を作成</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>校正 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>注文 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>顧客のメールアドレス</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>アセット PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>オペレーターのコメント</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>校正用アセットを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>校正用アセット (*.pdf *.png *.jpg *.jpeg);;すべてのファイル (*)</translation>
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
        <translation>EC コネクター</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>EC フォルダーを開く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>注文</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>手動注文を作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>注文 JSON をインポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>SKU マッピングを追加</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>SKU マッピングを適用</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>校正へ回す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>生産へ回す</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>注文 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>注文元</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>注文の詳細</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>EC ワークスペースを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>EC ワークスペースの準備ができました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>EC ワークスペースを準備できませんでした。</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>EC の注文ファイルが %n 件あります。確認または振り分ける注文を選択してください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>EC の手動注文を作成</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>注文に検証エラーがあります:
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>注文を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>EC の注文 JSON をインポート</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON ファイル (*.json *.order.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>注文をインポートできませんでした。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>別の注文がすでにファイル %1 を使用しています。</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>EC の診断情報をコピーしました。</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>SKU とテンプレート ID は必須です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>SKU マッピングを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>先に注文を選択してください。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>%1 の SKU マッピングが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>マッピング済みの注文を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>SKU マッピングを適用しました。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>保存先のファイルはすでに存在します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>選択した注文を振り分けられませんでした。</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>変数の種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>色の値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
</context>
<context>
    <name>vestra::FieldButton</name>
    <message>
        <location filename="../designer/canvas/FieldButton.cpp" line="+19"/>
        <source>Merge fields</source>
        <translation>差し込みフィールド</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
</context>
<context>
    <name>vestra::File</name>
    <message>
        <location filename="../designer/shell/File.cpp" line="+48"/>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark ファイル (*.orvo);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>(変更あり)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - プロジェクトを開く</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>「</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;.</source>
        <translation>」を開けません。</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>次の埋め込み画像を表示できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>これらは変更されずにプロジェクトと共に保存されます。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>「%1」を保存できません。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - 名前を付けてプロジェクトを保存</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>名前を付けてラベルを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>差し込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 はこのビルドでは使用できません。</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>オブジェクトを絞り込み</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>オブジェクトの種類、ID、形状、白モード、役割、濃度、太らせ、細らせで検索</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>オブジェクトの絞り込みを解除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>表示中のオブジェクトを選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>表示中のオブジェクトの選択を解除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>表示中のオブジェクトの選択を反転</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>オブジェクトの選択を解除</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>Quillmark を終了</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>白のみ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>白インキに寄与するか、生成された下刷りを切り抜くオブジェクトを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>非表示のみ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>非表示のオブジェクトのみ表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W 白 / X 下刷り除外</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>現在のラベルのオブジェクト</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>オブジェクトツールを隠す</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>(変更あり)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>オブジェクト(&amp;O)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>ツールバー(&amp;L)</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>ガイド(&amp;U)</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>選択を同じグループのすべてのオブジェクトに広げる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>選択したオブジェクトをロックまたはロック解除</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>作成(&amp;C)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>順序(&amp;O)</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>回転/反転(&amp;R)</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>整列(&amp;A)</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Distribute</source>
        <translation>分布(&amp;D)</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+514"/>
        <source>Center</source>
        <translation>中央揃え(&amp;E)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>クイックアクセスツールバー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>エディター(&amp;E)</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>新しいラベルプロジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>既存のラベルプロジェクトを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>現在のラベルプロジェクトを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>現在のラベルプロジェクトを別の名前で保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>復元コピー(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>自動保存された復元コピーを開くか削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>SVG をインポート(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>SVG アートワークを埋め込み画像オブジェクトとしてインポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>PDF をインポート(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>PDF ページを高解像度の画像オブジェクトとしてインポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>PDF にエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>現在のラベルをベクター PDF としてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>SVG にエクスポート(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>現在のラベルをベクター SVG としてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>RIP パッケージをエクスポート(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>現在のプロジェクトを RIP パッケージとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>TIFF/PNG にエクスポート(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>現在のラベルを高解像度のラスター画像としてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>分版校正をエクスポート(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>RIP プリフライト用に特色/Pantone 分版の校正マスクをエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>白版校正をエクスポート(&amp;W)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>RIP プリフライト用に生成された白インキと下刷りの版をエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>CMYK 版校正をエクスポート(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>設定されている場合は ICC カラーマネジメントを使って CMYK 版のグレースケール校正をエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>EPL にエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>現在のラベルをサーマルプリンター用の EPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>ZPL にエクスポート(&amp;Z)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>現在のラベルを Zebra / サーマルプリンター用の ZPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>TSPL にエクスポート(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>現在のラベルを TSC / 互換サーマルプリンター用の TSPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>CPCL にエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>現在のラベルを Zebra モバイル / 互換サーマルプリンター用の CPCL ファイルとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>SBPL にエクスポート(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>現在のラベルを SATO / 互換サーマルプリンター用の SATO SBPL ファイルとしてエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>カットラインをエクスポート(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>仕上げ機用にラベルのカットラインを HPGL、G-code、SVG カットライン、JSON でエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>macOS/CUPS バックエンドで印刷(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>現在のラベルを PDF にレンダリングして macOS の印刷キューに送信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>プロジェクトの編集モードを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>プロジェクトのプロパティモードを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>差し込み(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>プロジェクトの差し込みモードを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>変数(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>プロジェクトの変数モードを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>プロジェクトの印刷モードを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>製品テンプレートデザイナー(&amp;D)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>カスタムテンプレートを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>現在のウィンドウを閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>元に戻す(&amp;N)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>%1 を元に戻す(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>やり直し(&amp;E)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>%1 をやり直す(&amp;E)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>選択のロックを解除(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>選択したオブジェクトのロックを解除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>選択したオブジェクトをロック</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>選択範囲を切り取り</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>選択範囲をコピー</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;U)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>選択したオブジェクトを複製</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>選択したオブジェクトを削除</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>すべてのオブジェクトを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>すべて選択解除(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>環境設定(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>アプリケーションを設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>クイックアクセス(&amp;Q)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>現在のウィンドウで「クイックアクセス」ツールバーの表示を切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>エディター(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>現在のウィンドウで「エディター」ツールバーの表示を切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>グリッド(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>現在のウィンドウでグリッドの表示を切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>マークアップ(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>現在のウィンドウでマークアップ線の表示を切り替え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>現在のウィンドウでガイドの表示を切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>プリプレスゾーン(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>キャンバスに裁ち落とし、マージン、安全領域を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>プリプレスゾーンの設定(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>裁ち落とし、マージン、安全領域の距離を設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>ソフトプルーフプレビュー(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>設定した ICC 出力プロファイルで印刷色をプレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>ソフトプルーフの設定(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>キャンバスのソフトプルーフで使う ICC プロファイルを設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>グリッドにスナップ(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>オブジェクトの編集をグリッドにスナップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>ガイドにスナップ(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>オブジェクトの編集をガイドにスナップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>オブジェクトにスナップ(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>オブジェクトの編集を表示中のオブジェクトの端と中心にスナップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>オブジェクトツールパネル(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>オブジェクト一覧とプロパティパネルの表示を切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>キャンバス集中モード(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>エディターの周辺要素を隠してキャンバスを最大化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>拡大率を上げる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>拡大率を下げる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>等倍表示(&amp;1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>倍率を 100% に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>倍率をウィンドウに合わせる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>垂直ガイドを追加(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>キャンバス上のポインター位置に垂直ガイドを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>水平ガイドを追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>キャンバス上のポインター位置に水平ガイドを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>ガイドを消去(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>現在のエディターからすべてのガイドを削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>選択モード(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>オブジェクトを選択、移動、変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>テキストオブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>矩形(&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>矩形オブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>線(&amp;L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>線オブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>楕円(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>楕円/円オブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>画像オブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>バーコード(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>バーコードオブジェクトを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>前面へ移動(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>選択を 1 つ前面へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>背面へ移動(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>選択を 1 つ背面へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>最前面へ移動(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>選択を最前面へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>最背面へ移動(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>選択を最背面へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>選択を非表示(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>選択したオブジェクトを非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>選択を表示(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>選択したオブジェクトを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>グループを非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>現在のグループのすべてのオブジェクトを非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>グループを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>現在のグループの非表示オブジェクトをすべて表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>現在のグループにカスタム表示名を設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>グループ名をリセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>現在のグループの既定の表示名に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>選択外を非表示(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>選択されていない表示中のオブジェクトをすべて非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>すべてのオブジェクトを表示(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>非表示のオブジェクトをすべて表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>選択外をロック(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>選択されていない編集可能なオブジェクトをすべてロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>すべてのオブジェクトのロックを解除(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>ロックされたオブジェクトをすべてロック解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>選択をグループ化(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>選択したオブジェクトを共通のグループに割り当て</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>選択のグループ解除(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>選択したオブジェクトをグループから外す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>グループを選択(&amp;L)</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>Quillmark について</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>ガイド(&amp;G)</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>オブジェクトツールを表示</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>選択をロック(&amp;K)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>グループをロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>現在のグループのロックされていないオブジェクトをすべてロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>グループのロックを解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>現在のグループのロックされたオブジェクトをすべてロック解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>左に回転(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>オブジェクトを反時計回りに 90 度回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>右に回転(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>オブジェクトを時計回りに 90 度回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>左右反転(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>オブジェクトを左右反転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>上下反転(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>オブジェクトを上下反転</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>左揃え(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>オブジェクトを左端で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>左右中央揃え(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>オブジェクトを左右中央で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>右揃え(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>オブジェクトを右端で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>上揃え(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>オブジェクトを上端で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>上下中央揃え(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>オブジェクトを上下中央で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>下揃え(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>オブジェクトを下端で揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>左右に均等配置(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>オブジェクトの中心を水平方向に均等に配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>上下に均等配置(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>オブジェクトの中心を垂直方向に均等に配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>左右の間隔を均等にする(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>選択したオブジェクト間の水平方向の間隔を揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>上下の間隔を均等にする(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>選択したオブジェクト間の垂直方向の間隔を揃える</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>ラベルの左右中央に配置(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>オブジェクトをラベルの左右中央に配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>ラベルの上下中央に配置(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>オブジェクトをラベルの上下中央に配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>ラベルの中央に配置(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>オブジェクトをラベルの中央に配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>プリンターのキャリブレーション(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>プリンターのキャリブレーションツールを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>分版プレビュー(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>白インキと特色の分版をプレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>プリプレス検証(&amp;V)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>現在のラベルの生産/プリプレス上の問題を確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>カラー/RIP 監査(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>ICC、特色分版、白インキ、RIP の準備状況を確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>インキ被覆率監査(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>CMYK の TAC、白版、特色/Pantone の被覆率を確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>バーコード検証(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>バーコードデータ、GS1 AI、チェックデジットを確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>バーコードアシスタント(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>挿入前にプレビュー付きで検証済みバーコードを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>自動化(&amp;U)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>自動化プラグインを設定して実行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>生産キュー監査(&amp;Q)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Label Server、ホットフォルダー、印刷スプールの生産キューを監査</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>メディア在庫(&amp;N)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>メディア、ロール、在庫移動、再発注アラートを管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>EC コネクター(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>EC の注文キュー、SKU ルーティング、校正/生産への引き渡しを管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>校正承認(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>BAT/校正承認キュー、アセット、承認、却下を管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>ユーザーとロール(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>ローカルの生産オペレーター、ロール、権限、監査 ID を管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>ホットフォルダー管理(&amp;H)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Label Server、印刷スプール、RIP ホットフォルダーを設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>生産ジョブチケット(&amp;J)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>オペレーター、ホットフォルダー、サポートへの引き渡し用に小ロット生産のジョブチケットを準備</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>プロジェクトのバージョンスナップショット(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>現在のラベルプロジェクトのトレーサビリティ用スナップショットを作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>テンプレートとアセットのライブラリ(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>生産テンプレートと再利用可能なアセットを参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>小ロットアシスタント(&amp;D)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>データ、白インキ、RIP 出力先を指定して小ロットのカラーラベルを準備</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>プラグインマネージャー(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>アプリケーションのプラグインを管理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>ユーザーマニュアル(&amp;U)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>Quillmark のマニュアルを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>バグを報告(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>開発者にバグを報告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>閉じる前にプロジェクト「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>プロジェクトを保存しますか？</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>自動保存された復元コピー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>復元コピー %1 を書き込めませんでした。この文書は自動保存で保護されていません。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>復元コピーがあります</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>自動保存された復元コピーが %n 件あります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>復元マネージャーを開いて、確認、開く、削除を行ってください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>復元マネージャーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>テンプレートデザイナー</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>保存しないと変更内容は失われます。</translation>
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
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>ガイドを追加</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>ガイドを消去</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>テキストを作成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>矩形を作成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>線を作成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>楕円を作成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>画像を作成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>バーコードを作成</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>ラベルが開かれていません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>有効なオブジェクトの絞り込みはありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>選択できる表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>表示中のオブジェクトはすべて選択済みです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>選択されている表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>反転できる表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>グループの表示名:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>オブジェクトの並べ替え</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>プリプレスゾーンの設定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>直接印刷</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>復元コピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>変更日時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>選択項目を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>プロジェクトとして開く復元コピーを選択してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>自動保存された復元コピーは見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>現在のオペレーター: %1 | 有効なユーザー: %2 | ローカルストア: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>選択したファイルは有効な JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>選択したファイルにはユーザーが含まれていません。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>選択したファイルには有効なユーザープロファイルが含まれていません。</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>ユーザーを追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>ユーザーを編集</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>ロール</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>ロールから権限をリセット</translation>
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
        <translation>ユーザーとロール</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>ユーザー名は必須です。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>オペレーターのプロファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>現在のオペレーターに設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>プロファイルをインポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>プロファイルをエクスポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>フォルダーを開く...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>監査をコピー</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>オペレーター、操作、詳細で監査を絞り込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>監査を絞り込み</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>監査を更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>絞り込んだ監査を保存...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+19"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+27"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>先にユーザーを選択してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>ローカルのユーザープロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>この名前のユーザーはすでに存在します。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>ユーザー「%1」を削除しますか？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>無効なユーザーは現在のオペレーターにできません。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>絞り込んだユーザーとロールの監査をコピーしました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>絞り込んだ監査を保存</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>監査ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>絞り込んだユーザーとロールの監査を保存しました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>ユーザープロファイルをエクスポート</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>選択したプロファイルファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>ユーザーとロールのプロファイルをエクスポートしました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>ユーザープロファイルをインポート</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>選択したプロファイルファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>ローカルのユーザープロファイルをバックアップできませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>ローカルのユーザープロファイルを置き換えられませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>ユーザープロファイルをインポートしました。置き換えの前にローカルのバックアップを作成しました。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>macOS/CUPS 印刷バックエンド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>印刷できるラベル文書がありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>PDF エクスポートプラグインまたは CUPS 印刷バックエンドプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>CUPS の lp/lpstat で使用できるプリンターがありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>一時的な印刷用ワークスペースを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>一時 PDF をレンダリングできませんでした。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>CUPS の印刷コマンドが失敗しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>印刷ジョブを %1 に送信しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>印刷ジョブ %1 を %2 に送信しました</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>ICC カラーマネジメント</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>%1 プロファイルは無効です:
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>この出力に ICC カラーマネジメントを使用する</translation>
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
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>黒点補正</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>ソース ICC</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>出力先 ICC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>ソース ICC プロファイルを参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>出力先 ICC プロファイルを参照</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>出力先 ICC プロファイルを選択すると、これらの設定は PDF OutputIntent、TIFF/PNG エクスポート、キャンバスのソフトプルーフ、ビットマップのプリンター言語エクスポートで再利用されます。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>ソース ICC プロファイルを選択 (省略可)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>出力先 CMYK ICC プロファイルを選択</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>相対的な色域を維持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>知覚的</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>絶対的な色域を維持</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC プロファイル (*.icc *.icm);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>カットラインのエクスポートオプション</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>ファイル拡張子から自動判定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL / PLT プロッター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / レーザー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>SVG カットライン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>カット JSON</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>汎用 HPGL プロッター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa HPGL 互換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>汎用 CNC / レーザー G-code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>ラベルの枠 / シートのレイアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>表示中のオブジェクトの外接矩形</translation>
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
        <translation>レジスターマークを含める</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>カット順序を最適化</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>機種プリセット:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>カット対象:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>カットオフセット:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>刃/切り幅の補正:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>簡略化:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>HPGL 単位/mm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>G-code 送り速度:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>G-code 安全 Z:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>G-code カット Z:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>レジスターマークのサイズ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>レジスターマークのマージン:</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>カットラインをエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>カットラインのエクスポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>エクスポートできるラベル文書がありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL プロッター (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG カットライン (*.svg);;カット JSON (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>カットラインのエクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>%1 をエクスポートしました</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>エクスポートに失敗しました。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>プリンターの解像度 (DPI):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>PDF エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>PDF エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>PDF %1 をエクスポートしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>PDF ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>SVG エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>SVG にエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG ファイル (*.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>SVG エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>SVG %1 をエクスポートしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>SVG ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>TIFF/PNG エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>TIFF/PNG にエクスポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF 画像 (*.tiff *.tif);;PNG 画像 (*.png);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>TIFF エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>解像度 (DPI):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>EPL エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>EPL にエクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL ファイル (*.epl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>EPL エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>ZPL エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>ZPL にエクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL ファイル (*.zpl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>ZPL エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>TSPL エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>TSPL にエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL ファイル (*.tspl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>TSPL エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>濃度:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>ギャップ (mm):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>CPCL エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>CPCL にエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL ファイル (*.cpcl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>CPCL エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>トーン:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>SATO SBPL エクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>SBPL にエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL ファイル (*.sbpl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>SBPL エクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>印字濃度:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>%1 個のファイルをエクスポートしました。最初のファイル: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>エクスポートをキャンセルしました。%1 は書き込まれていません。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>PDF をインポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>SVG をインポート</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>インポート先のラベル文書がありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG ファイル (*.svg *.svgz);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>ページ番号:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>ラスター解像度 (DPI):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>PDF インポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>SVG インポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>PDF ファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>SVG ファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>%2 から PDF のページ %1 をインポートしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>SVG %1 をインポートしました</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>分版のエクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>分版校正をエクスポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>分版校正のエクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>分版校正を %1 にエクスポートしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>白版のエクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>白版校正をエクスポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>白版校正のエクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>白版校正 %1 をエクスポートしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>CMYK 版のエクスポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>CMYK 版校正をエクスポート</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>CMYK 版校正のエクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>CMYK 版校正を %1 にエクスポートしました</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG 画像 (*.png);;TIFF 画像 (*.tiff *.tif);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>校正画像の形式:</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>ソフトプルーフ ICC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>%1 プロファイルは無効です:
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>ソフトプルーフの設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>ソフトプルーフのプレビューを有効にする</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>ソース ICC プロファイルを選択</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>出力先 ICC プロファイルを選択</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>裁ち落とし</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>マージン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>安全領域</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>プリンターのメディアプロファイルの ICC プロファイルを使用しますか？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>プリンターのメディアプロファイルのプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>プリンターの機種:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>このプリンターには ICC パスを持つメディアプロファイルがありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>メディアの ICC プロファイル:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>ソース ICC プロファイルが見つかりませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>ソース ICC プロファイルが無効です: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>出力先 ICC プロファイルが見つかりませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>出力先 ICC プロファイルが無効です: %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>RIP パッケージをエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>RIP パッケージのエクスポート</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>RIP ジョブファイル (*.job.json);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>一時的なエクスポート用ディレクトリを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>RIP パッケージのエクスポートプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>ORVO RIP エンジン (推奨)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>OKI 純正ドライバーによる代替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>生産ルート:</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>メディアプロファイル:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>選択したメディアの ICC プロファイルを適用しました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>白モード:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>OKI 純正ドライバーによる代替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>このルートは OKI 純正ドライバーを使用します。特色白、生成された下刷りマスク、太らせ/細らせ、オブジェクト単位の白濃度、スクリーニング、CMYK+W の出力順序などの高度な白の処理はドライバーが制御するため、ORVO RIP のワークフローと一致しない場合があります。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>キャリブレーションプロファイル:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>RIP パッケージ用の PDF ペイロードをレンダリングできませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>RIP パッケージ %1 をエクスポートしました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>RIP パッケージをエクスポートできませんでした。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>分版プレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>分版をプレビューする前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>特色 / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>この RIP パッケージに特色または Pantone 名の色の定義を追加しますか？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>特色の名前:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>特色の代替色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>濃度 (%):</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>プリプレス検証</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>プリプレス検証を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>プリプレス検証プラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>プリプレスの問題は見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>プリプレス検証レポートを保存しました。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>プリプレス検証レポートをコピーしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>カラー/RIP 監査</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>カラー/RIP 監査を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>カラー/RIP 監査プラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>カラー/RIP の問題は見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>カラー/RIP 監査レポートを保存しました。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>カラー/RIP 監査レポートをコピーしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>インキ被覆率監査</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>インキ被覆率監査を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>インキ被覆率監査プラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>インキ被覆率の問題は見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>インキ被覆率監査レポートを保存しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>インキ被覆率監査レポートをコピーしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>バーコード検証</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>バーコード検証を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>バーコード検証プラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>バーコードの問題は見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>バーコード検証レポートを保存しました。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>バーコード検証レポートをコピーしました。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>監査の解像度 (DPI):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>TAC の警告しきい値 (%):</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="-97"/>
        <source>%1, %2, %3.</source>
        <extracomment>%1, %2 and %3 are the counted texts, e.g. &quot;2 errors&quot;, &quot;1 warning&quot; and &quot;0 info items&quot;.</extracomment>
        <translation>%1、%2、%3。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>情報 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>問題</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>ホットフォルダー管理</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>自動化の受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>自動化の再試行</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>自動化の再印刷</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>印刷スプールの受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>RIP ホットフォルダー</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>フォルダーの状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>書き込み可能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>選択項目を作成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>不足分を作成</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>ワークスペースの既定値を使用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>フォルダーを準備</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>ホットフォルダーを選択</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>先にフォルダーの行を選択してください。</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>フォルダーを作成できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n 個のフォルダーを作成しました。作成できなかったフォルダー:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>不足していた %n 個のフォルダーを作成しました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>フォルダーを準備し、設定を保存しました。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>設定を保存しました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>ワークスペースのパスは必須です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>設定を書き込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>自動化の処理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>自動化の完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>自動化のエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>自動化の保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>自動化の削除済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>印刷スプールの処理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>印刷スプールの完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>印刷スプールのエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>印刷スプールの保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>印刷スプールの削除済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>パスなし</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>拒否: シンボリックリンク</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>書き込み不可</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>作成が必要</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>親フォルダーが書き込み不可</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>ホットフォルダーの設定は準備完了です。すべてのフォルダーが存在し、書き込み可能です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>ホットフォルダーの設定に確認が必要です: %1、%2、書き込み不可 %3 件。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>空のパス %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>不足しているフォルダー %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>SQLite の同期の前に在庫フォルダーを準備できませんでした。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>在庫の SQLite データベースを開けませんでした: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>メディアを追加</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>メディア ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <source>Material</source>
        <translation>素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Supplier</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>ロールを追加</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>ロール ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>初期の長さ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>残量</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>再発注しきい値</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>消費移動を作成</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-34"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-12"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label length</source>
        <translation>ラベルの長さ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>ギャップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>立ち上げ損紙</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>キャリブレーション損紙</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>移動前の残量</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>選択した移動ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>適用できるのは受信キューの移動のみです。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>選択した移動にはロール ID が含まれていません。</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1: %2 から %3 までの整数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1: %2 から %3 まで</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>移動 %1 を適用できません。次の値がないか、数値でないか、範囲外です:
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2 (許容範囲: %3 から %4 までの整数)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2 (許容範囲: %3 から %4 まで)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>移動ファイル %1 を適用できません。次の数値を読み込めません:
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>移動ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>移動ファイル %1 を解析できません。JSON オブジェクトが含まれていません。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>この移動のロール在庫ファイルを読み込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>この移動のロール在庫ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>この移動はすでに適用されています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>ロール在庫ファイルを更新できませんでした。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>在庫は更新されましたが、移動を正しくアーカイブできませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>在庫移動を適用しました。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>ロール在庫が再発注しきい値を下回っています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>再発注アラート %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>幅 (mm)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>読み込めないファイル</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>残量 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>初期 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>しきい値 (mm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>再発注</translation>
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
        <translation>キュー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>ラベル (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>消費 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>受信</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 / %2 / %3 / %4 / %5.</source>
        <extracomment>Each of %1 to %5 is a counted text, e.g. &quot;3 media&quot;, &quot;12 rolls&quot;, &quot;4 stock movement files&quot;.</extracomment>
        <translation>%1 / %2 / %3 / %4 / %5。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n media</source>
        <translation>
            <numerusform>メディア %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>ロール %n 本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>在庫移動ファイル %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>アラート %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>在庫僅少のロール %n 本</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>読み込み不可: %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>読み込めない数値: %1。</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>メディア在庫</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>在庫フォルダーを開く</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>選択した移動を適用</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>SQLite を同期</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>メディアプロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>ロール在庫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>在庫移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>在庫ワークスペースを選択</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>在庫ワークスペースの準備ができました。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>在庫ワークスペースを準備できませんでした。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>メディア ID に使用できるのは英字、数字、「.」、「_」、「-」のみです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>この ID のメディアプロファイルはすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>メディアプロファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>ロール ID に使用できるのは英字、数字、「.」、「_」、「-」のみです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>この ID のロールはすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>ロール在庫ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>在庫移動を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>移動を適用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>先に受信した在庫移動を選択してください。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>在庫データベースの同期に失敗しました:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>在庫の SQLite データベースを同期しました。</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>在庫データベースを同期しました:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>在庫データベースを同期しました:
%1
次のファイルを読み込めません。その行の値は空です:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>次の数値を読み込めません。そのセルは空です:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>在庫の診断情報をコピーしました。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>JSON データファイルを読み込めません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON データは、オブジェクト、配列、または records 配列を持つオブジェクトである必要があります。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>JSON の解析エラー: %1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>データファイルが 256 MB を超えているため、確認しませんでした。</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Excel データソースプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>Excel データファイルを読み込めません。</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>可変データファイルが選択されていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>データファイルが見つかりません。パスはそのままジョブに保存されます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>データファイル「%1」は通常のファイルではないため、確認しませんでした。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV は見つかりましたが、ヘッダー行の後にデータレコードが検出されませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON は見つかりましたが、オブジェクトのレコードが検出されませんでした。</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>CSV レコードを %n 件検出しました。%1、%2 区切り。「レンダリングジョブを登録」では選択した範囲のみが対象になります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>セミコロン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>タブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>カンマ</translation>
    </message>
    <message numerus="yes">
        <location line="+321"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>JSON レコードを %n 件検出しました。%1。「レンダリングジョブを登録」では選択した範囲のみが対象になります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n フィールド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>Excel レコードを %n 件検出しました。%1。「レンダリングジョブを登録」では選択した範囲のみが対象になります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel は見つかりましたが、ヘッダー行の後にデータレコードが検出されませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>CSV/JSON/Excel 以外のデータファイルが選択されています。自動化パイプラインにはパスで渡されます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>ファイルパス: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>ヘッダー: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>フィールド: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>列: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>選択したレコード %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>最後に選択したレコード %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>推定ラベル数: %1 / 5000。小ロットの目標内です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>推定ラベル数: %1 / 5000。小ロットの目標を超えています。キューに登録する前に確認が必要です。</translation>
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
        <translation>生産ジョブチケット</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>生産パッケージのフォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>生産パッケージを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>パッケージのプリフライトを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>生産パッケージにデータサンプルを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>データソースを生産パッケージにコピーできませんでした:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>ラベル文書を生産パッケージにコピーできませんでした:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>生産パッケージにバージョンスナップショットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>パッケージの README を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>パッケージファイルを検証できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>パッケージファイルのハッシュを計算できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>パッケージのマニフェストを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>生産パッケージのフォルダーを選択</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>生産パッケージを保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>生産パッケージを保存しました:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>外部 JSON から OKI のシートメディアプロファイルを読み込みました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>汎用の OKI シートメディアプリセットです。生産には OKI 公式のメディア定義またはキャリブレーション済みの自社プロファイルをインポートしてください。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1 (外部)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>素材: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>種類: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>元ファイル: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>カスタムメディア</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>外部の OKI メディアプロファイルは読み込まれていません。フォルダー: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%1 から外部プロファイルを %n 件読み込みました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>カスタムプリンターです。構造化されたプリンタープロファイルは読み込まれていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>カラー: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>白: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>プリンターの幅: %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>メディア: %1、%2 mm、%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>給紙: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionProof.cpp" line="+57"/>
        <location filename="../designer/production/ProductionReadiness.cpp" line="+104"/>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>生産をキューに登録する前に、承認済みの BAT 校正が必要です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>承認済みの BAT 校正ファイルを開けませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>BAT 校正ファイルの形式が無効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>BAT 校正はありますが、承認されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>承認済みの BAT 校正は proofs/approved フォルダーから選択する必要があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>承認済みの BAT 校正のトークンは期限切れです。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>既定のプリンター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>未完了のジョブ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>(出力なし)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>最新のファイル</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>バックエンドのジョブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spooler</source>
        <translation>スプーラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Age (s)</source>
        <translation>経過 (秒)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>開始可能時刻</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>パス / 宛先</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>ワークスペース: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>キュー登録: %1 | 予約待ち: %2 | 処理中: %3 | エラー: %4 | 保留中: %5 | 停滞した処理: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>スプーラーで未完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>スプーラーになし / 完了</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>印刷済みの可能性あり: プリンターを確認してください</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>選択したジョブを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>生産キューの監査に失敗しました。</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>生産キュー監査</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>キュー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>オペレーターのジョブ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>ジョブ、ファイル、パスを検索...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>ジョブを検索</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>すべてのキュー</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>キューの絞り込み</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>選択したジョブの詳細</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>JSON ペイロードを確認するジョブを選択してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>ジョブのパスをコピー</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>ジョブのフォルダーを開く</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>停滞している処理中のジョブ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>最近の生産ログ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>ログ、ジョブ、パスを検索...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>ログを検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>選択したジョブのみ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>プリンタースプーラーの状態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>プリンターの状態を更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>プリンターの状態をコピー</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>先にジョブを選択してください。</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>生産キュー監査プラグインを使用できません。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>印刷スプールのジョブ %1 がペイロードとして指定している %2 は、ジョブの隣にあるファイルではありません。印刷スプールのジョブのペイロードは、ジョブ自身のフォルダーにあるリンクが 1 つだけの通常のファイルである必要があります。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>印刷スプールのサイドカーを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>印刷スプールのペイロードを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>印刷スプールのサイドカーを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>元の印刷スプールのサイドカーを削除できませんでした。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>選択したジョブを優先できませんでした。</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>選択したジョブファイルは存在しません。</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>選択したジョブファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>選択したジョブは有効な JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>印刷スプールのペイロードをコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>ジョブの複製を作成できませんでした。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>ジョブを %1 にコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>ジョブを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>選択したジョブファイルを更新できませんでした。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 ジョブログにオペレーターの行は書き込まれません。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>ジョブログ %1 は通常のファイルではないため、オペレーターの行は書き込まれませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>ジョブログ %1 に書き込めなかったため、オペレーターの行は書き込まれませんでした。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>優先</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>再印刷</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>ジョブを一時停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>ジョブをキャンセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>ジョブを削除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>優先は受信したジョブにのみ適用できます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>一時停止は受信したジョブにのみ適用できます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>旧形式のホットフォルダーのジョブは一時停止できません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>再開は保留中のジョブにのみ適用できます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>削除は受信したジョブまたは保留中のジョブにのみ適用できます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>印刷スプールのジョブは再印刷できません。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>レンダリングジョブを登録する前に、ラベル文書を保存してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>選択したデータファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>選択したデータファイルにはデータレコードが検出されませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>ラベルの幅 %1 mm が選択したプリンターの最大幅 %2 mm を超えています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>ラベルの幅 %1 mm が選択したメディアの幅 %2 mm を超えています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>文書は白インキのオブジェクトを使用していますが、選択したプリンタープロファイルには白チャンネルがありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>推定の印刷枚数が小ロットの目標 5000 枚を超えています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>メディア/プロファイルが指定されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>OKI CMYK シートプリンターは汎用のメディアプリセットを使用しています。生産のキャリブレーションには外部の OKI メディア JSON プロファイルを使用してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>外部の OKI メディアプロファイルに出力先 ICC のパスがありません。カラー出力はドライバー/既定のプロファイルに依存します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>外部の OKI メディアの ICC プロファイルが見つかりませんでした: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>オペレーター/ワークステーションが指定されていません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Quillmark の生産準備状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>文書: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>対象プリンター: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>メディア: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI シートメディアプロファイル: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>外部 JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>汎用プリセット</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI シート ICC: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>ラベルの幅: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>ルート: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>BAT 承認: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>BAT ファイル: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>数量: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>選択したレコード: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>推定ラベル数: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>登録可能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>ブロック中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>ブロックしている問題:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>警告:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>「レンダリングジョブを登録」の前に確認が必要です: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>警告付きで登録可能: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>生産キューに登録できます。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>5000 枚未満のパーソナライズされた小ロットのカラー印刷用に、持ち運び可能な生産ジョブチケットを準備</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>対象プリンター</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>ORVO RIP ホットフォルダー / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>プリンター純正ドライバー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>PDF/TIFF 受け渡し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>キューのみ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>生産ルート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>カスタムメディア/プロファイル (例: 光沢 PP 76x51、型抜きロール)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>例をコピー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>OKI メディアプロファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 などの枚葉プリンターの給紙元。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 などの枚葉プリンターのシート形式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>給紙元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>シート給紙</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>プリンタープロファイルが読み込まれていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>プリンタープロファイル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>オペレーターまたはワークステーション</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>承認済みの BAT を必須にする</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>「ツール &gt; 校正承認」で承認された校正 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>校正承認</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>この印刷に使う CSV / Excel / JSON データファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>データの状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>CSV ヘッダーと最初のレコードのプレビュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>データサンプル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>推定ラベル数: 500 / 5000。小ロットの目標内です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>印刷の見積もり</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>準備状況</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>オペレーターのメモ: 校正が必要、基材のバッチ、キャリブレーション、納品、再印刷の理由...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>チケットのプレビュー</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>ラベル %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>JSON をコピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>データサンプルをコピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>準備状況をコピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>準備状況を保存...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>プリフライトをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>プリフライトを保存...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>バージョンスナップショットをコピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>バージョンスナップショットを保存...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>JSON を保存...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>パッケージを保存...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>チケットを登録</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>レンダリングジョブを登録</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>分版プレビュー...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>ホットフォルダー管理...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>データサンプルをコピーしました</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>生産準備状況をコピーしました</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>生産のプリフライトをコピーしました</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>承認済みの BAT 校正を選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>校正承認 JSON (*.proof.json *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>生産データを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>データファイル (*.csv *.xlsx *.json);;CSV ファイル (*.csv);;Excel ファイル (*.xlsx);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>OKI メディアプロファイル</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>OKI メディアプロファイルのフォルダーを準備できませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>同梱の OKI メディアプロファイルの例が見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>例はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>OKI メディアプロファイルの例をコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>例をコピーしました:
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>自動化の受信フォルダーを準備できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>ファイルをキューに登録できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>レンダリングジョブを登録する前にラベルを保存する必要があります。今すぐ保存しますか？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>ラベルが未保存または変更されたままのため、レンダリングジョブは登録されませんでした。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>レンダリングジョブは登録されませんでした:
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>このジョブの推定枚数は %1 枚で、小ロットの目標 5000 枚を超えています。それでも登録しますか？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>レンダリングジョブを登録しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>レンダリングジョブを登録しました:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>生産ジョブチケットを登録しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>生産ジョブチケットを登録しました:
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>生産ジョブチケットを準備する前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>バージョンスナップショットをコピーしました</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>小ロットアシスタント</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>小ロットのチェックリスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- 数量: %1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- 現在のラベル: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>開いています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>なし - テンプレートとアセットのライブラリから作成してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- データファイル: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- 白モード: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- 出力先: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>推奨の手順</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. 小ロットのカラーテンプレートを作成するか開きます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. CSV/Excel データを準備し、差し込みでレコードのプレビューを確認します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. RIP エクスポートの前に白/特色の分版をプレビューします。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. ホットフォルダーのパスを確認し、まず小さな校正ジョブを送信します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. バッチを実行し、再印刷に備えてジョブを履歴に残します。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>5000 枚未満のパーソナライズされた小ロットのカラー印刷を準備します。テンプレートを選び、データを添付し、白インキ/RIP の準備状況を確認してから生産に送信します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>印刷数量</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>パーソナライズデータ用の CSV または Excel ファイル</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>白インキなし</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>すべてのアートワークの下に白</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>オブジェクトの設定による白</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>特色白 / Pantone 形式のマスク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>白モード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>外部 RIP ホットフォルダー / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>macOS/CUPS プリンターバックエンド</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>生産キューのみ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>出力先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>テンプレートライブラリ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>差し込みプレビューを開く</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>チェックリストをコピー</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>小ロットのデータを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>データファイル (*.csv *.xlsx);;CSV ファイル (*.csv);;Excel ファイル (*.xlsx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>差し込みプレビューを開く前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>分版をプレビューする前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>生産準備状況を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>生産準備状況を保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>生産準備状況を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>生産のプリフライトを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>生産のプリフライトを保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>生産のプリフライトを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>バージョンスナップショットを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>バージョンスナップショットを保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>バージョンスナップショットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>生産ジョブチケットを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>生産ジョブチケットを保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>生産ジョブチケットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>ページ %1 / %2 をエクスポートしています…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>承認済みの校正を参照</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>データファイルを参照</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>「%1」フォルダーを参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>「%1」フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>ユーザーマニュアル — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>EC の手動注文を作成</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>生産前に校正が必要</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>注文元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>注文 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>テンプレート ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>変数 JSON</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>レコード %1/%2 | %3 | %4: %5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>主キー</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n フィールド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n レコード</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>フィールドが読み込まれていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1、%2。フィールドを選択すると変数プレースホルダーをコピーできます。</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>%n フィールド中 %1 フィールドを表示中 (%2)。</numerusform>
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
        <translation>差し込み</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>レコードのプレビューはありません。</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>レコードをプレビューするには差し込みソースを読み込んでください。</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>差し込みファイルを選択</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>レコードが読み込まれていません。</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>フィールドを確認するには差し込みソースを読み込んでください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>フィールドまたは現在の値で絞り込み</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>${Field} をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>選択した差し込みフィールドを変数プレースホルダーとしてコピーします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>表示中のフィールドをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>表示中のすべての差し込みフィールドを変数プレースホルダーとして 1 行に 1 つずつコピーします。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>レコードを JSON でコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>現在のレコードのフィールドと値の対応を JSON でコピーします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>レコードを TSV でコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>スプレッドシートでの確認用に、現在のレコードをタブ区切りの見出し行と値の行としてコピーします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>選択したオブジェクトに割り当て</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>選択したテキストまたはバーコードオブジェクトの内容を、選択した差し込みフィールドで置き換え</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>差し込みフィールドを割り当て</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ 無効: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ 有効 (警告あり): %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ 有効 - HRI: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>機械読み取り値: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ 有効</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ このバーコードの種類には無効なデータです</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>線なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>塗りなし</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>塗りの色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>バーコードの色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>影の色</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>置換フィールドを挿入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>置換フィールドを使用</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>矩形オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>楕円オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>画像オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>線オブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>テキストオブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>バーコードオブジェクトのプロパティ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>線/塗り</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>位置/サイズ</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>画像ファイル (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Windows ビットマップ (*.bmp)</translation>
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
        <translation>PBM - ポータブルビットマップ (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - ポータブルグレイマップ (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - ポータブルピクスマップ (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - スケーラブルベクターグラフィックス (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - X11 ビットマップ (*.xbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - X11 ピクスマップ (*.xpm)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillmark - Select image file</source>
        <translation>Quillmark - 画像ファイルを選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>画像を設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>テキストを左揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>テキストを左右中央揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>テキストを右揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>テキストを上揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>テキストを上下中央揃え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>テキストを下揃え</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>バーコードの種類</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>白インキ</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>CMYK で印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>このオブジェクトを CMYK 版に残す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>白で印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>このオブジェクトを白版で印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>オブジェクトを白マスクとして使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>オブジェクトの形状を明示的な白マスクとして使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>下刷りを生成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>このオブジェクトの下に白の下刷りを生成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>下刷りから除外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>生成された下刷りからこのオブジェクトの形状を除去</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>RIP エクスポート用の白インキ濃度</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>白の濃度:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>このオブジェクトの周囲で生成された白を太らせる</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>太らせ:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>このオブジェクトの周囲で生成された白を細らせる</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>細らせ:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>これらの設定は ORVO RIP パッケージにエクスポートされます。OKI 純正ドライバーでの直接印刷では、オブジェクト単位の白設定が無視される場合があります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>白の濃度を編集するには、白出力、白マスク、または下刷りを有効にしてください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>太らせを編集するには、白出力、白マスク、または下刷りを有効にしてください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>細らせを編集するには、白出力、白マスク、または下刷りを有効にしてください</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK オフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>特色白</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>下刷り</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;オブジェクトが選択されていません&lt;/b&gt;&lt;br/&gt;プロパティを編集するオブジェクトを 1 つ選択してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;表示: %3&lt;br/&gt;状態: %4&lt;br/&gt;X %5, Y %6 | 幅 %7 x %8 %9&lt;br/&gt;白: %10、濃度 %11%、太らせ %12、細らせ %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>ロック</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>このオブジェクトは %1 により白版に寄与します: 濃度 %2%、太らせ %3 %4、細らせ %5 %6。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> 下刷り除外も有効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>このオブジェクトは生成された下刷りを切り抜くだけで、白インキは追加しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>このオブジェクトは白インキを追加しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> CMYK 出力は無効です。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>このオブジェクトは非表示です。プロパティを編集するには、[オブジェクト] メニューまたはオブジェクト一覧から表示してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>このオブジェクトはロックされています。プロパティを編集するには、[オブジェクト] メニューまたはオブジェクト一覧からロックを解除してください。</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>オブジェクト</translation>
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
        <translation> [ロック]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [非表示]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK オフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>特色白</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>下刷り</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>白インキなし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>白版に寄与</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>生成された下刷りを切り抜く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>表示: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>ロック: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>ロック</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>グループ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>グループの色: %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>白: %1、濃度 %2%、太らせ %3、細らせ %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>白の役割: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>このグループのオブジェクト: %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>表示 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>オブジェクト %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>選択 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>白 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / グループ %n 件表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / 非表示 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / 除外 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / 選択中の非表示 %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>ラベルが開かれていません</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>オブジェクトを編集するにはラベルを開くか作成してください</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>グループに割り当てられていないオブジェクト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>表示名: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>ダブルクリックで展開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>ダブルクリックで折りたたむ</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>このラベルにはオブジェクトがありません</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>オブジェクトを作成するとここに表示されます</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>現在の絞り込みに一致するオブジェクトはありません</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>一致するオブジェクトを表示するには絞り込みを解除または変更してください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>現在のラベルのオブジェクト</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / 白の絞り込みに下刷り除外を含む</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / 非表示の絞り込みが有効</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / 一致なし</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / 絞り込み中は並べ替え不可</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / グループ表示中は並べ替え不可</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>プラグインマネージャー</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>プラグインをインストール…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>ローカルディレクトリからプラグインをインストール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>プラグインフォルダーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>ユーザーのプラグインディレクトリを Finder で開く</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>依存関係</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>検出済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>互換性なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>依存関係の不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>バイナリの不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>読み込み失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>必要としているプラグイン: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>削除できるのはユーザーがインストールしたプラグインのみです</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>選択したディレクトリはユーザーのプラグインフォルダーと重なっています。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>%1 をスキャン中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>%1 にプラグインが見つかりませんでした</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>%1 の操作</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>プラグインのマニフェストを編集 (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>プラグインを削除…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>「%1」を無効にできません: %2 が必要としています</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>%1 のプラグインを無効にしました</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>%1 のプラグインを有効にしました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>%1 のプラグインを無効にできませんでした</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>%1 のプラグインを有効にできませんでした</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>プラグインを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>「%1」を完全に削除してもよろしいですか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>ディレクトリ: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>プラグインのディレクトリを削除できませんでした: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>プラグイン「%1」を %2 から削除しました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>プラグインをインストール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>プラグインのディレクトリを選択</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>選択したディレクトリにはプラグインのマニフェスト plugin.json がありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>「%1」という名前のプラグインがユーザーのプラグインフォルダーにすでに存在します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>プラグインを %1 から %2 にコピーできませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>プラグインのディレクトリをコピーできませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>次の場所の書き込み権限を確認してください:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>プラグインをインストールしました: %1 → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(合計 %n 個を %1に印刷します。)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>(ラベル文書が開かれていません。)</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>ファイルに印刷 (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>生産ルート: プリンター純正ドライバー。CMYK+W、特色白、下刷り、太らせ/細らせ、オブジェクト単位の白濃度を制御するには ORVO RIP エクスポートを使用してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>生産ルート: PDF ファイル出力。管理された OKI CMYK+W 生産には ORVO RIP エクスポートを使用してください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>OKI 純正ドライバーによる代替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>この直接印刷ルートは OKI 純正ドライバーを使用します。このモードでは、特色白、生成された下刷り、太らせ/細らせ、オブジェクト単位の白濃度などのオブジェクト単位の白設定は ORVO RIP で制御されません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>「%1」に印刷できません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>終了位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>ラベルを印刷</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>プリンターのキャリブレーション</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>プリンターの機種:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>キャリブレーションチャート:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>メディアプロファイル ID:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>測定値</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>オフセット X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>オフセット Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>倍率 X:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>倍率 Y:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>白の太らせ/細らせ:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>キャリブレーション結果</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>チャート PDF をエクスポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>プロファイルをインポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>ローカルプロファイルを読み込む...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>プロファイルをエクスポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>ローカルプロファイルを保存</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>キャリブレーションプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>キャリブレーションプロファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>キャリブレーションプロファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>サポートされていないキャリブレーションプロファイルの形式です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>キャリブレーションプロファイルのプリンター機種は現在のプラグインでサポートされていません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>キャリブレーションプロファイルのチャートは選択したプリンター機種でサポートされていません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>キャリブレーションプロファイルをインポート</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>キャリブレーションプロファイルをエクスポート</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>キャリブレーションプロファイルを保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>アプリケーションのデータディレクトリが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>キャリブレーションプロファイルのディレクトリを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>キャリブレーションプロファイルを保存しました:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>ローカルのキャリブレーションプロファイルを読み込む</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>ローカルのキャリブレーションプロファイルはまだ保存されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>キャリブレーションプロファイル:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>キャリブレーションチャートをエクスポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>キャリブレーションチャートが選択されていません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>キャリブレーションチャートの PDF を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>プリンターキャリブレーションプラグインを使用できません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>プリンターキャリブレーションプラグインはサポートされているプリンター機種を公開していません。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>補正オフセット X: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>補正オフセット Y: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>補正倍率 X: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>補正倍率 Y: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>白の太らせ/細らせ: %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>プロファイルオプション:</translation>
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
        <translation>校正承認</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>校正フォルダーを開く</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>校正を作成</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>校正 JSON をインポート</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>送信済みにする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>却下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>期限切れにする</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>セキュアリンクを生成</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>アセットを開く</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>校正 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>注文</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>アセット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>校正の詳細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>校正のワークスペースを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>校正のワークスペースの準備ができました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>校正のワークスペースを準備できませんでした。</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>校正ファイルが %n 件あります。確認、送信、承認、却下する校正を選択してください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>校正に検証エラーがあります:
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>校正を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON ファイル (*.json *.proof.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>校正をインポートできませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>別の校正がすでにファイル %1 を使用しています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>先に校正を選択してください。</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>保存先のファイルはすでに存在します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>校正を更新できませんでした。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>校正ポータルのページを書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>承認リンクのメタデータで校正を更新できませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>校正承認のリンクをコピーしました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>校正用アセットが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>開けるのはワークスペース内の PDF、PNG、JPEG のアセットのみです。</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>校正の診断情報をコピーしました。</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>製品の回転</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>製品を変更</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>「%1」に一致する製品は用紙サイズのフィルターで非表示になっています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>「%1」に一致する製品はカテゴリのフィルターで非表示になっています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>「%1」に一致する製品は用紙サイズとカテゴリのフィルターで非表示になっています。</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>分版プレビュー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>分版</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>生成された白インキマスク</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>特色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>濃度 %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>ラベル文書が開かれていません。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>この文書では現在、白インキも特色/Pantone の分版も使用されていません。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>分版 %n 版、プレビューは %1 dpi でラスタライズ。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>分版が選択されていません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px (%5 dpi)</translation>
    </message>
</context>
<context>
    <name>vestra::SimplePreview</name>
    <message>
        <location filename="../designer/views/SimplePreview.cpp" line="+162"/>
        <source>Up</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>vestra::SkuMappingForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+26"/>
        <source>Add SKU Mapping</source>
        <translation>SKU マッピングを追加</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>テンプレート ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>既定のルート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>既定の変数 JSON</translation>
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
        <translation>製品テンプレートデザイナー</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerApplyPage</name>
    <message>
        <location line="+682"/>
        <location line="+17"/>
        <location line="+18"/>
        <source>Save Product Template</source>
        <translation>製品テンプレートを保存</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>「保存」をクリックしてカスタム製品テンプレートを保存してください！</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>ユーザー製品テンプレート (%1 %2) はすでに存在します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>製品テンプレートを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>製品サイズ</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>連続テープの寸法</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>テープ幅、高さの範囲、マージンを入力してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>製品サイズ</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>Quillmark 製品テンプレートデザイナーへようこそ。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>レイアウトの数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>必要なレイアウトの数を選択してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>名前と説明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>製品を識別する以下の情報を入力してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>単一レイアウトのパラメーターを入力してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>製品の用紙サイズを選択してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>サポートされていない製品スタイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>パスベースの製品テンプレートは、現在製品テンプレートデザイナーでは対応していません。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>製品サイズ</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>製品サイズ</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>製品の形状</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>製品の基本形状を選択してください。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>2 つのレイアウトのパラメーターを入力してください。</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>レイアウト %1: %2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>オペレーター記録 %1 は読み込まれませんでした (%2)。権限が必要なコマンドはすべて拒否されます。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>監査ログ %1 は通常のファイルではないため、記録は書き込まれませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>監査ログ %1 に書き込めなかったため、記録は書き込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>vestra::VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.cpp" line="+34"/>
        <location line="+3"/>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>ステップ幅</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>変数を追加</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>変数を編集</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>フォルダー %1 はシンボリックリンクです。ワークスペースのフォルダーはワークスペース内の実際のフォルダーでなければなりません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>フォルダー %1 はワークスペースの外にあります。</translation>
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
        <translation>Code 39 拡張</translation>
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
        <translation>POSTNET (すべて)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (ZIP のみ)</translation>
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
        <translation>無題</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>このテキストは %L1 文字です。テキストオブジェクトには最大 %L2 文字までしか入りません。ラベルには何も追加されませんでした。</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>貼り付けた画像</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>プラグインのバーコード</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>無効なバーコードスタイル</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>バーコードデータなし</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>無効なバーコードデータ</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>大きすぎて表示・印刷不可</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>%1 にプライベートフォルダーを作成できませんでした。設定の変更は %2 に保存されません。</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>設定ファイル %1 は通常のファイルではないため、読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>設定ファイル %1 は %2 バイトを超えているため、読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>設定ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>設定ファイル %1 は %2 へのシンボリックリンクでした。設定は今後 %1 の独自のファイルに保存されます。%2 は変更されません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
</context>
</TS>
