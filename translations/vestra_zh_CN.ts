<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../designer/shell/AboutDialog.ui"/>
        <source>About Quillmark</source>
        <translation>关于 Quillmark</translation>
    </message>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+104"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A professional label design and print preparation application.</source>
        <translation>专业的标签设计与印前准备应用程序。</translation>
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
        <translation>许可证(&amp;L)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Website</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BarcodeAssistant</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="+59"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual barcode setup.</source>
        <translation>手动设置条码。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>医疗 UDI - GS1 DataMatrix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>包含 GTIN、有效期、批号和序列号的 UDI 示例。数据在插入前经过 GS1 校验。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics SSCC - GS1-128</source>
        <translation>物流 SSCC - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>用于仓储和发货标签的物流托盘/纸箱 SSCC 示例。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Food batch/expiry - GS1-128</source>
        <translation>食品批次/有效期 - GS1-128</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>包含 GTIN、最佳食用日期和批号的食品追溯示例。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product traceability QR</source>
        <translation>产品追溯 QR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>用于产品追溯或面向客户链接的通用 QR 码。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enter barcode data.</source>
        <translation>请输入条码数据。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>本地渲染器不支持此条码样式。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data for this barcode type.</source>
        <translation>数据对此条码类型无效。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This symbology encodes the data as plain text, not as a GS1 symbol.</source>
        <translation>此码制将数据编码为纯文本，而不是 GS1 符号。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid: %1</source>
        <translation>无效：%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Valid with warning: %1</source>
        <translation>有效（有警告）：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid - HRI: %1</source>
        <translation>有效 - HRI：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Machine-readable value: %1</source>
        <translation>机读值：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid.</source>
        <translation>有效。</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+11"/>
        <source>Barcode Assistant</source>
        <translation>条码助手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>插入条码前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Barcode inserted</source>
        <translation>已插入条码</translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <location filename="../model/Db.cpp" line="+452"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A product template named &quot;%1&quot; already exists.</source>
        <translation>名为“%1”的产品模板已存在。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;%1&quot; is a built-in product template.</source>
        <translation>“%1”是内置产品模板。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A product template named &quot;%1&quot; is already read from &quot;%2&quot;.</source>
        <translation>名为“%1”的产品模板已从“%2”读取。</translation>
    </message>
</context>
<context>
    <name>EcommerceConnectors</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+47"/>
        <source>E-commerce Connectors</source>
        <translation>电子商务连接器</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/EcommerceOrders.cpp" line="+56"/>
        <source>Incoming</source>
        <translation>传入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapped</source>
        <translation>已映射</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof required</source>
        <translation>需要校样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production ready</source>
        <translation>可投产</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.ui"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location/>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location/>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <location/>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <location/>
        <source>Step size:</source>
        <translation>步长：</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <location filename="../merge/Factory.cpp" line="+40"/>
        <location line="+62"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>文本：逗号分隔值 (CSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>文本：逗号分隔值 (CSV)，第 1 行为标题行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>文本：制表符分隔值 (TSV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>文本：制表符分隔值 (TSV)，第 1 行为标题行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values</source>
        <translation>文本：冒号分隔值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>文本：冒号分隔值，第 1 行为标题行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text: Semicolon Separated Values</source>
        <translation>文本：分号分隔值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>文本：分号分隔值，第 1 行为标题行</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../model/Frame.cpp" line="+48"/>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2（每张 %3 个）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 per sheet</source>
        <translation>每张 %1 个</translation>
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
        <translation>宽</translation>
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
        <translation>通用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 envelope</source>
        <translation>%1 信封</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 full-page labels</source>
        <translation>%1 整页标签</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>%1 half-page labels</source>
        <translation>%1 半页标签</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 quarter-page labels</source>
        <translation>%1 四分之一页标签</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <location filename="../designer/views/MergeView.ui"/>
        <source>Source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <location/>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <location/>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location/>
        <location filename="../designer/views/MergeView.cpp" line="+149"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location/>
        <source>No record preview available.</source>
        <translation>没有可用的记录预览。</translation>
    </message>
    <message>
        <location/>
        <source>Load a merge source to preview a record.</source>
        <translation>请加载数据合并源以预览记录。</translation>
    </message>
    <message>
        <location/>
        <source>Previous record</source>
        <translation>上一条记录</translation>
    </message>
    <message>
        <location/>
        <source>Next record</source>
        <translation>下一条记录</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <location/>
        <source>Unselect all</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <location/>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/ObjectEditor.ui"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location/>
        <source>Object properties</source>
        <translation>对象属性</translation>
    </message>
    <message>
        <location/>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <location/>
        <source>Family:</source>
        <translation>字体系列：</translation>
    </message>
    <message>
        <location/>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <location/>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <location/>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <location/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location/>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <location/>
        <source>Wrap mode:</source>
        <translation>换行方式：</translation>
    </message>
    <message>
        <location/>
        <source>Word</source>
        <translation>单词</translation>
    </message>
    <message>
        <location/>
        <source>Anywhere</source>
        <translation>任意位置</translation>
    </message>
    <message>
        <location/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location/>
        <source>Line spacing:</source>
        <translation>行距：</translation>
    </message>
    <message>
        <location/>
        <source>Allow printing to shrink text to fit object</source>
        <translation>允许打印时缩小文本以适应对象</translation>
    </message>
    <message>
        <location/>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <location/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location/>
        <source>Show text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <location/>
        <source>Checksum</source>
        <translation>校验位</translation>
    </message>
    <message>
        <location/>
        <source>Reserve quiet zone</source>
        <translation>保留静区</translation>
    </message>
    <message>
        <location/>
        <source>Format digits:</source>
        <translation>格式位数：</translation>
    </message>
    <message>
        <location/>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>要编码的位数（0 = 自动）</translation>
    </message>
    <message>
        <location/>
        <source>Barcode data</source>
        <translation>条码数据</translation>
    </message>
    <message>
        <location/>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <location/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location/>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location/>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <location/>
        <source>Line/Fill</source>
        <translation>线条/填充</translation>
    </message>
    <message>
        <location/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location/>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <location/>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <location/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location/>
        <source>Lock aspect ratio</source>
        <translation>锁定纵横比</translation>
    </message>
    <message>
        <location/>
        <source>Original size:</source>
        <translation>原始大小：</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location/>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <location/>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <location/>
        <source>Position/Size</source>
        <translation>位置/大小</translation>
    </message>
    <message>
        <location/>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <location/>
        <source>X offset:</source>
        <translation>X 偏移：</translation>
    </message>
    <message>
        <location/>
        <source>Y offset:</source>
        <translation>Y 偏移：</translation>
    </message>
    <message>
        <location/>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message>
        <location filename="../designer/services/OutputChecks.cpp" line="+23"/>
        <source>Could not read the merge source: %1</source>
        <translation>无法读取数据合并源：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the merge source &quot;%1&quot;: %2</source>
        <translation>无法读取数据合并源“%1”：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record of the merge source is selected.</source>
        <translation>未选择数据合并源中的任何记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No record of the merge source &quot;%1&quot; is selected.</source>
        <translation>未选择数据合并源“%1”中的任何记录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The merge source has no records.</source>
        <translation>数据合并源中没有记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The merge source &quot;%1&quot; has no records.</source>
        <translation>数据合并源“%1”中没有记录。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file does not exist</source>
        <extracomment>Why a merge source could not be read, after &quot;Could not read the merge source ...: &quot;.</extracomment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <extracomment>Why a merge source could not be read (a folder, a device or a pipe).</extracomment>
        <translation>该文件不是普通文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is larger than %1 bytes</source>
        <extracomment>Why a merge source could not be read; %1 is a number of bytes.</extracomment>
        <translation>文件大于 %1 字节</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data-source plugin gave no reason</source>
        <extracomment>Why a merge source could not be read.</extracomment>
        <translation>数据源插件未给出原因</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The merge source type &quot;%1&quot; is not available: no installed data-source plugin reads it.</source>
        <translation>数据合并源类型“%1”不可用：没有已安装的数据源插件可以读取它。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The merge is kept and saved with the project. Exports and printing are refused until a plugin that reads it is installed or another merge source is chosen.</source>
        <translation>数据合并设置会保留并随项目一起保存。在安装可读取它的插件或选择其他数据合并源之前，导出和打印将被拒绝。</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>文件仅包含第一张：有 %n 条记录不在其中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>文件仅包含第一张：有 %n 个标签不在其中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureWarnings</name>
    <message>
        <location filename="../designer/services/PictureWarnings.cpp" line="+11"/>
        <source>These images are too large to show or print:
%1</source>
        <translation>以下图像太大，无法显示或打印：
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoded, they would need more than is left of the %1 MB of memory that the open projects share for their images.</source>
        <translation>解码后，它们所需的内存将超过已打开项目为图像共享的 %1 MB 内存中的剩余部分。</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../designer/shell/PreferencesDialog.ui"/>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - 首选项</translation>
    </message>
    <message>
        <location/>
        <source>Locale</source>
        <translation>区域</translation>
    </message>
    <message>
        <location/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location/>
        <source>Select locale specific behavior.</source>
        <translation>选择与区域相关的行为。</translation>
    </message>
    <message>
        <location/>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location/>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>请重新启动 Quillmark 以应用语言更改。</translation>
    </message>
    <message>
        <location/>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <location/>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <location/>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <location/>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <location/>
        <source>Points</source>
        <translation>磅</translation>
    </message>
    <message>
        <location/>
        <source>Picas</source>
        <translation>派卡</translation>
    </message>
    <message>
        <location/>
        <source>Configure grid behavior.</source>
        <translation>配置网格行为。</translation>
    </message>
    <message>
        <location/>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <location/>
        <source>Top left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <location/>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <location/>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <location/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location/>
        <source>Subdivisions</source>
        <translation>细分</translation>
    </message>
    <message>
        <location filename="../designer/shell/PreferencesDialog.cpp" line="+28"/>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset spacing</source>
        <translation>重置间距</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset subdivisions</source>
        <translation>重置细分</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <location filename="../designer/views/PrintView.ui"/>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <location/>
        <source>Print range</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <location/>
        <source>Pages</source>
        <translation>页</translation>
    </message>
    <message>
        <location/>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <location/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location/>
        <source>Merge control</source>
        <translation>数据合并控制</translation>
    </message>
    <message>
        <location/>
        <source>Copies:</source>
        <translation>份数：</translation>
    </message>
    <message>
        <location/>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>不逐份打印（例如  1,1,1   2,2,2   3,3,3）</translation>
    </message>
    <message>
        <location/>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>逐份打印   （例如  1,2,3   1,2,3   1,2,3）</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups are contiguous</source>
        <translation>数据合并组连续排列</translation>
    </message>
    <message>
        <location/>
        <source>Merge groups start on a new page</source>
        <translation>数据合并组从新页开始</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location/>
        <source>print outlines</source>
        <translation>打印轮廓</translation>
    </message>
    <message>
        <location/>
        <source>print crop marks</source>
        <translation>打印裁切标记</translation>
    </message>
    <message>
        <location/>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>反向打印（镜像）</translation>
    </message>
    <message>
        <location/>
        <source>Start groups at position:</source>
        <translation>组起始位置：</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location/>
        <source>Use system print dialog...</source>
        <translation>使用系统打印对话框...</translation>
    </message>
    <message>
        <location/>
        <source>Page</source>
        <translation>页</translation>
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
        <translation>项目快照：%1，%2，已修改：%3</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 个对象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n 个专色</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+313"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+0"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Could not copy the current document file into history.</source>
        <translation>无法将当前文档文件复制到历史记录中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>创建可恢复的历史记录条目前，请先保存标签文档。</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Project Version Snapshot comparison</source>
        <translation>项目版本快照比较</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference: %1</source>
        <translation>参考：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current snapshot: %1</source>
        <translation>当前快照：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Document path</source>
        <translation>文档路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document modified</source>
        <translation>文档修改时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document SHA-256</source>
        <translation>文档 SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template part</source>
        <translation>模板型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width mm</source>
        <translation>标签宽度 (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label height mm</source>
        <translation>标签高度 (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels per page</source>
        <translation>每页标签数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total objects</source>
        <translation>对象总数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible objects</source>
        <translation>可见对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden objects</source>
        <translation>隐藏对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked objects</source>
        <translation>锁定对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White objects</source>
        <translation>白墨对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot colors</source>
        <translation>专色</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>- Added objects: %1</source>
        <translation>- 添加的对象：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Removed objects: %1</source>
        <translation>- 删除的对象：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- Changed objects: %1</source>
        <translation>- 更改的对象：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tracked differences detected.</source>
        <translation>未检测到跟踪的差异。</translation>
    </message>
    <message>
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="-276"/>
        <source>Project Version Snapshot</source>
        <translation>项目版本快照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Snapshot History</source>
        <translation>项目快照历史记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Project Snapshot Copy</source>
        <translation>恢复项目快照副本</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Project version snapshot</source>
        <translation>项目版本快照</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+195"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Copy JSON</source>
        <translation>复制 JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save JSON...</source>
        <translation>保存 JSON...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to History</source>
        <translation>保存到历史记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare With...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History Browser...</source>
        <translation>历史记录浏览器...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open History Folder</source>
        <translation>打开历史记录文件夹</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+191"/>
        <location line="+131"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Project version snapshot copied</source>
        <translation>已复制项目版本快照</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Could not write snapshot file:
%1</source>
        <translation>无法写入快照文件：
%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Save Project Version Snapshot</source>
        <translation>保存项目版本快照</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+77"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Project version snapshot saved</source>
        <translation>已保存项目版本快照</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not resolve the project version history folder.</source>
        <translation>无法确定项目版本历史记录文件夹。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the project version history folder:
%1</source>
        <translation>无法创建项目版本历史记录文件夹：
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The current label has unsaved changes.</source>
        <translation>当前标签有未保存的更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>请在将此项目添加到历史记录前保存，以便归档的文档副本包含最新的编辑。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Now</source>
        <translation>立即保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Archive Saved File Only</source>
        <translation>仅归档已保存的文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document is still modified. History entry was not created.</source>
        <translation>文档仍有修改。未创建历史记录条目。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Project version snapshot saved to history</source>
        <translation>已将项目版本快照保存到历史记录</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compare Project Version Snapshot</source>
        <translation>比较项目版本快照</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read snapshot file:
%1</source>
        <translation>无法读取快照文件：
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The selected file is not an ORVO project version snapshot.</source>
        <translation>所选文件不是 ORVO 项目版本快照。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spots</source>
        <translation>专色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare Selected</source>
        <translation>比较所选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore Copy...</source>
        <translation>恢复副本...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>restorable</source>
        <translation>可恢复</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metadata only</source>
        <translation>仅元数据</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>历史记录文件夹：%1
%n 个快照</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Select a snapshot first.</source>
        <translation>请先选择一个快照。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Could not read the selected snapshot.</source>
        <translation>无法读取所选快照。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This snapshot has no restorable document copy.</source>
        <translation>此快照没有可恢复的文档副本。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label documents (*.orvo *.vestra *.xml);;All files (*)</source>
        <translation>标签文档 (*.orvo *.vestra *.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose a target other than the archived copy.</source>
        <translation>请选择归档副本以外的目标。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace the existing file?
%1</source>
        <translation>要替换现有文件吗？
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>无法替换现有文件：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not restore the archived document copy.</source>
        <translation>无法恢复归档的文档副本。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot document copy restored</source>
        <translation>已恢复项目快照的文档副本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Project snapshot path copied</source>
        <translation>已复制项目快照路径</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project Snapshot Comparison</source>
        <translation>项目快照比较</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comparison report</source>
        <translation>比较报告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project snapshot comparison copied</source>
        <translation>已复制项目快照比较</translation>
    </message>
</context>
<context>
    <name>ProofApproval</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+50"/>
        <source>Proof Approval</source>
        <translation>校样审批</translation>
    </message>
    <message>
        <location filename="../designer/proofs-orders/ProofWorkspace.cpp" line="+88"/>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.ui"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location/>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>标签尺寸：</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <location/>
        <source>Change product</source>
        <translation>更换产品</translation>
    </message>
    <message>
        <location/>
        <source>Select another product for this label project.</source>
        <translation>为此标签项目选择其他产品。</translation>
    </message>
    <message>
        <location/>
        <source>Adjustable Parameters</source>
        <translation>可调参数</translation>
    </message>
    <message>
        <location/>
        <source>Label length:</source>
        <translation>标签长度：</translation>
    </message>
    <message>
        <location/>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal orientation</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <location/>
        <source>Vertical orientation</source>
        <translation>垂直方向</translation>
    </message>
    <message>
        <location/>
        <source>Select horizontal or vertical orientation.</source>
        <translation>选择水平或垂直方向。</translation>
    </message>
    <message>
        <location/>
        <source>Similar Products</source>
        <translation>类似产品</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../designer/services/ToolkitDialogs.cpp" line="+28"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="+238"/>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Permission required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>当前操作员“%1”无权使用 %2。
所需权限：%3</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+43"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Report...</source>
        <translation>保存报告...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Validation Report</source>
        <translation>保存校验报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the validation report.</source>
        <translation>无法写入校验报告。</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="+23"/>
        <source>How to Report a Bug</source>
        <translation>如何报告错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark GitHub issue tracking page.</source>
        <translation>要提交错误报告，请单击下面的按钮。  这将在 Web 浏览器中打开 Quillmark 的 GitHub 问题跟踪页面。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>提交报告前，请先查看现有问题中是否有类似或相关的错误。  如果该问题已被报告，请考虑在该报告中补充信息。  否则，请创建新的问题报告，并将以下信息粘贴到问题描述中。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>请务必详细描述问题以及重现步骤。  请附上能说明问题的屏幕截图和/或示例标签项目文件。</translation>
    </message>
    <message>
        <location filename="../designer/shell/ReportBugDialog.ui"/>
        <source>Quillmark - Report a Bug</source>
        <translation>Quillmark - 报告错误</translation>
    </message>
    <message>
        <location/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location/>
        <source>pp1</source>
        <translation>pp1</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Launch Issue Tracker</source>
        <translation>打开问题跟踪器(&amp;L)</translation>
    </message>
    <message>
        <location/>
        <source>pp2</source>
        <translation>pp2</translation>
    </message>
    <message>
        <location/>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>系统信息</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.ui"/>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - 选择产品</translation>
    </message>
    <message>
        <location/>
        <source>Search entire product database.</source>
        <translation>搜索整个产品数据库。</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location/>
        <source>Filter by paper size</source>
        <translation>按纸张尺寸筛选</translation>
    </message>
    <message>
        <location/>
        <source>ISO sizes</source>
        <translation>ISO 尺寸</translation>
    </message>
    <message>
        <location/>
        <source>US sizes</source>
        <translation>美国尺寸</translation>
    </message>
    <message>
        <location/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location/>
        <source>Filter by category</source>
        <translation>按类别筛选</translation>
    </message>
    <message>
        <location/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location/>
        <source>Selected</source>
        <translation>所选</translation>
    </message>
    <message>
        <location/>
        <source>Search all</source>
        <translation>全部搜索</translation>
    </message>
    <message>
        <location/>
        <source>Select from recently used products.</source>
        <translation>从最近使用的产品中选择。</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location/>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <location/>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <location/>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location/>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <location/>
        <source>Label size:</source>
        <translation>标签尺寸：</translation>
    </message>
    <message>
        <location/>
        <source>Layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <location filename="../designer/shell/StartupView.ui"/>
        <source>Welcome to Quillmark. Let&apos;s get started:</source>
        <translation>欢迎使用 Quillmark。请选择开始方式：</translation>
    </message>
    <message>
        <location/>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <location/>
        <source>Create a new blank label project</source>
        <translation>创建新的空白标签项目</translation>
    </message>
    <message>
        <location/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location/>
        <source>Open an existing label project</source>
        <translation>打开现有标签项目</translation>
    </message>
    <message>
        <location/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location/>
        <source>Open a recent label project</source>
        <translation>打开最近的标签项目</translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+55"/>
        <source>Create Label</source>
        <translation>创建标签</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a template entry with a valid page size.</source>
        <translation>请选择具有有效页面尺寸的模板条目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Asset</source>
        <translation>插入素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select an asset entry from an asset pack.</source>
        <translation>请从素材包中选择一个素材条目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selection</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>将文档中当前所选对象保存为本地可复用对象。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Details</source>
        <translation>复制详细信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the visible library details.</source>
        <translation>复制可见的库详细信息。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy CSV Header</source>
        <translation>复制 CSV 标题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>将所选模板的变量名复制为 CSV 标题行。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Sample CSV</source>
        <translation>复制 CSV 示例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>复制所选模板的两行 CSV 示例。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Sample CSV...</source>
        <translation>保存 CSV 示例...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>保存所选模板的两行 CSV 示例。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy JSON</source>
        <translation>复制 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy a structured ORVO library selection package.</source>
        <translation>复制结构化的 ORVO 库选择包。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Asset Path</source>
        <translation>复制素材路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected local reusable object file path.</source>
        <translation>复制所选本地可复用对象的文件路径。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal Asset</source>
        <translation>显示素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>在系统文件管理器中显示所选本地可复用对象文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Asset...</source>
        <translation>导入素材...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>将可复用对象 .labelasset 文件导入本地库。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Asset...</source>
        <translation>导出素材...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>将所选本地可复用对象导出为可共享的 .labelasset 文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Asset</source>
        <translation>再制素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>将所选本地可复用对象再制为新变体。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Asset</source>
        <translation>更新素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>用当前文档中的所选内容替换所选本地可复用对象。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename Local Asset</source>
        <translation>重命名本地素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the selected local reusable object.</source>
        <translation>重命名所选本地可复用对象。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Local Asset</source>
        <translation>删除本地素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>从磁盘中删除所选本地可复用对象。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Library</source>
        <translation>刷新库</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload local reusable objects from disk.</source>
        <translation>从磁盘重新加载本地可复用对象。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate Library</source>
        <translation>校验库</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validate local reusable object files before production use.</source>
        <translation>在用于生产之前校验本地可复用对象文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Validation Report</source>
        <translation>复制校验报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>将本地可复用对象校验报告复制到剪贴板。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Validation Report...</source>
        <translation>保存校验报告...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>将本地可复用对象校验报告保存为文本文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Local Folder</source>
        <translation>打开本地文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the local reusable object folder.</source>
        <translation>打开本地可复用对象文件夹。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Plugin Folder</source>
        <translation>打开插件文件夹</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+676"/>
        <location line="+15"/>
        <location line="+11"/>
        <location line="+32"/>
        <source>Template &amp; Asset Library</source>
        <translation>模板与素材库</translation>
    </message>
    <message>
        <location line="-721"/>
        <source>Search templates, assets, industries, features...</source>
        <translation>搜索模板、素材、行业、功能...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search library</source>
        <translation>搜索库</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industry</source>
        <translation>行业</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Template packs</source>
        <translation>模板包</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Template pack</source>
        <translation>模板包</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asset packs</source>
        <translation>素材包</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asset pack</source>
        <translation>素材包</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Asset</source>
        <translation>素材</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local reusable objects</source>
        <translation>本地可复用对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+91"/>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="+111"/>
        <source>Reusable object</source>
        <translation>可复用对象</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryDialog.cpp" line="+103"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read reusable object:
%1</source>
        <translation>无法读取可复用对象：
%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template entry with a page size first.</source>
        <translation>请先选择具有页面尺寸的模板条目。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>插入素材前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an asset entry first.</source>
        <translation>请先选择一个素材条目。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>所选可复用对象素材为空或无效。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>保存可复用对象前，请在文档中选择一个或多个对象。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>无法确定可复用对象库文件夹。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>无法创建可复用对象库文件夹：
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Reusable Object</source>
        <translation>保存可复用对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object %1</source>
        <translation>可复用对象 %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write reusable object asset:
%1</source>
        <translation>无法写入可复用对象素材：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object saved</source>
        <translation>已保存可复用对象</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Reusable Object</source>
        <translation>导入可复用对象</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>可复用对象素材 (*.labelasset);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not read reusable object asset:
%1</source>
        <translation>无法读取可复用对象素材：
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+75"/>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>所选文件不是有效的可复用对象素材。</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Could not import reusable object asset:
%1</source>
        <translation>无法导入可复用对象素材：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object imported</source>
        <translation>已导入可复用对象</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Reusable Object</source>
        <translation>导出可复用对象</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>可复用对象素材 (*.labelasset);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>Reusable object exported</source>
        <translation>已导出可复用对象</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Replace the existing file?
%1</source>
        <translation>要替换现有文件吗？
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not replace the existing file:
%1</source>
        <translation>无法替换现有文件：
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not export reusable object asset:
%1</source>
        <translation>无法导出可复用对象素材：
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duplicate Reusable Object</source>
        <translation>再制可复用对象</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>无法创建可复用对象的再制副本：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object duplicated</source>
        <translation>已再制可复用对象</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Reusable Object</source>
        <translation>更新可复用对象</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>更新可复用对象前，请选择一个或多个文档对象。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>要用当前文档中的所选内容替换可复用对象中存储的内容吗？
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>The selected file is not a reusable object asset.</source>
        <translation>所选文件不是可复用对象素材。</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+32"/>
        <source>Could not update reusable object:
%1</source>
        <translation>无法更新可复用对象：
%1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Reusable object updated</source>
        <translation>已更新可复用对象</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Local Reusable Object</source>
        <translation>重命名本地可复用对象</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>可复用对象的元数据已更新，但无法重命名文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object renamed</source>
        <translation>已重命名可复用对象</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete Local Reusable Object</source>
        <translation>删除本地可复用对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this reusable object?
%1</source>
        <translation>要删除此可复用对象吗？
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not delete reusable object:
%1</source>
        <translation>无法删除可复用对象：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reusable object deleted</source>
        <translation>已删除可复用对象</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object library refreshed</source>
        <translation>已刷新可复用对象库</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object path copied</source>
        <translation>已复制可复用对象路径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reusable object revealed</source>
        <translation>已显示可复用对象</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a template or asset first.</source>
        <translation>请先选择模板或素材。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select a template with variables first.</source>
        <translation>请先选择带变量的模板。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Select a template with sample data first.</source>
        <translation>请先选择带示例数据的模板。</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+10"/>
        <source>Save Sample CSV</source>
        <translation>保存 CSV 示例</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to write the selected CSV file.</source>
        <translation>无法写入所选 CSV 文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Validate Reusable Object Library</source>
        <translation>校验可复用对象库</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reusable object library validated</source>
        <translation>已校验可复用对象库</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reusable object validation report copied</source>
        <translation>已复制可复用对象校验报告</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Save Validation Report</source>
        <translation>保存校验报告</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write validation report:
%1</source>
        <translation>无法写入校验报告：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reusable object validation report saved</source>
        <translation>已保存可复用对象校验报告</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryExports.cpp" line="+97"/>
        <source>Report format: ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>报告格式：ORVO_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report schema: 1.0</source>
        <translation>报告架构：1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated at: %1 UTC</source>
        <translation>生成时间：%1 UTC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version: %1</source>
        <translation>应用程序版本：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog path: %1</source>
        <translation>目录路径：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reusable object library: %1</source>
        <translation>可复用对象库：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>invalid format</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>invalid payload MIME type</source>
        <translation>负载 MIME 类型无效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty object payload</source>
        <translation>对象负载为空</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK %1 - %2, %3</source>
        <extracomment>%2 and %3 are the counted texts, e.g. &quot;3 objects&quot; and &quot;1200 bytes&quot;.</extracomment>
        <translation>OK %1 - %2，%3</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 个对象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 checked, %2 valid, %3.</source>
        <extracomment>%1 and %3 are the counted texts, e.g. &quot;6 files&quot; and &quot;4 issues&quot;.</extracomment>
        <translation>已检查 %1，有效 %2 个，%3。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n 个问题</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reusable object library could not be checked.</source>
        <translation>无法检查可复用对象库。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ERROR %1 - %2</source>
        <translation>错误 %1 - %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../designer/library/LibraryLogic.cpp" line="-2"/>
        <source>Pictogram</source>
        <translation>图示标志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout block</source>
        <translation>版式块</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>在插件文件夹中未找到模板与素材库目录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open catalog:
%1</source>
        <translation>无法打开目录：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>目录不是有效的 JSON：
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
        <translation>短版</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>最多 %n 张标签</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>printers: %1</source>
        <translation>打印机：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> | %1</source>
        <translation> | %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | 创建标签：%3 | 插入素材：%4%5</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>ORVO Library</source>
        <translation>ORVO 库</translation>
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
        <translation>配料：${INGREDIENTS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>过敏原：${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>批号 ${LOT}  有效期 ${EXPIRY}</translation>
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
        <translation>收货人：${RECIPIENT}</translation>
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
        <translation>路线：${ROUTE}</translation>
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
        <translation>区域</translation>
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
        <translation>CMYK 图稿
白墨底印区域</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI 器械标识</translation>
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
        <translation>过敏原</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contains: ${ALLERGENS}</source>
        <translation>含有：${ALLERGENS}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>可能含有微量：${MAY_CONTAIN}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>GS1 人眼可读字符 (HRI)</translation>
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
        <translation>插入可复用对象</translation>
    </message>
</context>
<context>
    <name>TemplateDesigner</name>
    <message>
        <location filename="../designer/views/TemplateDesigner.cpp" line="+426"/>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>请调整单个产品项的尺寸参数。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerApplyPage.ui"/>
        <source>You have completed the Quillmark Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>您已完成 Quillmark 产品模板设计器。如要接受并保存产品模板，请单击“保存”。</translation>
    </message>
    <message>
        <location/>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>否则，可单击“取消”放弃设计，或单击“上一步”查看或继续编辑此产品模板。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerCdPage.ui"/>
        <source>1. Outer radius:</source>
        <translation>1. 外半径：</translation>
    </message>
    <message>
        <location/>
        <source>2. Inner radius:</source>
        <translation>2. 内半径：</translation>
    </message>
    <message>
        <location/>
        <source>3. Clipping width:</source>
        <translation>3. 裁切宽度：</translation>
    </message>
    <message>
        <location/>
        <source>4. Clipping height:</source>
        <translation>4. 裁切高度：</translation>
    </message>
    <message>
        <location/>
        <source>5. Waste:</source>
        <translation>5. 损耗：</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin:</source>
        <translation>6. 边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerContinuousPage.ui"/>
        <source>Tape dimensions</source>
        <translation>标签带尺寸</translation>
    </message>
    <message>
        <location/>
        <source>Label width:</source>
        <translation>标签宽度：</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>卷筒宽度：</translation>
    </message>
    <message>
        <location/>
        <source>Min height:</source>
        <translation>最小高度：</translation>
    </message>
    <message>
        <location/>
        <source>Max height:</source>
        <translation>最大高度：</translation>
    </message>
    <message>
        <location/>
        <source>Default height:</source>
        <translation>默认高度：</translation>
    </message>
    <message>
        <location/>
        <source>Margins</source>
        <translation>边距</translation>
    </message>
    <message>
        <location/>
        <source>Left/right margin:</source>
        <translation>左/右边距：</translation>
    </message>
    <message>
        <location/>
        <source>Top/bottom margin:</source>
        <translation>上/下边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerEllipsePage.ui"/>
        <source>1. Width:</source>
        <translation>1. 宽度：</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. 高度：</translation>
    </message>
    <message>
        <location/>
        <source>3. Waste:</source>
        <translation>3. 损耗：</translation>
    </message>
    <message>
        <location/>
        <source>4. Margin:</source>
        <translation>4. 边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerIntroPage.ui"/>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>此对话框将帮助您创建自定义产品模板。请选择开始方式：</translation>
    </message>
    <message>
        <location/>
        <source>Copy/Edit Product</source>
        <translation>复制/编辑产品</translation>
    </message>
    <message>
        <location/>
        <source>Copy and edit an existing product template</source>
        <translation>复制并编辑现有产品模板</translation>
    </message>
    <message>
        <location/>
        <source>New Product</source>
        <translation>新建产品</translation>
    </message>
    <message>
        <location/>
        <source>Create a new product template from scratch</source>
        <translation>从头创建新产品模板</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerNLayoutsPage.ui"/>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>布局是一组按简单网格排列的标签或卡片。  大多数产品只需一个布局，如下方第一个示例。  第二个示例说明了何时需要两个布局。</translation>
    </message>
    <message>
        <location/>
        <source>Products needing only one layout.</source>
        <translation>只需一个布局的产品。</translation>
    </message>
    <message>
        <location/>
        <source>Products needing two layouts.</source>
        <translation>需要两个布局的产品。</translation>
    </message>
    <message>
        <location/>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>注意：如果需要两个以上的布局，必须手动编辑产品模板。</translation>
    </message>
    <message>
        <location/>
        <source>One layout</source>
        <translation>一个布局</translation>
    </message>
    <message>
        <location/>
        <source>Two layouts</source>
        <translation>两个布局</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="+330"/>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>品牌和型号与现有的内置产品模板相同！</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerNamePage.ui"/>
        <source>Brand:</source>
        <translation>品牌：</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>（例如 Avery、Acme 等）</translation>
    </message>
    <message>
        <location/>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. 8163A)</source>
        <translation>（例如 8163A）</translation>
    </message>
    <message>
        <location/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location/>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>（例如“邮寄标签”、“名片”等）</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerOneLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>横向数量 (nx)：</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>纵向数量 (ny)：</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>距左边缘距离 (x0)：</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>距上边缘距离 (y0)：</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>水平间距 (dx)：</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>垂直间距 (dy)：</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>打印测试页</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerLogic.cpp" line="-271"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Roll</source>
        <translation>卷筒</translation>
    </message>
    <message>
        <location filename="../designer/views/TemplateDesignerPageSizePage.ui"/>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <location/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location/>
        <source>Roll width:</source>
        <translation>卷筒宽度：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerPathPage.ui"/>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>请单击“取消”退出，或单击“上一步”从其他产品重新开始。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRectPage.ui"/>
        <source>1. Width:</source>
        <translation>1. 宽度：</translation>
    </message>
    <message>
        <location/>
        <source>2. Height:</source>
        <translation>2. 高度：</translation>
    </message>
    <message>
        <location/>
        <source>3. Corner radius</source>
        <translation>3. 圆角半径</translation>
    </message>
    <message>
        <location/>
        <source>4. Horizontal waste:</source>
        <translation>4. 水平损耗：</translation>
    </message>
    <message>
        <location/>
        <source>5. Vertical waste:</source>
        <translation>5. 垂直损耗：</translation>
    </message>
    <message>
        <location/>
        <source>6. Margin (X):</source>
        <translation>6. 边距 (X)：</translation>
    </message>
    <message>
        <location/>
        <source>7. Margin (Y):</source>
        <translation>7. 边距 (Y)：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerRoundPage.ui"/>
        <source>1. Radius:</source>
        <translation>1. 半径：</translation>
    </message>
    <message>
        <location/>
        <source>2. Waste:</source>
        <translation>2. 损耗：</translation>
    </message>
    <message>
        <location/>
        <source>3. Margin</source>
        <translation>3. 边距</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerShapePage.ui"/>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>矩形或正方形（可带圆角）</translation>
    </message>
    <message>
        <location/>
        <source>Round</source>
        <translation>圆形</translation>
    </message>
    <message>
        <location/>
        <source>Elliptical</source>
        <translation>椭圆形</translation>
    </message>
    <message>
        <location/>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD（包括名片式光盘）</translation>
    </message>
    <message>
        <location/>
        <source>Continuous tape (variable length roll label)</source>
        <translation>连续标签带（可变长度卷标签）</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <location filename="../designer/views/TemplateDesignerTwoLayoutPage.ui"/>
        <source>Number across (nx):</source>
        <translation>横向数量 (nx)：</translation>
    </message>
    <message>
        <location/>
        <source>Number down (ny):</source>
        <translation>纵向数量 (ny)：</translation>
    </message>
    <message>
        <location/>
        <source>Distance from left edge (x0):</source>
        <translation>距左边缘距离 (x0)：</translation>
    </message>
    <message>
        <location/>
        <source>Distance from top edge (y0):</source>
        <translation>距上边缘距离 (y0)：</translation>
    </message>
    <message>
        <location/>
        <source>Horizontal pitch (dx):</source>
        <translation>水平间距 (dx)：</translation>
    </message>
    <message>
        <location/>
        <source>Vertical pitch (dy):</source>
        <translation>垂直间距 (dy)：</translation>
    </message>
    <message>
        <location/>
        <source>Print test sheet</source>
        <translation>打印测试页</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/Units.cpp" line="+45"/>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>picas</source>
        <translation>派卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>points</source>
        <translation>磅</translation>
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
        <translation>浮点数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Per item</source>
        <translation>每项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per copy</source>
        <translation>每份</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per page</source>
        <translation>每页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never</source>
        <translation>从不</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.ui"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location/>
        <source>Add variable</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <location/>
        <source>Edit selected variable</source>
        <translation>编辑所选变量</translation>
    </message>
    <message>
        <location/>
        <source>Delete selected variable</source>
        <translation>删除所选变量</translation>
    </message>
    <message>
        <location/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location/>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>更详细的版本信息。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>强制界面语言。支持：system, en, fr, it, es, de, ja, zh, zh_CN。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>List supported interface languages and exit.</source>
        <translation>列出支持的界面语言并退出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label project files to open, optionally.</source>
        <translation>要打开的标签项目文件（可选）。</translation>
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
        <translation>自动化</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Automation plugin</source>
        <translation>自动化插件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugin:</source>
        <translation>插件：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a workspace folder…</source>
        <translation>选择工作区文件夹…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+252"/>
        <location line="+6"/>
        <source>Label Server</source>
        <translation>标签服务器</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+112"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Start Server</source>
        <translation>启动服务器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>停止服务器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Pending jobs</source>
        <translation>待处理作业</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Scan for Jobs</source>
        <translation>扫描作业</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Selected</source>
        <translation>运行所选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run All</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(no automation plugins loaded)</source>
        <translation>（未加载自动化插件）</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Select Workspace Folder</source>
        <translation>选择工作区文件夹</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+66"/>
        <source>Please select a workspace folder first.</source>
        <translation>请先选择工作区文件夹。</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Select one or more jobs to run.</source>
        <translation>请选择一个或多个要运行的作业。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No pending jobs found.</source>
        <translation>未找到待处理作业。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>orvo-label-server was not found next to this application or in the build folder.</source>
        <translation>在此应用程序旁边或构建文件夹中均未找到 orvo-label-server。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No automation plugins are available.</source>
        <translation>没有可用的自动化插件。</translation>
    </message>
</context>
<context>
    <name>vestra::BarcodeAssistantDialog</name>
    <message>
        <location filename="../designer/proofs-orders/BarcodeAssistant.cpp" line="-216"/>
        <source>Barcode Assistant</source>
        <translation>条码助手</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show human readable text</source>
        <translation>显示人眼可读字符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable check digit when supported</source>
        <translation>支持时启用校验位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserve quiet zone</source>
        <translation>保留静区</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Business preset</source>
        <translation>业务预设</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbology</source>
        <translation>码制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
</context>
<context>
    <name>vestra::ColorHistory</name>
    <message>
        <location filename="../designer/canvas/ColorHistory.cpp" line="+26"/>
        <source>color %1</source>
        <translation>颜色 %1</translation>
    </message>
</context>
<context>
    <name>vestra::ColorPaletteDialog</name>
    <message>
        <location filename="../designer/canvas/ColorPaletteDialog.cpp" line="+100"/>
        <source>Light Scarlet Red</source>
        <translation>浅猩红</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Orange</source>
        <translation>浅橙色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Butter</source>
        <translation>浅奶油黄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chameleon</source>
        <translation>浅变色龙绿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Sky Blue</source>
        <translation>浅天蓝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Plum</source>
        <translation>浅梅紫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Chocolate</source>
        <translation>浅巧克力色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 1</source>
        <translation>浅铝灰 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Aluminum 2</source>
        <translation>浅铝灰 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scarlet Red</source>
        <translation>猩红</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>奶油黄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chameleon</source>
        <translation>变色龙绿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>天蓝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>梅紫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolate</source>
        <translation>巧克力色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 1</source>
        <translation>铝灰 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aluminum 2</source>
        <translation>铝灰 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Scarlet Red</source>
        <translation>深猩红</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Butter</source>
        <translation>深奶油黄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chameleon</source>
        <translation>深变色龙绿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Sky Blue</source>
        <translation>深天蓝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Plum</source>
        <translation>深梅紫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Chocolate</source>
        <translation>深巧克力色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 1</source>
        <translation>深铝灰 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Aluminum 2</source>
        <translation>深铝灰 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Dark Gray</source>
        <translation>极深灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darker Gray</source>
        <translation>较深灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighter Gray</source>
        <translation>较浅灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Light Gray</source>
        <translation>极浅灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Standard Colors</source>
        <translation>标准颜色</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recent Colors</source>
        <translation>最近使用的颜色</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom color...</source>
        <translation>自定义颜色...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot / Pantone...</source>
        <translation>专色 / Pantone...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use substitution field</source>
        <translation>使用替换字段</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom Color %1</source>
        <translation>自定义颜色 %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+12"/>
        <source>Spot / Pantone</source>
        <translation>专色 / Pantone</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Spot color name:</source>
        <translation>专色名称：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spot alternate color</source>
        <translation>专色替代颜色</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tint percent:</source>
        <translation>色调百分比：</translation>
    </message>
</context>
<context>
    <name>vestra::CreateProofForm</name>
    <message>
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+11"/>
        <source>Create Proof</source>
        <translation>创建校样</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proof ID</source>
        <translation>校样 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>订单 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer name</source>
        <translation>客户名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer email</source>
        <translation>客户电子邮件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asset PDF/PNG</source>
        <translation>素材 PDF/PNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator comment</source>
        <translation>操作员备注</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Proof Asset</source>
        <translation>选择校样素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>校样素材 (*.pdf *.png *.jpg *.jpeg);;所有文件 (*)</translation>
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
        <translation>电子商务连接器</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open E-commerce Folder</source>
        <translation>打开电子商务文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orders</source>
        <translation>订单</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Manual Order</source>
        <translation>创建手动订单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Order JSON</source>
        <translation>导入订单 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+7"/>
        <source>Add SKU Mapping</source>
        <translation>添加 SKU 映射</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+146"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Apply SKU Mapping</source>
        <translation>应用 SKU 映射</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Route to Proof</source>
        <translation>转至校样</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route to Production</source>
        <translation>转至生产</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order ID</source>
        <translation>订单 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source</source>
        <translation>订单来源</translation>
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
        <translation>校样</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order details</source>
        <translation>订单详细信息</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Select E-commerce Workspace</source>
        <translation>选择电子商务工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-commerce workspace is ready.</source>
        <translation>电子商务工作区已就绪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>无法准备电子商务工作区。</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>共 %n 个电子商务订单文件。请选择要查看或分派的订单。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Create Manual E-commerce Order</source>
        <translation>创建手动电子商务订单</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+24"/>
        <location line="+51"/>
        <location line="+28"/>
        <source>Order has validation errors:
%1</source>
        <translation>订单存在校验错误：
%1</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Could not write order.</source>
        <translation>无法写入订单。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>Import E-commerce Order JSON</source>
        <translation>导入电子商务订单 JSON</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON 文件 (*.json *.order.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>Could not import order.</source>
        <translation>无法导入订单。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another order already uses the file %1.</source>
        <translation>另一个订单已在使用文件 %1。</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>E-commerce diagnostic copied.</source>
        <translation>已复制电子商务诊断信息。</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>SKU and template ID are required.</source>
        <translation>SKU 和模板 ID 为必填项。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write SKU mapping.</source>
        <translation>无法写入 SKU 映射。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>Select an order first.</source>
        <translation>请先选择订单。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No SKU mapping was found for %1.</source>
        <translation>未找到 %1 的 SKU 映射。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write mapped order.</source>
        <translation>无法写入已映射的订单。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SKU mapping applied.</source>
        <translation>已应用 SKU 映射。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target file already exists.</source>
        <translation>目标文件已存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not route selected order.</source>
        <translation>无法分派所选订单。</translation>
    </message>
</context>
<context>
    <name>vestra::EditVariableDialog</name>
    <message>
        <location filename="../designer/views/EditVariableDialog.cpp" line="+79"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variable type</source>
        <translation>变量类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color value</source>
        <translation>颜色值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
</context>
<context>
    <name>vestra::FieldButton</name>
    <message>
        <location filename="../designer/canvas/FieldButton.cpp" line="+19"/>
        <source>Merge fields</source>
        <translation>数据合并字段</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
</context>
<context>
    <name>vestra::File</name>
    <message>
        <location filename="../designer/shell/File.cpp" line="+48"/>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark 文件 (*.orvo);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - 打开项目</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open &quot;</source>
        <translation>无法打开“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;.</source>
        <translation>”。</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>These embedded images could not be shown:
%1</source>
        <translation>无法显示以下嵌入图像：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are kept unchanged and saved with the project.</source>
        <translation>它们将保持不变并随项目一起保存。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - 项目另存为</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Label As</source>
        <translation>标签另存为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>是否替换？</translation>
    </message>
</context>
<context>
    <name>vestra::LabelEditor</name>
    <message>
        <location filename="../designer/canvas/CanvasPaintMath.cpp" line="+19"/>
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <location filename="../designer/canvas/LabelEditorInput.cpp" line="+301"/>
        <source>Duplicate</source>
        <translation>再制</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+194"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>Drop</source>
        <translation>放置</translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="+73"/>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge</source>
        <translation>数据合并</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 在此版本中不可用。</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+882"/>
        <location line="+6"/>
        <source>Filter objects</source>
        <translation>筛选对象</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>按对象类型、ID、几何、白墨模式、角色、密度、扩展或收缩搜索</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+183"/>
        <source>Clear object filters</source>
        <translation>清除对象筛选</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+4"/>
        <source>Select shown objects</source>
        <translation>选择显示的对象</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Deselect shown objects</source>
        <translation>取消选择显示的对象</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+2"/>
        <source>Invert shown object selection</source>
        <translation>反选显示的对象</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Clear object selection</source>
        <translation>清除对象选择</translation>
    </message>
    <message>
        <location line="-697"/>
        <source>Exit Quillmark</source>
        <translation>退出 Quillmark</translation>
    </message>
    <message>
        <location line="+710"/>
        <source>White only</source>
        <translation>仅白墨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>显示提供白墨或从生成的底印中挖空的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden only</source>
        <translation>仅隐藏对象</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only hidden objects</source>
        <translation>仅显示隐藏的对象</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W white / X underprint exclusion</source>
        <translation>W 白墨 / X 底印排除</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Objects in the current label</source>
        <translation>当前标签中的对象</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+1"/>
        <location line="+252"/>
        <source>Hide object tools</source>
        <translation>隐藏对象工具</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindow.cpp" line="-17"/>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-448"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+353"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Objects</source>
        <translation>对象(&amp;O)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Open Recent</source>
        <translation>最近打开(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export</source>
        <translation>导出(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toolbars</source>
        <translation>工具栏(&amp;L)</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Guides</source>
        <translation>参考线(&amp;U)</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Expand the current selection to every object in the same group</source>
        <translation>将选择扩展到同组的所有对象</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock or unlock the selected objects</source>
        <translation>锁定或解锁所选对象</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+68"/>
        <source>&amp;Order</source>
        <translation>顺序(&amp;O)</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+75"/>
        <source>&amp;Rotate/Flip</source>
        <translation>旋转/翻转(&amp;R)</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>&amp;Alignment</source>
        <translation>对齐(&amp;A)</translation>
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
        <translation>居中(&amp;E)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quick Access Toolbar</source>
        <translation>快速访问工具栏</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Editor</source>
        <translation>编辑器(&amp;E)</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new label project</source>
        <translation>新建标签项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing label project</source>
        <translation>打开现有标签项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project</source>
        <translation>保存当前标签项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save current label project to a different name</source>
        <translation>以其他名称保存当前标签项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovery &amp;Copies...</source>
        <translation>恢复副本(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or delete autosaved recovery copies</source>
        <translation>打开或删除自动保存的恢复副本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;SVG...</source>
        <translation>导入 SVG(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>将 SVG 图稿导入为嵌入图像对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;PDF...</source>
        <translation>导入 PDF(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>将 PDF 页面导入为高分辨率图像对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;PDF...</source>
        <translation>导出 PDF(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector PDF</source>
        <translation>将当前标签导出为矢量 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SVG...</source>
        <translation>导出 SVG(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a vector SVG</source>
        <translation>将当前标签导出为矢量 SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export RIP &amp;Package...</source>
        <translation>导出 RIP 包(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current project as a RIP package</source>
        <translation>将当前项目导出为 RIP 包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>导出 TIFF/PNG(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a high-resolution raster image</source>
        <translation>将当前标签导出为高分辨率栅格图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Separation &amp;Proofs...</source>
        <translation>导出分色校样(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>导出专色/Pantone 分色校样蒙版以供 RIP 印前检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;White Plate Proof...</source>
        <translation>导出白版校样(&amp;W)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>导出生成的白墨和底印印版以供 RIP 印前检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>导出 CMYK 版校样(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>导出 CMYK 灰度印版校样（如已配置则使用 ICC 色彩管理）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;EPL...</source>
        <translation>导出 EPL(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>将当前标签导出为适用于热敏打印机的 EPL2 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;ZPL...</source>
        <translation>导出 ZPL(&amp;Z)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>将当前标签导出为适用于 Zebra / 热敏打印机的 ZPL2 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;TSPL...</source>
        <translation>导出 TSPL(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>将当前标签导出为适用于 TSC / 兼容热敏打印机的 TSPL2 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;CPCL...</source>
        <translation>导出 CPCL(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>将当前标签导出为适用于 Zebra 移动 / 兼容热敏打印机的 CPCL 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;SBPL...</source>
        <translation>导出 SBPL(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>将当前标签导出为适用于 SATO / 兼容热敏打印机的 SATO SBPL 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Cut Contour...</source>
        <translation>导出切割轮廓(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>将标签切割轮廓导出为 HPGL、G-code、SVG 切割线或 JSON，供后道设备使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>通过 macOS/CUPS 后端打印(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>将当前标签渲染为 PDF 并提交到 macOS 打印队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Edit mode</source>
        <translation>选择项目编辑模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;roperties</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Properties mode</source>
        <translation>选择项目属性模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge</source>
        <translation>数据合并(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select project Merge mode</source>
        <translation>选择项目数据合并模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables</source>
        <translation>变量(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Variables mode</source>
        <translation>选择项目变量模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project Print mode</source>
        <translation>选择项目打印模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Template &amp;Designer...</source>
        <translation>产品模板设计器(&amp;D)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create custom templates</source>
        <translation>创建自定义模板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the current window</source>
        <translation>关闭当前窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="+214"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-393"/>
        <source>Undo</source>
        <translation>撤销(&amp;N)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Undo %1</source>
        <translation>撤销 %1(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Redo</source>
        <translation>重做(&amp;E)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Redo %1</source>
        <translation>重做 %1(&amp;E)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+281"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+210"/>
        <source>Unlock Selection</source>
        <translation>解锁所选对象(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock the selected objects</source>
        <translation>解锁所选对象</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock the selected objects</source>
        <translation>锁定所选对象</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+1"/>
        <location line="+192"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="-273"/>
        <location line="+2"/>
        <source>Cut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Cut the selection</source>
        <translation>剪切所选内容</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Copy the selection</source>
        <translation>复制所选内容</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+192"/>
        <source>Paste the clipboard</source>
        <translation>粘贴剪贴板内容</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+193"/>
        <source>D&amp;uplicate</source>
        <translation>再制(&amp;U)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>Duplicate the selected objects</source>
        <translation>再制所选对象</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Delete the selected objects</source>
        <translation>删除所选对象</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all objects</source>
        <translation>选择所有对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un-select All</source>
        <translation>取消全选(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all selections</source>
        <translation>取消所有选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>首选项(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure the application</source>
        <translation>配置应用程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Access</source>
        <translation>快速访问(&amp;Q)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>切换当前窗口中“快速访问”工具栏的显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editor</source>
        <translation>编辑器(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>切换当前窗口中“编辑器”工具栏的显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>网格(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of the grid in current window</source>
        <translation>切换当前窗口中网格的显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markup</source>
        <translation>标记(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change visibility of markup lines in current window</source>
        <translation>切换当前窗口中标记线的显示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change visibility of user guides in current window</source>
        <translation>切换当前窗口中用户参考线的显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress Zones</source>
        <translation>印前区域(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>在画布上显示出血、边距和安全区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Prepress Zones...</source>
        <translation>配置印前区域(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>设置出血、边距和安全区域的距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Proof Preview</source>
        <translation>软打样预览(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>通过已配置的 ICC 输出配置文件预览打印颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Soft Proof...</source>
        <translation>配置软打样(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>设置画布软打样预览使用的 ICC 配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Grid</source>
        <translation>吸附到网格(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to the grid</source>
        <translation>编辑对象时吸附到网格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Guides</source>
        <translation>吸附到参考线(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to user guides</source>
        <translation>编辑对象时吸附到用户参考线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap to Objects</source>
        <translation>吸附到对象(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>编辑对象时吸附到可见对象的边缘和中心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Tools Panel</source>
        <translation>对象工具面板(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the object list and object properties panel</source>
        <translation>显示或隐藏对象列表和对象属性面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas Focus Mode</source>
        <translation>画布专注模式(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>隐藏编辑器界面元素以最大化标签画布</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase magnification</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease magnification</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;1 to 1</source>
        <translation>原始大小(&amp;1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore scale to 100%</source>
        <translation>将比例恢复为 100%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>适合窗口(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set scale to fit window</source>
        <translation>缩放以适合窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Vertical Guide</source>
        <translation>添加垂直参考线(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>在画布指针处添加垂直参考线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Horizontal Guide</source>
        <translation>添加水平参考线(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>在画布指针处添加水平参考线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Guides</source>
        <translation>清除参考线(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all user guides from the current editor</source>
        <translation>从当前编辑器中移除所有用户参考线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Mode</source>
        <translation>选择模式(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select, move and modify objects</source>
        <translation>选择、移动和修改对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>文本(&amp;T)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create text object</source>
        <translation>创建文本对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>矩形(&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create box object</source>
        <translation>创建矩形对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>线条(&amp;L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create line object</source>
        <translation>创建线条对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>椭圆(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create ellipse/circle object</source>
        <translation>创建椭圆/圆形对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>图像(&amp;I)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create image object</source>
        <translation>创建图像对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>条码(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create barcode object</source>
        <translation>创建条码对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+149"/>
        <source>Move Forward</source>
        <translation>上移一层(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level forward</source>
        <translation>将所选对象上移一层</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Move Backward</source>
        <translation>下移一层(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move selection one level backward</source>
        <translation>将所选对象下移一层</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Bring To Front</source>
        <translation>置于顶层(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise selection to top</source>
        <translation>将所选对象置于顶层</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Send To Back</source>
        <translation>置于底层(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower selection to bottom</source>
        <translation>将所选对象置于底层</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-36"/>
        <source>Hide Selection</source>
        <translation>隐藏所选(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the selected objects</source>
        <translation>隐藏所选对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+0"/>
        <source>Show Selection</source>
        <translation>显示所选(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the selected objects</source>
        <translation>显示所选对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+98"/>
        <source>Hide Group</source>
        <translation>隐藏组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide every object in the current group</source>
        <translation>隐藏当前组中的所有对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Show Group</source>
        <translation>显示组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object in the current group</source>
        <translation>显示当前组中所有隐藏的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+20"/>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign a custom display name to the current group</source>
        <translation>为当前组指定自定义显示名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Group Name</source>
        <translation>重置组名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default display name for the current group</source>
        <translation>恢复当前组的默认显示名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Hide Unselected</source>
        <translation>隐藏未选对象(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all unselected visible objects</source>
        <translation>隐藏所有未选中的可见对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Show All Objects</source>
        <translation>显示所有对象(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show every hidden object</source>
        <translation>显示所有隐藏的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Lock Unselected</source>
        <translation>锁定未选对象(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock all unselected editable objects</source>
        <translation>锁定所有未选中的可编辑对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Unlock All Objects</source>
        <translation>解锁所有对象(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object</source>
        <translation>解锁所有已锁定的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+14"/>
        <source>Group Selection</source>
        <translation>编组所选(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign the selected objects to a shared group</source>
        <translation>将所选对象分配到同一组</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+8"/>
        <source>Ungroup Selection</source>
        <translation>取消编组(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected objects from their group</source>
        <translation>将所选对象移出其所在组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Group</source>
        <translation>选择组(&amp;L)</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>About Quillmark</source>
        <translation>关于 Quillmark</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Guides</source>
        <comment>submenu of the View menu</comment>
        <translation>参考线(&amp;G)</translation>
    </message>
    <message>
        <location line="+310"/>
        <location line="+62"/>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Show object tools</source>
        <translation>显示对象工具</translation>
    </message>
    <message>
        <location filename="../designer/shell/ActionEnabling.cpp" line="-1"/>
        <location filename="../designer/shell/MainWindowActions.cpp" line="-669"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+17"/>
        <location line="+5"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-87"/>
        <source>Lock Selection</source>
        <translation>锁定所选(&amp;K)</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowActions.cpp" line="+2"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+72"/>
        <source>Lock Group</source>
        <translation>锁定组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock every unlocked object in the current group</source>
        <translation>锁定当前组中所有未锁定的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="+5"/>
        <source>Unlock Group</source>
        <translation>解锁组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every locked object in the current group</source>
        <translation>解锁当前组中所有已锁定的对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Left</source>
        <translation>向左旋转(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>将对象逆时针旋转 90 度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Rotate Right</source>
        <translation>向右旋转(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>将对象顺时针旋转 90 度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Horizontally</source>
        <translation>水平翻转(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) horizontally</source>
        <translation>水平翻转对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Flip Vertically</source>
        <translation>垂直翻转(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip object(s) vertically</source>
        <translation>垂直翻转对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Left</source>
        <translation>左对齐(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to left edges</source>
        <translation>将对象左边缘对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Center</source>
        <translation>水平居中对齐(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to horizontal centers</source>
        <translation>将对象水平居中对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Right</source>
        <translation>右对齐(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to right edges</source>
        <translation>将对象右边缘对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Top</source>
        <translation>顶端对齐(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to top edges</source>
        <translation>将对象上边缘对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Middle</source>
        <translation>垂直居中对齐(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to vertical centers</source>
        <translation>将对象垂直居中对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Align Bottom</source>
        <translation>底端对齐(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align objects to bottom edges</source>
        <translation>将对象下边缘对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Horizontally</source>
        <translation>水平分布(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>在水平轴上均匀分布对象中心</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Distribute Vertically</source>
        <translation>垂直分布(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>在垂直轴上均匀分布对象中心</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Horizontal Gaps</source>
        <translation>水平间距相等(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>使所选对象之间的水平间距相等</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Equal Vertical Gaps</source>
        <translation>垂直间距相等(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>使所选对象之间的垂直间距相等</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Horizontally</source>
        <translation>在标签中水平居中(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontally center objects in label</source>
        <translation>将对象在标签中水平居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Vertically</source>
        <translation>在标签中垂直居中(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertically center objects in label</source>
        <translation>将对象在标签中垂直居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/shell/MainWindowEditCommands.cpp" line="+6"/>
        <source>Center Both</source>
        <translation>在标签中居中(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center objects in label</source>
        <translation>将对象在标签中居中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer &amp;Calibration...</source>
        <translation>打印机校准(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open printer calibration tools</source>
        <translation>打开打印机校准工具</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Separations Preview...</source>
        <translation>分色预览(&amp;S)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview white ink and spot color separations</source>
        <translation>预览白墨和专色分色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress &amp;Validation...</source>
        <translation>印前校验(&amp;V)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the current label for production/prepress issues</source>
        <translation>检查当前标签的生产/印前问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color/RIP Audit...</source>
        <translation>颜色/RIP 审核(&amp;O)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>检查 ICC、专色分色、白墨和 RIP 就绪情况</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>墨量覆盖审核(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>检查 CMYK 总墨量、白版和专色/Pantone 覆盖率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Barcode Validation...</source>
        <translation>条码校验(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>检查条码数据、GS1 AI 和校验位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode &amp;Assistant...</source>
        <translation>条码助手(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>创建经过校验的条码并在插入前预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Automation...</source>
        <translation>自动化(&amp;U)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure and run automation plugins</source>
        <translation>配置并运行自动化插件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Queue Audit...</source>
        <translation>生产队列审核(&amp;Q)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>审核 Label Server、热文件夹和打印假脱机的生产队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media &amp;Inventory...</source>
        <translation>介质库存(&amp;N)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>管理介质、卷筒、库存变动和补货提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;E-commerce Connectors...</source>
        <translation>电子商务连接器(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>管理电子商务订单队列、SKU 路由以及校样/生产交接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Proof Approval...</source>
        <translation>校样审批(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>管理 BAT/校样审批队列、素材、批准和驳回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>用户和角色(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>管理本地生产操作员、角色、权限和审核身份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hotfolder Manager...</source>
        <translation>热文件夹管理器(&amp;H)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>配置 Label Server、打印假脱机和 RIP 热文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production &amp;Job Ticket...</source>
        <translation>生产工单(&amp;J)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>准备短版生产工单，以交接给操作员、热文件夹或技术支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project &amp;Version Snapshot...</source>
        <translation>项目版本快照(&amp;T)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>为当前标签项目创建可追溯性快照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>模板与素材库(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse production templates and reusable assets</source>
        <translation>浏览生产模板和可复用素材</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short &amp;Run Assistant...</source>
        <translation>短版助手(&amp;D)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>准备包含数据、白墨和 RIP 目标的彩色标签短版印刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plugin &amp;Manager...</source>
        <translation>插件管理器(&amp;M)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage application plugins</source>
        <translation>管理应用程序插件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;User Manual...</source>
        <translation>用户手册(&amp;U)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Quillmark manual</source>
        <translation>打开 Quillmark 手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Report Bug...</source>
        <translation>报告错误(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report a bug to the developers</source>
        <translation>向开发人员报告错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowFile.cpp" line="+76"/>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>关闭前是否保存对项目“%1”的更改？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save project?</source>
        <translation>保存项目？</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Autosaved recovery copy</source>
        <translation>自动保存的恢复副本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recovery copy %1 could not be written; autosave is not protecting this document.</source>
        <translation>无法写入恢复副本 %1；自动保存未保护此文档。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recovery Copies Available</source>
        <translation>有可用的恢复副本</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>有 %n 个自动保存的恢复副本可用。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>请打开恢复管理器以查看、打开或删除它们。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Recovery Manager</source>
        <translation>打开恢复管理器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Template Designer</source>
        <translation>模板设计器</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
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
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="+511"/>
        <source>Duplicate</source>
        <translation>再制</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="+522"/>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-2"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+8"/>
        <source>Add guide</source>
        <translation>添加参考线</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear guides</source>
        <translation>清除参考线</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create Text</source>
        <translation>创建文本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Box</source>
        <translation>创建矩形</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Line</source>
        <translation>创建线条</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Ellipse</source>
        <translation>创建椭圆</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Image</source>
        <translation>创建图像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create Barcode</source>
        <translation>创建条码</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowObjectList.cpp" line="-303"/>
        <source>No label open</source>
        <translation>未打开标签</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No active object filters</source>
        <translation>没有生效的对象筛选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to select</source>
        <translation>没有可选择的显示对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All shown objects are already selected</source>
        <translation>所有显示的对象均已选中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shown objects are selected</source>
        <translation>没有选中的显示对象</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shown objects to invert</source>
        <translation>没有可反选的显示对象</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Group display name:</source>
        <translation>组显示名称：</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reorder Objects</source>
        <translation>重新排列对象</translation>
    </message>
    <message>
        <location filename="../designer/shell/MainWindowValidation.cpp" line="+40"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+136"/>
        <source>Configure Prepress Zones</source>
        <translation>配置印前区域</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>direct printing</source>
        <translation>直接打印</translation>
    </message>
    <message>
        <location filename="../designer/shell/RecoveryCopiesDialog.cpp" line="+21"/>
        <location line="+9"/>
        <source>Recovery Copies</source>
        <translation>恢复副本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+75"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+247"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+15"/>
        <source>Open Selected</source>
        <translation>打开所选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+16"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+309"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+163"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>请选择要作为项目打开的恢复副本。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No autosaved recovery copies were found.</source>
        <translation>未找到自动保存的恢复副本。</translation>
    </message>
    <message>
        <location filename="../designer/shell/UsersRolesDialog.cpp" line="-413"/>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+83"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>当前操作员：%1 | 已启用用户：%2 | 本地存储：%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The selected file is not a valid JSON object.</source>
        <translation>所选文件不是有效的 JSON 对象。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected file does not contain any users.</source>
        <translation>所选文件不包含任何用户。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>所选文件不包含任何有效的用户配置文件。</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit User</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="+74"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+66"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+95"/>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-115"/>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+93"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="-90"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-13"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+77"/>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+72"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-53"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Reset permissions from role</source>
        <translation>按角色重置权限</translation>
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
        <translation>用户和角色</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>User name is required.</source>
        <translation>用户名为必填项。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Operator profiles</source>
        <translation>操作员配置文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Active Operator</source>
        <translation>设为当前操作员</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Profiles...</source>
        <translation>导入配置文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profiles...</source>
        <translation>导出配置文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-87"/>
        <source>Open Folder...</source>
        <translation>打开文件夹...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Audit</source>
        <translation>复制审核记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Audit trail</source>
        <translation>审核记录</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Filter audit by operator, action or details</source>
        <translation>按操作员、操作或详细信息筛选审核记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter audit</source>
        <translation>筛选审核记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Audit</source>
        <translation>刷新审核记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Filtered Audit...</source>
        <translation>保存筛选后的审核记录...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+29"/>
        <source>Operator</source>
        <translation>操作员</translation>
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
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select a user first.</source>
        <translation>请先选择用户。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save local user profiles.</source>
        <translation>无法保存本地用户配置文件。</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>A user with this name already exists.</source>
        <translation>已存在同名用户。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>要删除用户“%1”吗？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Disabled users cannot become the active operator.</source>
        <translation>已禁用的用户不能成为当前操作员。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>已复制筛选后的用户和角色审核记录。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Save Filtered Audit</source>
        <translation>保存筛选后的审核记录</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write audit file.</source>
        <translation>无法写入审核文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>已保存筛选后的用户和角色审核记录。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Export User Profiles</source>
        <translation>导出用户配置文件</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <location filename="../designer/production/TicketExports.cpp" line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not write selected profiles file.</source>
        <translation>无法写入所选配置文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>已导出用户和角色配置文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import User Profiles</source>
        <translation>导入用户配置文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not read selected profiles file.</source>
        <translation>无法读取所选配置文件。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not back up local user profiles.</source>
        <translation>无法备份本地用户配置文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not replace local user profiles.</source>
        <translation>无法替换本地用户配置文件。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>已导入用户配置文件。替换前已创建本地备份。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/BackendPrint.cpp" line="+59"/>
        <source>macOS/CUPS Print Backend</source>
        <translation>macOS/CUPS 打印后端</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label document is available to print.</source>
        <translation>没有可打印的标签文档。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The PDF export plugin or CUPS print backend plugin is not available.</source>
        <translation>PDF 导出插件或 CUPS 打印后端插件不可用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer is available through CUPS lp/lpstat.</source>
        <translation>通过 CUPS lp/lpstat 没有可用的打印机。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create a temporary print workspace.</source>
        <translation>无法创建临时打印工作区。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not render the temporary PDF.</source>
        <translation>无法渲染临时 PDF。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The CUPS print command failed.</source>
        <translation>CUPS 打印命令失败。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Submitted print job to %1</source>
        <translation>已将打印作业提交到 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submitted print job %1 to %2</source>
        <translation>已将打印作业 %1 提交到 %2</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ColorManagementOptions.cpp" line="+31"/>
        <source>ICC Color Management</source>
        <translation>ICC 色彩管理</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 profile is not valid:
%2</source>
        <translation>%1 配置文件无效：
%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use ICC color management for this output</source>
        <translation>对此输出使用 ICC 色彩管理</translation>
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
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+7"/>
        <source>Black point compensation</source>
        <translation>黑场补偿</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+33"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+34"/>
        <source>Source ICC</source>
        <translation>源 ICC</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="+2"/>
        <source>Destination ICC</source>
        <translation>目标 ICC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the source ICC profile</source>
        <translation>浏览源 ICC 配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the destination ICC profile</source>
        <translation>浏览目标 ICC 配置文件</translation>
    </message>
    <message>
        <location line="-130"/>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-38"/>
        <source>Rendering intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>选择目标 ICC 配置文件后，这些设置将用于 PDF OutputIntent、TIFF/PNG 导出、画布软打样和位图打印机语言导出。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select source ICC profile (optional)</source>
        <translation>选择源 ICC 配置文件（可选）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select destination CMYK ICC profile</source>
        <translation>选择目标 CMYK ICC 配置文件</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Relative colorimetric</source>
        <translation>相对比色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perceptual</source>
        <translation>可感知</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute colorimetric</source>
        <translation>绝对比色</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC 配置文件 (*.icc *.icm);;所有文件 (*)</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CutContourExport.cpp" line="+54"/>
        <source>Cut Contour Export Options</source>
        <translation>切割轮廓导出选项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto from file extension</source>
        <translation>根据文件扩展名自动判断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL / PLT 绘图仪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / 激光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG cutline</source>
        <translation>SVG 切割线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut JSON</source>
        <translation>切割 JSON</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic HPGL plotter</source>
        <translation>通用 HPGL 绘图仪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summa HPGL-compatible</source>
        <translation>Summa HPGL 兼容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic CNC / laser G-code</source>
        <translation>通用 CNC / 激光 G-code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label frame / sheet layout</source>
        <translation>标签边框 / 单张布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible object bounding boxes</source>
        <translation>可见对象的边界框</translation>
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
        <translation>包含套准标记</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize cut order</source>
        <translation>优化切割顺序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine preset:</source>
        <translation>机器预设：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut source:</source>
        <translation>切割来源：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut offset:</source>
        <translation>切割偏移：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blade/kerf compensation:</source>
        <translation>刀片/切缝补偿：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplification:</source>
        <translation>简化：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HPGL units per mm:</source>
        <translation>每毫米 HPGL 单位：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code feed rate:</source>
        <translation>G-code 进给速度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code safe Z:</source>
        <translation>G-code 安全 Z：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G-code cut Z:</source>
        <translation>G-code 切割 Z：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registration mark size:</source>
        <translation>套准标记大小：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration mark margin:</source>
        <translation>套准标记边距：</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Export Cut Contour</source>
        <translation>导出切割轮廓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cut contour export</source>
        <translation>切割轮廓导出</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="+213"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+84"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+349"/>
        <source>No label document is available to export.</source>
        <translation>没有可导出的标签文档。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL 绘图仪 (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG 切割线 (*.svg);;切割 JSON (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cut contour export plugin is not available.</source>
        <translation>切割轮廓导出插件不可用。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-181"/>
        <location line="+23"/>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-23"/>
        <location line="+23"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="+60"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportCommands.cpp" line="-24"/>
        <source>Printer resolution (DPI):</source>
        <translation>打印机分辨率 (DPI)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF export</source>
        <translation>PDF 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/ImportCommands.cpp" line="+35"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+26"/>
        <source>The PDF export plugin is not available.</source>
        <translation>PDF 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported PDF %1</source>
        <translation>已导出 PDF %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the PDF file.</source>
        <translation>无法导出 PDF 文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG export</source>
        <translation>SVG 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SVG</source>
        <translation>导出 SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG 文件 (*.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG export plugin is not available.</source>
        <translation>SVG 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported SVG %1</source>
        <translation>已导出 SVG %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the SVG file.</source>
        <translation>无法导出 SVG 文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIFF/PNG export</source>
        <translation>TIFF/PNG 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TIFF/PNG</source>
        <translation>导出 TIFF/PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF 图像 (*.tiff *.tif);;PNG 图像 (*.png);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TIFF export plugin is not available.</source>
        <translation>TIFF 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/frontends/PlateExports.cpp" line="-29"/>
        <source>Resolution (DPI):</source>
        <translation>分辨率 (DPI)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EPL export</source>
        <translation>EPL 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export EPL</source>
        <translation>导出 EPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL 文件 (*.epl);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The EPL export plugin is not available.</source>
        <translation>EPL 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZPL export</source>
        <translation>ZPL 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export ZPL</source>
        <translation>导出 ZPL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL 文件 (*.zpl);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ZPL export plugin is not available.</source>
        <translation>ZPL 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSPL export</source>
        <translation>TSPL 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export TSPL</source>
        <translation>导出 TSPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL 文件 (*.tspl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The TSPL export plugin is not available.</source>
        <translation>TSPL 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density:</source>
        <translation>浓度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Gap (mm):</source>
        <translation>间隙 (mm)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPCL export</source>
        <translation>CPCL 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export CPCL</source>
        <translation>导出 CPCL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL 文件 (*.cpcl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The CPCL export plugin is not available.</source>
        <translation>CPCL 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tone:</source>
        <translation>色调：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SATO SBPL export</source>
        <translation>SATO SBPL 导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export SBPL</source>
        <translation>导出 SBPL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL 文件 (*.sbpl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SBPL export plugin is not available.</source>
        <translation>SBPL 导出插件不可用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darkness:</source>
        <translation>打印浓度：</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Exported %1 files, the first %2</source>
        <translation>已导出 %1 个文件，第一个为 %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export cancelled: %1 was not written.</source>
        <translation>已取消导出：未写入 %1。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ImportCommands.cpp" line="-12"/>
        <source>Import PDF</source>
        <translation>导入 PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import SVG</source>
        <translation>导入 SVG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No label document is available for import.</source>
        <translation>没有可用于导入的标签文档。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG 文件 (*.svg *.svgz);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page number:</source>
        <translation>页码：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raster resolution (DPI):</source>
        <translation>栅格分辨率 (DPI)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The PDF import plugin is not available.</source>
        <translation>PDF 导入插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SVG import plugin is not available.</source>
        <translation>SVG 导入插件不可用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the PDF file.</source>
        <translation>无法导入 PDF 文件。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not import the SVG file.</source>
        <translation>无法导入 SVG 文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported PDF page %1 from %2</source>
        <translation>已从 %2 导入 PDF 第 %1 页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported SVG %1</source>
        <translation>已导入 SVG %1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PlateExports.cpp" line="-90"/>
        <source>separation export</source>
        <translation>分色导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Separation Proofs</source>
        <translation>导出分色校样</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The separation proof export plugin is not available.</source>
        <translation>分色校样导出插件不可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported separation proofs to %1</source>
        <translation>已将分色校样导出到 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white plate export</source>
        <translation>白版导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export White Plate Proof</source>
        <translation>导出白版校样</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The white plate proof export plugin is not available.</source>
        <translation>白版校样导出插件不可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported white plate proof %1</source>
        <translation>已导出白版校样 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK plate export</source>
        <translation>CMYK 版导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+103"/>
        <source>Export CMYK Plate Proofs</source>
        <translation>导出 CMYK 版校样</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>CMYK 版校样导出插件不可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>已将 CMYK 版校样导出到 %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG 图像 (*.png);;TIFF 图像 (*.tiff *.tif);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Proof image format:</source>
        <translation>校样图像格式：</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrepressSettingsDialogs.cpp" line="-28"/>
        <source>Soft Proof ICC</source>
        <translation>软打样 ICC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>%1 配置文件无效：
%2

%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure Soft Proof</source>
        <translation>配置软打样</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable soft proof preview</source>
        <translation>启用软打样预览</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Source ICC Profile</source>
        <translation>选择源 ICC 配置文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Destination ICC Profile</source>
        <translation>选择目标 ICC 配置文件</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Bleed</source>
        <translation>出血</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Safety zone</source>
        <translation>安全区域</translation>
    </message>
    <message>
        <location filename="../designer/frontends/PrinterMediaIcc.cpp" line="+76"/>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>要使用打印机介质配置文件中的 ICC 配置文件吗？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No printer media profile plugin is available.</source>
        <translation>没有可用的打印机介质配置文件插件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="-101"/>
        <source>Printer model:</source>
        <translation>打印机型号：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>此打印机没有带 ICC 路径的介质配置文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media ICC profile:</source>
        <translation>介质 ICC 配置文件：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The source ICC profile was not found:
%1</source>
        <translation>未找到源 ICC 配置文件：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source ICC profile is not valid: %1</source>
        <translation>源 ICC 配置文件无效：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>未找到目标 ICC 配置文件：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination ICC profile is not valid: %1</source>
        <translation>目标 ICC 配置文件无效：%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/RipPackageExport.cpp" line="+67"/>
        <source>Export RIP Package</source>
        <translation>导出 RIP 包</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-75"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+16"/>
        <source>RIP package export</source>
        <translation>RIP 包导出</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>RIP job files (*.job.json);;JSON files (*.json);;All files (*)</source>
        <translation>RIP 作业文件 (*.job.json);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not create a temporary export directory.</source>
        <translation>无法创建临时导出目录。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The RIP package export plugin is not available.</source>
        <translation>RIP 包导出插件不可用。</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ORVO RIP Engine (recommended)</source>
        <translation>ORVO RIP 引擎（推荐）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official OKI driver fallback</source>
        <translation>OKI 官方驱动备用方案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route:</source>
        <translation>生产路线：</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Media profile:</source>
        <translation>介质配置文件：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applied ICC profile from selected media</source>
        <translation>已应用所选介质的 ICC 配置文件</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>White mode:</source>
        <translation>白墨模式：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Official OKI Driver Fallback</source>
        <translation>OKI 官方驱动备用方案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This route uses the official OKI driver. Advanced white handling such as spot white, generated underprint masks, spread/choke, per-object white density, screening, and CMYK+W output ordering remains controlled by the driver and may not match the ORVO RIP workflow.</source>
        <translation>此路线使用 OKI 官方驱动。专色白、生成的底印蒙版、扩展/收缩、对象级白墨密度、加网以及 CMYK+W 输出顺序等高级白墨处理仍由驱动控制，可能与 ORVO RIP 工作流程不一致。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration profile:</source>
        <translation>校准配置文件：</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not render the PDF payload for the RIP package.</source>
        <translation>无法为 RIP 包渲染 PDF 负载。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exported RIP package %1</source>
        <translation>已导出 RIP 包 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not export the RIP package.</source>
        <translation>无法导出 RIP 包。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+190"/>
        <source>Separations Preview</source>
        <translation>分色预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open or create a label document before previewing separations.</source>
        <translation>预览分色前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/SpotColorOptions.cpp" line="+25"/>
        <source>Spot Colors / Pantone</source>
        <translation>专色 / Pantone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>要向此 RIP 包添加专色或 Pantone 命名颜色的定义吗？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spot color name:</source>
        <translation>专色名称：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spot alternate color</source>
        <translation>专色替代颜色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tint percent:</source>
        <translation>色调百分比：</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationCommands.cpp" line="+15"/>
        <source>Prepress Validation</source>
        <translation>印前校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>运行印前校验前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The prepress validation plugin is not available.</source>
        <translation>印前校验插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No prepress issue found.</source>
        <translation>未发现印前问题。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepress validation report saved.</source>
        <translation>已保存印前校验报告。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prepress validation report copied.</source>
        <translation>已复制印前校验报告。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP Audit</source>
        <translation>颜色/RIP 审核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>运行颜色/RIP 审核前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>颜色/RIP 审核插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Color/RIP issue found.</source>
        <translation>未发现颜色/RIP 问题。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color/RIP audit report saved.</source>
        <translation>已保存颜色/RIP 审核报告。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color/RIP audit report copied.</source>
        <translation>已复制颜色/RIP 审核报告。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Ink Coverage Audit</source>
        <translation>墨量覆盖审核</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>运行墨量覆盖审核前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>墨量覆盖审核插件不可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No ink coverage issue found.</source>
        <translation>未发现墨量覆盖问题。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report saved.</source>
        <translation>已保存墨量覆盖审核报告。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink coverage audit report copied.</source>
        <translation>已复制墨量覆盖审核报告。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode Validation</source>
        <translation>条码校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>运行条码校验前，请打开或创建标签文档。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The barcode validation plugin is not available.</source>
        <translation>条码校验插件不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No barcode issue found.</source>
        <translation>未发现条码问题。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode validation report saved.</source>
        <translation>已保存条码校验报告。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barcode validation report copied.</source>
        <translation>已复制条码校验报告。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Audit resolution (DPI):</source>
        <translation>审核分辨率 (DPI)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TAC warning threshold (%):</source>
        <translation>总墨量警告阈值 (%)：</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="-97"/>
        <source>%1, %2, %3.</source>
        <extracomment>%1, %2 and %3 are the counted texts, e.g. &quot;2 errors&quot;, &quot;1 warning&quot; and &quot;0 info items&quot;.</extracomment>
        <translation>%1，%2，%3。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n 条信息</numerusform>
        </translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Severity</source>
        <translation>严重性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+70"/>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issues</source>
        <translation>问题</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-84"/>
        <source>Hotfolder Manager</source>
        <translation>热文件夹管理器</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+48"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+6"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation incoming</source>
        <translation>自动化传入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation retry</source>
        <translation>自动化重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+1"/>
        <source>Automation reprint</source>
        <translation>自动化重印</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>Print-spool incoming</source>
        <translation>打印假脱机传入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/HotfolderStatus.cpp" line="+6"/>
        <source>RIP hotfolder</source>
        <translation>RIP 热文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Folder Status</source>
        <translation>文件夹状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exists</source>
        <translation>存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writable</source>
        <translation>可写</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-55"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+1"/>
        <location line="+6"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Selected</source>
        <translation>创建所选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create Missing</source>
        <translation>创建缺失项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+17"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+165"/>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Workspace Defaults</source>
        <translation>使用工作区默认值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prepare Folders</source>
        <translation>准备文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh Status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Hotfolder</source>
        <translation>选择热文件夹</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+27"/>
        <source>Select a folder row first.</source>
        <translation>请先选择文件夹行。</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+77"/>
        <source>Could not create folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message numerus="yes">
        <location line="-66"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>已创建 %n 个文件夹。无法创建：
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>已创建 %n 个缺失的文件夹。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Folders prepared and configuration saved.</source>
        <translation>已准备文件夹并保存配置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration saved.</source>
        <translation>已保存配置。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>Workspace path is required.</source>
        <translation>工作区路径为必填项。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write configuration: %1</source>
        <translation>无法写入配置：%1</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderStatus.cpp" line="-11"/>
        <source>Automation processing</source>
        <translation>自动化处理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation done</source>
        <translation>自动化已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation error</source>
        <translation>自动化错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation hold</source>
        <translation>自动化暂停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automation deleted</source>
        <translation>自动化已删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print-spool processing</source>
        <translation>打印假脱机处理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool done</source>
        <translation>打印假脱机已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool error</source>
        <translation>打印假脱机错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool hold</source>
        <translation>打印假脱机暂停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print-spool deleted</source>
        <translation>打印假脱机已删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Missing path</source>
        <translation>缺少路径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: symbolic link</source>
        <translation>已拒绝：符号链接</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>不可写</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Needs create</source>
        <translation>需要创建</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parent not writable</source>
        <translation>父文件夹不可写</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>热文件夹配置已就绪：所有文件夹均存在且可写。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hotfolder configuration needs attention: %1, %2, %3 not writable.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;2 empty paths&quot; and &quot;3 missing folders&quot;.</extracomment>
        <translation>热文件夹配置需要注意：%1，%2，%3 个不可写。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n 个空路径</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n 个缺失的文件夹</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryDatabase.cpp" line="+313"/>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>SQLite 同步前无法准备库存文件夹。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>无法打开库存 SQLite 数据库：%1</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryFormDialogs.cpp" line="-45"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-8"/>
        <source>Add Media</source>
        <translation>添加介质</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <location line="+15"/>
        <source>Media ID</source>
        <translation>介质 ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/InventoryTables.cpp" line="-15"/>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Supplier</source>
        <translation>供应商</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+0"/>
        <source>Unit cost</source>
        <translation>单价</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Add Roll</source>
        <translation>添加卷筒</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <location filename="../designer/production/InventoryTables.cpp" line="+15"/>
        <location line="+21"/>
        <location line="+34"/>
        <source>Roll ID</source>
        <translation>卷筒 ID</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Initial length</source>
        <translation>初始长度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+30"/>
        <source>Reorder threshold</source>
        <translation>补货阈值</translation>
    </message>
    <message>
        <location line="-18"/>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="+1"/>
        <source>Create Consumption Movement</source>
        <translation>创建消耗变动</translation>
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
        <translation>标签长度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gap</source>
        <translation>间隙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup waste</source>
        <translation>调机损耗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration waste</source>
        <translation>校准损耗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remaining before</source>
        <translation>变动前剩余</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryMovement.cpp" line="+103"/>
        <source>The selected movement file was not found.</source>
        <translation>未找到所选变动文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>只能应用传入队列中的变动。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>所选变动不包含卷筒 ID。</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1: a whole number from %2 to %3</source>
        <translation>%1：%2 到 %3 之间的整数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: from %2 to %3</source>
        <translation>%1：%2 到 %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement %1 cannot be applied. These values are missing, not numbers or outside their ranges:
%2</source>
        <translation>无法应用变动 %1。以下值缺失、不是数字或超出其范围：
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 = %2 (allowed: a whole number from %3 to %4)</source>
        <translation>%1 = %2（允许：%3 到 %4 之间的整数）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 = %2 (allowed: %3 to %4)</source>
        <translation>%1 = %2（允许：%3 到 %4）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The movement file %1 cannot be applied. These numbers cannot be read:
%2</source>
        <translation>无法应用变动文件 %1。无法读取以下数字：
%2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The movement file %1 cannot be read.</source>
        <translation>无法读取变动文件 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The movement file %1 cannot be parsed: it holds no JSON object.</source>
        <translation>无法解析变动文件 %1：其中没有 JSON 对象。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The roll stock file of this movement cannot be read.</source>
        <translation>无法读取此变动的卷筒库存文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The roll stock file was not found for this movement.</source>
        <translation>未找到此变动的卷筒库存文件。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This movement has already been applied.</source>
        <translation>此变动已应用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not update the roll stock file.</source>
        <translation>无法更新卷筒库存文件。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>库存已更新，但无法正常归档该变动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory movement applied.</source>
        <translation>已应用库存变动。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Roll stock is below reorder threshold.</source>
        <translation>卷筒库存低于补货阈值。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reorder alert %1 could not be written.</source>
        <translation>无法写入补货提醒 %1。</translation>
    </message>
    <message>
        <location filename="../designer/production/InventoryTables.cpp" line="-36"/>
        <source>Width mm</source>
        <translation>宽度 (mm)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+71"/>
        <source>Unreadable file</source>
        <translation>无法读取的文件</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Remaining mm</source>
        <translation>剩余 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial mm</source>
        <translation>初始 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold mm</source>
        <translation>阈值 (mm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reorder</source>
        <translation>补货</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-76"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="+43"/>
        <location line="+7"/>
        <location line="+12"/>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movement</source>
        <translation>变动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label mm</source>
        <translation>标签 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumed mm</source>
        <translation>消耗 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-11"/>
        <location line="+11"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Incoming</source>
        <translation>传入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Alert</source>
        <translation>警报</translation>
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
            <numerusform>%n 种介质</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n 个卷筒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n 个库存变动文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n 个警报</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n 个低库存卷筒</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unreadable: %1.</source>
        <translation>无法读取：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that cannot be read: %1.</source>
        <translation>无法读取的数字：%1。</translation>
    </message>
    <message>
        <location filename="../designer/production/MediaInventoryDialog.cpp" line="-36"/>
        <location line="+145"/>
        <location line="+12"/>
        <location line="+155"/>
        <source>Media Inventory</source>
        <translation>介质库存</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Inventory Folder</source>
        <translation>打开库存文件夹</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="+1"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply Selected Movement</source>
        <translation>应用所选变动</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+234"/>
        <source>Sync SQLite</source>
        <translation>同步 SQLite</translation>
    </message>
    <message>
        <location line="-219"/>
        <source>Media Profiles</source>
        <translation>介质配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll Stock</source>
        <translation>卷筒库存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stock Movements</source>
        <translation>库存变动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts</source>
        <translation>警报</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Inventory Workspace</source>
        <translation>选择库存工作区</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Inventory workspace is ready.</source>
        <translation>库存工作区已就绪。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <source>Could not prepare inventory workspace.</source>
        <translation>无法准备库存工作区。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Media ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>介质 ID 只能包含字母、数字、“.”、“_”和“-”。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A media profile with this ID already exists. Replace it?</source>
        <translation>已存在此 ID 的介质配置文件。要替换吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write media profile.</source>
        <translation>无法写入介质配置文件。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Roll ID may contain only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>卷筒 ID 只能包含字母、数字、“.”、“_”和“-”。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A roll with this ID already exists. Replace it?</source>
        <translation>已存在此 ID 的卷筒。要替换吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write roll stock file.</source>
        <translation>无法写入卷筒库存文件。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not write inventory movement.</source>
        <translation>无法写入库存变动。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply Movement</source>
        <translation>应用变动</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an incoming stock movement first.</source>
        <translation>请先选择一个传入的库存变动。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Inventory database sync failed:
%1</source>
        <translation>库存数据库同步失败：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Inventory SQLite database synchronized.</source>
        <translation>已同步库存 SQLite 数据库。</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+8"/>
        <source>Inventory database synchronized:
%1</source>
        <translation>已同步库存数据库：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inventory database synchronized:
%1
These files could not be read; their rows hold empty values:
%2</source>
        <translation>已同步库存数据库：
%1
无法读取以下文件；其行中的值为空：
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These numbers could not be read; their cells are empty:
%1</source>
        <translation>无法读取以下数字；其单元格为空：
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inventory diagnostic copied.</source>
        <translation>已复制库存诊断信息。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionData.cpp" line="+98"/>
        <source>Unable to read JSON data file.</source>
        <translation>无法读取 JSON 数据文件。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+17"/>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON 数据必须是对象、数组，或带 records 数组的对象。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>JSON parse error: %1</source>
        <translation>JSON 解析错误：%1</translation>
    </message>
    <message>
        <location line="+174"/>
        <location line="+113"/>
        <source>Data file is larger than 256 MB and was not inspected.</source>
        <translation>数据文件大于 256 MB，未检查。</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Excel 数据源插件不可用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read Excel data file.</source>
        <translation>无法读取 Excel 数据文件。</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+91"/>
        <source>No variable data file selected.</source>
        <translation>未选择可变数据文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>未找到数据文件。路径仍会保存在作业中。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data file &apos;%1&apos; is not a regular file and was not inspected.</source>
        <translation>数据文件“%1”不是普通文件，未检查。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>找到 CSV，但在标题行之后未检测到数据记录。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JSON found, but no object records were detected.</source>
        <translation>找到 JSON，但未检测到对象记录。</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>检测到 %n 条 CSV 记录。%1，以 %2 分隔。“提交渲染作业”仅包含所选范围。</numerusform>
        </translation>
    </message>
    <message>
        <location line="-321"/>
        <source>semicolon</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>分号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tab</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>制表符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>comma</source>
        <comment>CSV separator: &quot;%2 separated&quot;</comment>
        <translation>逗号</translation>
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
            <numerusform>检测到 %n 条 JSON 记录。%1。“提交渲染作业”仅包含所选范围。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n 个字段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>检测到 %n 条 Excel 记录。%1。“提交渲染作业”仅包含所选范围。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>找到 Excel，但在标题行之后未检测到数据记录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>所选数据文件不是 CSV/JSON/Excel。它将以路径形式传递给自动化流程。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File path: %1</source>
        <translation>文件路径：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Header: %1</source>
        <translation>标题：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fields: %1</source>
        <translation>字段：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: %1</source>
        <translation>列：%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selected record %1: %2</source>
        <translation>所选记录 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last selected record %1: %2</source>
        <translation>最后所选记录 %1：%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>预计标签数：%1 / 5000。符合短版目标。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>预计标签数：%1 / 5000。超出短版目标；加入队列前需要确认。</translation>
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
        <translation>生产工单</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not create production package folder:
%1</source>
        <translation>无法创建生产包文件夹：
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not write production package:
%1</source>
        <translation>无法写入生产包：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not write package preflight:
%1</source>
        <translation>无法写入包的印前检查：
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write data sample in production package:
%1</source>
        <translation>无法在生产包中写入数据示例：
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not copy data source into production package:
%1</source>
        <translation>无法将数据源复制到生产包：
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not copy label document into production package:
%1</source>
        <translation>无法将标签文档复制到生产包：
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>无法在生产包中写入版本快照：
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write package README:
%1</source>
        <translation>无法写入包的 README：
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not verify package file:
%1</source>
        <translation>无法校验包文件：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not hash package file:
%1</source>
        <translation>无法计算包文件的哈希值：
%1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Could not write package manifest:
%1</source>
        <translation>无法写入包清单：
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Production Package Folder</source>
        <translation>选择生产包文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production package saved</source>
        <translation>已保存生产包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production package saved in:
%1</source>
        <translation>生产包已保存到：
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPreflight.cpp" line="+38"/>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>已从外部 JSON 加载 OKI 单张介质配置文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>通用 OKI 单张介质预设。用于生产时，请导入 OKI 官方介质定义或经过校准的本厂配置文件。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+77"/>
        <source>%1 (external)</source>
        <translation>%1（外部）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material: %1</source>
        <translation>材料：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type: %1</source>
        <translation>类型：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source: %1</source>
        <translation>源文件：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-582"/>
        <source>Custom media</source>
        <translation>自定义介质</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>未加载外部 OKI 介质配置文件。文件夹：%1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>已从 %1 加载 %n 个外部配置文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>自定义打印机。未加载结构化打印机配置文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color: %1</source>
        <translation>颜色：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI: %1</source>
        <translation>DPI：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White: %1</source>
        <translation>白墨：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer width: %1 mm</source>
        <translation>打印机宽度：%1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media: %1, %2 mm, %3</source>
        <translation>介质：%1，%2 mm，%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Feed: %1</source>
        <translation>进纸：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionProof.cpp" line="+57"/>
        <location filename="../designer/production/ProductionReadiness.cpp" line="+104"/>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>加入生产队列前需要已批准的 BAT 校样。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof file could not be opened.</source>
        <translation>无法打开已批准的 BAT 校样文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BAT proof file format is invalid.</source>
        <translation>BAT 校样文件格式无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT proof exists but is not approved.</source>
        <translation>BAT 校样存在，但尚未批准。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved BAT proof must be selected from the proofs/approved folder.</source>
        <translation>必须从 proofs/approved 文件夹中选择已批准的 BAT 校样。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Approved BAT proof token is expired.</source>
        <translation>已批准的 BAT 校样令牌已过期。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAudit.cpp" line="-90"/>
        <source>Default printer</source>
        <translation>默认打印机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printers</source>
        <translation>打印机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open jobs</source>
        <translation>未完成作业</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>(no output)</source>
        <translation>（无输出）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest file</source>
        <translation>最新文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Job</source>
        <translation>作业</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Backend job</source>
        <translation>后端作业</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spooler</source>
        <translation>假脱机程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Age (s)</source>
        <translation>时长 (秒)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-11"/>
        <location line="+1"/>
        <source>Not before</source>
        <translation>最早开始时间</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path / Target</source>
        <translation>路径 / 目标</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Workspace: %1</source>
        <translation>工作区：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | Stale processing: %6</source>
        <translation>已排队：%1 | 等待预定时间：%2 | 处理中：%3 | 错误：%4 | 暂停：%5 | 停滞处理：%6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open in spooler</source>
        <translation>假脱机中未完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not open / done</source>
        <translation>不在假脱机中 / 已完成</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>may have printed: check the printer</source>
        <translation>可能已打印：请检查打印机</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not read selected job:
%1</source>
        <translation>无法读取所选作业：
%1</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueAuditDialog.cpp" line="-127"/>
        <source>Production queue audit failed.</source>
        <translation>生产队列审核失败。</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+211"/>
        <location line="+134"/>
        <source>Production Queue Audit</source>
        <translation>生产队列审核</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Queues</source>
        <translation>队列</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator Jobs</source>
        <translation>操作员作业</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search jobs, files, paths...</source>
        <translation>搜索作业、文件、路径...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search jobs</source>
        <translation>搜索作业</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+115"/>
        <source>All queues</source>
        <translation>所有队列</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Queue filter</source>
        <translation>队列筛选</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selected Job Details</source>
        <translation>所选作业详细信息</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>请选择作业以查看其 JSON 负载。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+259"/>
        <source>Copy Job Path</source>
        <translation>复制作业路径</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+268"/>
        <source>Open Job Folder</source>
        <translation>打开作业文件夹</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>Stale Processing Jobs</source>
        <translation>停滞的处理中作业</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent Production Logs</source>
        <translation>最近的生产日志</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search logs, jobs, paths...</source>
        <translation>搜索日志、作业、路径...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search logs</source>
        <translation>搜索日志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected job only</source>
        <translation>仅所选作业</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printer Spooler Status</source>
        <translation>打印机假脱机程序状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh Printer Status</source>
        <translation>刷新打印机状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Printer Status</source>
        <translation>复制打印机状态</translation>
    </message>
    <message>
        <location line="+200"/>
        <location line="+29"/>
        <location line="+10"/>
        <source>Select a job first.</source>
        <translation>请先选择作业。</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The production queue audit plugin is not available.</source>
        <translation>生产队列审核插件不可用。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionQueueOperations.cpp" line="-348"/>
        <source>Print-spool job %1 names the payload %2, which is not a file beside it: a print-spool payload must be a regular file with a single link in the job&apos;s own folder.</source>
        <translation>打印假脱机作业 %1 指定的负载 %2 不是位于其旁边的文件：打印假脱机作业的负载必须是作业自身文件夹中只有一个链接的普通文件。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Could not read print-spool sidecar.</source>
        <translation>无法读取打印假脱机附属文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not move print-spool payload to %1.</source>
        <translation>无法将打印假脱机负载移动到 %1。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>无法将打印假脱机附属文件写入 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>无法删除原始打印假脱机附属文件。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not prioritize selected job.</source>
        <translation>无法优先处理所选作业。</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+234"/>
        <location line="+55"/>
        <location line="+30"/>
        <source>Selected job file does not exist.</source>
        <translation>所选作业文件不存在。</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+108"/>
        <source>Could not read selected job file.</source>
        <translation>无法读取所选作业文件。</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+108"/>
        <source>Selected job is not a valid JSON object.</source>
        <translation>所选作业不是有效的 JSON 对象。</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+4"/>
        <source>Could not copy print-spool payload.</source>
        <translation>无法复制打印假脱机负载。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not create duplicate job.</source>
        <translation>无法创建再制作业。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not copy job to %1.</source>
        <translation>无法将作业复制到 %1。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not move job to %1.</source>
        <translation>无法将作业移动到 %1。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not update selected job file.</source>
        <translation>无法更新所选作业文件。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 The operator lines of the job log are not written.</source>
        <translation>%1 作业日志中的操作员记录行不会写入。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Job log %1 is not a regular file; the operator line was not written.</source>
        <translation>作业日志 %1 不是普通文件；操作员记录行未写入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Job log %1 could not be written; the operator line was not written.</source>
        <translation>无法写入作业日志 %1；操作员记录行未写入。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Priority</source>
        <translation>优先</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reprint</source>
        <translation>重印</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pause Job</source>
        <translation>暂停作业</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel Job</source>
        <translation>取消作业</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Job</source>
        <translation>删除作业</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>优先只能应用于传入的作业。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>暂停只能应用于传入的作业。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause is not available for legacy hot-folder jobs.</source>
        <translation>旧版热文件夹作业无法暂停。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume can only be applied to held jobs.</source>
        <translation>恢复只能应用于暂停的作业。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>删除只能应用于传入或暂停的作业。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reprint is not available for print-spool jobs.</source>
        <translation>打印假脱机作业无法重印。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionReadiness.cpp" line="-5"/>
        <source>Save the label document before queueing a render job.</source>
        <translation>提交渲染作业前，请先保存标签文档。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected data file was not found.</source>
        <translation>未找到所选数据文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected data file has no detected data records.</source>
        <translation>所选数据文件中未检测到数据记录。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>标签宽度 %1 mm 超过所选打印机的最大宽度 %2 mm。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>标签宽度 %1 mm 超过所选介质宽度 %2 mm。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>文档使用了白墨对象，但所选打印机配置文件没有白墨通道。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>预计印量超过 5000 张标签的短版目标。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media/profile is not specified.</source>
        <translation>未指定介质/配置文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>OKI CMYK 单张打印机正在使用通用介质预设；生产校准请使用外部 OKI 介质 JSON 配置文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>外部 OKI 介质配置文件没有目标 ICC 路径；颜色输出将依赖驱动/默认配置文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>External OKI media ICC profile was not found: %1</source>
        <translation>未找到外部 OKI 介质 ICC 配置文件：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operator/workstation is not specified.</source>
        <translation>未指定操作员/工作站。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillmark production readiness</source>
        <translation>Quillmark 生产就绪情况</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document: %1</source>
        <translation>文档：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer: %1</source>
        <translation>目标打印机：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media: %1</source>
        <translation>介质：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI 单张介质配置文件：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external JSON</source>
        <translation>外部 JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>generic preset</source>
        <translation>通用预设</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>missing file: %1</source>
        <translation>缺少文件：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI 单张 ICC：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label width: %1 mm</source>
        <translation>标签宽度：%1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route: %1</source>
        <translation>路线：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BAT approval: %1</source>
        <translation>BAT 审批：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BAT file: %1</source>
        <translation>BAT 文件：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity: %1</source>
        <translation>数量：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected records: %1</source>
        <translation>所选记录：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated labels: %1 / 5000</source>
        <translation>预计标签数：%1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queueable</source>
        <translation>可排队</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blocking issues:</source>
        <translation>阻塞性问题：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warnings:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>“提交渲染作业”前需要注意：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queueable with warning: %1</source>
        <translation>可排队（有警告）：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+95"/>
        <source>Ready for production queue.</source>
        <translation>可以加入生产队列。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-146"/>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>为 5000 张以下的个性化彩色短版印刷准备可移植的生产工单。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target printer</source>
        <translation>目标打印机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ORVO RIP hotfolder / NanoPi</source>
        <translation>ORVO RIP 热文件夹 / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Official printer driver</source>
        <translation>官方打印机驱动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF/TIFF handoff</source>
        <translation>PDF/TIFF 交付</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue only</source>
        <translation>仅加入队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production route</source>
        <translation>生产路线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>自定义介质/配置文件，例如光面 PP 76x51、模切卷筒</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>介质</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Example</source>
        <translation>复制示例</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OKI media profiles</source>
        <translation>OKI 介质配置文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 等单张进纸打印机的纸张来源。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 等单张进纸打印机的单张格式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>纸张来源</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet feed</source>
        <translation>单张进纸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer profile loaded.</source>
        <translation>未加载打印机配置文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer profile</source>
        <translation>打印机配置文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operator or workstation</source>
        <translation>操作员或工作站</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Require approved BAT</source>
        <translation>要求已批准的 BAT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>来自“工具 &gt; 校样审批”的已批准校样 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Proof approval</source>
        <translation>校样审批</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>本次印刷使用的 CSV / Excel / JSON 数据文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-18"/>
        <location line="+7"/>
        <source>Data file</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data status</source>
        <translation>数据状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV header and first record preview</source>
        <translation>CSV 标题和第一条记录预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sample</source>
        <translation>数据示例</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>First</source>
        <translation>起始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>预计标签数：500 / 5000。符合短版目标。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run estimate</source>
        <translation>印量估算</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Readiness</source>
        <translation>就绪情况</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>操作员备注：需要校样、基材批次、校准、交付、重印原因...</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Ticket preview</source>
        <translation>工单预览</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-15"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n 张标签</numerusform>
        </translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Copy JSON</source>
        <translation>复制 JSON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Data Sample</source>
        <translation>复制数据示例</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Readiness</source>
        <translation>复制就绪情况</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Readiness...</source>
        <translation>保存就绪情况...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Preflight</source>
        <translation>复制印前检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Preflight...</source>
        <translation>保存印前检查...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Version Snapshot</source>
        <translation>复制版本快照</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Version Snapshot...</source>
        <translation>保存版本快照...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save JSON...</source>
        <translation>保存 JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Package...</source>
        <translation>保存包...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Ticket</source>
        <translation>提交工单</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Queue Render Job</source>
        <translation>提交渲染作业</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+42"/>
        <source>Separations Preview...</source>
        <translation>分色预览...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+2"/>
        <source>Hotfolder Manager...</source>
        <translation>热文件夹管理器...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data sample copied</source>
        <translation>已复制数据示例</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Production readiness copied</source>
        <translation>已复制生产就绪情况</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Production preflight copied</source>
        <translation>已复制生产印前检查</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select Approved BAT Proof</source>
        <translation>选择已批准的 BAT 校样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>校样审批 JSON (*.proof.json *.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select Production Data</source>
        <translation>选择生产数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>数据文件 (*.csv *.xlsx *.json);;CSV 文件 (*.csv);;Excel 文件 (*.xlsx);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>OKI Media Profiles</source>
        <translation>OKI 介质配置文件</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+11"/>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>无法准备 OKI 介质配置文件文件夹。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>未找到附带的 OKI 介质配置文件示例。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The example already exists. Replace it?</source>
        <translation>示例已存在。要替换吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not copy the OKI media profile example.</source>
        <translation>无法复制 OKI 介质配置文件示例。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Example copied to:
%1</source>
        <translation>示例已复制到：
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>无法准备自动化传入文件夹：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not queue file:
%1</source>
        <translation>无法将文件加入队列：
%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>提交渲染作业前必须保存标签。要立即保存吗？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>标签仍未保存或已修改，未提交渲染作业。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Render job was not queued:
%1</source>
        <translation>未提交渲染作业：
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>此作业预计 %1 张标签，超过 5000 张的短版目标。仍要加入队列吗？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Render job queued</source>
        <translation>已提交渲染作业</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Render job queued in:
%1</source>
        <translation>渲染作业已提交到：
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Production ticket queued</source>
        <translation>已提交生产工单</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket queued in:
%1</source>
        <translation>生产工单已提交到：
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>准备生产工单前，请创建或打开标签。</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketExports.cpp" line="+114"/>
        <source>Version snapshot copied</source>
        <translation>已复制版本快照</translation>
    </message>
    <message>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="-124"/>
        <source>Short Run Assistant</source>
        <translation>短版助手</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Short run checklist</source>
        <translation>短版检查清单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Quantity: %1 / 5000</source>
        <translation>- 数量：%1 / 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Current label: %1</source>
        <translation>- 当前标签：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>已打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>缺失 - 请从模板与素材库创建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Data file: %1</source>
        <translation>- 数据文件：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- White mode: %1</source>
        <translation>- 白墨模式：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Destination: %1</source>
        <translation>- 目标：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recommended flow</source>
        <translation>推荐流程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. 创建或打开短版彩色模板。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. 准备 CSV/Excel 数据，并在数据合并中核对记录预览。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. 在 RIP 导出前预览白墨/专色分色。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. 确认热文件夹路径，并先发送一个小型校样作业。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. 运行批处理，并将作业保留在历史记录中以便重印。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>准备 5000 张以下的个性化彩色短版印刷：选择模板、附加数据、检查白墨/RIP 就绪情况，然后发送到生产。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Run quantity</source>
        <translation>印刷数量</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CSV or Excel file for personalized data</source>
        <translation>用于个性化数据的 CSV 或 Excel 文件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No white ink</source>
        <translation>无白墨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White under all artwork</source>
        <translation>所有图稿下方铺白墨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White by object settings</source>
        <translation>按对象设置铺白墨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot white / Pantone-style mask</source>
        <translation>专色白 / Pantone 式蒙版</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White mode</source>
        <translation>白墨模式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>外部 RIP 热文件夹 / NanoPi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS/CUPS printer backend</source>
        <translation>macOS/CUPS 打印机后端</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Production queue only</source>
        <translation>仅生产队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checklist</source>
        <translation>检查清单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Template Library...</source>
        <translation>模板库...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Merge Preview</source>
        <translation>打开数据合并预览</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy Checklist</source>
        <translation>复制检查清单</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Short Run Data</source>
        <translation>选择短版数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>数据文件 (*.csv *.xlsx);;CSV 文件 (*.csv);;Excel 文件 (*.xlsx);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>打开数据合并预览前，请创建或打开标签。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Create or open a label before previewing separations.</source>
        <translation>预览分色前，请创建或打开标签。</translation>
    </message>
    <message>
        <location filename="../designer/production/TicketExports.cpp" line="-35"/>
        <source>Save Production Readiness</source>
        <translation>保存生产就绪情况</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Production readiness saved</source>
        <translation>已保存生产就绪情况</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production readiness:
%1</source>
        <translation>无法写入生产就绪情况：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Preflight</source>
        <translation>保存生产印前检查</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production preflight saved</source>
        <translation>已保存生产印前检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production preflight:
%1</source>
        <translation>无法写入生产印前检查：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Version Snapshot</source>
        <translation>保存版本快照</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version snapshot saved</source>
        <translation>已保存版本快照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write version snapshot:
%1</source>
        <translation>无法写入版本快照：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Production Ticket</source>
        <translation>保存生产工单</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Production ticket saved</source>
        <translation>已保存生产工单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write production ticket:
%1</source>
        <translation>无法写入生产工单：
%1</translation>
    </message>
    <message>
        <location filename="../designer/frontends/ExportProgress.cpp" line="+64"/>
        <source>Exporting page %1 of %2…</source>
        <translation>正在导出第 %1 页，共 %2 页…</translation>
    </message>
    <message>
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="-544"/>
        <source>Browse for the approved proof</source>
        <translation>浏览已批准的校样</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse for the data file</source>
        <translation>浏览数据文件</translation>
    </message>
    <message>
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="-190"/>
        <source>Browse for the %1 folder</source>
        <translation>浏览“%1”文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the %1 folder</source>
        <translation>打开“%1”文件夹</translation>
    </message>
</context>
<context>
    <name>vestra::ManualDialog</name>
    <message>
        <location filename="../designer/shell/Help.cpp" line="-88"/>
        <source>User Manual — Quillmark</source>
        <translation>用户手册 — Quillmark</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User manual</source>
        <translation>用户手册</translation>
    </message>
</context>
<context>
    <name>vestra::ManualOrderForm</name>
    <message>
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="-303"/>
        <source>Create Manual E-commerce Order</source>
        <translation>创建手动电子商务订单</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof required before production</source>
        <translation>生产前需要校样</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source</source>
        <translation>订单来源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order ID</source>
        <translation>订单 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>模板 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Variables JSON</source>
        <translation>变量 JSON</translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message>
        <location filename="../designer/views/MergePageText.cpp" line="+36"/>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 of %2 | %3 | %4: %5 | %6</source>
        <extracomment>%6 is the counted field text, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>记录 %1/%2 | %3 | %4：%5 | %6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary key</source>
        <translation>主键</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n 个字段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No fields loaded.</source>
        <translation>未加载字段。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2. Select a field to copy its variable placeholder.</source>
        <extracomment>%1 and %2 are the counted texts, e.g. &quot;4 fields&quot; and &quot;12 records&quot;.</extracomment>
        <translation>%1，%2。请选择一个字段以复制其变量占位符。</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>显示 %1/%n 个字段，共 %2。</numerusform>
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
        <translation>数据合并</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+85"/>
        <location line="+239"/>
        <source>No record preview available.</source>
        <translation>没有可用的记录预览。</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+85"/>
        <source>Load a merge source to preview a record.</source>
        <translation>请加载数据合并源以预览记录。</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Select merge file</source>
        <translation>选择数据合并文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No records loaded.</source>
        <translation>未加载记录。</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Fields</source>
        <translation>字段</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Load a merge source to inspect fields.</source>
        <translation>请加载数据合并源以查看字段。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter fields or current values</source>
        <translation>筛选字段或当前值</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Copy ${Field}</source>
        <translation>复制 ${Field}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>将所选数据合并字段复制为变量占位符。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Visible Fields</source>
        <translation>复制可见字段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>将所有可见数据合并字段复制为变量占位符，每行一个。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Record JSON</source>
        <translation>将记录复制为 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>将当前记录的字段/值映射复制为 JSON。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Record TSV</source>
        <translation>将记录复制为 TSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>将当前记录复制为制表符分隔的标题行和值行，便于在电子表格中核对。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign to Selection</source>
        <translation>分配给所选对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>用所选数据合并字段替换所选文本或条码对象的内容。</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Assign Merge Field</source>
        <translation>分配数据合并字段</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectEditor</name>
    <message>
        <location filename="../designer/canvas/BarcodeCheck.cpp" line="+99"/>
        <source>✗ Invalid: %1</source>
        <translation>✗ 无效：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ 有效但有警告：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ 有效 - HRI：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Machine-readable value: %1</source>
        <translation>机读值：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>✓ Valid</source>
        <translation>✓ 有效</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ 此条码类型的数据无效</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditor.cpp" line="+139"/>
        <source>No line</source>
        <translation>无线条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fill</source>
        <translation>无填充</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode color</source>
        <translation>条码颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>阴影颜色</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Insert substitution field</source>
        <translation>插入替换字段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use substitution field</source>
        <translation>使用替换字段</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+115"/>
        <location line="+82"/>
        <source>Object properties</source>
        <translation>对象属性</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Box object properties</source>
        <translation>矩形对象属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse object properties</source>
        <translation>椭圆对象属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image object properties</source>
        <translation>图像对象属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line object properties</source>
        <translation>线条对象属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text object properties</source>
        <translation>文本对象属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barcode object properties</source>
        <translation>条码对象属性</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line/fill</source>
        <translation>线条/填充</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+511"/>
        <source>position/size</source>
        <translation>位置/大小</translation>
    </message>
    <message>
        <location line="-525"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Original size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+127"/>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+1"/>
        <source>Barcode</source>
        <translation>条码</translation>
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
        <translation>大小</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>图像文件 (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - 便携式网络图形 (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Windows 位图 (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF - Graphics Interchange Format (*.gif)</source>
        <translation>GIF - 图形交换格式 (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG - 联合图像专家组 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PBM - Portable Bitmap (*.pbm)</source>
        <translation>PBM - 便携式位图 (*.pbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - 便携式灰度图 (*.pgm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - 便携式像素图 (*.ppm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - 可缩放矢量图形 (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - X11 位图 (*.xbm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - X11 像素图 (*.xpm)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillmark - Select image file</source>
        <translation>Quillmark - 选择图像文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Set image</source>
        <translation>设置图像</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text left</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text horizontally</source>
        <translation>文本水平居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text right</source>
        <translation>文本右对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to top</source>
        <translation>文本顶端对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center text vertically</source>
        <translation>文本垂直居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align text to bottom</source>
        <translation>文本底端对齐</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrap mode</source>
        <translation>换行方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <location line="+132"/>
        <location line="+145"/>
        <source>White ink</source>
        <translation>白墨</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Print in CMYK</source>
        <translation>以 CMYK 打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this object in the CMYK separation</source>
        <translation>将此对象保留在 CMYK 分色中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print in white</source>
        <translation>以白墨打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print this object in the white separation</source>
        <translation>在白墨分色中打印此对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use object as white mask</source>
        <translation>将对象用作白墨蒙版</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the object shape as an explicit white mask</source>
        <translation>将对象形状用作显式白墨蒙版</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate underprint</source>
        <translation>生成底印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate white underprint beneath this object</source>
        <translation>在此对象下方生成白墨底印</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclude from underprint</source>
        <translation>从底印中排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this object shape from generated underprint</source>
        <translation>从生成的底印中移除此对象的形状</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>White ink density for RIP export</source>
        <translation>RIP 导出的白墨密度</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>White density:</source>
        <translation>白墨密度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+80"/>
        <source>Expand generated white around this object</source>
        <translation>扩展此对象周围生成的白墨</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Spread:</source>
        <translation>扩展：</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Contract generated white around this object</source>
        <translation>收缩此对象周围生成的白墨</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Choke:</source>
        <translation>收缩：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These settings are exported to the ORVO RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>这些设置将导出到 ORVO RIP 包。通过 OKI 官方驱动直接打印时，可能会忽略对象级白墨设置。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="+25"/>
        <source>white</source>
        <translation>白墨</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>请启用白墨输出、白墨蒙版或底印以编辑白墨密度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>请启用白墨输出、白墨蒙版或底印以编辑扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>请启用白墨输出、白墨蒙版或底印以编辑收缩</translation>
    </message>
    <message>
        <location filename="../designer/canvas/ObjectEditorLogic.cpp" line="-49"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK 关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>专色白</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+47"/>
        <source>underprint</source>
        <translation>底印</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;未选择对象&lt;/b&gt;&lt;br/&gt;请选择一个对象以编辑其属性。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;可见性：%3&lt;br/&gt;状态：%4&lt;br/&gt;X %5, Y %6 | 宽 %7 x %8 %9&lt;br/&gt;白墨：%10，密度 %11%，扩展 %12，收缩 %13 %14</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>此对象通过 %1 参与白墨分色：密度 %2%，扩展 %3 %4，收缩 %5 %6。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Underprint exclusion is also active.</source>
        <translation> 底印排除也已启用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>此对象仅从生成的底印中挖空，不添加白墨。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This object does not add white ink.</source>
        <translation>此对象不添加白墨。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> CMYK output is disabled.</source>
        <translation> CMYK 输出已禁用。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>此对象已隐藏。请从“对象”菜单或对象列表中显示它以编辑其属性。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>此对象已锁定。请从“对象”菜单或对象列表中解锁以编辑其属性。</translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message>
        <location filename="../designer/services/ObjectListEntries.cpp" line="+81"/>
        <location line="+199"/>
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object</source>
        <translation>对象</translation>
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
        <translation> [已锁定]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [hidden]</source>
        <translation> [已隐藏]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK off</source>
        <translation>CMYK 关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spot white</source>
        <translation>专色白</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>underprint</source>
        <translation>底印</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no white ink</source>
        <translation>无白墨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>contributes to white separation</source>
        <translation>参与白墨分色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cuts generated underprint</source>
        <translation>从生成的底印中挖空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>不适用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visibility: %1</source>
        <translation>可见性：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock: %1</source>
        <translation>锁定：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group: %1</source>
        <translation>组：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>Group color: %1</source>
        <translation>组颜色：%1</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>White: %1, %2% density, spread %3, choke %4 %5</source>
        <translation>白墨：%1，密度 %2%，扩展 %3，收缩 %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White role: %1</source>
        <translation>白墨角色：%1</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>此组中有 %n 个对象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>显示 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>共 %n 个对象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>已选 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>白墨 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / 显示 %n 个组</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / 隐藏 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n exclusion(s)</source>
        <translation>
            <numerusform> / 排除 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source> / %n selected hidden</source>
        <translation>
            <numerusform> / 已选中但隐藏 %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No label open</source>
        <translation>未打开标签</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Open or create a label to edit objects</source>
        <translation>请打开或创建标签以编辑对象</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Objects that are not assigned to a group</source>
        <translation>未分配到组的对象</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display name: %1</source>
        <translation>显示名称：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to expand</source>
        <translation>双击展开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double-click to collapse</source>
        <translation>双击折叠</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+15"/>
        <source>No objects in this label</source>
        <translation>此标签中没有对象</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Create an object to show it here</source>
        <translation>创建对象后将显示在此处</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>No objects match the current filters</source>
        <translation>没有与当前筛选匹配的对象</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>请清除或更改对象筛选以显示匹配的对象</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Objects in the current label</source>
        <translation>当前标签中的对象</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> / white filter includes underprint exclusions</source>
        <translation> / 白墨筛选包含底印排除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / hidden filter active</source>
        <translation> / 隐藏筛选已启用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / no filter matches</source>
        <translation> / 无匹配项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> / reorder locked while filtered</source>
        <translation> / 筛选时禁止重新排序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> / reorder locked while grouped</source>
        <translation> / 分组时禁止重新排序</translation>
    </message>
</context>
<context>
    <name>vestra::PluginManagerDialog</name>
    <message>
        <location filename="../designer/frontends/PluginManagerDialog.cpp" line="+98"/>
        <location line="+411"/>
        <source>Plugin Manager</source>
        <translation>插件管理器</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>Install Plugin…</source>
        <translation>安装插件…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a plugin from a local directory</source>
        <translation>从本地目录安装插件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Plugins Folder</source>
        <translation>打开插件文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the user plugins directory in Finder</source>
        <translation>在 Finder 中打开用户插件目录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependencies</source>
        <translation>依赖项</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Discovered</source>
        <translation>已发现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incompatible</source>
        <translation>不兼容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing dependency</source>
        <translation>缺少依赖项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing binary</source>
        <translation>缺少二进制文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required by: %1</source>
        <translation>被以下插件依赖：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only user-installed plugins can be deleted</source>
        <translation>只能删除用户安装的插件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected directory overlaps the user plugins folder.</source>
        <translation>所选目录与用户插件文件夹重叠。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Scanning %1</source>
        <translation>正在扫描 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No plugins found in %1</source>
        <translation>在 %1 中未找到插件</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions for %1</source>
        <translation>%1 的操作</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit manifest (plugin.json)</source>
        <translation>编辑插件清单 (plugin.json)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Plugin…</source>
        <translation>删除插件…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>无法禁用“%1”：%2 依赖它</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disabled plugin at %1</source>
        <translation>已禁用位于 %1 的插件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled plugin at %1</source>
        <translation>已启用位于 %1 的插件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not disable plugin at %1</source>
        <translation>无法禁用位于 %1 的插件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not enable plugin at %1</source>
        <translation>无法启用位于 %1 的插件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Plugin</source>
        <translation>删除插件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>确定要永久删除“%1”吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory: %1</source>
        <translation>目录：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to delete plugin directory: %1</source>
        <translation>无法删除插件目录：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>已从 %2 删除插件“%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Plugin</source>
        <translation>安装插件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Plugin Directory</source>
        <translation>选择插件目录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>所选目录不包含插件清单 plugin.json。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.</source>
        <translation>用户插件文件夹中已存在名为“%1”的插件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite it?</source>
        <translation>要覆盖吗？</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>无法将插件从 %1 复制到 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not copy the plugin directory.</source>
        <translation>无法复制插件目录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check write permissions on:</source>
        <translation>请检查以下位置的写入权限：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed plugin from %1 → %2</source>
        <translation>已安装插件：%1 → %2</translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>（将在 %1 上共打印 %n 项。）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(No label document is open.)</source>
        <translation>（未打开标签文档。）</translation>
    </message>
    <message>
        <location filename="../designer/views/PrintView.cpp" line="+48"/>
        <location line="+249"/>
        <location line="+29"/>
        <location line="+6"/>
        <location line="+20"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+98"/>
        <source>Print to file (PDF)</source>
        <translation>打印到文件 (PDF)</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Production route: official printer driver. Use ORVO RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>生产路线：官方打印机驱动。如需控制 CMYK+W、专色白、底印、扩展/收缩和对象级白墨密度，请使用 ORVO RIP 导出。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W production.</source>
        <translation>生产路线：PDF 文件输出。如需受控的 OKI CMYK+W 生产，请使用 ORVO RIP 导出。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Official OKI Driver Fallback</source>
        <translation>OKI 官方驱动备用方案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by ORVO RIP in this mode.</source>
        <translation>此直接打印路线使用 OKI 官方驱动。在此模式下，专色白、生成的底印、扩展/收缩和对象级白墨密度等对象级白墨设置不受 ORVO RIP 控制。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to print to &quot;%1&quot;.</source>
        <translation>无法打印到“%1”。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite it?</source>
        <translation>是否覆盖？</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Positions from</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positions to</source>
        <translation>结束位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print labels</source>
        <translation>打印标签</translation>
    </message>
</context>
<context>
    <name>vestra::PrinterCalibrationDialog</name>
    <message>
        <location filename="../designer/frontends/PrinterCalibrationDialog.cpp" line="+46"/>
        <location line="+303"/>
        <source>Printer Calibration</source>
        <translation>打印机校准</translation>
    </message>
    <message>
        <location line="-296"/>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer model:</source>
        <translation>打印机型号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration target:</source>
        <translation>校准图：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media profile id:</source>
        <translation>介质配置文件 ID：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured values</source>
        <translation>测量值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset X:</source>
        <translation>偏移 X：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset Y:</source>
        <translation>偏移 Y：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale X:</source>
        <translation>缩放 X：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Y:</source>
        <translation>缩放 Y：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke:</source>
        <translation>白墨扩展/收缩：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration result</source>
        <translation>校准结果</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Target PDF...</source>
        <translation>导出校准图 PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Profile...</source>
        <translation>导入配置文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Local Profile...</source>
        <translation>加载本地配置文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Profile...</source>
        <translation>导出配置文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Local Profile</source>
        <translation>保存本地配置文件</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration plugin is not available.</source>
        <translation>校准插件不可用。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Could not write the calibration profile.</source>
        <translation>无法写入校准配置文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the calibration profile.</source>
        <translation>无法读取校准配置文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsupported calibration profile format.</source>
        <translation>不支持的校准配置文件格式。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>当前插件不支持该校准配置文件的打印机型号。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>所选打印机型号不支持该校准配置文件的校准图。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Calibration Profile</source>
        <translation>导入校准配置文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Calibration Profile</source>
        <translation>导出校准配置文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Calibration Profile</source>
        <translation>保存校准配置文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>Could not locate the application data directory.</source>
        <translation>找不到应用程序数据目录。</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not create the calibration profile directory.</source>
        <translation>无法创建校准配置文件目录。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved calibration profile:
%1</source>
        <translation>已保存校准配置文件：
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Local Calibration Profile</source>
        <translation>加载本地校准配置文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No local calibration profile has been saved yet.</source>
        <translation>尚未保存本地校准配置文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration profile:</source>
        <translation>校准配置文件：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Calibration Target</source>
        <translation>导出校准图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No calibration target is selected.</source>
        <translation>未选择校准图。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the calibration target PDF.</source>
        <translation>无法写入校准图 PDF。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The printer calibration plugin is not available.</source>
        <translation>打印机校准插件不可用。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>打印机校准插件未提供任何受支持的打印机型号。</translation>
    </message>
    <message>
        <location filename="../designer/frontends/CalibrationProfile.cpp" line="+143"/>
        <source>Correction offset X: %1 mm</source>
        <translation>校正偏移 X：%1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction offset Y: %1 mm</source>
        <translation>校正偏移 Y：%1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale X: %1</source>
        <translation>校正缩放 X：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction scale Y: %1</source>
        <translation>校正缩放 Y：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White spread/choke: %1 mm</source>
        <translation>白墨扩展/收缩：%1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile options:</source>
        <translation>配置文件选项：</translation>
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
        <translation>校样审批</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Proof Folder</source>
        <translation>打开校样文件夹</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <location line="+6"/>
        <source>Create Proof</source>
        <translation>创建校样</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+106"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>Import Proof JSON</source>
        <translation>导入校样 JSON</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Mark Sent</source>
        <translation>标记为已发送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expire</source>
        <translation>设为过期</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Generate Secure Link</source>
        <translation>生成安全链接</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Open Asset</source>
        <translation>打开素材</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proof ID</source>
        <translation>校样 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>订单</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asset</source>
        <translation>素材</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proofs</source>
        <translation>校样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof details</source>
        <translation>校样详细信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Proof Workspace</source>
        <translation>选择校样工作区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proof workspace is ready.</source>
        <translation>校样工作区已就绪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not prepare proof workspace.</source>
        <translation>无法准备校样工作区。</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>共 %n 个校样文件。请选择要查看、发送、批准或拒绝的校样。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+21"/>
        <location line="+53"/>
        <source>Proof has validation errors:
%1</source>
        <translation>校样存在校验错误：
%1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Could not write proof.</source>
        <translation>无法写入校样。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON 文件 (*.json *.proof.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Could not import proof.</source>
        <translation>无法导入校样。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another proof already uses the file %1.</source>
        <translation>另一个校样已在使用文件 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Select a proof first.</source>
        <translation>请先选择校样。</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Target file already exists.</source>
        <translation>目标文件已存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update proof.</source>
        <translation>无法更新校样。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write the proof portal page.</source>
        <translation>无法写入校样门户页面。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not update proof with approval link metadata.</source>
        <translation>无法用审批链接元数据更新校样。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proof approval link copied.</source>
        <translation>已复制校样审批链接。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Proof asset was not found.</source>
        <translation>未找到校样素材。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only PDF, PNG and JPEG assets inside the workspace can be opened.</source>
        <translation>只能打开工作区内的 PDF、PNG 和 JPEG 素材。</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Proof diagnostic copied.</source>
        <translation>已复制校样诊断信息。</translation>
    </message>
</context>
<context>
    <name>vestra::PropertiesView</name>
    <message>
        <location filename="../designer/canvas/PropertiesView.cpp" line="+41"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Product Rotate</source>
        <translation>旋转产品</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change Product</source>
        <translation>更换产品</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <location filename="../designer/views/SelectProductDialog.cpp" line="+75"/>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grid View</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size filter.</source>
        <translation>与“%1”匹配的产品被纸张尺寸筛选隐藏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the category filter.</source>
        <translation>与“%1”匹配的产品被类别筛选隐藏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Products that match &quot;%1&quot; are hidden by the paper size and category filters.</source>
        <translation>与“%1”匹配的产品被纸张尺寸和类别筛选隐藏。</translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message>
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="-150"/>
        <source>Separations Preview</source>
        <translation>分色预览</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Separations</source>
        <translation>分色</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>White</source>
        <translation>白墨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generated white ink mask</source>
        <translation>生成的白墨蒙版</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot</source>
        <translation>专色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% tint</source>
        <translation>%1% 色调</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No label document is open.</source>
        <translation>没有打开的标签文档。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>此文档当前未使用白墨或专色/Pantone 分色。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n 个分色，预览以 %1 dpi 栅格化。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No separation selected</source>
        <translation>未选择分色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px，%5 dpi</translation>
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
        <translation>添加 SKU 映射</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template ID</source>
        <translation>模板 ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default route</source>
        <translation>默认路线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default variables JSON</source>
        <translation>默认变量 JSON</translation>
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
        <translation>产品模板设计器</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy</source>
        <translation>副本</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerApplyPage</name>
    <message>
        <location line="+682"/>
        <location line="+17"/>
        <location line="+18"/>
        <source>Save Product Template</source>
        <translation>保存产品模板</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>请单击“保存”以保存自定义产品模板！</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>User product template (%1 %2) already exists.</source>
        <translation>用户产品模板 (%1 %2) 已存在。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace it?</source>
        <translation>是否替换？</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The product template could not be saved.</source>
        <translation>无法保存产品模板。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerCdPage</name>
    <message>
        <location line="-323"/>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerContinuousPage</name>
    <message>
        <location line="+44"/>
        <source>Continuous Tape Dimensions</source>
        <translation>连续标签带尺寸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>请输入标签带宽度、高度范围和边距。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerEllipsePage</name>
    <message>
        <location line="-73"/>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerIntroPage</name>
    <message>
        <location line="-251"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to the Quillmark Product Template Designer.</source>
        <translation>欢迎使用 Quillmark 产品模板设计器。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNLayoutsPage</name>
    <message>
        <location line="+395"/>
        <source>Number of Layouts</source>
        <translation>布局数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the number of layouts required.</source>
        <translation>请选择所需的布局数量。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerNamePage</name>
    <message>
        <location line="-354"/>
        <source>Name and Description</source>
        <translation>名称和描述</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the following identifying information about the product.</source>
        <translation>请输入以下产品标识信息。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerOneLayoutPage</name>
    <message>
        <location line="+398"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your single layout.</source>
        <translation>请输入单个布局的参数。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPageSizePage</name>
    <message>
        <location line="-377"/>
        <source>Page Size</source>
        <translation>页面尺寸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the product page size.</source>
        <translation>请选择产品的页面尺寸。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerPathPage</name>
    <message>
        <location line="+244"/>
        <source>Unsupported Product Style</source>
        <translation>不支持的产品样式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>产品模板设计器目前不支持基于路径的产品模板。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRectPage</name>
    <message>
        <location line="-120"/>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerRoundPage</name>
    <message>
        <location line="+33"/>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerShapePage</name>
    <message>
        <location line="-97"/>
        <source>Product Shape</source>
        <translation>产品形状</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the basic product shape.</source>
        <translation>请选择产品的基本形状。</translation>
    </message>
</context>
<context>
    <name>vestra::TemplateDesignerTwoLayoutPage</name>
    <message>
        <location line="+364"/>
        <source>Layouts</source>
        <translation>布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter parameters for your two layouts.</source>
        <translation>请输入两个布局的参数。</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Layout %1: %2</source>
        <translation>布局 %1：%2</translation>
    </message>
</context>
<context>
    <name>vestra::UsersRoles</name>
    <message>
        <location filename="../designer/services/UsersRoles.cpp" line="-173"/>
        <source>Operators store %1 was not read (%2); every command that needs a permission is refused.</source>
        <translation>未读取操作员存储 %1（%2）；所有需要权限的命令都将被拒绝。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Audit log %1 is not a regular file; the record was not written.</source>
        <translation>审核日志 %1 不是普通文件；记录未写入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audit log %1 could not be written; the record was not written.</source>
        <translation>无法写入审核日志 %1；记录未写入。</translation>
    </message>
</context>
<context>
    <name>vestra::VariablesView</name>
    <message>
        <location filename="../designer/views/VariablesView.cpp" line="+34"/>
        <location line="+3"/>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step Size</source>
        <translation>步长</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Add Variable</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+118"/>
        <source>Edit Variable</source>
        <translation>编辑变量</translation>
    </message>
</context>
<context>
    <name>vestra::WorkspaceFolders</name>
    <message>
        <location filename="../designer/services/WorkspaceFolders.cpp" line="+27"/>
        <source>Folder %1 is a symbolic link; a workspace folder must be a real folder inside the workspace.</source>
        <translation>文件夹 %1 是符号链接；工作区文件夹必须是工作区内的真实文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder %1 is outside the workspace.</source>
        <translation>文件夹 %1 位于工作区之外。</translation>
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
        <translation>Code 39 扩展</translation>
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
        <translation>POSTNET（任意）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5（仅 ZIP）</translation>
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
        <translation>未命名</translation>
    </message>
    <message>
        <location filename="../model/ModelClipboard.cpp" line="+48"/>
        <source>This text has %L1 characters; a text object takes at most %L2. Nothing was added to the label.</source>
        <translation>此文本有 %L1 个字符；文本对象最多可容纳 %L2 个字符。未向标签添加任何内容。</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pasted image</source>
        <translation>粘贴的图像</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelBarcodeObject</name>
    <message>
        <location filename="../model/ModelBarcodeObject.cpp" line="+276"/>
        <location line="+58"/>
        <source>Plugin barcode</source>
        <translation>插件条码</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Invalid barcode style</source>
        <translation>无效的条码样式</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No barcode data</source>
        <translation>无条码数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid barcode data</source>
        <translation>无效的条码数据</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelImageObject</name>
    <message>
        <location filename="../model/ModelImageObject.cpp" line="+307"/>
        <source>Too large to show or print</source>
        <translation>太大，无法显示或打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
</context>
<context>
    <name>vestra::model::ModelTextObject</name>
    <message>
        <location filename="../model/ModelTextObject.cpp" line="+209"/>
        <location line="+17"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>vestra::model::Settings</name>
    <message>
        <location filename="../model/Settings.cpp" line="+245"/>
        <source>No private folder could be made in %1: settings changes are not saved to %2.</source>
        <translation>无法在 %1 中创建私有文件夹：设置更改不会保存到 %2。</translation>
    </message>
    <message>
        <location filename="../model/SettingsFile.cpp" line="+30"/>
        <source>The settings file %1 is not a regular file and was not read.</source>
        <translation>设置文件 %1 不是普通文件，未被读取。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is larger than %2 bytes and was not read.</source>
        <translation>设置文件 %1 大于 %2 字节，未被读取。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 cannot be read.</source>
        <translation>无法读取设置文件 %1。</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>The settings file %1 was a symbolic link to %2. The settings are now saved in a file of their own at %1; %2 is left unchanged.</source>
        <translation>设置文件 %1 曾是指向 %2 的符号链接。设置现在保存在 %1 处的独立文件中；%2 保持不变。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings could not be saved to %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
</context>
</TS>
